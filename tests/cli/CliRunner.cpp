#include "CliRunner.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

CliRun RunClockmark(const std::vector<std::string>& arguments,
                    const std::map<std::string, std::string>& environment,
                    const std::string& scratchFolder, const CliInput& input)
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

    std::vector<std::string> argText{CLOCKMARK_EXE};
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
        std::ofstream(inPath, std::ios::binary) << input.text;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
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
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (terminal >= 0)
        ::close(terminal);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}
