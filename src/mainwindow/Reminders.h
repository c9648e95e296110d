#pragma once

#include "Clock.h"
#include "ReminderNotices.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class AppCore;
class CActivityMonitor;
class CClockmarkDlg;
struct DayFigures;

// The day's reminders: the go-home question (with snooze) on every balance
// tick, the IN reminder while the day on show stays empty, and the check
// for an OUT forgotten yesterday. Everything runs on the GUI thread: the
// waits are measured on the program's clock, looked at by a timer, so tests
// move the clock instead of waiting. With "Reminders as notifications" and a
// desktop that shows them, each reminder is a notice with buttons that keeps
// its place until answered; otherwise a question window asks.
class CReminders final : public QObject
{
    Q_OBJECT

public:
    // `poll` is how often the IN reminder looks at the clock.
    CReminders(AppCore& core, CClockmarkDlg& window,
               std::chrono::milliseconds poll = std::chrono::milliseconds(1'000),
               QObject* parent = nullptr);

    // Whether a window hidden for a question may be hidden again afterwards:
    // only while something (the tray icon) can bring it back.
    void SetCanHideAgain(std::function<bool()> canHide) { m_canHideAgain = std::move(canHide); }
    // Where reminders go as notifications; nullptr asks in windows only.
    void SetNotices(CReminderNotices* notices);
    // Where the forgotten-OUT repair finds when the user left; nullptr
    // proposes from the day's target alone.
    void SetActivity(const CActivityMonitor* activity) { m_activity = activity; }

    // A new calendar day: every reminder is armed again.
    void StartNewDay();
    // Runs the IN reminder when "In Reminder" is on and today's has not been
    // acknowledged, and pauses it otherwise. Time spent paused counts toward
    // a wait under way.
    void SetInReminderRunning();
    // Offers to close yesterday's day when it was left open (an odd count of
    // entries); the time chosen is punched as yesterday's OUT.
    void CheckForgottenOut();

    bool InReminderRunning() const { return m_inRunning; }
    bool InReminderAcknowledged() const { return m_inAcknowledged; }
    bool GoHomeArmed() const { return m_goHomeArmed; }
    bool SnoozeActive() const { return m_snoozeActive; }

private:
    enum class InPhase
    {
        Waiting, // for "In Reminder Time" minutes, then asks
        Snoozed, // nine minutes after a snooze
        Resting  // one minute, then round again
    };

    using Kind = CReminderNotices::Kind;

    void OnBalanceTick();
    void OnInPoll();
    void StartInWait(InPhase phase, Duration seconds, Moment from);
    void AskIn();
    void AskInInWindow();
    void AnswerIn(bool confirmed);
    void AskGoHome(Duration worked);
    void WarnOfMaximum(const DayFigures& balance);
    void AnswerGoHome(bool confirmed);
    // Yesterday when its last entry is an IN; an invalid date otherwise.
    QDate OpenYesterday() const;
    void AskForgottenOut(QDate yesterday);
    // The time dialog for `day`'s OUT; the view returns to today after it.
    void RepairForgottenOut(QDate day);
    bool UseNotices() const;
    void OnNoticeAnswered(Kind kind, const QString& action);
    void OnNoticeUnavailable(Kind kind);
    // A notice the day's entries have made pointless is taken away.
    void CloseSettledNotices();
    // Punches today, when today's next entry is the one wanted.
    void PunchToday(bool wantIn);
    // Shows the window for a question; true when it was out of sight.
    bool ShowForQuestion();
    void HideAgain(bool wasOutOfSight);
    // Where the forgotten-OUT repair's time dialog starts for `day` on show.
    Moment ProposedLeavingTime(QDate day) const;
    // The last moment of `day` the session was in use, after the day's last
    // IN; from the activity journal.
    std::optional<Moment> LastInUse(QDate day) const;

    AppCore& m_core;
    CClockmarkDlg& m_window;
    std::function<bool()> m_canHideAgain;
    const CActivityMonitor* m_activity = nullptr;

    bool m_goHomeArmed = true;
    bool m_snoozeActive = false;
    int m_snoozeLeft = 0;
    // Taken while the go-home question is open, so that it never stacks.
    bool m_goHomeOpen = false;

    QPointer<CReminderNotices> m_notices;
    // Which reminders wait as notices for an answer.
    bool m_goHomeNotice = false;
    bool m_inNotice = false;
    QDate m_forgottenDay;
    QDate m_maximumWarned; // the day the maximum was told of

    bool m_inAcknowledged = false;
    bool m_inStarted = false;
    bool m_inRunning = false;
    bool m_inAsking = false;
    InPhase m_inPhase = InPhase::Waiting;
    Moment m_inWaitEnds = 0;
    Moment m_inResumedAt = 0;
    QTimer m_inPoll;
};
