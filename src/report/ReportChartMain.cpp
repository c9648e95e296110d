#include "ReportChart.h"

// The report chart module's entry points. GUI thread only.
extern "C" __attribute__((visibility("default"))) QWidget*
ClockmarkCreateReportChart(QWidget* parent)
{
    return new CReportChart(parent);
}

extern "C" __attribute__((visibility("default"))) void
ClockmarkShowReportChart(QWidget* chart, const ReportChartData* data)
{
    if (auto* reportChart = qobject_cast<CReportChart*>(chart))
        reportChart->Show(*data);
}
