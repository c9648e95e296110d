#include "RunDesktop.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <dlfcn.h>

namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

} // namespace

int RunDesktop(int argc, char** argv)
{
    // Beside the executable in a build tree, in lib/clockmark once installed.
    const std::filesystem::path folder = ProgramFolder();
    const std::filesystem::path candidates[] = {
        folder / "libclockmark-desktop.so",
        folder.parent_path() / "lib" / "clockmark" / "libclockmark-desktop.so",
    };
    std::string lastError = "module not found";
    for (const auto& path : candidates) {
        if (!std::filesystem::exists(path))
            continue;
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            lastError = dlerror();
            continue;
        }
        using Entry = int (*)(int, char**);
        auto entry = reinterpret_cast<Entry>(dlsym(module, "ClockmarkDesktopMain"));
        if (!entry) {
            lastError = dlerror();
            continue;
        }
        // The module stays loaded until the process ends: Qt's exit handlers
        // still refer to it.
        return entry(argc, argv);
    }
    std::fprintf(stderr, "clockmark: cannot start the desktop program: %s\n", lastError.c_str());
    return 1;
}
