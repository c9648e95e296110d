// The export sheet driven as a user would: its tabs and defaults, the rule
// that only "Export!" stores the choices (and only those the user saw), the
// save dialog's questions, the progress window, the range it refuses, and the
// failures the user is told about.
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
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

// Each test opens a sheet with OpenSheet(), works its widgets by object name and ends in
// ClickExport() or Cancel. The hooks set in init() answer for the user and note what happened:
// m_requests holds the save dialogs, m_opened the files opened, m_told the messages, and m_steps
// the order of them all together with the progress window.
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
    void layoutAndTimespanAreForWorkbooksOnly();
    void exportWithoutTheSettingsTabStoresNothingAndMakesAWorkbook();
    void onlyExportStoresTheChoicesOfTheSettingsTab();
    void cancelledSaveDialogWritesNothingAndClosesTheSheet();
    void saveDialogProposesANamePerTarget_data();
    void saveDialogProposesANamePerTarget();
    void csvSaveDialogOffersCsvThenTxt();
    void fromAfterToIsSwappedOnlyWhenTheUserAgrees_data();
    void fromAfterToIsSwappedOnlyWhenTheUserAgrees();
    void failuresAreToldAndTheWorkbookStays();
    void workbookOpensOnlyWithADesktopSpreadsheetApplication_data();
    void workbookOpensOnlyWithADesktopSpreadsheetApplication();

private:
    // Records when the progress window comes and goes, among the other steps.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and so sees the events of every widget; the object
        // name picks out the progress window. The cast below relies on that name being used for a
        // CQuestionDlg only.
        if (watched->objectName() == QLatin1String("exportProgress") &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            const auto* progress = static_cast<CQuestionDlg*>(watched);
            m_steps << (event->type() == QEvent::Show
                            ? QStringLiteral("progress: ") + progress->Message()
                            : QStringLiteral("progress gone"));
        }
        // The event is only watched. Returning true would swallow it before the widget gets it.
        return false;
    }

    // Looks a widget up by type and object name. A missing one ends the whole run through
    // qFatal(), so callers use the result without a null check.
    template <typename T> T* Find(const char* name) const
    {
        T* widget = m_sheet->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void OpenSheet();
    // Visiting this tab matters beyond showing it: the sheet stores its choices on export only if
    // the tab was shown.
    void ShowSettingsTab() { Find<QTabWidget>("pages")->setCurrentIndex(1); }
    // From is set before To, so the sheet may hold a mixed range for a moment. The order From
    // after To is allowed here; the sheet asks about it on export.
    void SetRange(QDate from, QDate to)
    {
        Find<QDateEdit>("fromDate")->setDate(from);
        Find<QDateEdit>("toDate")->setDate(to);
    }
    void ClickExport() { QTest::mouseClick(Find<QPushButton>("exportButton"), Qt::LeftButton); }
    // Reads the settings file in the test's own folder. A key that was never written gives an
    // invalid QVariant, which is how the tests tell "not stored" from a stored 0.
    QVariant Stored(const char* name) const
    {
        return QSettings(m_root->File(QStringLiteral("Clockmark.conf")), QSettings::IniFormat)
            .value(QLatin1String(name));
    }
    // The temporary QSettings writes its change out when it is destroyed at the end of the
    // statement. Call this before OpenSheet(), so that the sheet finds the value.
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
    // What the save dialog hook returns: a path is the file the user picks, an empty optional
    // means the dialog was cancelled.
    std::optional<QString> m_nextFile;
    QStringList m_opened;
    // The result the open hook reports; false plays a desktop without a spreadsheet application.
    bool m_openSucceeds = true;
    QStringList m_told;
    // The file dialog, the progress window, the opening and the messages, in
    // the order the user meets them.
    QStringList m_steps;
    // The button that the shown hook clicks in each message, so a test must set it before the
    // message can come up.
    int m_answer = CQuestionDlg::IDOK;
};

