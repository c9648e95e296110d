#include "ProgramModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <dlfcn.h>

namespace {

// The folder of the binary this code was linked into: the executable or a
// module, whichever loads.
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

} // namespace

void* ProgramModule::Symbol(const char* name) const
{
    return handle ? dlsym(handle, name) : nullptr;
}

ProgramModule LoadProgramModule(const char* fileName, const QString& firstFolder,
                                std::initializer_list<const char*> symbols, const char* context)
{
    QStringList folders;
    if (!firstFolder.isEmpty())
        folders << firstFolder;
    const QString own = OwnFolder();
    folders << own << own + QStringLiteral("/../lib/clockmark");
    ProgramModule module;
    module.error =
        QCoreApplication::translate(context, "%1 was not found").arg(QLatin1String(fileName));
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(fileName);
        if (!QFileInfo::exists(path))
            continue;
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error = QString::fromLocal8Bit(dlerror());
            continue;
        }
        bool complete = true;
        for (const char* symbol : symbols)
            complete = complete && dlsym(handle, symbol) != nullptr;
        if (complete) {
            module.handle = handle;
            module.error.clear();
            return module;
        }
        module.error = QString::fromLocal8Bit(dlerror());
    }
    return module;
}
