/*
 * Keeps one period of work on show as a table, a chart and a line of notes, and saves it as CSV or
 * PDF. User actions set the period through ShowPeriodOf, while signals from the core ask for the
 * same period again; both end in Refresh, which fetches the report and fills table and chart from
 * it. That stored report also feeds the CSV and the printed chart, whereas the PDF takes table and
 * texts as they stand in the window. An invisible window fetches nothing and catches up when
 * shown.
 */
#include "ReportWindow.h"

#include "AppCore.h"
#include "DateTexts.h"
#include "ExportSeams.h"
#include "HelpLauncher.h"
#include "PaletteColors.h"
#include "ReportChartData.h"
#include "ReportChartModule.h"
#include "ReportPdf.h"
#include "ReportWriters.h"
#include "UserTexts.h"
#include "ui_ReportWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The chart in the PDF, in pixels drawn across the page's width.
constexpr QSize kPrintChartSize(880, 400);

// The order must match the entries of the period combo box, whose index is used directly as an
// index here. Range has no entry.
constexpr ReportPeriod::Kind kKinds[] = {ReportPeriod::Kind::Week, ReportPeriod::Kind::Month,
                                         ReportPeriod::Kind::Year};

// Finds the period of the given kind that contains the day. Range has no single day to be built
// from and falls back to the month.
ReportPeriod PeriodOf(ReportPeriod::Kind kind, QDate day)
{
    switch (kind) {
    case ReportPeriod::Kind::Week:
        return ReportPeriod::WeekOf(day);
    case ReportPeriod::Kind::Year:
        return ReportPeriod::YearOf(day);
    case ReportPeriod::Kind::Month:
    case ReportPeriod::Kind::Range:
        break;
    }
    return ReportPeriod::MonthOf(day);
}

// Durations are in seconds; the chart wants hours, so 5400 becomes 1.5.
double Hours(Duration duration)
{
    return static_cast<double>(duration) / 3600.0;
}

// The caller hands the new item to the table with setItem, which takes ownership. The horizontal
// part of the alignment is read again when the PDF is drawn.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

CReportWindow::CReportWindow(AppCore& core, QWidget* parent)
    : QDialog(parent), m_core(core), m_ui(std::make_unique<Ui::CReportWindow>())
{
    m_ui->setupUi(this);
    // A window of its own beside the main window, which stays usable.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // Index 1 is the month in kKinds. Set before the signal is connected below, so that no report
    // is asked for while there is no anchor day yet.
    m_ui->periodCombo->setCurrentIndex(1);
    m_ui->reportTable->verticalHeader()->hide();
    // Sized once per fill (FillTable): sizing to contents on every change of a
    // cell measures every row again for each of a year's 2,500 cells.
    m_ui->reportTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_ui->reportTable->horizontalHeader()->setStretchLastSection(true);
    // Made with the window, the first report, so that the window's first
    // showing already makes room for the chart's height.
    QString error;
    // May be null when the module cannot be loaded. The window then works without a chart and
    // leaves the message in its place, so each use of m_chart has to check it.
    m_chart = CreateReportChart(m_ui->chartHost, error);
    if (m_chart) {
        m_ui->chartMessage->hide();
        m_chart->setAccessibleName(tr("Chart of the worked time by day"));
        m_ui->chartLayout->addWidget(m_chart);
    } else {
        m_ui->chartMessage->setText(tr("The chart cannot be shown: %1").arg(error));
    }
    m_ui->splitter->setStretchFactor(0, 1);
    m_ui->splitter->setStretchFactor(1, 1);
    resize(760, 720);

    // An index outside kKinds, such as the -1 of a combo box without a selection, is ignored. The
    // anchor stays, so a change from month to week shows the week around the same day.
    connect(m_ui->periodCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(kKinds)))
            ShowPeriodOf(kKinds[index], m_anchor);
    });
    connect(m_ui->backButton, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_ui->forwardButton, &QPushButton::clicked, this, [this] { Step(1); });
    connect(m_ui->thisPeriodButton, &QPushButton::clicked, this, &CReportWindow::ShowThisPeriod);
    connect(m_ui->saveCsvButton, &QPushButton::clicked, this, &CReportWindow::SaveCsv);
    connect(m_ui->savePdfButton, &QPushButton::clicked, this, &CReportWindow::SavePdf);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    AddHelpKey(this);

    // These signals may come at any time; Refresh itself returns early while the window is hidden.
    connect(&m_core, &AppCore::DayChanged, this, &CReportWindow::Refresh);
    connect(&m_core, &AppCore::TodayChanged, this, &CReportWindow::Refresh);
    connect(&m_core, &AppCore::SettingsChanged, this, &CReportWindow::Refresh);
    connect(&m_core, &AppCore::DaysOffChanged, this, &CReportWindow::Refresh);
    // Today's row grows while an IN is open.
    connect(&m_core.Timers(), &CMainTimers::BalanceTick, this, [this] {
        const QDate today =
            QDate::fromString(QString::fromStdString(m_core.TodayKey()), Qt::ISODate);
        // A tick can only change today's figures, so a period without today is not fetched and
        // filled again.
        if (today >= m_period.from && today <= m_period.to)
            Refresh();
    });
}

