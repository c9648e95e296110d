#include "Reminders.h"

#include "AppCore.h"
#include "Balance.h"
#include "CClockmarkDlg.h"
#include "CXmlDataHandler.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "StringTable.h"
#include "TimeDlg.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <QLocale>
#include <algorithm>

namespace {

// After a snoozed IN reminder: nine minutes, whatever "Snooze time" says.
constexpr Duration kInSnooze = 9 * 60;
constexpr Duration kInRest = 60;

} // namespace

CReminders::CReminders(AppCore& core, CClockmarkDlg& window, std::chrono::milliseconds poll,
                       QObject* parent)
    : QObject(parent), m_core(core), m_window(window)
{
    m_inPoll.setInterval(poll);
    connect(&m_inPoll, &QTimer::timeout, this, &CReminders::OnInPoll);
    connect(&m_core.Timers(), &CMainTimers::BalanceTick, this, &CReminders::OnBalanceTick);
}

void CReminders::StartNewDay()
{
    m_inAcknowledged = false;
    m_snoozeActive = false;
    m_goHomeArmed = true;
}

bool CReminders::ShowForQuestion()
{
    const bool outOfSight = m_window.IsOutOfSight();
    if (outOfSight)
        m_window.ShowRestored();
    return outOfSight;
}

void CReminders::HideAgain(bool wasOutOfSight)
{
    // Never out of sight with nothing to bring the window back.
    if (wasOutOfSight && m_canHideAgain && m_canHideAgain())
        m_window.MinimizeToTray();
}

void CReminders::OnBalanceTick()
{
    // The window refreshes its balance line on the same tick.
    const DayBalanceResult balance = m_core.Balance();
    const BalanceState state = balance.state;
    if (state == BalanceState::NoBalance || m_goHomeOpen)
        return;
    m_goHomeOpen = true;
    // A snooze of 0 minutes counts below zero and never ends that day.
    if (m_snoozeActive && --m_snoozeLeft == 0)
        m_snoozeActive = false;
    const CSettings& settings = m_core.Settings();
    if (state == BalanceState::GoHomeDue && settings.enableCountdown != 0 && !m_snoozeActive &&
        m_goHomeArmed) {
        const bool wasOutOfSight = ShowForQuestion();
        // The day's own target, in whole hours as the text has always said.
        if (AskQuestion(WorkedHoursText(static_cast<int>(balance.target / 3600)),
                        LoadString(IDS_TIME_TO_GO_HOME), IDI_REMINDER, QuestionKind::OkSnooze)) {
            m_goHomeArmed = false;
            m_snoozeActive = false;
        } else {
            m_snoozeActive = true;
            m_snoozeLeft = m_core.Settings().snoozeTime;
        }
        if (m_goHomeArmed)
            HideAgain(wasOutOfSight);
    }
    m_goHomeOpen = false;
}

void CReminders::SetInReminderRunning()
{
    const bool run = m_core.Settings().inReminder != 0 && !m_inAcknowledged;
    const Moment now = Clock::Current().Now();
    if (run && !m_inStarted) {
        m_inStarted = true;
        StartInWait(InPhase::Waiting, Duration{m_core.Settings().inReminderTime} * 60, now);
    }
    if (run && !m_inRunning)
        m_inResumedAt = now;
    m_inRunning = run;
    if (run) {
        m_inPoll.start();
        // A wait that ended while paused is over at once.
        OnInPoll();
    } else {
        m_inPoll.stop();
    }
}

void CReminders::StartInWait(InPhase phase, Duration seconds, Moment from)
{
    m_inPhase = phase;
    m_inWaitEnds = from + seconds;
}