void ExportSheetTest::init()
{
    // The zone comes before the clock, because the moment is given as a local date and time.
    m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin");
    m_clock = std::make_unique<FakeClock>(MakeMoment(2009, 3, 4, 10, 0, 0)); // a Wednesday
    m_root = std::make_unique<TempFolder>();
    // Qt wants the settings paths set before the first QSettings object uses them. User settings
    // then land in the test's folder, where Stored() and Store() find them, and the machine's own
    // settings are kept out.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root->Path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       m_root->File(QStringLiteral("machine")));
    // Two days with a gap: 3 March has no entry, so an export from 2 to 4 March must give two
    // lines and not three. The hour in "7:58" has one digit on purpose; the exports must show
    // 07:58.
    QVERIFY(m_root->Write(QStringLiteral("ClockmarkData.xml"),
                          "<TimeList><Date value=\"2009-03-02\"><Time>08:01</Time>"
                          "<Time>12:00</Time><Time>12:30</Time><Time>17:05</Time></Date>"
                          "<Date value=\"2009-03-04\"><Time>7:58</Time><Time>16:40</Time>"
                          "</Date></TimeList>"));
    m_settings = CSettings();
    m_settings.dataPath = m_root->Path();
    m_settings.enableLunch = 1;
    m_settings.lunchTime = 30;

    // The same object serves every test and every data row, so all notes and answers go back to
    // their defaults: the save dialog cancelled, opening succeeds, messages answered with OK.
    m_requests.clear();
    m_nextFile.reset();
    m_opened.clear();
    m_openSucceeds = true;
    m_told.clear();
    m_steps.clear();
    m_answer = CQuestionDlg::IDOK;
    qApp->installEventFilter(this);
    SetSaveFileHook([this](const SaveFileRequest& request) {
        m_requests << request;
        m_steps << QStringLiteral("file dialog");
        return m_nextFile;
    });
    SetOpenFileHook([this](const QString& path) {
        m_opened << path;
        m_steps << QStringLiteral("opened");
        return m_openSucceeds;
    });
    // The message is noted before the click, since the click answers the window and lets the
    // export go on to its next step.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_told << dialog->Message();
        m_steps << QStringLiteral("told");
        QTest::mouseClick(dialog->Button(m_answer), Qt::LeftButton);
    });
}

void ExportSheetTest::cleanup()
{
    // The sheet goes first, while the filter, the hooks and the clock it may still use are in
    // place. The hooks hold this, so they are taken back before the next test sets its own.
    m_sheet.reset();
    qApp->removeEventFilter(this);
    SetSaveFileHook(nullptr);
    SetOpenFileHook(nullptr);
    CQuestionDlg::SetShownHook(nullptr);
    m_clock.reset();
    m_root.reset();
    m_zone.reset();
}

void ExportSheetTest::OpenSheet()
{
    // A second call in one test replaces the first sheet. The new one reads the settings again, so
    // it shows what an earlier sheet or Store() has written.
    m_sheet = std::make_unique<CExportSheet>(m_settings);
    m_sheet->show();
    // In a helper a failed QVERIFY returns from the helper only; the calling test still runs on,
    // though it is marked as failed.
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
    // Half past midnight catches a date taken in UTC: 00:30 on 4 March in Berlin is still 23:30 on
    // 3 March there, and To would be a day short.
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
    // Both ends count. From Monday 2 March to Sunday 8 March daysTo() gives 6 and the range 7; on
    // a Monday they are 0 and 1.
    QCOMPARE(m_sheet->ExportPage()->Range().DayCount(), monday.daysTo(today) + 1);
}

