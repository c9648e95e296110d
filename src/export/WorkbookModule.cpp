#include "WorkbookExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <dlfcn.h>
#include <mutex>

namespace {

constexpr const char* kModuleName = "libclockmark-workbook.so";

using WriteFunction = ExportResult (*)(const QString&, const ExportRange&,
                                       std::span<const ExportDay>, const WorkbookOptions&);

QString g_folder;

QString OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&OwnFolder), &info) == 0 || !info.dli_fname)
        return {};
    // For code in the executable itself the name is the one it was started
    // by ("clockmark" from the PATH), not a path; modules are loaded by
    // absolute paths.
    const QString name = QFile::decodeName(info.dli_fname);
    if (!name.startsWith(QLatin1Char('/')))
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QFileInfo(name).absolutePath();
}

// Loaded once and kept for the life of the process.
WriteFunction LoadWriter(QString& error)
{
    static std::mutex mutex;
    static WriteFunction write = nullptr;
    static QString lastError;
    const std::lock_guard lock(mutex);
    if (write)
        return write;
    QStringList folders;
    if (!g_folder.isEmpty())
        folders << g_folder;
    const QString own = OwnFolder();
    folders << own << own + QStringLiteral("/../lib/clockmark");
    lastError = QCoreApplication::translate("WorkbookExport", "%1 was not found")
                    .arg(QLatin1String(kModuleName));
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kModuleName);
        if (!QFileInfo::exists(path))
            continue;
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            lastError = QString::fromLocal8Bit(dlerror());
            continue;
        }
        write = reinterpret_cast<WriteFunction>(dlsym(handle, "ClockmarkWriteWorkbook"));
        if (write)
            return write;
        lastError = QString::fromLocal8Bit(dlerror());
    }
    error = lastError;
    return nullptr;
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
