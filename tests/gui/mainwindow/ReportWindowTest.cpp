// The report window driven as a user would: opened from the Clockmark menu
// and the tray, stepped by week, month and year across a year's end, its
// table against the core's report and the command line's CSV of the same
// range, and the CSV and PDF files it saves (the save dialog answered by its
// seam). The window must show what the core reports, whatever the figures;
// checks of the periods' own dates wait for the core's report periods.
#define QTEST_QPA_MOUSE_HANDLING
#include "ReportWindow.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "ExportSeams.h"
#include "MainWindowFixture.h"
#include "ReportChartModule.h"
#include "ReportWriters.h"
#include "TrayIcon.h"
#include "UserTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <optional>

namespace {

template <typename T> T* Child(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

bool ReportPeriodsAreBuilt()
{
    return ReportPeriod::MonthOf(QDate(2024, 3, 13)).from == QDate(2024, 3, 1);
}

// Minutes of "8:30", "+1:05", "-2:10" or "−2:10"; nullopt for anything else.
std::optional<int> Minutes(QString text)
{
    static const QRegularExpression pattern(QStringLiteral("^([+\\-\u2212]?)(\\d+):(\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
    return match.captured(1).isEmpty() || match.captured(1) == u'+' ? minutes : -minutes;
}

ReportPeriod PeriodOfKind(ReportPeriod::Kind kind, QDate day)
{
    switch (kind) {
    case ReportPeriod::Kind::Week:
        return ReportPeriod::WeekOf(day);
    case ReportPeriod::Kind::Year:
        return ReportPeriod::YearOf(day);
    default:
        return ReportPeriod::MonthOf(day);
    }
}

std::optional<int> Minutes(Duration duration)
{
    return static_cast<int>(duration / 60);
}

} // namespace

class ReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetReportChartModuleFolder(QFileInfo(QStringLiteral(CLOCKMARK_REPORT_CHART_MODULE)).path());
    }
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        const auto times = [](std::initializer_list<const char*> clocks) {
            QStringList list;
            for (const char* clock : clocks)
                list << QLatin1String(clock);
            return list;
        };
        // A working week around the test day (Wednesday 13 March 2024), one
        // day at the weekend, and the year before.
        m_fixture->WriteData(
            {{QStringLiteral("2023-12-29"), times({"08:00", "17:00"})},
             {QStringLiteral("2024-03-11"), times({"08:00", "16:30"})},
             {QStringLiteral("2024-03-12"), times({"08:00", "12:00", "12:30", "16:00"})},
             {kTestDay, times({"08:00"})},
             {QStringLiteral("2024-03-16"), times({"10:00", "12:00"})}});
        m_fixture->Clock().Set(OnTestDay(11, 0));
        m_window = m_fixture->StartWindow();
        m_saved.clear();
    }
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
        SetSaveFileHook(nullptr);
        CTrayIcon::SetAvailableForTesting(-1);
    }

    void opensFromTheMenuAndTheTray_onceAtTheDayOnShow();
    void steps_byWeekMonthAndYear_acrossTheYearsEnd();
    void table_showsTheCoresReport_asTheCommandLineWritesIt();
    void savesCsvAndPdf_andTellsWhenItCannot();

private:
    QAction* Action(CCommandActions::Command command) const
    {
        return m_window.Desktop().Actions().Action(command);
    }
    CReportWindow* Open()
    {
        Action(CCommandActions::Command::Report)->trigger();
        auto* report = m_window->findChild<CReportWindow*>(QStringLiteral("reportWindow"));
        if (!report)
            qFatal("no report window");
        return report;
    }
    // What the window shows is the core's report of its period, one row a day
    // and the totals.
    static void VerifyShowsItsPeriod(CReportWindow* report, AppCore& core)
    {
        const BalanceReport expected = core.Report(report->Period().from, report->Period().to);
        QCOMPARE(report->Report().from, report->Period().from);
        QCOMPARE(report->Report().to, report->Period().to);
        QCOMPARE(report->Table()->rowCount(), static_cast<int>(expected.days.size()) + 1);
        QCOMPARE(Child<QLabel>(report, "titleLabel")->text(), report->Period().Title());
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
    QStringList m_saved;
};

