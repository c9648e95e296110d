#include "CommandLine.h"
#include "RunDesktop.h"

#include <iostream>

int main(int argc, char** argv)
{
    // No application object here: the command line needs none, and a run of
    // `clockmark punch` should cost little more than starting the process.
    if (IsCommandLineRun(argc, argv))
        return RunCommandLine(argc, argv, std::cout, std::cerr);
    return RunDesktop(argc, argv);
}
