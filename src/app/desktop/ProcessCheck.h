#pragma once

#include <string>
#include <sys/types.h>

// Whether another copy of the desktop program is running: a process whose
// executable has the same file name as ours (compared without regard to
// case) and which runs the desktop module. Command-line runs of the same
// executable never load that module, so they do not count. A process whose
// details cannot be read does not count either.
bool IsAlreadyRunning();

struct ProcessCheckInput
{
    std::string procRoot = "/proc";
    // File name of our own executable, without folder.
    std::string programName;
    pid_t ownPid = 0;
    // Our own start, in clock ticks since boot (field 22 of /proc/PID/stat).
    unsigned long long ownStartTicks = 0;
};

// The check over a process listing laid out like /proc: PID/exe, PID/maps and
// PID/stat. Of two copies started at the same moment only the younger one
// sees the other, so that exactly one of them keeps running.
bool FindOtherDesktopCopy(const ProcessCheckInput& input);

// The module every desktop run has loaded.
inline constexpr const char* kDesktopModuleName = "libclockmark-desktop.so";
