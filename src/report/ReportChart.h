#pragma once

#include "ReportChartData.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QLineSeries;
class QValueAxis;

// Worked against target as bars on the hours axis at the left, the running
// balance as a line on an axis of its own at the right.
class CReportChart final : public QChartView
{
    Q_OBJECT

public:
    explicit CReportChart(QWidget* parent = nullptr);

    void Show(const ReportChartData& figures);

private:
    QBarSet* m_worked;
    QBarSet* m_target;
    QBarSeries* m_bars;
    QLineSeries* m_balance;
    QBarCategoryAxis* m_categories;
    QValueAxis* m_hours;
    QValueAxis* m_balanceHours;
};
