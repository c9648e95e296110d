/*
 * Turns signals from the system and session buses into reports to the activity monitor. Start
 * subscribes to logind, the screen savers and the idle monitor; the session's own lock signals
 * follow only when logind has answered with the session's path. Idleness works through watch ids:
 * WatchIdle asks for one, OnWatchFired compares it with the id that fired, and a second watch then
 * waits for the next input. A bus that is not connected is passed over, and the other still
 * serves.
 */
#include "ActivitySources.h"

#include "ActivityMonitor.h"
#include "Clock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>

const QString CActivitySources::kLogin1Service = QStringLiteral("org.freedesktop.login1");
const QString CActivitySources::kLogin1Path = QStringLiteral("/org/freedesktop/login1");

namespace {

const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kBusTimeoutMs = 5'000;
const QString kIdleMonitor = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kIdleMonitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");

struct ScreenSaver
{
    QString service;
    QString path;
};
// KDE answers on both paths of the freedesktop name; GNOME has its own.
const ScreenSaver kScreenSavers[] = {
    {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver")},
    {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver")},
    {QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver")},
};

Moment ActivityNow()
{
    return Clock::Current().Now();
}

} // namespace

CActivitySources::CActivitySources(CActivityMonitor& monitor, QObject* parent)
    : QObject(parent), m_monitor(monitor)
{}

void CActivitySources::Start()
{
    if (m_started)
        return;
    // From here on SetIdleMinutes renews the watch itself; before, it only stores the number,
    // which the WatchIdle call below picks up.
    m_started = true;
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        system.connect(kLogin1Service, kLogin1Path, kManager, QStringLiteral("PrepareForSleep"),
                       this, SLOT(OnPrepareForSleep(bool)));
        system.connect(kLogin1Service, kLogin1Path, kManager, QStringLiteral("PrepareForShutdown"),
                       this, SLOT(OnPrepareForShutdown(bool)));
        // "auto": the session this program runs in, or the user's graphical
        // one when started outside any.
        QDBusMessage call = QDBusMessage::createMethodCall(kLogin1Service, kLogin1Path, kManager,
                                                           QStringLiteral("GetSession"));
        call << QStringLiteral("auto");
        auto* watcher = new QDBusPendingCallWatcher(system.asyncCall(call, kBusTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                    // On an error no session is followed and SessionFollowed stays silent, while
                    // the screen savers can still tell of a lock.
                    if (!reply.isError())
                        FollowSession(reply.value());
                });
    }
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        for (const ScreenSaver& saver : kScreenSavers)
            session.connect(saver.service, saver.path, saver.service,
                            QStringLiteral("ActiveChanged"), this, SLOT(OnScreenSaverActive(bool)));
        // Subscribed before the watch is asked for, so that its first firing cannot slip by.
        session.connect(kIdleMonitor, kIdleMonitorPath, kIdleMonitor, QStringLiteral("WatchFired"),
                        this, SLOT(OnWatchFired(uint)));
        WatchIdle();
    }
}

void CActivitySources::SetIdleMinutes(int minutes)
{
    // A negative number becomes 0, which follows no idleness.
    minutes = std::max(minutes, 0);
    if (minutes == m_idleMinutes)
        return;
    m_idleMinutes = minutes;
    if (m_started)
        WatchIdle();
}

void CActivitySources::AddWatch(const QString& method, const QVariantList& arguments,
                                std::function<void(uint)> done)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kIdleMonitor, kIdleMonitorPath, kIdleMonitor, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, kBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                // The handlers test for a nonzero id, so the 0 of a failed request can never match
                // a firing.
                done(reply.isError() ? 0 : reply.value());
            });
}

