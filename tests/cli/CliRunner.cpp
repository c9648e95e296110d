/*
 * Starts the built `clockmark` with posix_spawn under an environment given in full, to which only
 * three sanitizer options of the caller are added. RunClockmark is for runs that end: it sends the
 * child's output to files in the scratch folder, waits, and reads them back. CliChild keeps a
 * child running: its output comes through a pipe, ReadLine splits it into lines under a deadline,
 * and Stop collects the child. In both, the strings behind argv and envp must outlive the spawn
 * call.
 */
#include "CliRunner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> EnvironmentText(const std::map<std::string, std::string>& environment)
{
    std::map<std::string, std::string> variables = environment;
    // emplace keeps a value that the test has set itself; an option this process does not have is
    // left out.
    for (const char* passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(passed))
            variables.emplace(passed, value);
    }
    std::vector<std::string> text;
    for (const auto& [name, value] : variables)
        text.push_back(name + "=" + value);
    return text;
}

// The pointers lead into `texts`, which must neither change nor go away while they are in use. The
// null at the end tells posix_spawn where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A file that is absent or empty gives an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

CliEnvironment IsolatedEnvironment(const std::string& root, const std::string& zone,
                                   const std::string& now)
{
    CliEnvironment environment{
        {"PATH", "/usr/bin:/bin"},
        {"HOME", root + "/home"},
        {"XDG_CONFIG_HOME", root + "/home/.config"},
        {"XDG_CONFIG_DIRS", root + "/xdg"},
        {"TZ", zone},
        {"LANG", "C"},
    };
    if (!now.empty())
        environment["CLOCKMARK_FAKE_NOW"] = now;
    return environment;
}

CliRun RunClockmark(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                    const std::string& scratchFolder, const CliInput& input,
                    const std::string& executable)
{
    std::map<std::string, std::string> variables = environment;
    for (const char* passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(passed))
            variables.emplace(passed, value);
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : variables)
        envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : envText)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText{executable.empty() ? CLOCKMARK_EXE : executable};
    argText.insert(argText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argText)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    const std::string outPath = scratchFolder + "/stdout";
    const std::string errPath = scratchFolder + "/stderr";
    std::string inPath = "/dev/null";
    int terminal = -1;
    if (input.terminal) {
        // Typed ahead: the terminal holds the line until the child reads it.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
            if (terminal >= 0)
                ::close(terminal);
            return {-1, "", "cannot open a pseudo-terminal"};
        }
        inPath = ::ptsname(terminal);
        if (::write(terminal, input.text.data(), input.text.size()) !=
            static_cast<ssize_t>(input.text.size())) {
            ::close(terminal);
            return {-1, "", "cannot type at the pseudo-terminal"};
        }
    } else if (!input.text.empty()) {
        inPath = scratchFolder + "/stdin";
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before the child opens it.
        std::ofstream(inPath, std::ios::binary) << input.text;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_NOCTTY keeps the pseudo-terminal from becoming a controlling terminal.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] has to be a path; it returns an error number
    // instead of setting errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (terminal >= 0 && spawned != 0)
        ::close(terminal);

    CliRun run;
    if (spawned != 0) {
        run.err = "cannot start " + argText.front();
        return run;
    }
    int status = 0;
    // A signal may interrupt the wait although the child has not ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Kept open until now: closing this side earlier would hang up the terminal under the child.
    if (terminal >= 0)
        ::close(terminal);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

CliChild::CliChild(const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment)
{
    std::vector<std::string> envText = EnvironmentText(environment);
    std::vector<char*> envp = Pointers(envText);
    std::vector<std::string> argText{CLOCKMARK_EXE};
    argText.insert(argText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argText);
    int ends[2];
    // O_CLOEXEC keeps both ends out of the child; the copy that adddup2 puts on descriptor 1 is
    // without the flag. If the child held the reading end as well, CloseOutput could not break the
    // pipe.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        m_pid = pid;
    // The writing end of this process is closed next, or ReadLine would see no end of file when
    // the child ends.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    m_out = ends[0];
}

CliChild::~CliChild()
{
    // Collects a child that the test did not stop.
    if (m_pid > 0)
        Stop(SIGKILL, 5000);
    if (m_out >= 0)
        ::close(m_out);
}

std::string CliChild::ReadLine(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_pending.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd ready{m_out, POLLIN, 0};
        // The deadline covers the whole line, not each read, as a line may arrive in pieces.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char buffer[512];
        const ssize_t got = ::read(m_out, buffer, sizeof buffer);
        // End of file or an error; text without a newline stays in `m_pending`.
        if (got <= 0)
            return {};
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t newline = m_pending.find('\n');
    std::string line = m_pending.substr(0, newline);
    m_pending.erase(0, newline + 1);
    return line;
}

void CliChild::CloseOutput()
{
    if (m_out >= 0)
        ::close(m_out);
    m_out = -1;
}

int CliChild::Stop(int signal, int timeoutMs)
{
    // Also the case after an earlier Stop, which sets `m_pid` to -1: the system may have given the
    // old number to another process by then.
    if (m_pid <= 0)
        return -1;
    if (signal != 0)
        ::kill(m_pid, signal);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    pid_t done = 0;
    // Asks every 10 ms, since waitpid has no timeout of its own.
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < end)
        ::poll(nullptr, 0, 10);
    // Time ran out: the child is killed and collected, so that no zombie remains.
    if (done != m_pid) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return -1;
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