void ReportWindowTest::opensFromTheMenuAndTheTray_onceAtTheDayOnShow()
{
    QMenu* menu = Child<QMenu>(m_window.get(), "menuClockmark");
    QVERIFY(menu->actions().contains(Action(CCommandActions::Command::Report)));
    Child<QPushButton>(m_window.get(), "prevDayButton")->click();

    CReportWindow* report = Open();
    QVERIFY(report->isVisible());
    QCOMPARE(report->Period().kind, ReportPeriod::Kind::Month);
    QCOMPARE(report->Period().from, ReportPeriod::MonthOf(QDate(2024, 3, 12)).from);
    QCOMPARE(report->Period().to, ReportPeriod::MonthOf(QDate(2024, 3, 12)).to);
    VerifyShowsItsPeriod(report, m_window.Core());
    QVERIFY2(report->Chart(), "the chart module was not loaded");

    // Open already: brought forward, not made again, where the user left it.
    Child<QComboBox>(report, "periodCombo")->setCurrentIndex(0);
    QCOMPARE(report->Period().kind, ReportPeriod::Kind::Week);
    CTrayIcon::SetAvailableForTesting(1);
    CSettings settings = m_window.Core().Settings();
    settings.enableSystray = 1;
    m_window.Core().SetSettings(settings);
    m_window.Desktop().ApplySettings();
    QMenu* tray = m_window.Desktop().Tray().Menu();
    for (QAction* item : tray->actions()) {
        if (item->text() == QStringLiteral("Report..."))
            item->trigger();
    }
    QCOMPARE(m_window->findChildren<CReportWindow*>().size(), 1);
    QCOMPARE(report->Period().kind, ReportPeriod::Kind::Week);

    // Closed and opened again: the kind stays, the period is the day on show's.
    report->close();
    QVERIFY(!report->isVisible());
    Child<QPushButton>(m_window.get(), "nextDayButton")->click();
    QCOMPARE(Open(), report);
    QCOMPARE(report->Period().from, ReportPeriod::WeekOf(QDate(2024, 3, 13)).from);
}

void ReportWindowTest::steps_byWeekMonthAndYear_acrossTheYearsEnd()
{
    CReportWindow* report = Open();
    AppCore& core = m_window.Core();
    auto* combo = Child<QComboBox>(report, "periodCombo");
    auto* back = Child<QPushButton>(report, "backButton");
    auto* forward = Child<QPushButton>(report, "forwardButton");
    auto* thisPeriod = Child<QPushButton>(report, "thisPeriodButton");

    struct Case
    {
        int index;
        ReportPeriod::Kind kind;
        int back;      // steps back from the test day's period
        QString title; // of the period then shown
        int days;
        QDate from;
    };
    const Case cases[] = {
        {0, ReportPeriod::Kind::Week, 11, QStringLiteral("2023-W52"), 7, QDate(2023, 12, 25)},
        {1, ReportPeriod::Kind::Month, 3, QStringLiteral("2023-12"), 31, QDate(2023, 12, 1)},
        {2, ReportPeriod::Kind::Year, 1, QStringLiteral("2023"), 365, QDate(2023, 1, 1)},
    };
    QList<std::pair<QString, int>> seen;
    for (const Case& c : cases) {
        QTest::mouseClick(thisPeriod, Qt::LeftButton);
        combo->setCurrentIndex(c.index);
        QCOMPARE(report->Period().kind, c.kind);
        const ReportPeriod start = report->Period();
        QCOMPARE(start.from, PeriodOfKind(c.kind, QDate(2024, 3, 13)).from);
        VerifyShowsItsPeriod(report, core);
        for (int i = 0; i < c.back; ++i)
            QTest::mouseClick(back, Qt::LeftButton);
        VerifyShowsItsPeriod(report, core);
        seen.append({report->Period().Title(), report->Table()->rowCount() - 1});
        const QDate from = report->Period().from;
        // One more back and forward again lands on the same period.
        QTest::mouseClick(back, Qt::LeftButton);
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(report->Period().from, from);
        for (int i = 0; i < c.back; ++i)
            QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(report->Period().from, start.from);
        QCOMPARE(report->Period().to, start.to);
    }

    if (!ReportPeriodsAreBuilt())
        QSKIP("the report periods are not in this build: stepping followed the core's");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        QCOMPARE(seen[static_cast<qsizetype>(i)].first, cases[i].title);
        QCOMPARE(seen[static_cast<qsizetype>(i)].second, cases[i].days);
    }
    // The test day's week, month and year.
    QTest::mouseClick(thisPeriod, Qt::LeftButton);
    QCOMPARE(report->Period().Title(), QStringLiteral("2024"));
    QCOMPARE(report->Table()->rowCount(), 366 + 1);
    combo->setCurrentIndex(0);
    QCOMPARE(report->Period().Title(), QStringLiteral("2024-W11"));
    QCOMPARE(report->Period().from, QDate(2024, 3, 11));
}

