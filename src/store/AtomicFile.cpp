#include "AtomicFile.h"

#include <QCoreApplication>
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

// Guards the hook both while it is replaced and while it runs. A hook must therefore not set
// another hook or save through AtomicFile itself, as it would wait for its own lock.
std::mutex g_hookMutex;
AtomicFile::FaultHook g_hook;
// Tells apart the temporaries of one process, also across threads; the process id in the name
// tells apart those of different processes.
std::atomic<unsigned> g_counter{0};

int InjectedError(AtomicFile::Step step)
{
    const std::lock_guard lock(g_hookMutex);
    return g_hook ? g_hook(step) : 0;
}

// "/a/b.xml" gives "/a", "/b.xml" gives "/" and "b.xml" gives ".". The temporary file has to share
// the target's folder, because a rename cannot cross file systems.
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

// "<folder>/~<name>.": sync engines leave files named "~*.tmp" alone
// (Nextcloud and Dropbox by themselves, Syncthing by the pattern docs/guide.md
// gives), so a save caught half-way never reaches another machine.
QByteArray TemporaryPrefix(const QByteArray& target)
{
    return FolderOf(target) + "/~" + FileNameOf(target) + '.';
}

int OpenTemporary(const QByteArray& target, QByteArray* temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = TemporaryPrefix(target) + QByteArray::number(::getpid()) + '-' +
                     QByteArray::number(g_counter.fetch_add(1)) + ".tmp";
        // O_EXCL refuses a name that already exists instead of opening that file, and the loop
        // then tries the next number. Any other error ends the loop at once, with errno left for
        // the caller.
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
        // A write may take fewer bytes than offered, so the loop goes on from where it stopped; a
        // call interrupted by a signal is repeated.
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
    // close may change errno, which Commit reads to report why the flush failed.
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

int AtomicFile::InjectedFault(Step step)
{
    return InjectedError(step);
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
    case Step::Append:
        return "append";
    }
    return "?";
}

namespace {

// Texts for people, under a context of their own for the translations.
struct AtomicFileText
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};

} // namespace

AtomicFile::AtomicFile(const QString& path, Links links) : m_target(QFile::encodeName(path))
{
    struct stat st
    {};
    if (::lstat(m_target.constData(), &st) != 0) {
        // Not there (or below something that is no folder, which Open
        // reports): a new file. Anything else leaves unknown what would be
        // replaced.
        if (errno != ENOENT && errno != ENOTDIR)
            m_refusal = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        if (links == Links::Refuse) {
            m_refusal = AtomicFileText::tr("it is a symbolic link, which is never written through");
            return;
        }
        // A data file kept elsewhere through a link stays there, and the link
        // stays a link. A link to nothing is not replaced by a file: the data
        // it was meant to reach are somewhere else.
        char* real = ::realpath(m_target.constData(), nullptr);
        if (!real || ::stat(real, &st) != 0) {
            m_refusal =
                errno == ENOENT
                    ? AtomicFileText::tr("it is a symbolic link to a file that does not exist")
                    : QString::fromLocal8Bit(std::strerror(errno));
            std::free(real);
            return;
        }
        m_target = real;
        std::free(real);
    }
    if (S_ISDIR(st.st_mode)) {
        m_refusal = AtomicFileText::tr("it is a folder");
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        // A FIFO or a device would be replaced by a regular file (as root:
        // /dev/full), and the writer never learn it.
        m_refusal = AtomicFileText::tr("it is not a regular file");
        return;
    }
    m_exists = true;
    m_mode = st.st_mode & 07777;
    m_owner = st.st_uid;
    m_group = st.st_gid;
    // Root may write anything; a file its owner made read-only still stays.
    if ((m_mode & 0222) == 0)
        m_refusal = AtomicFileText::tr("the file is read-only");
}

bool AtomicFile::Refuse(const QString& reason)
{
    m_failed = true;
    m_error = reason;
    return false;
}

AtomicFile::~AtomicFile()
{
    // After a successful Commit the descriptor is -1 and the temporary name empty, so this only
    // discards a replacement that was left unfinished.
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
}

// The code is handed in by value because close and unlink may overwrite errno; it is put back at
// the end for callers that look there. Setting m_failed makes the failure final, so the message
// stays that of the first failed step.
bool AtomicFile::Fail(Step step, int code)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_failed = true;
    m_error = QStringLiteral("%1: %2").arg(QLatin1StringView(StepName(step)),
                                           QString::fromLocal8Bit(std::strerror(code)));
    errno = code;
    return false;
}

