#pragma once

#include <QString>
#include <chrono>
#include <mutex>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// Serialises the saves of one data file across processes and across the
// threads of this process.
//
// Across processes it is an advisory lock of the operating system on the
// lock file "~<data file>.lock.tmp" (flock; LockFileEx on Windows), whose
// content means nothing. The name is one that sync engines leave alone
// ("~*.tmp"): the lock of one machine means nothing to another. The kernel drops the lock the
// moment its holder ends, however it ends, so there is nothing stale to detect and no process id or
// host name to read; a lock file carried over by a folder-sync tool, left empty or beside a
// ".rmlock" is harmless. The lock file is never deleted: a process could otherwise lock a file that
// another has just unlinked. A live holder, even a stopped one, is waited for until the timeout.
class SaveLock
{
public:
    explicit SaveLock(const QString& dataPath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool Acquire(std::chrono::milliseconds timeout);

    // "~ClockmarkData.xml.lock.tmp" beside "ClockmarkData.xml".
    static QString LockPath(const QString& dataPath);

    // After a failed Acquire: why, for the user; empty when the lock file
    // could not be opened (the folder is missing or not writable), which the
    // save that follows cannot do either.
    QString FailureReason() const;

private:
    bool TryLock(bool& busy);
    void Release();

    QString m_path;
#ifdef Q_OS_WIN
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    int m_fd = -1;
#endif
    bool m_locked = false;
    bool m_busy = false;
    // Why the lock file could not be opened, when it could not.
    QString m_openError;
    std::unique_lock<std::timed_mutex> m_inProcess;
};
