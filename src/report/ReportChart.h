#pragma once

#include "ReportChartData.h"

#include <QChartView>
#include <QStringList>

class QBarSeries;
class QBarSet;
class QCategoryAxis;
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Labels every bar, or every second, third ... one when the labels would
    // not fit beside each other at the chart's present width.
    void PlaceLabels();
    // The chart's background, texts and grid in the palette's colours, so a
    // dark theme gets a dark chart.
    void FollowPalette();

    QBarSet* m_worked;
    QBarSet* m_target;
    QBarSeries* m_bars;
    QLineSeries* m_balance;
    QCategoryAxis* m_days;
    QValueAxis* m_hours;
    QValueAxis* m_balanceHours;
    QStringList m_labels;
    int m_labelStep = 0;
};
