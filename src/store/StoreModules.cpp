/*
 * Hands out functions of modules loaded on demand and remembers each by its module's file name.
 * One mutex guards the folder and the table and stays held during a load, so two threads asking
 * for the same module load it once.
 */
#include "StoreModules.h"

#include "ProgramModule.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Modules
{
    std::mutex mutex;
    QString folder;
    // By file name: the module's one function, once loaded.
    std::map<std::string, void*> functions;
};

Modules& Loaded()
{
    static Modules modules;
    return modules;
}

} // namespace

void SetStoreModuleFolder(const QString& folder)
{
    Modules& modules = Loaded();
    const std::lock_guard lock(modules.mutex);
    modules.folder = folder;
}

void* StoreModuleFunction(const char* fileName, const char* symbol, QString& error)
{
    Modules& modules = Loaded();
    const std::lock_guard lock(modules.mutex);
    // The file name alone is the key, so a module must be asked for the same symbol each time.
    const auto found = modules.functions.find(fileName);
    if (found != modules.functions.end())
        return found->second;
    const ProgramModule module = LoadProgramModule(fileName, modules.folder, {symbol}, "Store");
    void* function = module.Symbol(symbol);
    if (!function) {
        error = module.error;
        return nullptr;
    }
    modules.functions.emplace(fileName, function);
    return function;
}
