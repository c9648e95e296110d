#pragma once

#include <QString>
#include <vector>

// What the report's chart shows, in hours: worked against target per bar
// (a day, or a month in a year's report), and the running balance after it.
// Plain data, so that the chart module and the window share nothing else.
struct ReportChartBar
{
    QString label;
    double worked = 0;
    double target = 0;
    double running = 0;
    // The balance line skips what is not counted (days to come, days before
    // "Balance since").
    bool counted = true;
};

struct ReportChartData
{
    std::vector<ReportChartBar> bars;
};