// Defined here, where the generated Ui class is complete, as the unique_ptr needs that to delete
// it.
CReportWindow::~CReportWindow() = default;

QTableWidget* CReportWindow::Table() const
{
    return m_ui->reportTable;
}

// Drops the sign and cuts off seconds: 5430 seconds are 90 whole minutes and give "1:30", and
// -5430 gives the same. Where the sign matters, SignedDurationText is used instead.
QString CReportWindow::HoursText(Duration duration)
{
    const Duration minutes = qAbs(duration) / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The one way to change the period. The day is kept as the anchor from which Step and the combo
// box go on. In a hidden window only the period is set, and showEvent fetches the report.
void CReportWindow::ShowPeriodOf(ReportPeriod::Kind kind, QDate day)
{
    m_anchor = day;
    const ReportPeriod period = PeriodOf(kind, day);
    // Only a real change of period scrolls to the top. A refresh by a tick or a changed day leaves
    // the user's place in the table.
    if (period.kind != m_period.kind || period.from != m_period.from || period.to != m_period.to)
        m_scrollToTop = true;
    m_period = period;
    const auto index = std::find(std::begin(kKinds), std::end(kKinds), kind) - std::begin(kKinds);
    // A kind not in kKinds gives an index equal to the array's size, and the combo box is left
    // alone.
    if (index < static_cast<int>(std::size(kKinds)) && m_ui->periodCombo->currentIndex() != index) {
        // Without the blocker, setting the index would call this method again through the combo
        // box's signal.
        const QSignalBlocker blocker(m_ui->periodCombo);
        m_ui->periodCombo->setCurrentIndex(static_cast<int>(index));
    }
    Refresh();
}

// Moves the anchor by whole periods, backwards when steps is negative, and lets ShowPeriodOf find
// the period around it.
void CReportWindow::Step(int steps)
{
    QDate anchor = m_anchor;
    switch (m_period.kind) {
    case ReportPeriod::Kind::Week:
        anchor = anchor.addDays(7 * steps);
        break;
    case ReportPeriod::Kind::Year:
        anchor = anchor.addYears(steps);
        break;
    case ReportPeriod::Kind::Month:
    case ReportPeriod::Kind::Range:
        // addMonths shortens a day the new month lacks: 31 January goes to the last day of
        // February, and one step further to the same day number in March. No month is skipped, but
        // the anchor may not return to the 31st.
        anchor = anchor.addMonths(steps);
        break;
    }
    ShowPeriodOf(m_period.kind, anchor);
}

void CReportWindow::ShowThisPeriod()
{
    ShowPeriodOf(m_period.kind,
                 QDate::fromString(QString::fromStdString(m_core.TodayKey()), Qt::ISODate));
}

// Catches up on whatever was missed while hidden. Qt already counts the widget as visible during
// this event, so the check in Refresh lets it pass.
void CReportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Refresh();
}