bool AtomicFile::Open()
{
    if (m_failed || m_fd >= 0)
        return false;
    if (!m_refusal.isEmpty())
        return Refuse(m_refusal);
    if (const int code = InjectedError(Step::Open))
        return Fail(Step::Open, code);
    // The rename would replace a file the user may not write; honour it.
    if (m_exists && ::access(m_target.constData(), W_OK) != 0)
        return Fail(Step::Open, errno);
    m_fd = OpenTemporary(m_target, &m_temporary);
    if (m_fd < 0) {
        const int code = errno;
        m_temporary.clear();
        return Fail(Step::Open, code);
    }
    // Keep the permissions and the owner the file had. Only root may give a
    // file away; for anyone else the owner is the same already.
    if (m_exists) {
        ::fchmod(m_fd, m_mode);
        struct stat st
        {};
        if (::fstat(m_fd, &st) == 0 && (st.st_uid != m_owner || st.st_gid != m_group) &&
            ::fchown(m_fd, m_owner, m_group) == 0)
            ::fchmod(m_fd, m_mode); // chown clears the set-id bits
    }
    return true;
}

bool AtomicFile::Append(const char* data, std::size_t size)
{
    if (m_failed || m_fd < 0)
        return false;
    // Tells Commit that the hook has already been asked about the write step.
    m_wrote = true;
    const int fault = InjectedError(Step::Write);
    // With an injected fault only half the bytes go out, 5 of 10 for example, before the step
    // fails. A real error on the way takes precedence over the injected one.
    if (!WriteAll(m_fd, data, fault ? size / 2 : size))
        return Fail(Step::Write, errno);
    if (fault)
        return Fail(Step::Write, fault);
    return true;
}

bool AtomicFile::Commit()
{
    if (m_failed || m_fd < 0)
        return false;
    if (!m_wrote) {
        if (const int code = InjectedError(Step::Write))
            return Fail(Step::Write, code);
    }
    // Stamp the file with the precise time: the coarse clock of the file
    // system can give two quick saves the same time, and readers tell saves
    // apart by it (with the inode, which the file system may reuse).
    const struct timespec now[2] = {{0, UTIME_OMIT}, PreciseNow()};
    ::futimens(m_fd, now);

    if (const int code = InjectedError(Step::Flush))
        return Fail(Step::Flush, code);
    if (::fsync(m_fd) != 0)
        return Fail(Step::Flush, errno);

    if (const int code = InjectedError(Step::Close))
        return Fail(Step::Close, code);
    const int closed = ::close(m_fd);
    m_fd = -1;
    // Linux releases the descriptor even when close reports EINTR, and the
    // content is on disk already.
    if (closed != 0 && errno != EINTR)
        return Fail(Step::Close, errno);

    if (const int code = InjectedError(Step::Rename))
        return Fail(Step::Rename, code);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return Fail(Step::Rename, errno);
    m_temporary.clear();

    // The new content is in place from here on: a failure to flush the folder
    // may lose the rename at a power cut, but saying the save failed would
    // have it made twice.
    int code = InjectedError(Step::FolderFlush);
    if (code == 0 && !FlushFolder(FolderOf(m_target)))
        code = errno;
    if (code != 0)
        m_notDurable = QStringLiteral("%1: %2").arg(QLatin1StringView(StepName(Step::FolderFlush)),
                                                    QString::fromLocal8Bit(std::strerror(code)));
    return true;
}

bool AtomicFile::Write(const QString& path, std::string_view bytes, QString* error, Links links,
                       QString* notDurable)
{
    AtomicFile file(path, links);
    const bool written = file.Open() && file.Append(bytes.data(), bytes.size()) && file.Commit();
    if (!written && error)
        *error = file.ErrorString();
    if (notDurable)
        *notDurable = file.NotDurable();
    return written;
}

void AtomicFile::RemoveStaleTemporaries(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray prefix = '~' + FileNameOf(target) + '.';
    const QByteArray folder = FolderOf(target);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The name must be longer than the prefix, so that there is something left to parse.
        if (name.size() <= static_cast<std::size_t>(prefix.size()) ||
            name.substr(0, static_cast<std::size_t>(prefix.size())) != prefix.constData())
            continue;
        const std::string_view rest = name.substr(static_cast<std::size_t>(prefix.size()));
        // For "~data.xml.4711-0.tmp" the rest is "4711-0.tmp": the dash is at 4 and the process id
        // is 4711. Names of another form are left alone.
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !rest.ends_with(".tmp"))
            continue;
        bool ok = false;
        const long pid = QByteArray(rest.data(), static_cast<qsizetype>(dash)).toLong(&ok);
        // kill takes 0 and negative numbers as process groups, and a number above INT_MAX would
        // change in the cast to pid_t.
        if (!ok || pid <= 0 || pid > INT_MAX)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. A failure other than
        // ESRCH, such as EPERM for another user's process, does not prove that it is gone, so the
        // file stays. This process's own temporaries stay for the same reason.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
