#pragma once

#include "Balance.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class AppCore;
class QTableWidget;
struct ReportChartData;

namespace Ui {
class CReportWindow;
}

// The report of a week, a month or a year: one row per day with what was
// worked, the target, the difference, the day-off mark and the running
// balance, a totals row, and a chart of the same figures. It shows what the
// core reports and follows the core's changes while it is open; the table
// can be saved as the command line's CSV, the whole report as PDF.
class CReportWindow final : public QDialog
{
    Q_OBJECT

public:
    enum Column
    {
        DateColumn,
        WeekdayColumn,
        WorkedColumn,
        TargetColumn,
        DifferenceColumn,
        BalanceColumn,
        DayOffColumn,
        ColumnCount
    };

    CReportWindow(AppCore& core, QWidget* parent = nullptr);
    ~CReportWindow() override;

    // The period of `kind` that holds `day`.
    void ShowPeriodOf(ReportPeriod::Kind kind, QDate day);
    void Step(int steps);
    void ShowThisPeriod();
    const ReportPeriod& Period() const { return m_period; }
    const BalanceReport& Report() const { return m_report; }

    QTableWidget* Table() const;
    // The chart, or nullptr when it could not be loaded.
    QWidget* Chart() const { return m_chart; }
    // A chart of its own for the PDF, at the page's proportions, so that the
    // one on screen keeps its size; nullptr without the chart.
    std::unique_ptr<QWidget> MakePrintChart() const;

    // Ask for a file and write it; false when cancelled or failed (the
    // failure has been shown).
    bool SaveCsv();
    bool SavePdf();

    // "H:MM" of a duration of any length, never negative.
    static QString HoursText(Duration duration);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void FillTable();
    void ShowChart();
    ReportChartData ChartFigures() const;
    void ShowError(const QString& path, const QString& reason);
    // The save-file dialog for a report file of this period.
    std::optional<QString> ChooseReportFile(const QString& title, const QString& filter,
                                            const QString& suffix);

    AppCore& m_core;
    std::unique_ptr<Ui::CReportWindow> m_ui;
    QWidget* m_chart = nullptr;
    ReportPeriod m_period;
    // A day inside the period, which stepping moves by whole periods, so that
    // a change of kind keeps the place (March stays in its week and year).
    QDate m_anchor;
    BalanceReport m_report;
    // Set when another period comes on show: its table starts at its top,
    // while a refresh of the same period keeps the place the user scrolled to.
    bool m_scrollToTop = false;
};

// Shows the owner's report window, making it on first use, at the period of
// `day` (the day the main window shows); a window already open is only
// brought forward.
CReportWindow* ShowReportWindow(AppCore& core, QWidget* owner, QDate day);
