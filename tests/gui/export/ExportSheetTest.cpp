// The export sheet driven as a user would: its tabs and defaults, the rule
// that only "Export!" stores the choices (and only those the user saw), the
// save dialog's questions, and the failures the user is told about.
#include "CExportPage.h"
#include "CExportSettingsPage.h"
#include "CExportSheet.h"
#include "ExportSeams.h"
#include "FakeClock.h"
#include "QuestionDlg.h"
#include "TestHome.h"
#include "TimeText.h"
#include "WorkbookExport.h"
#include "WorkbookReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <optional>

class ExportSheetTest : public QObject
{
    Q_OBJECT

private slots:
    // The workbook writer is loaded from the build tree.
    void initTestCase() { SetWorkbookModuleFolder(QStringLiteral(CLOCKMARK_MODULE_DIR)); }
    void init();
    void cleanup();

    void opensOnThisWeeksMondayAndToday_data();
    void opensOnThisWeeksMondayAndToday();
    void settingsTabShowsTheStoredChoices_data();
    void settingsTabShowsTheStoredChoices();
    void exportWithoutTheSettingsTabStoresNothingAndMakesAWorkbook();
    void onlyExportStoresTheChoicesOfTheSettingsTab();
    void cancelledSaveDialogWritesNothingAndClosesTheSheet();
    void failuresAreToldAndTheWorkbookStays();

private:
    template <typename T> T* Find(const char* name) const
    {
        T* widget = m_sheet->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void OpenSheet();
    void ShowSettingsTab() { Find<QTabWidget>("pages")->setCurrentIndex(1); }
    void SetRange(QDate from, QDate to)
    {
        Find<QDateEdit>("fromDate")->setDate(from);
        Find<QDateEdit>("toDate")->setDate(to);
    }
    void ClickExport() { QTest::mouseClick(Find<QPushButton>("exportButton"), Qt::LeftButton); }
    QVariant Stored(const char* name) const
    {
        return QSettings(m_root->File(QStringLiteral("Clockmark.conf")), QSettings::IniFormat)
            .value(QLatin1String(name));
    }
    void Store(const char* name, int value) const
    {
        QSettings(m_root->File(QStringLiteral("Clockmark.conf")), QSettings::IniFormat)
            .setValue(QLatin1String(name), value);
    }

    std::unique_ptr<ScopedTimeZone> m_zone;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<TempFolder> m_root;
    std::unique_ptr<CExportSheet> m_sheet;
    CSettings m_settings;
    QList<SaveFileRequest> m_requests;
    std::optional<QString> m_nextFile;
    QStringList m_opened;
    bool m_openSucceeds = true;
    QStringList m_told;
    QString m_progressText;
};

void ExportSheetTest::init()
{
    m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin");
    m_clock = std::make_unique<FakeClock>(MakeMoment(2009, 3, 4, 10, 0, 0)); // a Wednesday
    m_root = std::make_unique<TempFolder>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root->Path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       m_root->File(QStringLiteral("machine")));
    QVERIFY(m_root->Write(QStringLiteral("ClockmarkData.xml"),
                          "<TimeList><Date value=\"2009-03-02\"><Time>08:01</Time>"
                          "<Time>12:00</Time><Time>12:30</Time><Time>17:05</Time></Date>"
                          "<Date value=\"2009-03-04\"><Time>7:58</Time><Time>16:40</Time>"
                          "</Date></TimeList>"));
    m_settings = CSettings();
    m_settings.dataPath = m_root->Path();
    m_settings.enableLunch = 1;
    m_settings.lunchTime = 30;

    m_requests.clear();
    m_nextFile.reset();
    m_opened.clear();
    m_openSucceeds = true;
    m_told.clear();
    m_progressText.clear();
    SetSaveFileHook([this](const SaveFileRequest& request) {
        m_requests << request;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("exportProgress") && window->isVisible())
                m_progressText = static_cast<CQuestionDlg*>(window)->Message();
        }
        return m_nextFile;
    });
    SetOpenFileHook([this](const QString& path) {
        m_opened << path;
        return m_openSucceeds;
    });
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_told << dialog->Message();
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
}

