#pragma once

#include <map>
#include <string>
#include <vector>

struct CliRun
{
    int status = -1; // exit status, or -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// What the child reads on standard input: nothing (/dev/null) by default,
// else the text from a file, or typed at a terminal (a pseudo-terminal).
struct CliInput
{
    std::string text;
    bool terminal = false;
};

using CliEnvironment = std::map<std::string, std::string>;

// The environment of a run that touches nothing of the host's: the home and
// the user's settings below `root`/home, the machine-wide settings in
// `root`/xdg, the C language, the time zone, and "now" fixed at `now`
// (seconds since the epoch) unless it is empty.
CliEnvironment IsolatedEnvironment(const std::string& root, const std::string& zone,
                                   const std::string& now);

// Runs the built `clockmark` (or a copy of it at `executable`) with exactly
// the given environment (plus the sanitizer options of this process) and
// collects what it printed.
CliRun RunClockmark(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                    const std::string& scratchFolder, const CliInput& input = {},
                    const std::string& executable = {});

// A `clockmark` left running, its standard output read through a pipe.
class CliChild
{
public:
    CliChild(const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment);
    ~CliChild();
    CliChild(const CliChild&) = delete;
    CliChild& operator=(const CliChild&) = delete;

    // The next line without its newline; empty when none came within `timeoutMs`.
    std::string ReadLine(int timeoutMs);
    // Closes the reading end of its standard output, as a bar that quits.
    void CloseOutput();
    // Sends `signal` (0: none) and waits up to `timeoutMs` for the end: the exit
    // status, or -1 when the child did not exit normally in time.
    int Stop(int signal, int timeoutMs);

private:
    int m_pid = -1;
    int m_out = -1;
    std::string m_pending;
};
