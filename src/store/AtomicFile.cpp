#include "AtomicFile.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex g_hookMutex;
AtomicFile::FaultHook g_hook;
std::atomic<unsigned> g_counter{0};

int InjectedError(AtomicFile::Step step)
{
    const std::lock_guard lock(g_hookMutex);
    return g_hook ? g_hook(step) : 0;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray FileNameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Follows a symbolic link, so that a data file kept elsewhere through a link
// stays there and the link stays a link.
QByteArray ResolveTarget(const QByteArray& path, mode_t* mode)
{
    struct stat st
    {};
    if (::lstat(path.constData(), &st) != 0)
        return path;
    QByteArray target = path;
    if (S_ISLNK(st.st_mode)) {
        char* real = ::realpath(path.constData(), nullptr);
        if (!real)
            return path;
        target = real;
        std::free(real);
        if (::stat(target.constData(), &st) != 0)
            return target;
    }
    if (S_ISREG(st.st_mode))
        *mode = st.st_mode & 07777;
    return target;
}

int OpenTemporary(const QByteArray& target, QByteArray* temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = target + ".tmp-" + QByteArray::number(::getpid()) + '-' +
                     QByteArray::number(g_counter.fetch_add(1));
        const int fd =
            ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

struct timespec PreciseNow()
{
    struct timespec now
    {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, size - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool FlushFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot flush a folder and say so with EINVAL; there is
    // nothing more that can be done for them.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return flushed;
}

} // namespace

void AtomicFile::SetFaultHook(FaultHook hook)
{
    const std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

const char* AtomicFile::StepName(Step step)
{
    switch (step) {
    case Step::Open:
        return "open";
    case Step::Write:
        return "write";
    case Step::Flush:
        return "flush";
    case Step::Close:
        return "close";
    case Step::Rename:
        return "rename";
    case Step::FolderFlush:
        return "folder flush";
    }
    return "?";
}

bool AtomicFile::Write(const QString& path, std::string_view bytes, QString* error)
{
    mode_t mode = 0;
    const QByteArray target = ResolveTarget(QFile::encodeName(path), &mode);
    QByteArray temporary;
    int fd = -1;

    const auto fail = [&](Step step, int code) {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1StringView(StepName(step)),
                                                  QString::fromLocal8Bit(std::strerror(code)));
        errno = code;
        return false;
    };

    if (const int code = InjectedError(Step::Open))
        return fail(Step::Open, code);
    // The rename would replace a file the user made read-only; honour it.
    if (mode != 0 && ::access(target.constData(), W_OK) != 0)
        return fail(Step::Open, errno);
    fd = OpenTemporary(target, &temporary);
    if (fd < 0) {
        const int code = errno;
        temporary.clear();
        return fail(Step::Open, code);
    }
    // Keep the permissions the user gave the data file.
    if (mode != 0)
        ::fchmod(fd, mode);

    const int writeFault = InjectedError(Step::Write);
    const std::size_t length = writeFault ? bytes.size() / 2 : bytes.size();
    if (!WriteAll(fd, bytes.data(), length))
        return fail(Step::Write, errno);
    if (writeFault)
        return fail(Step::Write, writeFault);

    // Stamp the file with the precise time: the coarse clock of the file
    // system can give two quick saves the same time, and readers tell saves
    // apart by it (with the inode, which the file system may reuse).
    const struct timespec now[2] = {{0, UTIME_OMIT}, PreciseNow()};
    ::futimens(fd, now);

    if (const int code = InjectedError(Step::Flush))
        return fail(Step::Flush, code);
    if (::fsync(fd) != 0)
        return fail(Step::Flush, errno);

    if (const int code = InjectedError(Step::Close))
        return fail(Step::Close, code);
    const int closed = ::close(fd);
    fd = -1;
    // Linux releases the descriptor even when close reports EINTR, and the
    // content is on disk already.
    if (closed != 0 && errno != EINTR)
        return fail(Step::Close, errno);

    if (const int code = InjectedError(Step::Rename))
        return fail(Step::Rename, code);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(Step::Rename, errno);
    temporary.clear();

    if (const int code = InjectedError(Step::FolderFlush))
        return fail(Step::FolderFlush, code);
    if (!FlushFolder(FolderOf(target)))
        return fail(Step::FolderFlush, errno);
    return true;
}

void AtomicFile::RemoveStaleTemporaries(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray prefix = FileNameOf(target) + ".tmp-";
    const QByteArray folder = FolderOf(target);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= static_cast<std::size_t>(prefix.size()) ||
            name.substr(0, static_cast<std::size_t>(prefix.size())) != prefix.constData())
            continue;
        const std::string_view rest = name.substr(static_cast<std::size_t>(prefix.size()));
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos)
            continue;
        bool ok = false;
        const long pid = QByteArray(rest.data(), static_cast<qsizetype>(dash)).toLong(&ok);
        if (!ok || pid <= 0 || pid > INT_MAX)
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