void ExportSheetTest::settingsTabShowsTheStoredChoices_data()
{
    // -2 marks a missing key because -1 is itself a value that one of the rows stores.
    QTest::addColumn<int>("storedType"); // -2: nothing stored
    QTest::addColumn<int>("storedRow");
    QTest::addColumn<QString>("shownTarget");
    QTest::addColumn<bool>("rowChecked");
    // Layout and timespans apply to workbooks only.
    QTest::addColumn<bool>("workbookChoices");
    QTest::newRow("nothing stored") << -2 << -2 << QStringLiteral("Excel") << true << true;
    // A stored row value of 0 means columns. It still shows as checked although a text target
    // disables both buttons.
    QTest::newRow("plain text, column") << 2 << 0 << QStringLiteral("Plain Text") << false << false;
    QTest::newRow("csv, row") << 1 << 1 << QStringLiteral("Comma Separated List") << true << false;
    // The three targets have the indexes 0 to 2, so 7 matches none and the sheet falls back to the
    // first one, Excel.
    QTest::newRow("unknown target") << 7 << 1 << QStringLiteral("Excel") << true << true;
    // Neither value is a usable choice here: type -1 falls back to Excel, and a row value of 3
    // still shows as rows.
    QTest::newRow("no selection stored") << -1 << 3 << QStringLiteral("Excel") << true << true;
}

void ExportSheetTest::settingsTabShowsTheStoredChoices()
{
    QFETCH(int, storedType);
    QFETCH(int, storedRow);
    QFETCH(QString, shownTarget);
    QFETCH(bool, rowChecked);
    QFETCH(bool, workbookChoices);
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
    // No row stores a timespan choice, so this is the default: off.
    QVERIFY(!Find<QCheckBox>("timespanCheck")->isChecked());
    QCOMPARE(Find<QRadioButton>("rowRadio")->isEnabled(), workbookChoices);
    QCOMPARE(Find<QRadioButton>("columnRadio")->isEnabled(), workbookChoices);
    QCOMPARE(Find<QCheckBox>("timespanCheck")->isEnabled(), workbookChoices);
}

void ExportSheetTest::layoutAndTimespanAreForWorkbooksOnly()
{
    OpenSheet();
    ShowSettingsTab();
    auto* target = Find<QComboBox>("exportTypeCombo");
    auto* column = Find<QRadioButton>("columnRadio");
    auto* timespan = Find<QCheckBox>("timespanCheck");
    // Both are clicked while the target is still Excel, since disabled widgets ignore clicks.
    // These are the choices that must survive the change of target.
    QTest::mouseClick(column, Qt::LeftButton);
    QTest::mouseClick(timespan, Qt::LeftButton);

    // Each Down moves the closed combo box one entry on: Excel, then Comma Separated List, then
    // Plain Text.
    QTest::keyClick(target, Qt::Key_Down);
    QCOMPARE(target->currentText(), QStringLiteral("Comma Separated List"));
    QVERIFY(!column->isEnabled());
    QVERIFY(!Find<QRadioButton>("rowRadio")->isEnabled());
    QVERIFY(!timespan->isEnabled());
    QTest::mouseClick(timespan, Qt::LeftButton); // a disabled box ignores the click
    QTest::keyClick(target, Qt::Key_Down);
    QVERIFY(!timespan->isEnabled());

    // Back to the workbook: the choices made before are still there.
    QTest::keyClick(target, Qt::Key_Home);
    QCOMPARE(target->currentText(), QStringLiteral("Excel"));
    QVERIFY(column->isEnabled() && column->isChecked());
    QVERIFY(timespan->isEnabled() && timespan->isChecked());
}

