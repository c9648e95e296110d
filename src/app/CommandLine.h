#pragma once

#include <iosfwd>

// True when the arguments ask for the command line: a command word, or an
// option written with two dashes (or -h). Single-dash and slash switches
// ("-Embedding", "/Automation", Qt's "-platform ...") belong to the desktop
// program, as does a start without arguments.
bool IsCommandLineRun(int argc, char** argv);

// Runs one command without a window and returns the process's exit status.
// Errors are one line on `err`, starting with "clockmark: ".
int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);
