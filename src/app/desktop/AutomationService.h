#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>
#include <QVariantMap>

class CDesktop;

// The program's automation object on the session bus, under the name
// "Clockmark.Application". A client that binds to it keeps the program
// running: closing the main window then only hides it. A program that was
// started for a client (the "Automation" or "Embedding" switch, as D-Bus
// activation starts it) ends when its last client lets go or leaves the bus.
// Beside binding it shows the main window, which a second start of the
// program asks for before it ends (a ShowWindow signal sent to the object
// does the same), and punches as the tray menu does. Today's figures are
// readable properties, and PropertiesChanged tells when one changed, so a
// shell extension or a script can follow them without asking again and again.
// The object lives on the session bus only: it belongs to the user's
// session, and nothing on another bus reaches it.
class CAutomationService final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Clockmark.Application")
    // "in", "out" or "off" (a day off today, or nothing punched yet).
    Q_PROPERTY(QString State READ State)
    // Today's worked time, and what is still to work, in whole minutes.
    Q_PROPERTY(int WorkedToday READ WorkedToday)
    Q_PROPERTY(int LeftToday READ LeftToday)
    // "HH:MM", empty while there is no time to go home.
    Q_PROPERTY(QString GoHome READ GoHome)
    // The balance line's total in whole minutes: up to yesterday plus today.
    Q_PROPERTY(int Balance READ Balance)

public:
    static const QString kServiceName;
    static const QString kObjectPath;

    CAutomationService(CDesktop& desktop, bool startedForClient,
                       const QDBusConnection& bus = QDBusConnection::sessionBus(),
                       QObject* parent = nullptr);
    ~CAutomationService() override;

    // Puts the object and the name on the bus; false without a session bus
    // or when the name could not be had.
    bool Register();
    bool IsHeld() const { return !m_clients.isEmpty(); }
    bool StartedForClient() const { return m_startedForClient; }

    // Asks the copy of the program that owns the name to show its window.
    static bool AskRunningCopyToShow(const QDBusConnection& bus = QDBusConnection::sessionBus());

    QString State() const;
    int WorkedToday() const;
    int LeftToday() const;
    QString GoHome() const;
    int Balance() const;

public slots:
    Q_SCRIPTABLE void Bind();
    Q_SCRIPTABLE void Release();
    Q_SCRIPTABLE void ShowWindow();
    // ShowWindow with what the desktop gave the caller to bring a window
    // forward, in org.freedesktop.Application's words: "activation-token"
    // (Wayland's xdg-activation). A second start passes its own on, since a
    // Wayland compositor lets only the program it was meant for take focus.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Punch();

private:
    void Forget(const QString& client, bool all);
    // Works the figures out again and tells the bus which of them changed.
    void RefreshProperties();
    QVariantMap CurrentProperties() const;

    CDesktop& m_desktop;
    bool m_startedForClient;
    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    // Each client's unique bus name and how many times it bound.
    QHash<QString, int> m_clients;
    // The properties as last told.
    QVariantMap m_properties;
};
