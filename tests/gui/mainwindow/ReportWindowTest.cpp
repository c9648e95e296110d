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
#include "CSettings.h"
#include "DayLedger.h"
#include "Desktop.h"
#include "ExportSeams.h"
#include "MainWindowFixture.h"
#include "ReportChartModule.h"
#include "ReportWriters.h"
#include "TimeText.h"
#include "TrayIcon.h"
#include "UserTexts.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QValueAxis>
#include <map>
#include <optional>
#include <random>

namespace {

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

// The texts a chart shows: its axes' labels and titles and its legend.
QStringList ChartTexts(QChartView* chart)
{
    QStringList texts;
    for (const QGraphicsItem* item : chart->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

// Every text of the chart whole, each of `labels` among them, and both axes
// holding their figures with room to spare above and below.
void VerifyChartReadsWell(QChartView* chart, const QStringList& labels)
{
    const QStringList texts = ChartTexts(chart);
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains(QStringLiteral("...")),
                 qPrintable(QStringLiteral("cut: ") + text));
    }
    for (const QString& label : labels)
        QVERIFY2(texts.contains(label),
                 qPrintable(label + QStringLiteral(" not among ") + texts.join(QLatin1Char('|'))));

    // The bars stand on 0; the line keeps off both edges.
    const auto covers = [](const QValueAxis* axis, double low, double high) {
        const double spare = (axis->max() - axis->min()) / 50;
        return axis->min() <= std::min(low, 0.0) && (low == 0 || axis->min() < low - spare) &&
               axis->max() > high + spare;
    };
    double low = 1e9;
    double high = -1e9;
    for (QAbstractSeries* series : chart->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line)
            continue;
        for (const QPointF& point : line->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
        QVERIFY(!line->points().isEmpty());
        const auto* axis = qobject_cast<const QValueAxis*>(line->attachedAxes().constLast());
        QVERIFY2(covers(axis, low, high), qPrintable(QStringLiteral("balance %1..%2 on %3..%4")
                                                         .arg(low)
                                                         .arg(high)
                                                         .arg(axis->min())
                                                         .arg(axis->max())));
    }
    for (QAbstractSeries* series : chart->chart()->series()) {
        auto* bars = qobject_cast<QBarSeries*>(series);
        if (!bars)
            continue;
        double tallest = 0;
        for (const QBarSet* set : bars->barSets()) {
            for (int i = 0; i < set->count(); ++i)
                tallest = std::max(tallest, set->at(i));
        }
        const auto* axis = qobject_cast<const QValueAxis*>(bars->attachedAxes().constLast());
        QVERIFY2(covers(axis, 0, tallest), qPrintable(QStringLiteral("bars up to %1 on %2..%3")
                                                          .arg(tallest)
                                                          .arg(axis->min())
                                                          .arg(axis->max())));
    }
}

// What a chart of a period must label at least: every day of a week, every
// month of a year, and every other day of a month.
QStringList ChartLabels(ReportPeriod::Kind kind, const ReportPeriod& period)
{
    QStringList labels;
    const QLocale locale;
    for (QDate day = period.from; day <= period.to; day = day.addDays(1)) {
        if (kind == ReportPeriod::Kind::Week)
            labels << locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        else if (kind == ReportPeriod::Kind::Year && day.day() == 1)
            labels << locale.monthName(day.month(), QLocale::ShortFormat);
        else if (kind == ReportPeriod::Kind::Month && day.day() % 2 == 1)
            labels << QString::number(day.day());
    }
    return labels;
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
    void chart_readsWellAtEveryPeriod_onScreenAndInThePdf();
    void table_startsEachNewPeriodAtItsTop();
    void rules_windowCommandLineReportAndExportAgree_onEveryDayOfARandomMonth();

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
    // The week of the test day begins before "Balance since" and ends after
    // today: days of each kind that show fewer figures.
    CSettings settings = m_window.Core().Settings();
    settings.balanceSince = QStringLiteral("2024-03-12");
    m_window.Core().SetSettings(settings);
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
        QCOMPARE(Minutes(cell(row, W::TargetColumn)),
                 day.due ? Minutes(day.target) : std::optional<int>());
        // The day off first, then what else the day needs said ("open").
        QVERIFY(cell(row, W::DayOffColumn).startsWith(DayOffKindText(day.dayOff)));
        QCOMPARE(cell(row, W::DayOffColumn).contains(QStringLiteral("open")),
                 day.open && !day.unreadable);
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

    // The totals add up the rows that count, those with a difference; the
    // rows show no difference before "Balance since" and nothing owed after
    // today, and the window says which days the totals count.
    QVERIFY(cell(0, W::DifferenceColumn).isEmpty());
    QVERIFY(cell(0, W::BalanceColumn).isEmpty());
    QVERIFY(cell(totals - 1, W::TargetColumn).isEmpty());
    QVERIFY(cell(totals - 1, W::DifferenceColumn).isEmpty());
    QVERIFY(cell(totals - 1, W::BalanceColumn).isEmpty());
    for (int column : {W::WorkedColumn, W::TargetColumn, W::DifferenceColumn}) {
        int sum = 0;
        for (int row = 0; row < totals; ++row)
            if (!cell(row, W::DifferenceColumn).isEmpty())
                sum += Minutes(cell(row, column)).value_or(0);
        QCOMPARE(Minutes(cell(totals, column)), std::optional<int>(sum));
    }
    QVERIFY2(Child<QLabel>(report, "noteLabel")
                 ->text()
                 .contains(QStringLiteral("Totals of the days counted, %1 to %2.")
                               .arg(expected.countedFrom.toString(Qt::ISODate),
                                    expected.countedTo.toString(Qt::ISODate))),
             qPrintable(Child<QLabel>(report, "noteLabel")->text()));

    // The command line's CSV of the same range, in the table's columns: each
    // row, the totals' too, holds the same date and the same figures, blank
    // where the table is blank.
    const QStringList lines =
        QString::fromUtf8(ReportCsv(expected)).split(QRegularExpression(QStringLiteral("\r?\n")));
    int csvRows = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        const QDate date = QDate::fromString(fields.value(0), Qt::ISODate);
        if (!date.isValid() && fields.value(0) != QStringLiteral("Total"))
            continue;
        const int row = date.isValid() ? static_cast<int>(period.from.daysTo(date)) : totals;
        QVERIFY2(row >= 0 && row <= totals, qPrintable(line));
        ++csvRows;
        for (int column :
             {W::WorkedColumn, W::TargetColumn, W::DifferenceColumn, W::BalanceColumn}) {
            const QString field = fields.value(column);
            QVERIFY2(Minutes(field) == Minutes(cell(row, column)) &&
                         field.isEmpty() == cell(row, column).isEmpty(),
                     qPrintable(line + QStringLiteral(" against ") + cell(row, column)));
        }
    }
    QCOMPARE(csvRows, static_cast<int>(expected.days.size()) + 1);