void ExportSheetTest::cleanup()
{
    m_sheet.reset();
    SetSaveFileHook(nullptr);
    SetOpenFileHook(nullptr);
    CQuestionDlg::SetShownHook(nullptr);
    m_clock.reset();
    m_root.reset();
    m_zone.reset();
}

void ExportSheetTest::OpenSheet()
{
    m_sheet = std::make_unique<CExportSheet>(m_settings);
    m_sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
}

void ExportSheetTest::opensOnThisWeeksMondayAndToday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("monday");
    QTest::newRow("Wednesday") << QDate(2009, 3, 4) << QDate(2009, 3, 2);
    QTest::newRow("Monday") << QDate(2009, 3, 2) << QDate(2009, 3, 2);
    QTest::newRow("Sunday") << QDate(2009, 3, 8) << QDate(2009, 3, 2);
    // The week the clocks go forward: Monday keeps its date.
    QTest::newRow("Sunday of the change") << QDate(2024, 3, 31) << QDate(2024, 3, 25);
}

void ExportSheetTest::opensOnThisWeeksMondayAndToday()
{
    QFETCH(QDate, today);
    QFETCH(QDate, monday);
    m_clock->Set(MakeMoment(today.year(), today.month(), today.day(), 0, 30, 0));
    OpenSheet();
    QCOMPARE(m_sheet->windowTitle(), QStringLiteral("Export Clockmarks"));
    const auto* pages = Find<QTabWidget>("pages");
    QCOMPARE(pages->tabText(0), QStringLiteral("Export"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Settings"));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(Find<QPushButton>("exportButton")->text(), QStringLiteral("Export!"));
    QCOMPARE(Find<QDateEdit>("fromDate")->date(), monday);
    QCOMPARE(Find<QDateEdit>("toDate")->date(), today);
    QCOMPARE(m_sheet->ExportPage()->Range().DayCount(), monday.daysTo(today) + 1);
}

void ExportSheetTest::settingsTabShowsTheStoredChoices_data()
{
    QTest::addColumn<int>("storedType"); // -2: nothing stored
    QTest::addColumn<int>("storedRow");
    QTest::addColumn<QString>("shownTarget");
    QTest::addColumn<bool>("rowChecked");
    QTest::newRow("nothing stored") << -2 << -2 << QStringLiteral("Excel") << true;
    QTest::newRow("plain text, column") << 2 << 0 << QStringLiteral("Plain Text") << false;
    QTest::newRow("unknown target") << 7 << 1 << QStringLiteral("Excel") << true;
    QTest::newRow("no selection stored") << -1 << 3 << QStringLiteral("Excel") << true;
}

void ExportSheetTest::settingsTabShowsTheStoredChoices()
{
    QFETCH(int, storedType);
    QFETCH(int, storedRow);
    QFETCH(QString, shownTarget);
    QFETCH(bool, rowChecked);
    if (storedType != -2)
        Store("Export type", storedType);
    if (storedRow != -2)
        Store("Row export", storedRow);
    OpenSheet();
    ShowSettingsTab();
    auto* target = Find<QComboBox>("exportTypeCombo");
    QVERIFY(!target->isEditable());
    QCOMPARE(target->count(), 3);
    QCOMPARE(target->itemText(1), QStringLiteral("Comma Separated List"));
    QCOMPARE(target->currentText(), shownTarget);
    QCOMPARE(Find<QRadioButton>("rowRadio")->isChecked(), rowChecked);
    QCOMPARE(Find<QRadioButton>("columnRadio")->isChecked(), !rowChecked);
    QVERIFY(!Find<QCheckBox>("timespanCheck")->isChecked());
}

void ExportSheetTest::exportWithoutTheSettingsTabStoresNothingAndMakesAWorkbook()
{
    const QString path = m_root->File(QStringLiteral("week.xlsx"));
    m_nextFile = path;
    OpenSheet();
    SetRange({2009, 3, 2}, {2009, 3, 4});
    ClickExport();

    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    QVERIFY(!Stored("Export type").isValid());
    QVERIFY(!Stored("Row export").isValid());
    QCOMPARE(m_progressText, QStringLiteral("Exporting time data to excel sheet...."));
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].title, QStringLiteral("Specify the file that should be exported"));
    QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("xlsx"));
    QCOMPARE(m_requests[0].proposedPath,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/Timereporting 2009-03-02 to 2009-03-04.xlsx"));
    QCOMPARE(m_opened, QStringList{path});
    QVERIFY(m_told.isEmpty());
    const std::string book = ReadWorkbookBack(path);
    QVERIFY2(book.find("A1 text 'Timereporting from 2009-03-02 to 2009-03-04' size=14") !=
                 std::string::npos,
             book.c_str());
    QVERIFY2(book.find("D4 text '07:58'") != std::string::npos, book.c_str());
    QVERIFY2(book.find("Total:") == std::string::npos, book.c_str());
}