void ExportSheetTest::exportWithoutTheSettingsTabStoresNothingAndMakesAWorkbook()
{
    const QString path = m_root->File(QStringLiteral("week.xlsx"));
    m_nextFile = path;
    OpenSheet();
    // The range is set by hand although it equals the default for this Wednesday, so the names and
    // titles below do not hang on that default.
    SetRange({2009, 3, 2}, {2009, 3, 4});
    ClickExport();

    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    // An invalid value shows that the keys were not written at all, not even with the defaults.
    // The sheet thus leaves no trace of choices the user never saw.
    QVERIFY(!Stored("Export type").isValid());
    QVERIFY(!Stored("Row export").isValid());
    // No progress over the file dialog, and none left over the spreadsheet.
    QCOMPARE(m_steps,
             QStringList({QStringLiteral("file dialog"),
                          QStringLiteral("progress: Exporting time data to Excel sheet..."),
                          QStringLiteral("progress gone"), QStringLiteral("opened")}));
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].title, QStringLiteral("Specify the file that should be exported"));
    QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("xlsx"));
    // The proposed name is built from the range and lies in the user's documents folder; the hook
    // ignores it and returns week.xlsx instead.
    QCOMPARE(m_requests[0].proposedPath,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/Timereporting 2009-03-02 to 2009-03-04.xlsx"));
    QCOMPARE(m_opened, QStringList{path});
    QVERIFY(m_told.isEmpty());
    // The workbook is read back as text with one entry per cell, so a check can look for a cell by
    // its address and content and print the whole book when it fails.
    const std::string book = ReadWorkbookBack(path);
    QVERIFY2(book.find("A1 text 'Timereporting from 2009-03-02 to 2009-03-04' size=14") !=
                 std::string::npos,
             book.c_str());
    // The data file has "7:58"; the cell must hold the time with two digits for the hour.
    QVERIFY2(book.find("D4 text '07:58'") != std::string::npos, book.c_str());
    // Timespans were not asked for, and so no total may appear.
    QVERIFY2(book.find("Total:") == std::string::npos, book.c_str());
}

void ExportSheetTest::onlyExportStoresTheChoicesOfTheSettingsTab()
{
    // Changed, then cancelled: nothing is stored.
    OpenSheet();
    ShowSettingsTab();
    QTest::keyClick(Find<QComboBox>("exportTypeCombo"), Qt::Key_Down);
    // Cancel after a visit to the Settings tab: having seen the choices is not enough to store
    // them, and no save dialog comes up.
    QTest::mouseClick(Find<QPushButton>("cancelButton"), Qt::LeftButton);
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QVERIFY(!Stored("Export type").isValid());
    QVERIFY(m_requests.isEmpty());

    // Changed, back on the Export tab, "Export!": stored, and exported so.
    const QString path = m_root->File(QStringLiteral("week.txt"));
    m_nextFile = path;
    OpenSheet();
    ShowSettingsTab();
    // Layout and timespans first: a text target disables them.
    QTest::mouseClick(Find<QRadioButton>("columnRadio"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>("timespanCheck"), Qt::LeftButton);
    auto* target = Find<QComboBox>("exportTypeCombo");
    QTest::keyClick(target, Qt::Key_Down);
    QTest::keyClick(target, Qt::Key_Down);
    // The choices must hold when the user leaves the tab again; the export starts from the first
    // tab.
    Find<QTabWidget>("pages")->setCurrentIndex(0);
    SetRange({2009, 3, 2}, {2009, 3, 4});
    ClickExport();

    QCOMPARE(Stored("Export type").toInt(), 2);
    // 0 stands for columns. Layout and timespans are stored even though the text target has
    // disabled their widgets by now.
    QCOMPARE(Stored("Row export").toInt(), 0);
    QCOMPARE(Stored("Timespan export").toInt(), 1);
    // The list ends when the progress window goes: a text file is not opened after the export,
    // unlike a workbook.
    QCOMPARE(m_steps, QStringList({QStringLiteral("file dialog"),
                                   QStringLiteral("progress: Exporting time data to text file..."),
                                   QStringLiteral("progress gone")}));
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].filter, QStringLiteral("Plain Text File  (*.txt)"));
    QCOMPARE(m_requests[0].defaultSuffix, QStringLiteral("txt"));
    // The line under the heading has a fixed 53 dashes, while the heading itself is 49 characters
    // long here. Times are parted by tabs, and 3 March, which has no times, gets no line.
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
    // m_nextFile is still empty from init(), so the hook answers as a user who cancels.
    ClickExport();
    QCOMPARE(m_requests.size(), 1);
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_steps, QStringList{QStringLiteral("file dialog")}); // no progress at all
    QVERIFY(QDir(m_root->Path()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty());
}

