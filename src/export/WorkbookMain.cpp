#include "WorkbookExport.h"

// The workbook module's one exported symbol, looked up by ExportWorkbook.
extern "C" __attribute__((visibility("default"))) ExportResult
ClockmarkWriteWorkbook(const QString& path, const ExportRange& range,
                       std::span<const ExportDay> days, const WorkbookOptions& options)
{
    return WriteWorkbook(path, range, days, options);
}
