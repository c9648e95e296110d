#include "CClockmarkApp.h"

#include "ActivityMonitor.h"
#include "ActivitySources.h"
#include "AppCore.h"
#include "AutomationService.h"
#include "Desktop.h"
#include "DesktopNotifications.h"
#include "InstanceLock.h"
#include "PaletteColors.h"
#include "ProgramIcons.h"
#include "SessionEnd.h"
#include "SoundModule.h"
#include "TrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

bool IsSwitch(const QString& argument, QLatin1StringView name)
{
    if (!argument.startsWith(u'/') && !argument.startsWith(u'-'))
        return false;
    return QStringView(argument).mid(1).compare(name, Qt::CaseInsensitive) == 0;
}

bool StatusNotifierWatcherPresent()
{
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

} // namespace

AutomationSwitches ParseAutomationSwitches(const QStringList& arguments)
{
    AutomationSwitches switches;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (IsSwitch(arguments[i], QLatin1StringView("Embedding")))
            switches.embedded = true;
        else if (IsSwitch(arguments[i], QLatin1StringView("Automation")))
            switches.automated = true;
    }
    return switches;
}

CClockmarkApp::CClockmarkApp(int& argc, char** argv)
    : QApplication(argc, argv), m_switches(ParseAutomationSwitches(QCoreApplication::arguments()))
{
    // The main window may be hidden while a question is answered; closing the
    // question must not end the program.
    setQuitOnLastWindowClosed(false);
    // Only a palette that needs it is set: the desktop's own stays in force.
    if (const QPalette readable = WithReadableLinks(palette()); readable != palette())
        setPalette(readable);
}

bool CClockmarkApp::InitInstance()
{
    if (IsAlreadyRunning()) {
        // A copy out of sight (minimized to the tray, or hidden with no tray
        // icon) is brought back; one started for an automation client just
        // ends, its client is served by the running copy. Without a session
        // bus, or before the running copy is on it, there is no one to ask:
        // a line for whoever started us from a terminal.
        if (!RunEmbedded() && !RunAutomated() && !CAutomationService::AskRunningCopyToShow())
            std::fputs("clockmark: already running in this session; its window could not be "
                       "brought back\n",
                       stderr);
        return false;
    }

    setWindowIcon(ProgramIcon(IDI_PROGRAM));
    CPunchSounds::SetStarter(
        LoadableSoundStarter(m_moduleFolder.empty() ? ThisModuleFolder() : m_moduleFolder));

    {
        AppCore core(m_periods);
        CDesktop desktop(core, m_desktopOptions);
        // Touches the bus only when the first reminder comes.
        CDesktopNotifications notifications(desktop);
        CSessionEnd sessionEnd([&desktop] { desktop.EndSession(); });

        QEventLoop loop;
        bool finished = false;
        connect(&desktop, &CDesktop::Finished, &loop, [&finished, &loop] {
            finished = true;
            loop.quit();
        });
        desktop.Start(std::move(m_preload));
        // The session may have ended while a start-up question waited.
        std::unique_ptr<CAutomationService> automation;
        CActivitySources activity(desktop.Activity());
        if (!finished) {
            desktop.ShowFirst();
            // On the bus once the window is up: the name's round trips to
            // the bus would only delay the first showing. A client that
            // started the program waits for the name meanwhile.
            QTimer::singleShot(0, &desktop, [this, &desktop, &automation, &activity] {
                automation =
                    std::make_unique<CAutomationService>(desktop, RunEmbedded() || RunAutomated());
                automation->Register();
                // Qt speaks StatusNotifierItem instead of XEmbed when a
                // watcher is on the bus, and on Wayland there is nothing else.
                desktop.Tray().SetHostActivates(StatusNotifierWatcherPresent());
                // The journal and the buses it follows after the first
                // showing as well.
                desktop.Activity().Report(ActivityKind::ProgramStarted, Clock::Current().Now());
                activity.SetIdleMinutes(desktop.Core().Settings().awayThreshold);
                activity.Start();
                connect(&desktop.Core(), &AppCore::SettingsChanged, &activity,
                        [&desktop, &activity](const QStringList& keys) {
                            if (keys.contains(QLatin1String("Away threshold")))
                                activity.SetIdleMinutes(desktop.Core().Settings().awayThreshold);
                        });
            });
            if (m_runningHook)
                QTimer::singleShot(0, &desktop, [this, &desktop] { m_runningHook(desktop); });
            loop.exec();
        }
    }

    CPunchSounds::SetStarter(nullptr);
    return false;
}
