#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// XDG base directories must be absolute; anything else is ignored.
bool IsUsableFolder(const QString& path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

QString HomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (IsUsableFolder(home))
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return {};
}

QString OwnProgramName()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    QString path = QFile::decodeName(QByteArray(buffer, length));
    // The kernel marks an executable replaced on disk while it runs.
    static const QLatin1StringView deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(path).fileName();
}

} // namespace

InstanceLockPlace InstanceLockPlace::FromEnvironment()
{
    InstanceLockPlace place;
    place.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    place.cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    place.home = HomeFolder();
    place.hostName = QSysInfo::machineHostName();
    place.programName = OwnProgramName();
    return place;
}

QString InstanceLockPath(const InstanceLockPlace& place)
{
    const QString program =
        place.programName.isEmpty() ? QStringLiteral("clockmark") : place.programName.toLower();
    if (IsUsableFolder(place.runtimeDir) && QFileInfo(place.runtimeDir).isDir())
        return place.runtimeDir + u'/' + program + QStringLiteral(".lock");

    QString cache = place.cacheHome;
    if (!IsUsableFolder(cache)) {
        if (!IsUsableFolder(place.home))
            return {};
        cache = place.home + QStringLiteral("/.cache");
    }
    // A home folder may be shared between machines, and a lock on a network
    // file system may reach across them.
    QString host = place.hostName;
    host.replace(u'/', u'_');
    return cache + QStringLiteral("/Clockmark/") + program + u'-' + host + QStringLiteral(".lock");
}

CInstanceLock::CInstanceLock(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Only the cache folder is ever missing; its own part is the user's.
        if (!QDir().mkpath(folder))
            return;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Read-only is enough for flock. Not inherited by programs we start, so
    // that a help viewer left open cannot keep the lock after we end.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            return;
        }
        if (errno != EINTR)
            break;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
    ::close(m_fd);
    m_fd = -1;
}

CInstanceLock::~CInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool IsAlreadyRunning()
{
    static std::unique_ptr<CInstanceLock> held;
    if (held)
        return false;
    auto lock =
        std::make_unique<CInstanceLock>(InstanceLockPath(InstanceLockPlace::FromEnvironment()));
    switch (lock->GetState()) {
    case CInstanceLock::State::Held:
        held = std::move(lock);
        return false;
    case CInstanceLock::State::HeldByOther:
        return true;
    case CInstanceLock::State::Unavailable:
        break;
    }
    return false;
}
