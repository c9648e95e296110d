/*
 * Walks the process listing and answers whether an older copy of the desktop program is alive.
 * IsAlreadyRunning collects this process's name, id and start time, and FindOtherDesktopCopy puts
 * the numbered folders through the name, module and age tests, stopping at the first process that
 * passes them all. The helpers turn a read failure into an empty or false result, so a process
 * that ends halfway through the walk is passed over.
 */
#include "ProcessCheck.h"

#include <QString>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

std::string ReadLink(const std::string& path)
{
    char buffer[4096];
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    // readlink adds no terminating zero and cuts a long target without an error, so a result that
    // fills all 4096 bytes may be incomplete and is given up.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string FileNameOf(std::string path)
{
    // The kernel marks an executable replaced on disk while it runs.
    static const std::string deleted = " (deleted)";
    // "/opt/bin/clockmark (deleted)" becomes "clockmark", so a copy started before an upgrade
    // still matches one started after it.
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameProgramName(const std::string& a, const std::string& b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

bool RunsDesktopModule(const std::string& mapsPath)
{
    std::ifstream maps(mapsPath);
    // The slash ties the match to the start of a file name in the mapped path, so
    // "/opt/my-libclockmark-desktop.so" does not count.
    const std::string wanted = std::string("/") + kDesktopModuleName;
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}

std::optional<unsigned long long> StartTicks(const std::string& statPath)
{
    std::ifstream file(statPath);
    std::string stat;
    if (!std::getline(file, stat))
        return std::nullopt;
    // The command name in parentheses may hold blanks and parentheses itself;
    // the fields after its last ')' are plain numbers and letters.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 3 (state) is the first after the name; the start time is field 22.
    for (int number = 3; number < 22; ++number) {
        // Nineteen fields, 3 to 21, are read and dropped, which leaves the stream in front of
        // field 22.
        if (!(fields >> field))
            return std::nullopt;
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks))
        return std::nullopt;
    return ticks;
}

bool IsNumber(const char* text)
{
    if (*text == '\0')
        return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return false;
    }
    return true;
}

} // namespace

bool FindOtherDesktopCopy(const ProcessCheckInput& input)
{
    // The name is empty when our own executable link could not be read; the answer is then no.
    if (input.programName.empty())
        return false;
    std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(input.procRoot.c_str()), closedir);
    if (!folder)
        return false;
    while (const dirent* entry = readdir(folder.get())) {
        if (!IsNumber(entry->d_name))
            continue;
        const pid_t pid = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
        if (pid == input.ownPid)
            continue;
        const std::string base = input.procRoot + "/" + entry->d_name;
        const std::string exe = ReadLink(base + "/exe");
        if (exe.empty() || !SameProgramName(FileNameOf(exe), input.programName))
            continue;
        if (!RunsDesktopModule(base + "/maps"))
            continue;
        const std::optional<unsigned long long> started = StartTicks(base + "/stat");
        if (!started)
            continue;
        // Equal start ticks fall back to the pid: with both at 500, pid 42 sees pid 41 and reports
        // it, while 41 does not see 42.
        if (*started < input.ownStartTicks ||
            (*started == input.ownStartTicks && pid < input.ownPid))
            return true;
    }
    return false;
}

bool IsAlreadyRunning()
{
    ProcessCheckInput input;
    input.ownPid = getpid();
    input.programName = FileNameOf(ReadLink("/proc/self/exe"));
    const std::optional<unsigned long long> started =
        StartTicks("/proc/" + std::to_string(input.ownPid) + "/stat");
    // Without our own start time every other copy counts as the older one.
    input.ownStartTicks = started.value_or(~0ULL);
    return FindOtherDesktopCopy(input);
}
