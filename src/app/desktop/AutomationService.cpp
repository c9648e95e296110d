#include "AutomationService.h"

#include "AppCore.h"
#include "Balance.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "TimeText.h"

#include <QAction>
#include <QApplication>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

const QString CAutomationService::kServiceName = QStringLiteral("Clockmark.Application");
const QString CAutomationService::kObjectPath = QStringLiteral("/Clockmark/Application");

namespace {

// Whole minutes, cut toward zero as every duration the program shows.
int Minutes(Duration duration)
{
    return static_cast<int>(duration / 60);
}

} // namespace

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
    // The same moments the window's figures follow.
    AppCore& core = m_desktop.Core();
    for (auto changed : {&AppCore::DayChanged, &AppCore::TodayChanged, &AppCore::DaysOffChanged})
        connect(&core, changed, this, &CAutomationService::RefreshProperties);
    connect(&core, &AppCore::SettingsChanged, this, [this](const QStringList& keys) {
        if (CSettings::ConcernFigures(keys))
            RefreshProperties();
    });
    connect(&core.Timers(), &CMainTimers::ClockTick, this, &CAutomationService::RefreshProperties);
    m_properties = CurrentProperties();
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
    if (!m_bus.registerObject(kObjectPath, this,
                              QDBusConnection::ExportScriptableSlots |
                                  QDBusConnection::ExportScriptableProperties))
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

void CAutomationService::Activate(const QVariantMap& platformData)
{
    // Qt's Wayland shell reads the token from the environment at the next
    // activation and then drops it, as it does with its own start's token.
    const QByteArray token = platformData.value(QStringLiteral("activation-token")).toByteArray();
    if (!token.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token);
    ShowWindow();
}

void CAutomationService::Punch()
{
    // The tray menu's punch: on today, as the properties describe today,
    // whatever day the window shows; with the question about a time out of
    // order and everything after it. It runs once the call is answered: a
    // question waiting for the user must not hold the caller.
    CClockmarkDlg* window = &m_desktop.Window();
    QTimer::singleShot(0, window, [window] {
        const ChangeJournal::PathScope path(ChangeJournal::Path::DBus);
        window->PunchToday();
    });
}

QString CAutomationService::State() const
{
    return m_properties.value(QStringLiteral("State")).toString();
}

int CAutomationService::WorkedToday() const
{
    return m_properties.value(QStringLiteral("WorkedToday")).toInt();
}

int CAutomationService::LeftToday() const
{
    return m_properties.value(QStringLiteral("LeftToday")).toInt();
}

QString CAutomationService::GoHome() const
{
    return m_properties.value(QStringLiteral("GoHome")).toString();
}

int CAutomationService::Balance() const
{
    return m_properties.value(QStringLiteral("Balance")).toInt();
}

QVariantMap CAutomationService::CurrentProperties() const
{
    QVariantMap properties{{QStringLiteral("State"), QStringLiteral("out")},
                           {QStringLiteral("WorkedToday"), 0},
                           {QStringLiteral("LeftToday"), 0},
                           {QStringLiteral("GoHome"), QString()},
                           {QStringLiteral("Balance"), 0}};
    const AppCore& core = m_desktop.Core();
    if (!core.HasData())
        return properties;
    // Today's figures whatever day the window shows: a client follows the
    // working day, not the user's browsing. They come from where the window's
    // and `clockmark status`'s come from, so none of them disagree.
    const QDate today = core.Today();
    const DayFigures day = core.FiguresOf(today);
    // The balance line's own figure: up to yesterday, today apart.
    const BalanceSummary balance = core.RunningBalance();
    if (balance.valid)
        properties[QStringLiteral("Balance")] = Minutes(balance.balance);
    // Punched in counts first, also on a day off; then a day off; else out.
    if (day.open)
        properties[QStringLiteral("State")] = QStringLiteral("in");
    else if (core.DaysOffMarks().Kind(today) != DayOffKind::None)
        properties[QStringLiteral("State")] = QStringLiteral("off");
    properties[QStringLiteral("LeftToday")] = Minutes(day.left);
    if (day.state == BalanceState::NoBalance)
        return properties;
    properties[QStringLiteral("WorkedToday")] = Minutes(day.worked);
    // Only while punched IN with time left is there a moment to go home:
    // once the day is worked in full the window tells the overtime, and
    // while OUT the moment would move on with the clock.
    if (day.hasGoHome)
        properties[QStringLiteral("GoHome")] = QString::fromStdString(FormatClock(day.goHome));
    return properties;
}

void CAutomationService::RefreshProperties()
{
    const QVariantMap current = CurrentProperties();
    QVariantMap changed;
    for (auto it = current.cbegin(); it != current.cend(); ++it)
        if (m_properties.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_properties = current;
    if (changed.isEmpty() || !m_bus.isConnected())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kServiceName << changed << QStringList();
    m_bus.send(signal);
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
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    QDBusMessage call = QDBusMessage::createMethodCall(
        kServiceName, kObjectPath, kServiceName,
        token.isEmpty() ? QStringLiteral("ShowWindow") : QStringLiteral("Activate"));
    if (!token.isEmpty())
        call.setArguments(
            {QVariantMap{{QStringLiteral("activation-token"), QString::fromUtf8(token)}}});
    // A copy that owns the name is running already; it must not be started.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::BlockWithGui, 2'000).type() == QDBusMessage::ReplyMessage;
}
