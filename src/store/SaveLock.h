#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <mutex>

// Serialises the saves of one data file across processes (the lock file
// "<data file>.lock") and across the threads of this process.
//
// A lock left by a process that has ended is taken over at once; so is one
// that names this very process (a save of ours never outlives its call) or
// was made before the system last started, which happens when a power cut
// hits a save and the process id comes round again. A live process, even a
// stopped one, is waited for until the timeout: QLockFile keeps a native lock
// on the file while it holds it, and no lock file is removed against that.
class SaveLock
{
public:
    explicit SaveLock(const QString& dataPath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool Acquire(std::chrono::milliseconds timeout);

    // After a failed Acquire: who holds the lock, for the user.
    QString HolderDescription() const;

private:
    bool TakeOverStale();

    QString m_path;
    QLockFile m_file;
    std::unique_lock<std::timed_mutex> m_inProcess;
};
