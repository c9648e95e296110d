/*
 * Plays the desktop's notification service inside the test process, so a test can read what a
 * client raised and act on it. Construction exports the slots and claims the service name. Each
 * Notify call is kept in a list and answered with an id, and Press or CloseNotification sends the
 * signals that tell the client what became of the notice. Calls arrive through the Qt event loop,
 * so a test has to let it run before it reads the lists.
 */
#pragma once

#include "DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <initializer_list>

// The capabilities of a server that offers buttons.
inline const QStringList kWithActions{QStringLiteral("body"), QStringLiteral("actions")};

inline QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// A stand-in notification server on the test's private session bus, on a
// connection of its own: it records what it is asked and answers with the
// buttons a user would press.
class TestNotificationServer final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notified
    {
        uint id;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    explicit TestNotificationServer(const QStringList& capabilities)
        : m_capabilities(capabilities),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("notification-server")))
    {
        // The object is exported before the name is claimed, so a client that sees the name appear
        // already finds the object behind it.
        m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
        if (!m_bus.registerService(CDesktopNotifications::kServiceName))
            qWarning("notification server: name not had");
    }
    ~TestNotificationServer() override
    {
        m_bus.unregisterService(CDesktopNotifications::kServiceName);
        m_bus.unregisterObject(kPath);
        // Frees the connection name for the next server of the run. The connection itself closes
        // once m_bus, which still refers to it, is destroyed.
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-server"));
    }

    // A button pressed; the server then closes the notice, as servers do.
    void Press(uint id, const QString& action)
    {
        Emit(QStringLiteral("ActionInvoked"), {id, action});
        Emit(QStringLiteral("NotificationClosed"), {id, 2U});
    }

    QList<Notified> notified;
    QList<uint> closed;

public slots:
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString& /*appName*/, uint replacesId, const QString& /*appIcon*/,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int /*expireTimeout*/)
    {
        // A replacement keeps its id and leaves the counter alone: two new notices get 1 and 2, a
        // third call with replacesId 1 gets 1 again. Counting up before use keeps 0 for "replaces
        // nothing".
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        notified.append({id, replacesId, summary, body, actions, hints});
        return id;
    }
    void CloseNotification(uint id)
    {
        closed.append(id);
        Emit(QStringLiteral("NotificationClosed"), {id, 3U});
    }

private:
    void Emit(const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, CDesktopNotifications::kServiceName, name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    inline static const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
    QStringList m_capabilities;
    QDBusConnection m_bus;
    uint m_lastId = 0;
};
