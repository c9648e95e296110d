#include "CClockmarkApp.h"
#include "CSettings.h"
#include "DataPreload.h"
#include "InstanceLock.h"
#include "ProgramTranslation.h"

namespace {

// The data file is read beside the set-up of the window system and of the
// window. Not for a copy that is about to end, and not when "Synch Halt"
// asks for the file to be left alone until the user says so.
CDataPreload StartDataPreload()
{
    if (IsAlreadyRunning())
        return {};
    CSettings settings;
    settings.Load();
    if (settings.synchHalt != 0)
        return {};
    return CDataPreload::Start(settings.dataPath);
}

} // namespace

// The desktop program's entry point, looked up by name when the executable
// loads this module. The only symbol the module exports.
extern "C" __attribute__((visibility("default"))) int ClockmarkDesktopMain(int argc, char** argv)
{
    // The program draws with the raster engine alone; probing the X server's
    // OpenGL only costs start-up time and memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    CDataPreload preload = StartDataPreload();
    CClockmarkApp app(argc, argv);
    InstallProgramTranslation(QCoreApplication::applicationDirPath());
    InstallQtTranslation();
    app.SetDataPreload(std::move(preload));
    app.InitInstance();
    return 0;
}