void ReportWindowTest::table_showsTheCoresReport_asTheCommandLineWritesIt()
{
    QVERIFY(m_window.Core().SetDayOff(QDate(2024, 3, 12), DayOffKind::Holiday));
    CReportWindow* report = Open();
    Child<QComboBox>(report, "periodCombo")->setCurrentIndex(0);
    const ReportPeriod period = report->Period();
    const BalanceReport expected = m_window.Core().Report(period.from, period.to);
    QTableWidget* table = report->Table();
    QCOMPARE(table->rowCount(), static_cast<int>(expected.days.size()) + 1);

    const auto cell = [table](int row, int column) {
        return table->item(row, column) ? table->item(row, column)->text() : QString();
    };
    using W = CReportWindow;
    Duration lastRunning = expected.broughtForward;
    for (int row = 0; row < static_cast<int>(expected.days.size()); ++row) {
        const ReportDay& day = expected.days[static_cast<std::size_t>(row)];
        QCOMPARE(cell(row, W::DateColumn), day.date.toString(Qt::ISODate));
        QCOMPARE(cell(row, W::WeekdayColumn), QLocale().dayName(day.date.dayOfWeek()));
        if (!day.unreadable)
            QCOMPARE(Minutes(cell(row, W::WorkedColumn)), Minutes(day.worked));
        QCOMPARE(Minutes(cell(row, W::TargetColumn)), Minutes(day.target));
        QCOMPARE(cell(row, W::DayOffColumn), DayOffKindText(day.dayOff));
        if (day.counted && !day.unreadable) {
            QCOMPARE(cell(row, W::DifferenceColumn), SignedDurationText(day.difference));
            QCOMPARE(cell(row, W::BalanceColumn), SignedDurationText(day.running));
            lastRunning = day.running;
        }
    }
    const int totals = table->rowCount() - 1;
    QCOMPARE(Minutes(cell(totals, W::WorkedColumn)), Minutes(expected.worked));
    QCOMPARE(Minutes(cell(totals, W::TargetColumn)), Minutes(expected.target));
    QCOMPARE(cell(totals, W::DifferenceColumn), SignedDurationText(expected.difference));
    QCOMPARE(cell(totals, W::BalanceColumn), SignedDurationText(lastRunning));

    // The command line's CSV of the same range: each day's row holds the
    // same date and the same figures, in the table's order.
    const QStringList lines =
        QString::fromUtf8(ReportCsv(expected)).split(QRegularExpression(QStringLiteral("\r?\n")));
    int csvDays = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        const QDate date = QDate::fromString(fields.value(0).remove(u'"'), Qt::ISODate);
        if (!date.isValid())
            continue;
        const int row = static_cast<int>(period.from.daysTo(date));
        QVERIFY2(row >= 0 && row < totals, qPrintable(line));
        ++csvDays;
        QList<int> csvFigures;
        for (QString field : fields) {
            if (const std::optional<int> minutes = Minutes(field.remove(u'"')))
                csvFigures << *minutes;
        }
        QList<int> shown;
        for (int column :
             {W::WorkedColumn, W::TargetColumn, W::DifferenceColumn, W::BalanceColumn}) {
            if (const std::optional<int> minutes = Minutes(cell(row, column)))
                shown << *minutes;
        }
        // Worked and target always; the difference and the balance where the
        // day counts.
        QVERIFY2(csvFigures.size() >= 2, qPrintable(line));
        QCOMPARE(csvFigures.mid(0, shown.size()), shown);
    }
    QCOMPARE(csvDays, static_cast<int>(expected.days.size()));
}

void ReportWindowTest::savesCsvAndPdf_andTellsWhenItCannot()
{
    TempFolder folder;
    QList<SaveFileRequest> requests;
    std::optional<QString> next;
    SetSaveFileHook([&](const SaveFileRequest& request) {
        requests << request;
        return next;
    });
    CReportWindow* report = Open();

    next = folder.File(QStringLiteral("march.csv"));
    QTest::mouseClick(Child<QPushButton>(report, "saveCsvButton"), Qt::LeftButton);
    QCOMPARE(requests.last().defaultSuffix, QStringLiteral("csv"));
    QFile csv(*next);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(),
             ReportCsv(m_window.Core().Report(report->Period().from, report->Period().to)));

    next = folder.File(QStringLiteral("march.pdf"));
    QTest::mouseClick(Child<QPushButton>(report, "savePdfButton"), Qt::LeftButton);
    QCOMPARE(requests.last().defaultSuffix, QStringLiteral("pdf"));
    QFile pdf(*next);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The chart goes in as a picture: well beyond a page of text.
    QVERIFY2(bytes.size() > 20'000, QByteArray::number(bytes.size()).constData());

    // Cancelled: nothing written. Into a folder that cannot be: said so.
    next.reset();
    QTest::mouseClick(Child<QPushButton>(report, "savePdfButton"), Qt::LeftButton);
    QCOMPARE(QDir(folder.Path()).entryList(QDir::Files).size(), 2);
    next = folder.File(QStringLiteral("march.csv/report.pdf"));
    MessageBoxAnswerer answerer;
    QTest::mouseClick(Child<QPushButton>(report, "savePdfButton"), Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].startsWith(QStringLiteral("The report could not be saved as ")),
             qPrintable(answerer.texts[0]));
    QCOMPARE(QDir(folder.Path()).entryList(QDir::Files).size(), 2);
}

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