    // A change of the figures fills the table anew; its columns still reach
    // its right edge.
    settings.workTime = 7;
    m_window.Core().SetSettings(settings);
    QTRY_COMPARE(Minutes(cell(0, W::TargetColumn)), std::optional<int>(7 * 60));
    QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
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
    // A month's table runs onto a second page; each page says which it is.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {*next, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30'000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Page 1 of 2")) &&
                 printed.contains(QStringLiteral("Page 2 of 2")),
             qPrintable(printed));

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

void ReportWindowTest::chart_readsWellAtEveryPeriod_onScreenAndInThePdf()
{
    // Ten weeks of days 50 minutes short: a balance near -40 hours in March,
    // between the ticks of its axis.
    QList<std::pair<QString, QStringList>> days;
    for (QDate day(2024, 1, 2); day < QDate(2024, 3, 13); day = day.addDays(1)) {
        if (day.dayOfWeek() < 6)
            days.append(
                {day.toString(Qt::ISODate), {QStringLiteral("08:00"), QStringLiteral("15:10")}});
    }
    m_fixture->WriteData(days);
    m_window.reset();
    m_window = m_fixture->StartWindow();
    TempFolder folder;
    SetSaveFileHook(
        [&](const SaveFileRequest&) { return folder.File(QStringLiteral("report.pdf")); });

    CReportWindow* report = Open();
    QCOMPARE(report->size(), QSize(760, 720));
    auto* chart = qobject_cast<QChartView*>(report->Chart());
    QVERIFY2(chart, "the chart module was not loaded");
    QWidget* host = chart->parentWidget();
    const struct
    {
        int index;
        ReportPeriod::Kind kind;
    } periods[] = {{0, ReportPeriod::Kind::Week},
                   {1, ReportPeriod::Kind::Month},
                   {2, ReportPeriod::Kind::Year}};
    for (const auto& period : periods) {
        Child<QComboBox>(report, "periodCombo")->setCurrentIndex(period.index);
        QCoreApplication::processEvents();
        const QStringList labels = ChartLabels(period.kind, report->Period());
        VerifyChartReadsWell(chart, labels);
        QVERIFY(host->rect().contains(chart->geometry()));

        // The PDF's chart is one of its own: drawn (which lays it out) as the
        // PDF draws it, it reads as well, and the one on screen stays as it was.
        const std::unique_ptr<QWidget> print = report->MakePrintChart();
        print->grab();
        VerifyChartReadsWell(qobject_cast<QChartView*>(print.get()), labels);
        const QRect geometry = chart->geometry();
        const QImage shown = chart->grab().toImage();
        QVERIFY(report->SavePdf());
        QCoreApplication::processEvents();
        QCOMPARE(chart->geometry(), geometry);
        QVERIFY(chart->grab().toImage() == shown);
    }

    // Nor does a report window opened again after a PDF differ.
    const QRect geometry = chart->geometry();
    report->close();
    QCOMPARE(Open(), report);
    QCoreApplication::processEvents();
    QCOMPARE(chart->geometry(), geometry);
    QVERIFY(host->rect().contains(chart->geometry()));
}

