/*
 * Puts off loading the sound library until a sound is asked for, and then forwards the resource id
 * to its ClockmarkPlaySound function.
 */
#include "SoundModule.h"

#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace {

using PlayFunction = void (*)(int);

struct LoadedModule
{
    // Set before the attempt, so a failed load is reported once and not retried at the next sound.
    bool tried = false;
    PlayFunction play = nullptr;
};

} // namespace

CPunchSounds::Starter LoadableSoundStarter(const std::string& folder)
{
    // Shared, because a std::function may be copied: all copies of the starter then use one load
    // result.
    auto module = std::make_shared<LoadedModule>();
    return [folder, module](int resourceId) {
        if (!module->tried) {
            module->tried = true;
            const std::string path = folder + "/" + kSoundModuleName;
            // Stays loaded for the life of the process: Qt keeps references
            // into it once a sound has been set up.
            if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
                module->play = reinterpret_cast<PlayFunction>(dlsym(handle, "ClockmarkPlaySound"));
            else
                std::fprintf(stderr, "clockmark: sounds are off: %s\n", dlerror());
        }
        if (module->play)
            module->play(resourceId);
    };
}

std::string ThisModuleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ThisModuleFolder), &info) == 0 || !info.dli_fname)
        return {};
    const std::string file = info.dli_fname;
    const std::size_t slash = file.rfind('/');
    // A bare file name without a slash gives ".", the current folder.
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}
