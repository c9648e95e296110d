#pragma once

#include <QString>

class QWidget;
struct ReportChartData;

// The report's chart lives in the module libclockmark-report-chart.so,
// loaded with the first report: Qt Charts brings Qt's OpenGL libraries
// along, which the desktop program's start-up would otherwise pay for.

// A new chart widget under `parent`, or nullptr with the reason in `error`
// when the module cannot be loaded.
QWidget* CreateReportChart(QWidget* parent, QString& error);
// Shows `data` in a chart made by CreateReportChart.
void ShowReportChart(QWidget* chart, const ReportChartData& data);

// Where the module is looked for first; by default the folder of the code
// that calls, then ../lib/clockmark beside it.
void SetReportChartModuleFolder(const QString& folder);

inline constexpr const char* kReportChartModuleName = "libclockmark-report-chart.so";
