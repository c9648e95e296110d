#include "Desktop.h"

#include "AboutDlg.h"
#include "ActivityMonitor.h"
#include "AppCore.h"
#include "Autostart.h"
#include "AwayOffers.h"
#include "BalanceLine.h"
#include "CClockmarkDlg.h"
#include "CSettingsSheet.h"
#include "ConflictDlg.h"
#include "HelpLauncher.h"
#include "ProgramName.h"
#include "Reminders.h"
#include "ReportWindow.h"
#include "RunExportSheet.h"
#include "TimeText.h"
#include "TrayIcon.h"
#include "UserTexts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace {

// How long a notification area missing at start-up is waited for.
constexpr Duration kTrayWait = 60;

} // namespace

CDesktop::CDesktop(AppCore& core, const DesktopOptions& options, QObject* parent)
    : QObject(parent), m_core(core), m_actions(std::make_unique<CCommandActions>()),
      m_window(std::make_unique<CClockmarkDlg>(core, *m_actions)),
      m_tray(std::make_unique<CTrayIcon>(core, *m_window, *m_actions)),
      m_reminders(std::make_unique<CReminders>(core, *m_window, options.reminderPoll)),
      m_activity(std::make_unique<CActivityMonitor>(
          options.activityFolder.isEmpty() ? CActivityJournal()
                                           : CActivityJournal(options.activityFolder))),
      m_awayOffers(std::make_unique<CAwayOffers>(core, *m_window, *m_activity, *m_reminders))
{
    m_reminders->SetActivity(m_activity.get());
    m_reminders->SetCanHideAgain([this] { return m_tray->IsShown(); });
    m_trayPoll.setInterval(options.trayPoll);
    connect(&m_trayPoll, &QTimer::timeout, this, &CDesktop::OnTrayPoll);
    connect(&m_core, &AppCore::TodayChanged, this, &CDesktop::OnNewDay);
    // From the sheet, `clockmark settings` or another program alike.
    connect(&m_core, &AppCore::SettingsChanged, this, &CDesktop::FollowSettings);
    connect(m_window.get(), &QDialog::finished, this, &CDesktop::OnWindowFinished);
    connect(m_actions->Action(CCommandActions::Command::Export), &QAction::triggered, this, [this] {
        // The export reads the data the window shows, whatever
        // "Data Path" has been changed to since the start.
        CSettings settings = m_core.Settings();
        settings.dataPath = m_core.DataFolder();
        RunExportSheet(m_window.get(), settings);
    });
    connect(m_actions->Action(CCommandActions::Command::Settings), &QAction::triggered, this,
            &CDesktop::EditSettings);
    connect(m_actions->Action(CCommandActions::Command::Report), &QAction::triggered, this,
            [this] { ShowReportWindow(m_core, m_window.get(), m_window->DayOnShow()); });
    connect(&m_window->BalanceLine(), &CBalanceLine::Changed, this, [this] {
        if (m_trayTipShowsToday)
            ShowTodayInTrayTip();
    });
    connect(m_actions->Action(CCommandActions::Command::Help), &QAction::triggered, this,
            [] { LaunchHelp(); });
    connect(m_actions->Action(CCommandActions::Command::About), &QAction::triggered, this,
            [this] { RunAboutBox(m_window.get()); });
    connect(m_actions->Action(CCommandActions::Command::ResolveConflicts), &QAction::triggered,
            this, [this] {
                CConflictDlg dialog(m_core, m_window.get());
                dialog.exec();
            });
}

CDesktop::~CDesktop()
{
    // The window goes before the actions its menus show.
    m_awayOffers.reset();
    m_reminders.reset();
    m_tray.reset();
    m_window.reset();
}

void CDesktop::Start(CDataPreload preload)
{
    m_window->InitDialog(std::move(preload));
    ApplySettings();
    CheckForgottenOut();
    m_window->RefreshToday();
    ShowTodayInTrayTip();
    m_window->RefreshClock();
    m_core.StartTimers();
    m_started = true;
}

