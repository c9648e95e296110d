#include "AutomationService.h"

#include "CClockmarkDlg.h"
#include "Desktop.h"

#include <QApplication>
#include <QDBusInterface>
#include <QDBusMessage>

const QString CAutomationService::kServiceName = QStringLiteral("Clockmark.Application");
const QString CAutomationService::kObjectPath = QStringLiteral("/Clockmark/Application");

CAutomationService::CAutomationService(CDesktop& desktop, bool startedForClient,
                                       const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_desktop(desktop), m_startedForClient(startedForClient), m_bus(bus),
      m_watcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& client) { Forget(client, true); });
    // While held, closing, OK and Escape only hide the window.
    m_desktop.SetExitGuard([this] {
        if (!IsHeld())
            return true;
        m_desktop.Window().hide();
        return false;
    });
}

CAutomationService::~CAutomationService()
{
    m_desktop.SetExitGuard({});
    if (m_bus.isConnected()) {
        m_bus.disconnect(QString(), kObjectPath, kServiceName, QStringLiteral("ShowWindow"), this,
                         SLOT(ShowWindow()));
        m_bus.unregisterObject(kObjectPath);
        m_bus.unregisterService(kServiceName);
    }
}

bool CAutomationService::Register()
{
    if (!m_bus.isConnected())
        return false;
    if (!m_bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    // dbus-send sends a signal unless told --print-reply or --type=method_call:
    // a ShowWindow signal shows the window as the call does.
    m_bus.connect(QString(), kObjectPath, kServiceName, QStringLiteral("ShowWindow"), this,
                  SLOT(ShowWindow()));
    return m_bus.registerService(kServiceName);
}

void CAutomationService::Bind()
{
    const QString client = message().service();
    if (client.isEmpty())
        return;
    if (!m_clients.contains(client))
        m_watcher.addWatchedService(client);
    ++m_clients[client];
}

void CAutomationService::Release()
{
    Forget(message().service(), false);
}

void CAutomationService::ShowWindow()
{
    m_desktop.Window().ShowRestored();
}

void CAutomationService::Forget(const QString& client, bool all)
{
    const auto found = m_clients.find(client);
    if (found == m_clients.end())
        return;
    if (!all && --found.value() > 0)
        return;
    m_clients.erase(found);
    m_watcher.removeWatchedService(client);
    if (IsHeld() || !m_startedForClient)
        return;
    // From now on the program is the user's: it runs on when its window is
    // busy with a modal dialog, and ends otherwise.
    m_startedForClient = false;
    if (!QApplication::activeModalWidget())
        m_desktop.EndSession();
}

bool CAutomationService::AskRunningCopyToShow(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kServiceName, kObjectPath, kServiceName,
                                                       QStringLiteral("ShowWindow"));
    // A copy that owns the name is running already; it must not be started.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::BlockWithGui, 2'000).type() == QDBusMessage::ReplyMessage;
}