void ExportSheetTest::saveDialogProposesANamePerTarget_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    // Two semicolons part the filters in Qt. The suffix belongs to the first filter, the one
    // selected when the dialog opens.
    QTest::newRow("csv") << 1
                         << QStringLiteral("Comma Separated Values  (*.csv);;"
                                           "Comma Separated Text File  (*.txt)")
                         << QStringLiteral("csv");
    QTest::newRow("plain text") << 2 << QStringLiteral("Plain Text File  (*.txt)")
                                << QStringLiteral("txt");
    QTest::newRow("workbook") << 0 << QStringLiteral("Spreadsheet Workbook  (*.xlsx)")
                              << QStringLiteral("xlsx");
}

void ExportSheetTest::saveDialogProposesANamePerTarget()
{
    QFETCH(int, type);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    // The stored target counts even though this test never shows the Settings tab; the tab matters
    // only for storing.
    Store("Export type", type);
    OpenSheet();
    SetRange({2009, 3, 2}, {2009, 3, 4});
    // No file is set, so the dialog is cancelled and nothing is written; only what the sheet asked
    // for is checked.
    ClickExport();
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].title, QStringLiteral("Specify the file that should be exported"));
    QCOMPARE(m_requests[0].filter, filter);
    QCOMPARE(m_requests[0].defaultSuffix, suffix);
    QCOMPARE(m_requests[0].proposedPath,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/Timereporting 2009-03-02 to 2009-03-04.") + suffix);
}

void ExportSheetTest::csvSaveDialogOffersCsvThenTxt()
{
    // The real save dialog, as the user meets it.
    SetSaveFileHook(nullptr);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder must exist, or the dialog could not open in it and the check of the proposed
    // folder would fail.
    QVERIFY(QDir().mkpath(documents));
    Store("Export type", 1);
    // The values are collected in the timer's lambda and compared after the dialog has closed. A
    // failed QCOMPARE inside the lambda would leave only the lambda and not the test.
    QStringList filters;
    QString selectedFilter;
    QString proposedName;
    QString proposedFolder;
    QString nameAfterTxt;
    OpenSheet();
    SetRange({2009, 3, 2}, {2009, 3, 4});
    // Answered once the dialog runs; the check gives up after a few seconds.
    QTimer answer;
    int tries = 0;
    // Every 10 ms, at most 500 times without a dialog, which makes about five seconds.
    answer.setInterval(10);
    // The modal dialog runs its own event loop inside ClickExport(), so the test cannot go on
    // until it closes. A timer still fires in that loop and can act as the user.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries > 500)
                answer.stop();
            return;
        }
        answer.stop();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // These are the object names in Qt's own file dialog. If they are not found, the dialog is
        // rejected, as otherwise ClickExport() would never return.
        if (!name || !types) {
            dialog->reject();
            return;
        }
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        proposedName = name->text();
        proposedFolder = dialog->directory().absolutePath();
        // Moves to the second filter, *.txt. The suffix of the proposed name must follow it, which
        // is read back in the next step.
        QTest::keyClick(types, Qt::Key_Down);
        nameAfterTxt = name->text();
        // A name typed without a suffix takes the filter's.
        name->setText(m_root->File(QStringLiteral("week")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    answer.start();
    ClickExport();

    // As the dialog shows them, with single blanks.
    QCOMPARE(filters, QStringList({QStringLiteral("Comma Separated Values (*.csv)"),
                                   QStringLiteral("Comma Separated Text File (*.txt)")}));
    QCOMPARE(selectedFilter, filters.value(0));
    QCOMPARE(proposedName, QStringLiteral("Timereporting 2009-03-02 to 2009-03-04.csv"));
    QCOMPARE(proposedFolder, QDir(documents).absolutePath());
    QCOMPARE(nameAfterTxt, QStringLiteral("Timereporting 2009-03-02 to 2009-03-04.txt"));
    // "week" was typed without a suffix and became week.txt. Even with that suffix the content is
    // still comma separated and has no heading, as the target decides the format and not the file
    // name.
    QCOMPARE(m_root->Read(QStringLiteral("week.txt")),
             QByteArray("2009-03-02,08:01,12:00,12:30,17:05\n2009-03-04,07:58,16:40\n"));
}

void ExportSheetTest::fromAfterToIsSwappedOnlyWhenTheUserAgrees_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("swap") << true;
    QTest::newRow("keep") << false;
}