void CDesktop::ShowFirst()
{
    if (m_core.Settings().startupMinimized == 0) {
        m_window->show();
        return;
    }
    if (UsesTray())
        m_window->MinimizeToTray();
    else {
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->showMinimized();
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool CDesktop::UsesTray() const
{
    return m_core.Settings().enableSystray != 0 && CTrayIcon::IsAvailable();
}

void CDesktop::ApplySettings()
{
    const CSettings& settings = m_core.Settings();
    m_window->RefreshFigures();
    // A failure is not reported: the next apply tries again.
    SetAutostart(settings.autostart != 0);
    m_window->ApplyOnTop();
    ApplyTray();
    m_reminders->SetInReminderRunning();
}

void CDesktop::CheckForgottenOut()
{
    if (m_core.Settings().outReminder != 0)
        m_reminders->CheckForgottenOut();
}

void CDesktop::FollowSettings(const QStringList& keys)
{
    // Start-up applies everything at once (ApplySettings).
    if (!m_started)
        return;
    if (keys.contains(QLatin1String("Autostart")))
        SetAutostart(m_core.Settings().autostart != 0);
    if (keys.contains(QLatin1String("Enable Systray"))) {
        ApplyTray();
        ShowTodayInTrayTip();
    }
    if (keys.contains(QLatin1String("In Reminder")))
        m_reminders->SetInReminderRunning();
    if (keys.contains(QLatin1String("Data Path")))
        TellDataPathAtNextStart();
}

void CDesktop::TellDataPathAtNextStart()
{
    // The core stays on the folder it opened for everything (data, days
    // off, history): moving a running program's data half-way would split
    // it between two folders.
    const QString wanted = m_core.Settings().dataPath;
    if (wanted == m_core.DataFolder() || wanted == m_dataPathTold)
        return;
    m_dataPathTold = wanted;
    auto* box = new QMessageBox(
        QMessageBox::Information, ProgramName(),
        tr("The data folder is now \"%1\" in the settings; this takes effect at the next start "
           "of Clockmark. Until then Clockmark goes on keeping its data, days off and history in "
           "\"%2\".")
            .arg(QDir::toNativeSeparators(wanted), QDir::toNativeSeparators(m_core.DataFolder())),
        QMessageBox::Ok, m_window->isVisible() ? m_window.get() : nullptr);
    box->setObjectName(QStringLiteral("dataPathNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: the window and its timers go on meanwhile.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void CDesktop::EditSettings()
{
    const CSettings before = m_core.Settings();
    CSettings settings = before;
    // Data restored or imported on the data page while the sheet was open
    // reaches the window even after Cancel: the data handler notices the
    // changed file within a second and merges its own changes on top.
    if (!RunSettingsSheet(m_window.get(), settings))
        return;
    // Only what the user changed in the sheet is written; a value another
    // program changed meanwhile survives, and comes into force with the
    // user's changes. A failed save is not reported: the sheet's settings
    // stay in force for this run. Each view follows the values that changed.
    if (settings.SaveChanges(before))
        m_core.FollowSettingsFile(true);
    else
        m_core.SetSettings(settings);
    // The core keeps its folder: a new "Data Path" counts from the next
    // start. Reading the file again shows what the data page imported.
    m_core.ReadDataAgain();
}

void CDesktop::ApplyTray()
{
    const bool wanted = m_core.Settings().enableSystray != 0;
    if (!wanted || CTrayIcon::IsAvailable()) {
        m_trayPoll.stop();
    } else if (!m_started && !m_noTrayTold) {
        // Started with the session, before its panel: the icon comes up when
        // a notification area does. Meanwhile the window stays reachable in
        // the taskbar, as without the tray icon.
        m_trayAwaitedSince = Clock::Current().Now();
        m_trayPoll.start();
    } else if (!m_trayPoll.isActive() && !m_noTrayTold) {
        TellNoTray();
    }
    m_window->SetHidesToTray(UsesTray());
    if (UsesTray()) {
        // A new icon says "Clockmark" until the next day change.
        if (!m_tray->IsShown())
            m_trayTipShowsToday = false;
        m_tray->Add(QStringLiteral("Clockmark"));
    } else {
        m_tray->Remove();
        // At start-up the first showing comes later, as the settings ask.
        if (m_started)
            m_window->ShowRestored();
    }
}

void CDesktop::OnTrayPoll()
{
    if (CTrayIcon::IsAvailable()) {
        m_trayPoll.stop();
        ApplyTray();
        ShowTodayInTrayTip();
        // Started minimized, the window goes where it would have gone.
        if (m_core.Settings().startupMinimized != 0 && m_window->isMinimized())
            m_window->MinimizeToTray();
        return;
    }
    if (Clock::Current().Now() - m_trayAwaitedSince < kTrayWait)
        return;
    m_trayPoll.stop();
    if (!m_noTrayTold)
        TellNoTray();
}

void CDesktop::TellNoTray()
{
    // Without a notification area the window would hide with nothing to
    // bring it back; it stays on the taskbar instead, and the user learns
    // why once.
    m_noTrayTold = true;
    // The setting named as the sheet shows it, in the page's own words, so
    // that a translation of the page carries over to the message.
    const QString label =
        QCoreApplication::translate("CViewSettingsPage", "Use taskbar notification icon");
    const QString page = QCoreApplication::translate("CViewSettingsPage", "View Settings");
    QMessageBox::information(
        m_window->isVisible() ? m_window.get() : nullptr, ProgramName(),
        tr("This desktop has no notification area for the tray icon, so \"%1\" in Settings > "
           "%2 has no effect: Clockmark stays in the taskbar.")
            .arg(label, page));
}

void CDesktop::ShowTodayInTrayTip()
{
    if (!UsesTray())
        return;
    // The tip names today and, once there is one, the running balance.
    const QString balance = m_window->BalanceLine().Text();
    m_tray->SetTip(balance.isEmpty() ? m_window->TodayLine()
                                     : m_window->TodayLine() + u'\n' + balance);
    m_trayTipShowsToday = m_tray->IsShown();
}

void CDesktop::OnNewDay()
{
    m_reminders->StartNewDay();
    m_window->RefreshToday();
    ShowTodayInTrayTip();
    ApplySettings();
    CheckForgottenOut();
}

void CDesktop::SetExitGuard(std::function<bool()> guard)
{
    m_window->SetExitGuard(std::move(guard));
}

void CDesktop::EndSession()
{
    if (m_ended)
        return;
    // A question or time dialog waits in a loop of its own, which would keep
    // the program from ending: each is answered as if declined, so nothing is
    // changed on the user's behalf.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog != m_window.get() && dialog->isVisible())
            dialog->reject();
    }
    m_window->Exit();
}

void CDesktop::OnWindowFinished()
{
    if (m_ended)
        return;
    m_ended = true;
    m_activity->Report(ActivityKind::ProgramEnded, Clock::Current().Now());
    if (m_core.Settings().autoOutEntry != 0)
        m_window->PunchOutAtEnd(Clock::Current().Now());
    m_tray->Remove();
    m_core.StopTimers();
    emit Finished();
}