void CReminders::OnInPoll()
{
    // Each wait starts when the one before it ended, or when the reminder
    // ran again if that one ended while it was paused; so however late the
    // clock is looked at, the rhythm stays that of the clock.
    while (m_inRunning && !m_inAsking && Clock::Current().Now() >= m_inWaitEnds) {
        const Moment ended = std::max(m_inWaitEnds, m_inResumedAt);
        switch (m_inPhase) {
        case InPhase::Waiting:
            // Asked only while the day on show is empty.
            if (m_core.Ledger().Count() == 0) {
                AskIn();
                return;
            }
            StartInWait(InPhase::Resting, kInRest, ended);
            break;
        case InPhase::Snoozed:
            StartInWait(InPhase::Resting, kInRest, ended);
            break;
        case InPhase::Resting:
            if (m_inAcknowledged)
                StartInWait(InPhase::Resting, kInRest, ended);
            else
                StartInWait(InPhase::Waiting, Duration{m_core.Settings().inReminderTime} * 60,
                            ended);
            break;
        }
    }
}

void CReminders::AskIn()
{
    m_inAsking = true;
    ShowForQuestion();
    const bool confirmed =
        AskQuestion(LoadString(IDS_NOT_PUNCHED_IN), LoadString(IDS_PUNCH_IN_QUESTION),
                    IDI_WARNING_SIGN, QuestionKind::OkSnooze);
    m_inAsking = false;
    if (confirmed) {
        // Confirming does not punch; it only stops the reminder for today.
        m_inAcknowledged = true;
        StartInWait(InPhase::Resting, kInRest, Clock::Current().Now());
        SetInReminderRunning();
    } else {
        StartInWait(InPhase::Snoozed, kInSnooze, Clock::Current().Now());
    }
}

Moment CReminders::ProposedLeavingTime(QDate day) const
{
    // The last IN plus what was left of that day's target then, as if the
    // day had been worked to its end; never past the day's last minute.
    const DayLedger& ledger = m_core.Ledger();
    CXmlDataHandler* data = m_core.DataHandler();
    const std::optional<ClockNumbers> in =
        ledger.Count() > 0 ? ScanClock(ledger.Entries().back().clock) : std::nullopt;
    if (!data || !in)
        return Clock::Current().Now();
    const Moment inMoment = MakeMoment(day.year(), day.month(), day.day(), in->hour, in->minute, 0);
    const DayBalanceResult atIn =
        DayBalanceOf(*data, m_core.Settings(), m_core.DaysOffMarks(), day, day, inMoment);
    const Moment lastMinute = MakeMoment(day.year(), day.month(), day.day(), 23, 59, 0);
    return std::min(inMoment + atIn.left, lastMinute);
}

void CReminders::CheckForgottenOut()
{
    CXmlDataHandler* data = m_core.DataHandler();
    if (!data)
        return;
    const QDate today = QDate::fromString(
        QString::fromStdString(FormatDayKey(Clock::Current().Now())), Qt::ISODate);
    const QDate yesterday = today.addDays(-1);
    const std::string key = yesterday.toString(Qt::ISODate).toStdString();
    int count = 0;
    try {
        Moment moment = 0;
        if (data->GetFirstTime(key, moment)) {
            ++count;
            while (data->GetNextTime(moment))
                ++count;
        }
    } catch (const TimeError&) {
        // A day that cannot be read is never changed.
        return;
    }
    if (count == 0 || count % 2 == 0)
        return;

    ShowForQuestion();
    if (!AskQuestion(LoadString(IDS_FORGOT_OUT), LoadString(IDS_WARNING), IDI_QUESTION,
                     QuestionKind::YesNo))
        return;
    m_core.ShowDay(yesterday);
    Moment chosen = ProposedLeavingTime(yesterday);
    CTimeDlg dialog(chosen);
    dialog.SetIcon(IDI_REMINDER);
    dialog.SetPrompt(tr("You did not punch OUT on %1. When did you leave?")
                         .arg(QLocale().toString(yesterday, QStringLiteral("dddd, d MMM"))));
    // Modal: the main window waits until the time is chosen.
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.RunModeless() == 1 && m_core.DayOnShow() == yesterday &&
        m_window.ConfirmTimeOrder(m_core.Ledger().Count(), chosen))
        m_window.Punch(chosen);
    m_core.ShowDay(today);
}