void CActivitySources::WatchIdle()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    // The old watch is dropped before a new one is asked for. The removal is not waited for;
    // clearing the id is enough to have a late firing ignored. The watch for the next input is
    // left alone, so an absence already reported can still end.
    if (m_idleWatch != 0) {
        QDBusMessage remove = QDBusMessage::createMethodCall(
            kIdleMonitor, kIdleMonitorPath, kIdleMonitor, QStringLiteral("RemoveWatch"));
        remove << m_idleWatch;
        session.asyncCall(remove, kBusTimeoutMs);
        m_idleWatch = 0;
    }
    if (m_idleMinutes <= 0)
        return;
    // Captured by value to recognise a late answer: if 5 is changed to 10 before the reply for 5
    // arrives, that id is not stored and only the one for 10 counts.
    const int minutes = m_idleMinutes;
    // The monitor takes an unsigned 64-bit count of milliseconds, so 5 minutes go out as 300000.
    // Widening before the multiplication also keeps a large number from overflowing an int.
    AddWatch(QStringLiteral("AddIdleWatch"),
             {QVariant::fromValue(static_cast<qulonglong>(minutes) * 60'000)},
             [this, minutes](uint id) {
                 // Outrun by a newer threshold, which has its own watch.
                 if (minutes == m_idleMinutes)
                     m_idleWatch = id;
             });
}

// The idle flag makes starts and ends alternate, whatever else fires. The start is dated back by
// the threshold: with 10 minutes set, a firing at 12:10 reports idleness since 12:00.
void CActivitySources::OnWatchFired(uint id)
{
    if (id != 0 && id == m_idleWatch && !m_idle) {
        m_idle = true;
        // Idle since the last input, the threshold ago.
        m_monitor.Report(ActivityKind::IdleStarted, ActivityNow() - Duration{m_idleMinutes} * 60);
        // A user-active watch fires once, at the next input.
        AddWatch(QStringLiteral("AddUserActiveWatch"), {},
                 [this](uint active) { m_activeWatch = active; });
    } else if (id != 0 && id == m_activeWatch && m_idle) {
        m_idle = false;
        // This watch is used up, so its id is forgotten. The idle watch's id is kept, and the same
        // watch can open the next absence.
        m_activeWatch = 0;
        m_monitor.Report(ActivityKind::IdleEnded, ActivityNow());
    }
}

void CActivitySources::FollowSession(const QDBusObjectPath& path)
{
    // Subscribes on the object path logind returned, so that the locks of other sessions are not
    // taken for this one's.
    QDBusConnection system = QDBusConnection::systemBus();
    system.connect(kLogin1Service, path.path(), kSession, QStringLiteral("Lock"), this,
                   SLOT(OnLock()));
    system.connect(kLogin1Service, path.path(), kSession, QStringLiteral("Unlock"), this,
                   SLOT(OnUnlock()));
    system.connect(kLogin1Service, path.path(), kProperties, QStringLiteral("PropertiesChanged"),
                   this, SLOT(OnSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    emit SessionFollowed();
}

void CActivitySources::OnPrepareForSleep(bool start)
{
    // logind sends this signal twice, with true before the machine sleeps and with false after it
    // wakes.
    m_monitor.Report(start ? ActivityKind::Suspended : ActivityKind::Resumed, ActivityNow());
}

void CActivitySources::OnPrepareForShutdown(bool start)
{
    // False tells that a shutdown was called off, which is no event for the monitor.
    if (start)
        m_monitor.Report(ActivityKind::SessionEnded, ActivityNow());
}

// logind's Lock and Unlock ask the session's locker to act; the locker's
// LockedHint and the screen saver's ActiveChanged tell that it did. Each is
// taken as the sign, and the monitor keeps only the first of a kind.
void CActivitySources::OnLock()
{
    Locked(true);
}

void CActivitySources::OnUnlock()
{
    Locked(false);
}

void CActivitySources::OnSessionPropertiesChanged(const QString& interface,
                                                  const QVariantMap& changed,
                                                  const QStringList& /*invalidated*/)
{
    // PropertiesChanged carries only what changed, for whichever interface of the object, so most
    // of these signals may lack the hint. A missing hint must not be read as unlocked.
    const auto hint = changed.find(QStringLiteral("LockedHint"));
    if (interface == kSession && hint != changed.end())
        Locked(hint->toBool());
}

void CActivitySources::OnScreenSaverActive(bool active)
{
    Locked(active);
}

void CActivitySources::Locked(bool locked)
{
    // The moment is taken when the signal is handled, not from the message.
    m_monitor.Report(locked ? ActivityKind::Locked : ActivityKind::Unlocked, ActivityNow());
}
