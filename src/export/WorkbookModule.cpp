/*
 * Loads the workbook module on the first export and forwards the call to the writer found in it. A
 * mutex guards the lookup, so concurrent first exports load it once, and later calls reuse the
 * stored pointer.
 */
#include "ProgramModule.h"
#include "WorkbookExport.h"

#include <QCoreApplication>
#include <mutex>

namespace {

constexpr const char* kModuleName = "libclockmark-workbook.so";

using WriteFunction = ExportResult (*)(const QString&, const ExportRange&,
                                       std::span<const ExportDay>, const WorkbookOptions&);

// Read at each load attempt; once one has succeeded, a change has no effect.
QString g_folder;

// Loaded once and kept for the life of the process.
WriteFunction LoadWriter(QString& error)
{
    static std::mutex mutex;
    static WriteFunction write = nullptr;
    const std::lock_guard lock(mutex);
    if (write)
        return write;
    const ProgramModule module =
        LoadProgramModule(kModuleName, g_folder, {"ClockmarkWriteWorkbook"}, "WorkbookExport");
    // The cast is unchecked, so WriteFunction must match the exported function's signature
    // exactly. On failure the pointer stays null and the next export tries again.
    write = reinterpret_cast<WriteFunction>(module.Symbol("ClockmarkWriteWorkbook"));
    if (!write)
        error = module.error;
    return write;
}

} // namespace

void SetWorkbookModuleFolder(const QString& folder)
{
    g_folder = folder;
}

ExportResult ExportWorkbook(const QString& path, const ExportRange& range,
                            std::span<const ExportDay> days, const WorkbookOptions& options)
{
    QString error;
    const WriteFunction write = LoadWriter(error);
    if (!write)
        return ExportResult::Failure(
            QCoreApplication::translate("WorkbookExport", "cannot write workbooks: %1").arg(error));
    return write(path, range, days, options);
}
