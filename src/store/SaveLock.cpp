#include "SaveLock.h"

#include "PlainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <thread>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// A lock of the operating system is held per open file description, not per
// thread; the threads of this process queue here first.
std::timed_mutex g_inProcess;

} // namespace

SaveLock::SaveLock(const QString& dataPath)
    : m_path(LockPath(dataPath)), m_inProcess(g_inProcess, std::defer_lock)
{}

QString SaveLock::LockPath(const QString& dataPath)
{
    const QFileInfo info(dataPath);
    return info.path() + QStringLiteral("/~") + info.fileName() + QStringLiteral(".lock.tmp");
}

SaveLock::~SaveLock()
{
    Release();
}

#ifdef Q_OS_WIN

bool SaveLock::TryLock(bool& busy)
{
    busy = false;
    if (m_handle == INVALID_HANDLE_VALUE) {
        // Sharing everything: the lock is the byte range below, not the
        // opening, so another program's open file never stands in the way.
        m_handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(m_path.utf16()),
                                 GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE)
            return false;
    }
    OVERLAPPED at{};
    if (::LockFileEx(m_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    busy = ::GetLastError() == ERROR_LOCK_VIOLATION;
    return false;
}

void SaveLock::Release()
{
    if (m_handle != INVALID_HANDLE_VALUE) {
        if (m_locked) {
            OVERLAPPED at{};
            ::UnlockFileEx(m_handle, 0, 1, 0, &at);
        }
        ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }
    m_locked = false;
    if (m_inProcess.owns_lock())
        m_inProcess.unlock();
}

#else

bool SaveLock::TryLock(bool& busy)
{
    busy = false;
    if (m_fd < 0) {
        // Read-only is enough for flock, and opens a lock file whose write
        // permission a sync tool took away.
        // Never through a link, nor on a FIFO: a lock planted in a synced
        // folder must not create files elsewhere, nor hang.
        m_fd = PlainFile::OpenForAppend(m_path, O_RDONLY, 0666, m_openError);
        if (m_fd < 0)
            return false;
    }
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            break;
    }
    busy = errno == EWOULDBLOCK;
    return false;
}

void SaveLock::Release()
{
    // The lock first: once the mutex is free, another thread of ours asks
    // for it.
    if (m_fd >= 0) {
        if (m_locked)
            ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
    m_locked = false;
    if (m_inProcess.owns_lock())
        m_inProcess.unlock();
}

#endif

bool SaveLock::Acquire(std::chrono::milliseconds timeout)
{
    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point deadline = SteadyClock::now() + timeout;
    m_busy = false;
    if (!m_inProcess.try_lock_until(deadline)) {
        m_busy = true;
        return false;
    }
    // Saves take a few milliseconds: start polling at one and back off to
    // fifty, so that a short wait stays short and a long one costs nothing.
    std::chrono::milliseconds pause(1);
    for (;;) {
        bool busy = false;
        if (TryLock(busy)) {
            m_locked = true;
            return true;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        if (!busy || now >= deadline) {
            m_busy = busy;
            Release();
            return false;
        }
        std::this_thread::sleep_for(std::min<SteadyClock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

QString SaveLock::FailureReason() const
{
    if (!m_openError.isEmpty()) {
        // The folder missing or no folder at all is what the user must know.
        const QFileInfo folder(QFileInfo(m_path).path());
        if (!folder.isDir())
            return QCoreApplication::translate("CXmlDataHandler",
                                               "The folder \"%1\" cannot be written: %2")
                .arg(QDir::toNativeSeparators(folder.filePath()),
                     folder.exists()
                         ? QCoreApplication::translate("CXmlDataHandler", "it is not a folder")
                         : QCoreApplication::translate("CXmlDataHandler", "it does not exist"));
        return QCoreApplication::translate("CXmlDataHandler",
                                           "The lock file \"%1\" cannot be opened: %2")
            .arg(QDir::toNativeSeparators(m_path), m_openError);
    }
    if (!m_busy)
        return {};
    return QCoreApplication::translate("CXmlDataHandler",
                                       "The data file is locked by another program that does not "
                                       "finish its work. The change was not saved.");
}
