#include "CommandLine.h"
#include "ProgramTranslation.h"
#include "RunDesktop.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

QString ExecutableFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QFile::decodeName(exe.parent_path().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    // No application object here: the command line needs none, and a run of
    // `clockmark punch` should cost little more than starting the process.
    if (IsCommandLineRun(argc, argv)) {
        // Qt installs translators only into an application object, so one is
        // made only when a translation is shipped at all.
        std::unique_ptr<QCoreApplication> app;
        const QString folder = ExecutableFolder();
        if (QLocale::system().language() != QLocale::C && !FindTranslationFolder(folder).isEmpty()) {
            app = std::make_unique<QCoreApplication>(argc, argv);
            InstallProgramTranslation(folder);
        }
        return RunCommandLine(argc, argv, std::cout, std::cerr);
    }
    return RunDesktop(argc, argv);
}
