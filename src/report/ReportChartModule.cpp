/*
 * Loads the report chart's shared library on first need and forwards calls to its two entry
 * points. Creating and showing a chart both go through one function-local record, which keeps the
 * functions found, or the reason for a failure, until the program ends. The folder has to be set
 * before the first of those calls, since it is read only during the one load.
 */
#include "ReportChartModule.h"

#include "ProgramModule.h"

namespace {

using CreateFunction = QWidget* (*)(QWidget*);
using ShowFunction = void (*)(QWidget*, const ReportChartData*);

struct ChartModule
{
    bool tried = false;
    CreateFunction create = nullptr;
    ShowFunction show = nullptr;
    QString error;
};

QString g_folder;

// GUI thread only. A module that cannot be loaded is not tried again: the
// window says why its chart is missing.
ChartModule& Module()
{
    static ChartModule module;
    if (module.tried)
        return module;
    module.tried = true;
    const ProgramModule loaded = LoadProgramModule(
        kReportChartModuleName, g_folder,
        {"ClockmarkCreateReportChart", "ClockmarkShowReportChart"}, "ReportChart");
    // The casts are unchecked, so both pointer types have to match the signatures in
    // ReportChartMain.cpp exactly.
    module.create = reinterpret_cast<CreateFunction>(loaded.Symbol("ClockmarkCreateReportChart"));
    module.show = reinterpret_cast<ShowFunction>(loaded.Symbol("ClockmarkShowReportChart"));
    module.error = loaded.error;
    return module;
}

} // namespace

QWidget* CreateReportChart(QWidget* parent, QString& error)
{
    ChartModule& module = Module();
    if (!module.create) {
        error = module.error;
        return nullptr;
    }
    return module.create(parent);
}

void ShowReportChart(QWidget* chart, const ReportChartData& data)
{
    ChartModule& module = Module();
    if (chart && module.show)
        module.show(chart, &data);
}

void SetReportChartModuleFolder(const QString& folder)
{
    g_folder = folder;
}