void CReportWindow::Refresh()
{
    // A hidden window waits for its next showing.
    if (!isVisible() || !m_period.from.isValid())
        return;
    // Has to come first: the table, the chart and the notes below all read m_report, and so does a
    // later CSV export.
    m_report = m_core.Report(m_period.from, m_period.to);
    // A month is named in words in the user's language; the file names
    // keep the period's own title.
    const QString title =
        m_period.kind == ReportPeriod::Kind::Month ? MonthText(m_period.from) : m_period.Title();
    m_ui->titleLabel->setText(title);
    // SavePdf uses this window title as the document's title, and the note label's text as its
    // note.
    setWindowTitle(title.isEmpty() ? tr("Clockmark Report")
                                   : tr("Clockmark Report: %1").arg(title));
    FillTable();
    ShowChart();

    QStringList notes;
    notes << tr("Brought forward: %1").arg(SignedDurationText(m_report.broughtForward));
    // The totals add up the days the balance counts; say which when that is
    // not every day on show.
    if (m_report.countedDays == 0)
        notes << tr("No day of this period is counted yet.");
    else if (m_report.countedDays < static_cast<int>(m_report.days.size()))
        notes << tr("Totals of the days counted, %1 to %2.")
                     .arg(DateText(m_report.countedFrom), DateText(m_report.countedTo));
    if (m_report.unreadableDays > 0)
        notes << tr("%n day(s) with a time that cannot be read, not counted.", nullptr,
                    m_report.unreadableDays);
    m_ui->noteLabel->setText(notes.join(QStringLiteral("  ")));
}

// Builds all rows anew from m_report, one for each day and a last one for the totals. The PDF
// relies on the totals being last, as it draws its closing line above the last row.
void CReportWindow::FillTable()
{
    QTableWidget* table = m_ui->reportTable;
    const int dayRows = static_cast<int>(m_report.days.size());
    // Holds back repainting while the cells are replaced. Updates are switched on again at the
    // end, so a return in between would leave the table frozen.
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(dayRows + 1);
    const QDate today = QDate::fromString(QString::fromStdString(m_core.TodayKey()), Qt::ISODate);
    const Qt::Alignment right = Qt::AlignRight;
    // Follows the balance of the last counted day for the totals row. When no day is counted it
    // stays at what was brought forward: 2 hours brought in are 2 hours in the total.
    Duration running = m_report.broughtForward;
    for (int row = 0; row < dayRows; ++row) {
        const ReportDay& day = m_report.days[static_cast<std::size_t>(row)];
        table->setItem(row, DateColumn, Cell(day.date.toString(Qt::ISODate)));
        table->setItem(row, WeekdayColumn, Cell(locale().dayName(day.date.dayOfWeek())));
        table->setItem(row, WorkedColumn,
                       Cell(day.unreadable ? tr("unreadable") : HoursText(day.worked), right));
        table->setItem(row, TargetColumn, Cell(day.due ? HoursText(day.target) : QString(), right));
        table->setItem(
            row, DifferenceColumn,
            Cell(day.ShowsDifference() ? SignedDurationText(day.difference) : QString(), right));
        QStringList notes;
        if (day.dayOff != DayOffKind::None)
            notes << DayOffKindText(day.dayOff);
        // An unreadable day is not also noted as open, since its hours do not count.
        if (day.unreadable)
            notes << tr("a time cannot be read; not counted");
        else if (day.open)
            notes << tr("open");
        if (day.overMaximum)
            notes << tr("over the daily maximum");
        if (day.shortRest)
            notes << tr("short rest before");
        table->setItem(row, DayOffColumn, Cell(notes.join(QStringLiteral(", "))));
        table->setItem(row, BalanceColumn,
                       Cell(day.counted ? SignedDurationText(day.running) : QString(), right));
        if (day.counted)
            running = day.running;

        QStringList tips;
        if (day.open)
            tips << tr("Still at work: counted up to now");
        // The limits warn and nothing more: the day counts as it is.
        if (day.overMaximum)
            tips << tr("More than the daily maximum worked");
        if (day.shortRest)
            tips << tr("Less than the minimum rest since the day before");
        // The sign is added to the cell's text, so it widens the column when the table is sized
        // below and appears in the PDF as well.
        if (day.overMaximum || day.shortRest) {
            QTableWidgetItem* worked = table->item(row, WorkedColumn);
            worked->setText(worked->text() + QStringLiteral(" \u26a0"));
        }
        if (!tips.isEmpty())
            table->item(row, WorkedColumn)->setToolTip(tips.join(QLatin1Char('\n')));
        // Runs after all cells of the row are set, as item() gives null for a cell without an
        // item.
        if (day.date == today || !day.counted || day.unreadable) {
            for (int column = 0; column < ColumnCount; ++column) {
                QTableWidgetItem* item = table->item(row, column);
                if (day.date == today) {
                    QFont font = item->font();
                    font.setBold(true);
                    item->setFont(font);
                }
                if (!day.counted)
                    item->setForeground(MutedTextColor(palette()));
                // Comes after the muted colour so that the warning colour wins on a day that is
                // both unreadable and not counted.
                if (day.unreadable)
                    item->setForeground(WarningTextColor(palette()));
            }
        }
    }
    const int totals = dayRows;
    table->setItem(totals, DateColumn, Cell(tr("Total")));
    table->setItem(totals, WeekdayColumn, Cell(QString()));
    table->setItem(totals, WorkedColumn, Cell(HoursText(m_report.worked), right));
    table->setItem(totals, TargetColumn, Cell(HoursText(m_report.target), right));
    table->setItem(totals, DifferenceColumn, Cell(SignedDurationText(m_report.difference), right));
    table->setItem(totals, DayOffColumn, Cell(QString()));
    table->setItem(totals, BalanceColumn, Cell(SignedDurationText(running), right));
    // The bold font also carries over to the PDF, which reads it from the row's first cell.
    for (int column = 0; column < ColumnCount; ++column) {
        QFont font = table->item(totals, column)->font();
        font.setBold(true);
        table->item(totals, column)->setFont(font);
    }
    table->resizeColumnsToContents();
    // Sizing to the contents sizes the last column too, and leaves it short
    // of the table's edge; it stretches to the edge again.
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setStretchLastSection(true);
    // Done once the new rows are in place; the flag is cleared so that the next refresh keeps the
    // scroll position.
    if (m_scrollToTop) {
        table->scrollToTop();
        m_scrollToTop = false;
    }
    table->setUpdatesEnabled(true);
}