void ExportSheetTest::fromAfterToIsSwappedOnlyWhenTheUserAgrees()
{
    QFETCH(bool, agree);
    // OK agrees to the swap; Cancel keeps the dates as they are.
    m_answer = agree ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL;
    m_nextFile = m_root->File(QStringLiteral("week.txt"));
    OpenSheet();
    ShowSettingsTab();
    QTest::keyClick(Find<QComboBox>("exportTypeCombo"), Qt::Key_End); // Plain Text
    // From is 4 March and To is 2 March, so the range has no day until it is swapped.
    SetRange({2009, 3, 4}, {2009, 3, 2});
    ClickExport();

    QCOMPARE(m_told, QStringList{QStringLiteral(
                         "From (2009-03-04) is after To (2009-03-02), so there is no day to "
                         "export.\n\nSwap the dates and export from 2009-03-02 to 2009-03-04?")});
    if (agree) {
        QVERIFY(!m_sheet->isVisible());
        // The swap is made in the date fields themselves, not only for the export. They can still
        // be read because the sheet is hidden but not destroyed.
        QCOMPARE(Find<QDateEdit>("fromDate")->date(), QDate(2009, 3, 2));
        QCOMPARE(Find<QDateEdit>("toDate")->date(), QDate(2009, 3, 4));
        QCOMPARE(Stored("Export type").toInt(), 2);
        QVERIFY(m_root->Read(QStringLiteral("week.txt"))
                    .startsWith("Exported clockmarks from 2009-03-02 to 2009-03-04\n"));
        // The last day after the swap, 4 March, must be exported too.
        QVERIFY(m_root->Read(QStringLiteral("week.txt")).contains("2009-03-04\t07:58\t16:40\n"));
    } else {
        // Back in the sheet to pick the dates again; nothing stored or written.
        QVERIFY(m_sheet->isVisible());
        QCOMPARE(Find<QDateEdit>("fromDate")->date(), QDate(2009, 3, 4));
        // No save dialog was asked for: the question about the dates comes before it, and a
        // refusal ends the export there.
        QVERIFY(m_requests.isEmpty());
        QVERIFY(!Stored("Export type").isValid());
        QVERIFY(!QFileInfo::exists(*m_nextFile));
    }
}

void ExportSheetTest::failuresAreToldAndTheWorkbookStays()
{
    // A file that cannot be written (below a regular file, even as root).
    Store("Export type", 1);
    // The data file written in init() is used as if it were a folder, so creating a file below it
    // has to fail.
    const QString below = m_root->File(QStringLiteral("ClockmarkData.xml/out.txt"));
    m_nextFile = below;
    OpenSheet();
    ClickExport();
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_told.size(), 1);
    // The progress window is gone before the message, which it would cover.
    QCOMPARE(m_steps.mid(2),
             QStringList({QStringLiteral("progress gone"), QStringLiteral("told")}));
    // Only the start of the message is compared, up to the path; what follows it is left open.
    QVERIFY2(
        m_told[0].startsWith(QStringLiteral("The export was not saved: cannot write ") + below),
        qPrintable(m_told[0]));

    // No spreadsheet application: the user learns where the workbook is.
    Store("Export type", 0);
    const QString path = m_root->File(QStringLiteral("week.xlsx"));
    m_nextFile = path;
    // The workbook gets written, but opening it fails. The export counts as done, and the file
    // must stay.
    m_openSucceeds = false;
    // The message of the first failure would otherwise still be in the list compared below.
    m_told.clear();
    OpenSheet();
    ClickExport();
    QCOMPARE(m_told, QStringList{QStringLiteral("Cannot start the spreadsheet application.\n"
                                                "The workbook is saved as ") +
                                 path + QLatin1Char('.')});
    QVERIFY(QFileInfo::exists(path));
}

void ExportSheetTest::workbookOpensOnlyWithADesktopSpreadsheetApplication_data()
{
    QTest::addColumn<bool>("registered");
    QTest::newRow("no spreadsheet application") << false;
    QTest::newRow("a spreadsheet application") << true;
}

