#pragma once

#include <QString>

// The desktop program runs once per user session, not once per machine: a
// user logged in twice, or two users on one machine, each have their own
// copy. The session is told by $XDG_RUNTIME_DIR, which the login manager
// gives every session (and removes when it ends); the session bus lives
// there too, so the lock and the name "Clockmark.Application" that a second
// start asks to show the window agree on what a session is.

// Whether another copy of the desktop program runs in this session. The
// first call that finds none takes the session's instance lock and holds it
// until the process ends, however it ends; later calls then answer false.
// When the lock cannot even be tried (no folder for it), the program runs as
// if it were the only copy. Command-line runs never ask, so they neither
// count as a copy nor are stopped by one.
bool IsAlreadyRunning();

// What decides where a program's instance lock lives.
struct InstanceLockPlace
{
    QString runtimeDir; // $XDG_RUNTIME_DIR
    QString cacheHome;  // $XDG_CACHE_HOME
    QString home;       // $HOME, or the home in the password database
    QString hostName;
    // The file name of our own executable, without folder.
    QString programName;

    static InstanceLockPlace FromEnvironment();
};

// "<runtime dir>/<program>.lock". Without a usable runtime dir (unset, not
// an absolute path, or missing) the lock goes to the user's cache folder,
// "<cache>/Clockmark/<program>-<host>.lock": then one copy runs per user and
// machine, also where the home folder is shared between machines. The
// program's name is taken in lower case, so that a copy under another name
// is another program, while one in another folder or another letter case is
// not. Empty when there is no folder at all for the lock.
QString InstanceLockPath(const InstanceLockPlace& place);

// An advisory lock of the kernel (flock) on a file, taken without waiting
// when constructed and held until destroyed. A holder that dies leaves
// nothing behind: the file stays, but the kernel has let go of the lock. The
// file is never removed, since a copy could otherwise lock a file that
// another had just unlinked.
class CInstanceLock
{
public:
    enum class State
    {
        Held,
        HeldByOther,
        // The file or its folder could not be opened or made.
        Unavailable,
    };

    explicit CInstanceLock(const QString& path);
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    State GetState() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};