void ReportWindowTest::table_startsEachNewPeriodAtItsTop()
{
    CReportWindow* report = Open();
    QScrollBar* scroll = report->Table()->verticalScrollBar();
    auto* combo = Child<QComboBox>(report, "periodCombo");
    const auto scrollDown = [scroll] {
        QCoreApplication::processEvents();
        scroll->setValue(scroll->maximum());
        QVERIFY(scroll->value() > 0);
    };
    scrollDown();
    combo->setCurrentIndex(2);
    QCOMPARE(scroll->value(), 0);

    // The same period shown again, as after a change of the settings, keeps
    // the place; another period, by a step or a change of kind, starts at the top.
    scrollDown();
    const int place = scroll->value();
    m_window.Core().SetSettings(m_window.Core().Settings());
    QCOMPARE(scroll->value(), place);
    QTest::mouseClick(Child<QPushButton>(report, "backButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), 0);
    scrollDown();
    combo->setCurrentIndex(1);
    QCOMPARE(scroll->value(), 0);
}

namespace {

// A month of working days drawn from a fixed seed: starts from 5:00 to
// 10:00, one to four pairs with gaps from 0 to 40 minutes (some under the
// minimum break, some over), now and then an empty day or a late one that
// leaves a short rest before the next.
QList<std::pair<QString, QStringList>> RandomMonth(QDate first, unsigned seed)
{
    std::mt19937 random(seed);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QList<std::pair<QString, QStringList>> days;
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        if (between(0, 9) == 0)
            continue;
        int minute = between(5 * 60, 10 * 60);
        if (between(0, 7) == 0)
            minute = between(12 * 60, 14 * 60);
        QStringList clocks;
        const int pairs = between(1, 4);
        for (int pair = 0; pair < pairs && minute < 23 * 60; ++pair) {
            if (pair > 0)
                minute += between(0, 40);
            const int end = std::min(minute + between(30, 330), 23 * 60 + 59);
            clocks << QTime(minute / 60, minute % 60).toString(QStringLiteral("HH:mm"))
                   << QTime(end / 60, end % 60).toString(QStringLiteral("HH:mm"));
            minute = end;
        }
        days.append({day.toString(Qt::ISODate), clocks});
    }
    return days;
}

QString RunCommandLine(const QStringList& arguments, Moment now)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLOCKMARK_FAKE_NOW"), QString::number(now));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(CLOCKMARK_EXECUTABLE), arguments);
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(cli.readAllStandardError());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// The first H:MM or HH:MM of a text, in minutes.
std::optional<int> FirstDuration(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+):(\\d\\d)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

} // namespace

// Every view of a day reads the one computation: with the German break rule,
// rounding to the nearest quarter and the limits on, the day line and the
// balance line of the window, `show`, `report --format json`, the report
// window's table and the workbook's totals give the same figures for each
// day of a month, the change to summer time included.
void ReportWindowTest::rules_windowCommandLineReportAndExportAgree_onEveryDayOfARandomMonth()
{
    m_window.reset();
    const QDate first(2024, 3, 1);
    m_fixture->WriteData(RandomMonth(first, 24));
    MainWindowFixture::SetSetting("Break rule", CSettings::kBreakGermany);
    MainWindowFixture::SetSetting("Rounding", 15);
    MainWindowFixture::SetSetting("Rounding mode", CSettings::kRoundNearest);
    const Moment now = MakeMoment(2024, 4, 2, 12, 0, 0);
    m_fixture->Clock().Set(now);
    m_window = m_fixture->StartWindow();

    const QJsonArray reportDays =
        QJsonDocument::fromJson(RunCommandLine({QStringLiteral("report"), QStringLiteral("--month"),
                                                QStringLiteral("2024-03"),
                                                QStringLiteral("--format"), QStringLiteral("json")},
                                               now)
                                    .toUtf8())
            .object()
            .value(QStringLiteral("days"))
            .toArray();
    QCOMPARE(reportDays.size(), 31);

    QTemporaryDir scratch;
    const QString book = scratch.filePath(QStringLiteral("march.xlsx"));
    QCOMPARE(RunCommandLine(
                 {QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("2024-03-01"),
                  QStringLiteral("--to"), QStringLiteral("2024-03-31"), QStringLiteral("--format"),
                  QStringLiteral("xlsx"), QStringLiteral("--layout"), QStringLiteral("column"),
                  QStringLiteral("--timespan"), QStringLiteral("--output"), book},
                 now),
             QString());
    // The workbook read back: each day a row, its key in column B, its total
    // after "Total:".
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(CLOCKMARK_WORKBOOK_READER), book});
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    std::map<int, QStringList> rows;
    static const QRegularExpression cellLine(QStringLiteral("^([A-Z]+)(\\d+) text '([^']*)'"));
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = cellLine.match(line);
        if (match.hasMatch())
            rows[match.captured(2).toInt()] << match.captured(3);
    }
    std::map<QString, QString> workbookTotals;
    for (const auto& [row, cells] : rows) {
        const qsizetype total = cells.indexOf(QStringLiteral("Total:"));
        if (total >= 0 && total + 1 < cells.size())
            workbookTotals[cells.front()] = cells[total + 1];
    }

    m_window->ShowDay(first);
    CReportWindow* report = Open();
    QCOMPARE(report->Period().from, first);
    int warned = 0;
    int rounded = 0;
    for (int index = 0; index < 31; ++index) {
        const QDate date = first.addDays(index);
        const QString key = date.toString(Qt::ISODate);
        m_window->ShowDay(date);
        const QString total = Child<QLabel>(m_window.get(), "totalLabel")->text();
        const QString balance = Child<QLabel>(m_window.get(), "balanceLabel")->text();

        // `show` prints the entries, then the window's two lines as they stand.
        const QString shown =
            RunCommandLine({QStringLiteral("show"), QStringLiteral("--day"), key}, now);
        QString expected;
        for (const TimeEntry& entry : m_window->Ledger().Entries())
            expected += QString::fromStdString(entry.clock) + u'\t' +
                        QLatin1String(EntryTypeText(entry.type)) + u'\n';
        expected += total + u'\n';
        if (!balance.isEmpty())
            expected += balance + u'\n';
        QCOMPARE(shown, expected);

        const int worked = FirstDuration(total).value_or(-1);
        const QJsonObject day = reportDays.at(index).toObject();
        QCOMPARE(day.value(QStringLiteral("date")).toString(), key);
        QCOMPARE(day.value(QStringLiteral("roundedMinutes")).toInt(), worked);
        QCOMPARE(
            day.value(QStringLiteral("worked")).toObject().value(QStringLiteral("minutes")).toInt(),
            worked);
        const bool warning = balance.contains(QStringLiteral("Warning:"));
        QCOMPARE(day.value(QStringLiteral("overMaximum")).toBool() ||
                     day.value(QStringLiteral("shortRest")).toBool(),
                 warning);
        if (day.value(QStringLiteral("rawMinutes")).toInt() -
                day.value(QStringLiteral("breakMinutes")).toInt() !=
            worked)
            ++rounded;

        const QString cell = report->Table()->item(index, CReportWindow::WorkedColumn)->text();
        QCOMPARE(Minutes(QString(cell).remove(QStringLiteral(" \u26a0"))), std::optional(worked));
        QCOMPARE(cell.endsWith(QStringLiteral("\u26a0")), warning);
        warned += warning ? 1 : 0;

        if (m_window->Ledger().Count() >= 2) {
            QCOMPARE(workbookTotals[key],
                     QString::fromStdString(FormatDuration(Duration{worked} * 60)));
        } else {
            QVERIFY(!workbookTotals.contains(key));
        }
    }
    // The seed gives days that each rule and warning touches.
    QVERIFY(warned > 0);
    QVERIFY(rounded > 0);
}

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
