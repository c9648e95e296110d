#include "CClockmarkApp.h"

// The desktop program's entry point, looked up by name when the executable
// loads this module. The only symbol the module exports.
extern "C" __attribute__((visibility("default"))) int ClockmarkDesktopMain(int argc, char** argv)
{
    CClockmarkApp app(argc, argv);
    app.InitInstance();
    return 0;
}