void ExportSheetTest::onlyExportStoresTheChoicesOfTheSettingsTab()
{
    // Changed, then cancelled: nothing is stored.
    OpenSheet();
    ShowSettingsTab();
    QTest::keyClick(Find<QComboBox>("exportTypeCombo"), Qt::Key_Down);
    QTest::mouseClick(Find<QPushButton>("cancelButton"), Qt::LeftButton);
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QVERIFY(!Stored("Export type").isValid());
    QVERIFY(m_requests.isEmpty());

    // Changed, back on the Export tab, "Export!": stored, and exported so.
    const QString path = m_root->File(QStringLiteral("week.txt"));
    m_nextFile = path;
    OpenSheet();
    ShowSettingsTab();
    auto* target = Find<QComboBox>("exportTypeCombo");
    QTest::keyClick(target, Qt::Key_Down);
    QTest::keyClick(target, Qt::Key_Down);
    QTest::mouseClick(Find<QRadioButton>("columnRadio"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>("timespanCheck"), Qt::LeftButton);
    Find<QTabWidget>("pages")->setCurrentIndex(0);
    SetRange({2009, 3, 2}, {2009, 3, 4});
    ClickExport();

    QCOMPARE(Stored("Export type").toInt(), 2);
    QCOMPARE(Stored("Row export").toInt(), 0);
    QCOMPARE(Stored("Timespan export").toInt(), 1);
    QCOMPARE(m_progressText, QStringLiteral("Exporting time data to text file...."));
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].filter, QStringLiteral("Plain Text File  (*.txt)"));
    QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(m_root->Read(QStringLiteral("week.txt")),
             QByteArray("Exported clockmarks from 2009-03-02 to 2009-03-04\n") +
                 QByteArray(53, '-') +
                 "\n2009-03-02\t08:01\t12:00\t12:30\t17:05\n2009-03-04\t07:58\t16:40\n");
    QVERIFY(m_opened.isEmpty());
}

void ExportSheetTest::cancelledSaveDialogWritesNothingAndClosesTheSheet()
{
    Store("Export type", 1);
    OpenSheet();
    ClickExport();
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].filter, QStringLiteral("Comma Separated Text File  (*.txt)"));
    QVERIFY(!m_sheet->isVisible());
    QVERIFY(m_told.isEmpty());
    QVERIFY(QDir(m_root->Path()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty());
}

void ExportSheetTest::failuresAreToldAndTheWorkbookStays()
{
    // A file that cannot be written (below a regular file, even as root).
    Store("Export type", 1);
    const QString below = m_root->File(QStringLiteral("ClockmarkData.xml/out.txt"));
    m_nextFile = below;
    OpenSheet();
    ClickExport();
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(
        m_told[0].startsWith(QStringLiteral("The export was not saved: cannot write ") + below),
        qPrintable(m_told[0]));

    // No spreadsheet application: the user learns where the workbook is.
    Store("Export type", 0);
    const QString path = m_root->File(QStringLiteral("week.xlsx"));
    m_nextFile = path;
    m_openSucceeds = false;
    m_told.clear();
    OpenSheet();
    ClickExport();
    QCOMPARE(m_told, QStringList{QStringLiteral("Cannot start the spreadsheet application.\n"
                                                "The workbook is saved as ") +
                                 path + QLatin1Char('.')});
    QVERIFY(QFileInfo::exists(path));
}

QTEST_MAIN(ExportSheetTest)
#include "ExportSheetTest.moc"
