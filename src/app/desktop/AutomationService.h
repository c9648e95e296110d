#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>

class CDesktop;

// The program's automation object on the session bus, under the name
// "Clockmark.Application". A client that binds to it keeps the program
// running: closing the main window then only hides it. A program that was
// started for a client (the "Automation" or "Embedding" switch, as D-Bus
// activation starts it) ends when its last client lets go or leaves the bus.
// Beside binding it offers one thing: showing the main window, which a second
// start of the program asks for before it ends (a ShowWindow signal sent to
// the object does the same).
class CAutomationService final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Clockmark.Application")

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

public slots:
    Q_SCRIPTABLE void Bind();
    Q_SCRIPTABLE void Release();
    Q_SCRIPTABLE void ShowWindow();

private:
    void Forget(const QString& client, bool all);

    CDesktop& m_desktop;
    bool m_startedForClient;
    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    // Each client's unique bus name and how many times it bound.
    QHash<QString, int> m_clients;
};
