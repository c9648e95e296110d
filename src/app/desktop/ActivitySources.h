#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class CActivityMonitor;

// The desktop's own signs of the user coming and going, each used where the
// desktop has it, reported to the activity monitor with the moment they came:
// - logind on the system bus: suspend and resume (PrepareForSleep), the
//   machine shutting down (PrepareForShutdown), and this session's Lock and
//   Unlock with its LockedHint;
// - the screen savers on the session bus (org.freedesktop.ScreenSaver, and
//   org.gnome.ScreenSaver), ActiveChanged;
// - GNOME's idle monitor (org.gnome.Mutter.IdleMonitor): no input for the
//   idle minutes, then input again.
// Nothing here is asked before the window is up: Start is called after the
// first showing, and every call on the buses is answered asynchronously.
class CActivitySources final : public QObject
{
    Q_OBJECT

public:
    static const QString kLogin1Service;
    static const QString kLogin1Path;

    explicit CActivitySources(CActivityMonitor& monitor, QObject* parent = nullptr);

    void Start();
    // Minutes without input that count as away; 0 follows no idleness.
    void SetIdleMinutes(int minutes);

signals:
    // logind named this program's session, and its lock is followed.
    void SessionFollowed();

private slots:
    void OnPrepareForSleep(bool start);
    void OnPrepareForShutdown(bool start);
    void OnLock();
    void OnUnlock();
    void OnSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void OnScreenSaverActive(bool active);
    void OnWatchFired(uint id);

private:
    void FollowSession(const QDBusObjectPath& session);
    void Locked(bool locked);
    // Asks the idle monitor for a watch; `done` gets its id (0 on failure).
    void AddWatch(const QString& method, const QVariantList& arguments,
                  std::function<void(uint)> done);
    void WatchIdle();

    CActivityMonitor& m_monitor;
    bool m_started = false;
    int m_idleMinutes = 0;
    uint m_idleWatch = 0;
    uint m_activeWatch = 0;
    bool m_idle = false;
};
