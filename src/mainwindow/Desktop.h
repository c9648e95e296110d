#pragma once

#include "Clock.h"
#include "CommandActions.h"
#include "DataPreload.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class AppCore;
class CActivityMonitor;
class CAwayOffers;
class CClockmarkDlg;
class CReminders;
class CTrayIcon;

struct DesktopOptions
{
    // How often the IN reminder looks at the clock.
    std::chrono::milliseconds reminderPoll{1'000};
    // How often a notification area is looked for while it is awaited.
    std::chrono::milliseconds trayPoll{2'000};
    // Where the activity journal is kept; empty for this machine's own.
    QString activityFolder;
};

// The desktop program's views of one core put together: the shared command
// actions, the main window, the tray icon and the reminders. It runs the
// start-up that spans them, makes them follow the settings in force (all of
// them at start-up and at each new day; afterwards each view follows the
// values that change), and ends them as the main window ends.
class CDesktop final : public QObject
{
    Q_OBJECT

public:
    explicit CDesktop(AppCore& core, const DesktopOptions& options = DesktopOptions(),
                      QObject* parent = nullptr);
    ~CDesktop() override;

    // Everything up to the first showing, which is the caller's.
    void Start(CDataPreload preload = {});
    // The first showing as the settings ask: minimized without taking the
    // focus with "Startup Minimized", and then only in the tray when the
    // tray icon is on as well.
    void ShowFirst();
    // Makes every view follow every setting in force: the total, autostart,
    // the topmost state, the tray icon, the IN reminder. The forgotten-OUT
    // check is not among them: it runs at start-up and at a new day only.
    void ApplySettings();
    // Runs the settings sheet on a copy of the settings in force; on OK the
    // copy is put in force, saved and applied, and the day shown again.
    void EditSettings();

    // Ends the program as Exit does, whatever holds the window: the end of
    // the desktop session, or a signal asking the program to end.
    void EndSession();

    // Asked before closing, OK or Escape end the program (see CClockmarkDlg).
    void SetExitGuard(std::function<bool()> guard);

    AppCore& Core() const { return m_core; }
    CCommandActions& Actions() const { return *m_actions; }
    CClockmarkDlg& Window() const { return *m_window; }
    CTrayIcon& Tray() const { return *m_tray; }
    CReminders& Reminders() const { return *m_reminders; }
    // Where the session's comings and goings are reported.
    CActivityMonitor& Activity() const { return *m_activity; }
    CAwayOffers& AwayOffers() const { return *m_awayOffers; }
    // Whether the tray icon is in use: on in the settings, and the desktop
    // has a notification area.
    bool UsesTray() const;

signals:
    // The main window has ended; the program follows.
    void Finished();

private:
    void OnNewDay();
    void CheckForgottenOut();
    // What the desktop follows of a change for the views it started:
    // autostart, the tray icon, the IN reminder's switch, and a "Data Path"
    // that takes effect at the next start.
    void FollowSettings(const QStringList& keys);
    void TellDataPathAtNextStart();
    void OnWindowFinished();
    void ApplyTray();
    void OnTrayPoll();
    void TellNoTray();
    void ShowTodayInTrayTip();

    AppCore& m_core;
    std::unique_ptr<CCommandActions> m_actions;
    std::unique_ptr<CClockmarkDlg> m_window;
    std::unique_ptr<CTrayIcon> m_tray;
    std::unique_ptr<CReminders> m_reminders;
    std::unique_ptr<CActivityMonitor> m_activity;
    std::unique_ptr<CAwayOffers> m_awayOffers;
    bool m_started = false;
    bool m_noTrayTold = false;
    // At logon the panel with the notification area may come after the
    // program: the icon is kept in mind for a while before the user is told.
    QTimer m_trayPoll;
    Moment m_trayAwaitedSince = 0;
    bool m_ended = false;
    // The tip holds the today line (and follows the balance), not the first
    // "Clockmark" of an icon just added.
    bool m_trayTipShowsToday = false;
    // The "Data Path" the user was last told about.
    QString m_dataPathTold;
};