void CReportWindow::ShowChart()
{
    if (m_chart)
        ShowReportChart(m_chart, ChartFigures());
}

// Turns the stored report into bars, by month for a year and by day otherwise. Used for the chart
// on screen and the printed one, so that both show the same figures.
ReportChartData CReportWindow::ChartFigures() const
{
    ReportChartData figures;
    if (m_period.kind == ReportPeriod::Kind::Year) {
        // A bar a month: 365 pairs of bars would be too thin to read.
        for (const ReportDay& day : m_report.days) {
            const QString label = locale().monthName(day.date.month(), QLocale::ShortFormat);
            // A new bar starts whenever the label changes, which relies on the days of a month
            // following each other in the report.
            if (figures.bars.empty() || figures.bars.back().label != label) {
                // Starts as not counted, with the balance brought forward. A month without a
                // counted day stays that way, and the balance line skips it.
                figures.bars.push_back({label, 0, 0, Hours(m_report.broughtForward), false});
            }
            ReportChartBar& bar = figures.bars.back();
            bar.worked += Hours(day.worked);
            // Worked time is added for every day, the target only for days that show a difference.
            // If 5 of 20 days with 8 hours due show one, the month's target is 40 hours and not
            // 160.
            if (day.ShowsDifference())
                bar.target += Hours(day.target);
            if (day.counted) {
                // Overwritten, not summed: running is already a total. Counted days ending at 1
                // and then 2.5 hours leave the month at 2.5.
                bar.running = Hours(day.running);
                bar.counted = true;
            }
        }
    } else {
        for (const ReportDay& day : m_report.days) {
            const QString label = m_period.kind == ReportPeriod::Kind::Week
                                      ? locale().dayName(day.date.dayOfWeek(), QLocale::ShortFormat)
                                      : QString::number(day.date.day());
            // A day before the balance starts or still to come owes nothing
            // the totals count: no target bar.
            figures.bars.push_back({label, Hours(day.worked),
                                    day.ShowsDifference() ? Hours(day.target) : 0.0,
                                    Hours(day.running), day.counted});
        }
    }
    return figures;
}