void ExportSheetTest::workbookOpensOnlyWithADesktopSpreadsheetApplication()
{
    // The desktop's own associations, as xdg-open finds them, in a desktop
    // of the test's own: a stand-in application that notes what it opens.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        QSKIP("xdg-utils is not installed");
    QFETCH(bool, registered);
    // Without the hook the program opens the workbook the way it does for a user, through the
    // desktop.
    SetOpenFileHook(nullptr);
    const TempFolder desktop;
    const QString opened = desktop.File(QStringLiteral("opened"));
    // The script writes the path it was given to a side file and then renames that. The rename
    // makes the file appear complete in one step, so the wait below cannot read half a note.
    QVERIFY(desktop.Write(QStringLiteral("calc.sh"),
                          "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.note\" && mv \"$0.note\" " +
                              QFile::encodeName(opened) + "\n"));
    QVERIFY(QFile::setPermissions(desktop.File(QStringLiteral("calc.sh")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(desktop.File(QStringLiteral("data/applications"))));
    // This entry ties the script to the xlsx type. Without it the test's desktop knows no
    // application for a workbook.
    if (registered)
        QVERIFY(desktop.Write(QStringLiteral("data/applications/calc-standin.desktop"),
                              "[Desktop Entry]\nType=Application\nName=Calc stand-in\nExec=" +
                                  QFile::encodeName(desktop.File(QStringLiteral("calc.sh"))) +
                                  " %f\nMimeType=application/"
                                  "vnd.openxmlformats-officedocument.spreadsheetml.sheet;\n"));
    const QList<QByteArray> names = {"XDG_DATA_HOME",   "XDG_DATA_DIRS",       "XDG_CONFIG_HOME",
                                     "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "DISPLAY"};
    // An empty optional keeps "not set" apart from "set to nothing", so that the guard can put
    // back either.
    QList<std::optional<QByteArray>> saved;
    for (const QByteArray& name : names)
        saved << (qEnvironmentVariableIsSet(name.constData())
                      ? std::optional(qgetenv(name.constData()))
                      : std::nullopt);
    // A failed check returns from the test at once. The guard restores the environment on that way
    // out too, so later tests do not run in this desktop.
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (saved[i])
                qputenv(names[i].constData(), *saved[i]);
            else
                qunsetenv(names[i].constData());
        }
    });
    qputenv("XDG_DATA_HOME", QFile::encodeName(desktop.File(QStringLiteral("data"))));
    // The folder "none" is never made, so applications installed on the machine cannot step in for
    // the missing one.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(desktop.File(QStringLiteral("none"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(desktop.File(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(desktop.File(QStringLiteral("none"))));
    // xdg-open picks a desktop's own opener by this name; without it the generic lookup in the
    // folders above is used.
    qunsetenv("XDG_CURRENT_DESKTOP");
    // xdg-open asks the associations only in a graphical session.
    qputenv("DISPLAY", ":99");

    const QString path = m_root->File(QStringLiteral("week.xlsx"));
    m_nextFile = path;
    OpenSheet();
    SetRange({2009, 3, 2}, {2009, 3, 4});
    ClickExport();

    QVERIFY(!m_sheet->isVisible());
    QVERIFY(QFileInfo::exists(path));
    if (registered) {
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        // The application runs on its own; its note comes when it has run.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(opened), 10000);
        QFile note(opened);
        QVERIFY(note.open(QIODevice::ReadOnly));
        // printf wrote the path without a line end, so the note must equal it exactly.
        QCOMPARE(QFile::decodeName(note.readAll()), path);
    } else {
        // With no application known, the same message comes as when the open hook reports a
        // failure, and the workbook is still there.
        QCOMPARE(m_told, QStringList{QStringLiteral("Cannot start the spreadsheet application.\n"
                                                    "The workbook is saved as ") +
                                     path + QLatin1Char('.')});
        QVERIFY(!QFileInfo::exists(opened));
    }
}

QTEST_MAIN(ExportSheetTest)
#include "ExportSheetTest.moc"
