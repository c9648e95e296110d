#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class CActivityMonitor;

// The desktop's own signs of the user coming and going, each used where the
// desktop has it, reported to the activity monitor with the moment they came:
// - logind on the system bus: suspend and resume (PrepareForSleep), the
//   machine shutting down (PrepareForShutdown), and this session's Lock and
//   Unlock with its LockedHint;
// - the screen savers on the session bus (org.freedesktop.ScreenSaver, and
//   org.gnome.ScreenSaver), ActiveChanged.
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

private:
    void FollowSession(const QDBusObjectPath& session);
    void Locked(bool locked);

    CActivityMonitor& m_monitor;
    bool m_started = false;
};