// Makes a second chart for the PDF, so that the one on screen keeps its size. The caller owns it,
// as it has no parent. A null result is no error: the PDF is then written without a chart.
std::unique_ptr<QWidget> CReportWindow::MakePrintChart() const
{
    if (!m_chart)
        return nullptr;
    QString error;
    std::unique_ptr<QWidget> chart(CreateReportChart(nullptr, error));
    if (chart) {
        // Sized before the figures are shown, because the labels are placed to suit the chart's
        // width.
        chart->resize(kPrintChartSize);
        ShowReportChart(chart.get(), ChartFigures());
    }
    return chart;
}

// Gives no value when no file was chosen; the callers then return false without a message.
std::optional<QString> CReportWindow::ChooseReportFile(const QString& title, const QString& filter,
                                                       const QString& suffix)
{
    // Proposed in the documents folder, named after the period on show.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = m_period.Title();
    // Each run of other characters becomes a single underscore, so "a / b" turns into "a_b". This
    // keeps slashes and spaces out of the proposed file name.
    name.replace(QRegularExpression(QStringLiteral("[^0-9A-Za-z-]+")), QStringLiteral("_"));
    SaveFileRequest request;
    request.title = title;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.proposedPath =
        QDir(documents.isEmpty() ? QDir::homePath() : documents)
            .filePath(QStringLiteral("clockmark-report%1%2.%3")
                          .arg(name.isEmpty() ? QString() : QStringLiteral("-"), name, suffix));
    return ChooseSaveFile(this, request);
}

bool CReportWindow::SaveCsv()
{
    const std::optional<QString> path =
        ChooseReportFile(tr("Save Report as CSV"),
                         tr("Comma-separated files (*.csv);;All files (*)"), QStringLiteral("csv"));
    if (!path)
        return false;
    QSaveFile file(*path);
    // Stops at the first step that fails, and the target is replaced only by the commit. The
    // content comes from the stored report, so signs and notes added to the table's cells are not
    // taken from there.
    if (!file.open(QIODevice::WriteOnly) || file.write(ReportCsv(m_report)) < 0 || !file.commit()) {
        ShowError(*path, file.errorString());
        return false;
    }
    return true;
}

bool CReportWindow::SavePdf()
{
    const std::optional<QString> path = ChooseReportFile(
        tr("Save Report as PDF"), tr("PDF files (*.pdf);;All files (*)"), QStringLiteral("pdf"));
    if (!path)
        return false;
    QString error;
    // Held until the writing is done, since WriteReportPdf only borrows the pointer.
    const std::unique_ptr<QWidget> printChart = MakePrintChart();
    if (!WriteReportPdf(*path, windowTitle(), *m_ui->reportTable, printChart.get(),
                        m_ui->noteLabel->text(), error)) {
        ShowError(*path, error);
        return false;
    }
    return true;
}

void CReportWindow::ShowError(const QString& path, const QString& reason)
{
    // Both texts go in with one arg() call, so a "%2" inside the path is not mistaken for the
    // place of the reason.
    QMessageBox::critical(
        this, QStringLiteral("Clockmark"),
        tr("The report could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), reason));
}

// Keeps one report window for each owner, as its direct child, which also leaves its deletion to
// the owner. A window already open is only brought to the front with its period unchanged, and the
// given day is used just for a new or hidden one.
CReportWindow* ShowReportWindow(AppCore& core, QWidget* owner, QDate day)
{
    auto* window = owner->findChild<CReportWindow*>(QString(), Qt::FindDirectChildrenOnly);
    const bool open = window && window->isVisible();
    if (!window) {
        window = new CReportWindow(core, owner);
        window->setObjectName(QStringLiteral("reportWindow"));
    }
    if (!open) {
        // A new window has no valid period yet and starts with the month; one shown before keeps
        // its last kind.
        const ReportPeriod::Kind kind =
            window->Period().from.isValid() ? window->Period().kind : ReportPeriod::Kind::Month;
        // Set before showing: the showing makes the report once.
        window->ShowPeriodOf(kind, day);
    }
    window->show();
    // A minimized window still counts as visible and would stay minimized after show(). Only that
    // flag is removed, so a maximized window remains maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return window;
}
