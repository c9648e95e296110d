#include "ReportChartModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <dlfcn.h>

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

QString OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&OwnFolder), &info) == 0 || !info.dli_fname)
        return {};
    const QString name = QFile::decodeName(info.dli_fname);
    if (!name.startsWith(QLatin1Char('/')))
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QFileInfo(name).absolutePath();
}

// GUI thread only. Loaded once and kept for the life of the process: Qt
// keeps references into it once a chart has been made.
ChartModule& Module()
{
    static ChartModule module;
    if (module.tried)
        return module;
    module.tried = true;
    QStringList folders;
    if (!g_folder.isEmpty())
        folders << g_folder;
    const QString own = OwnFolder();
    folders << own << own + QStringLiteral("/../lib/clockmark");
    module.error = QCoreApplication::translate("ReportChart", "%1 was not found")
                       .arg(QLatin1String(kReportChartModuleName));
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kReportChartModuleName);
        if (!QFileInfo::exists(path))
            continue;
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error = QString::fromLocal8Bit(dlerror());
            continue;
        }
        module.create =
            reinterpret_cast<CreateFunction>(dlsym(handle, "ClockmarkCreateReportChart"));
        module.show = reinterpret_cast<ShowFunction>(dlsym(handle, "ClockmarkShowReportChart"));
        if (module.create && module.show) {
            module.error.clear();
            return module;
        }
        module.create = nullptr;
        module.show = nullptr;
        module.error = QString::fromLocal8Bit(dlerror());
    }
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
