#include "Reminders.h"

#include "ActivityMonitor.h"
#include "AppCore.h"
#include "Balance.h"
#include "CClockmarkDlg.h"
#include "DateTexts.h"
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

QDate Today()
{
    return QDate::fromString(QString::fromStdString(FormatDayKey(Clock::Current().Now())),
                             Qt::ISODate);
}

const QString kPunch = QStringLiteral("punch");
const QString kSnooze = QStringLiteral("snooze");
const QString kDismiss = QStringLiteral("dismiss");
const QString kFix = QStringLiteral("fix");

} // namespace

CReminders::CReminders(AppCore& core, CClockmarkDlg& window, std::chrono::milliseconds poll,
                       QObject* parent)
    : QObject(parent), m_core(core), m_window(window)
{
    m_inPoll.setInterval(poll);
    connect(&m_inPoll, &QTimer::timeout, this, &CReminders::OnInPoll);
    connect(&m_core.Timers(), &CMainTimers::BalanceTick, this, &CReminders::OnBalanceTick);
    connect(&m_core, &AppCore::DayChanged, this, &CReminders::CloseSettledNotices);
}

void CReminders::SetNotices(CReminderNotices* notices)
{
    if (m_notices)
        disconnect(m_notices, nullptr, this, nullptr);
    // Notices left with the old one will never be answered: the reminders
    // carry on as after a snooze.
    if (m_goHomeNotice) {
        m_goHomeNotice = false;
        m_goHomeOpen = false;
        AnswerGoHome(false);
    }
    if (m_inNotice) {
        m_inNotice = false;
        AnswerIn(false);
    }
    m_forgottenDay = QDate();
    m_notices = notices;
    if (!notices)
        return;
    connect(notices, &CReminderNotices::Answered, this, &CReminders::OnNoticeAnswered);
    connect(notices, &CReminderNotices::Unavailable, this, &CReminders::OnNoticeUnavailable);
}

bool CReminders::UseNotices() const
{
    return m_notices && m_core.Settings().remindersAsNotifications != 0;
}

void CReminders::StartNewDay()
{
    // Yesterday's notices no longer apply; today's come as their times come.
    if (m_goHomeNotice) {
        m_goHomeNotice = false;
        m_goHomeOpen = false;
        m_notices->Close(Kind::GoHome);
    }
    if (m_inNotice) {
        m_inNotice = false;
        m_inAsking = false;
        m_notices->Close(Kind::In);
        StartInWait(InPhase::Resting, kInRest, Clock::Current().Now());
    }
    // A maximum worked yesterday is no longer true of today.
    if (m_notices)
        m_notices->Close(Kind::Maximum);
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
    // Today's figures, whatever day the window shows: the reminders speak
    // of today.
    const DayFigures balance = m_core.FiguresOf(Today());
    const BalanceState state = balance.state;
    if (state == BalanceState::NoBalance || m_goHomeOpen)
        return;
    WarnOfMaximum(balance);
    // A snooze of 0 minutes counts below zero and never ends that day.
    if (m_snoozeActive && --m_snoozeLeft == 0)
        m_snoozeActive = false;
    const CSettings& settings = m_core.Settings();
    if (state != BalanceState::GoHomeDue || settings.enableCountdown == 0 || m_snoozeActive ||
        !m_goHomeArmed)
        return;
    if (!UseNotices()) {
        AskGoHome(balance.worked);
        return;
    }
    // Open until answered, as the question would be.
    m_goHomeOpen = true;
    m_goHomeNotice = true;
    const int snooze = settings.snoozeTime;
    m_notices->Show({Kind::GoHome,
                     LoadString(IDS_TIME_TO_GO_HOME),
                     WorkedHoursText(balance.worked),
                     {{kPunch, LoadString(IDS_PUNCH_OUT)},
                      {kSnooze, snooze > 0 ? tr("Snooze %n min", nullptr, snooze) : tr("Snooze")},
                      {kDismiss, tr("Dismiss for today")}}});
}

void CReminders::WarnOfMaximum(const DayFigures& balance)
{
    // Once a day, on the tick the time worked reaches the maximum while IN.
    // A warning is no reminder that waits for an answer: it goes to the
    // desktop's notifications whatever the reminders use, and where there
    // are none the balance line under the day says it all the same.
    const QDate today = Today();
    if (!m_notices || !balance.isToday || !balance.open || !balance.maximumReached ||
        m_maximumWarned == today)
        return;
    m_maximumWarned = today;
    m_notices->Show({Kind::Maximum,
                     tr("Maximum working time reached"),
                     tr("You have worked %1 today, the most a day should hold (%2).")
                         .arg(UnsignedDurationText(balance.worked),
                              UnsignedDurationText(Duration{m_core.Settings().maximumPerDay} * 60)),
                     {{kDismiss, tr("OK")}}});
}

void CReminders::AskGoHome(Duration worked)
{
    m_goHomeOpen = true;
    const bool wasOutOfSight = ShowForQuestion();
    AnswerGoHome(AskQuestion(WorkedHoursText(worked), LoadString(IDS_TIME_TO_GO_HOME), IDI_REMINDER,
                             QuestionKind::OkSnooze));
    if (m_goHomeArmed)
        HideAgain(wasOutOfSight);
    m_goHomeOpen = false;
}

void CReminders::AnswerGoHome(bool confirmed)
{
    if (confirmed) {
        m_goHomeArmed = false;
        m_snoozeActive = false;
    } else {
        m_snoozeActive = true;
        m_snoozeLeft = m_core.Settings().snoozeTime;
    }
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
            // Asked only while today is empty.
            if (m_core.LedgerOf(Today()).Count() == 0) {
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
    if (!UseNotices()) {
        AskInInWindow();
        return;
    }
    m_inNotice = true;
    m_notices->Show({Kind::In,
                     LoadString(IDS_PUNCH_IN_QUESTION),
                     LoadString(IDS_NOT_PUNCHED_IN),
                     {{kPunch, LoadString(IDS_PUNCH_IN)},
                      {kSnooze, tr("Snooze")},
                      {kDismiss, tr("Dismiss for today")}}});
}

void CReminders::AskInInWindow()
{
    ShowForQuestion();
    AnswerIn(AskQuestion(LoadString(IDS_NOT_PUNCHED_IN), LoadString(IDS_PUNCH_IN_QUESTION),
                         IDI_WARNING_SIGN, QuestionKind::OkSnooze));
}

void CReminders::AnswerIn(bool confirmed)
{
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

void CReminders::PunchToday(bool wantIn)
{
    // The reminders speak of today, whatever day is on show; the window
    // stays on the day the user chose.
    const Moment now = Clock::Current().Now();
    const QDate today = Today();
    if ((m_core.LedgerOf(today).Count() % 2 == 0) == wantIn) {
        const ChangeJournal::PathScope path(ChangeJournal::Path::Reminder);
        m_window.Punch(today, now);
    }
}

void CReminders::OnNoticeAnswered(Kind kind, const QString& action)
{
    // A notice that went away unanswered counts as a snooze, as anything
    // but OK does in the question window.
    switch (kind) {
    case Kind::GoHome:
        if (!m_goHomeNotice)
            return;
        m_goHomeNotice = false;
        m_goHomeOpen = false;
        AnswerGoHome(action == kDismiss);
        if (action == kPunch) {
            // Punched OUT, the reminder is silent until the user punches IN
            // again, as after a punch in the window.
            m_snoozeActive = false;
            PunchToday(false);
        }
        break;
    case Kind::In:
        if (!m_inNotice)
            return;
        m_inNotice = false;
        AnswerIn(action == kDismiss || action == kPunch);
        if (action == kPunch)
            PunchToday(true);
        break;
    case Kind::Maximum:
        break;
    case Kind::ForgottenOut: {
        const QDate day = m_forgottenDay;
        m_forgottenDay = QDate();
        // Mended meanwhile (here or by another program): nothing to fix.
        if (action == kFix && day.isValid() && OpenYesterday() == day) {
            ShowForQuestion();
            RepairForgottenOut(day);
        }
        break;
    }
    case Kind::Away:
    case Kind::InOffer:
        break;
    }
}

void CReminders::OnNoticeUnavailable(Kind kind)
{
    switch (kind) {
    case Kind::GoHome: {
        if (!m_goHomeNotice)
            return;
        m_goHomeNotice = false;
        m_goHomeOpen = false;
        const DayFigures balance = m_core.FiguresOf(Today());
        if (balance.state == BalanceState::GoHomeDue)
            AskGoHome(balance.worked);
        break;
    }
    case Kind::In:
        if (!m_inNotice)
            return;
        m_inNotice = false;
        AskInInWindow();
        break;
    case Kind::Maximum:
        break;
    case Kind::ForgottenOut: {
        const QDate day = m_forgottenDay;
        m_forgottenDay = QDate();
        if (day.isValid() && OpenYesterday() == day)
            AskForgottenOut(day);
        break;
    }
    case Kind::Away:
    case Kind::InOffer:
        break;
    }
}

void CReminders::CloseSettledNotices()
{
    if (!m_notices)
        return;
    // Punched OUT in the window: the go-home notice has had its answer; it
    // comes back if the user punches IN again, as the question would.
    if (m_goHomeNotice && m_core.FiguresOf(Today()).state != BalanceState::GoHomeDue) {
        m_goHomeNotice = false;
        m_goHomeOpen = false;
        m_notices->Close(Kind::GoHome);
    }
    // Punched IN: the IN notice goes, and the reminder rests as after a
    // look at a day with entries.
    if (m_inNotice && m_core.LedgerOf(Today()).Count() > 0) {
        m_inNotice = false;
        m_inAsking = false;
        m_notices->Close(Kind::In);
        StartInWait(InPhase::Resting, kInRest, Clock::Current().Now());
    }
    // Yesterday mended in the window: its OUT added, or its IN removed.
    if (m_forgottenDay.isValid() && OpenYesterday() != m_forgottenDay) {
        m_forgottenDay = QDate();
        m_notices->Close(Kind::ForgottenOut);
    }
}

std::optional<Moment> CReminders::LastInUse(QDate day) const
{
    const DayLedger ledger = m_core.LedgerOf(day);
    const std::optional<ClockNumbers> in =
        ledger.Count() > 0 ? ScanClock(ledger.Entries().back().clock) : std::nullopt;
    // "Away threshold" 0 leaves the session out of every proposal.
    if (!m_activity || !in || m_core.Settings().awayThreshold <= 0)
        return std::nullopt;
    // The day before and after too: a lock that began the evening before,
    // or the resume that ended the night.
    const std::optional<Moment> last =
        LastActiveMoment(m_activity->Journal().Read(day.addDays(-1), day.addDays(1)), day);
    const Moment inMoment = MakeMoment(day.year(), day.month(), day.day(), in->hour, in->minute, 0);
    if (!last || *last < inMoment)
        return std::nullopt;
    return last;
}

Moment CReminders::ProposedLeavingTime(QDate day) const
{
    // When the session tells when the user left, that is the proposal.
    if (const std::optional<Moment> last = LastInUse(day))
        return *last;
    // The last IN plus what was left of that day's target then, as if the
    // day had been worked to its end; never past the day's last minute.
    const DayLedger ledger = m_core.LedgerOf(day);
    const std::optional<ClockNumbers> in =
        ledger.Count() > 0 ? ScanClock(ledger.Entries().back().clock) : std::nullopt;
    if (!m_core.HasData() || !in)
        return Clock::Current().Now();
    const Moment inMoment = MakeMoment(day.year(), day.month(), day.day(), in->hour, in->minute, 0);
    const DayFigures atIn = m_core.FiguresAt(day, inMoment);
    const Moment lastMinute = MakeMoment(day.year(), day.month(), day.day(), 23, 59, 0);
    return std::min(inMoment + atIn.left, lastMinute);
}

QDate CReminders::OpenYesterday() const
{
    if (!m_core.HasData())
        return {};
    const QDate yesterday = Today().addDays(-1);
    // A day that cannot be read is never changed.
    const DayLedger ledger = m_core.LedgerOf(yesterday);
    return ledger.IsReadable() && ledger.IsOpen() ? yesterday : QDate();
}

void CReminders::CheckForgottenOut()
{
    const QDate yesterday = OpenYesterday();
    if (!yesterday.isValid())
        return;
    if (!UseNotices()) {
        AskForgottenOut(yesterday);
        return;
    }
    // The repair needs a time, so the notice only offers to open it.
    m_forgottenDay = yesterday;
    m_notices->Show({Kind::ForgottenOut,
                     LoadString(IDS_WARNING),
                     LoadString(IDS_FORGOT_OUT),
                     {{kFix, tr("Fix…")}}});
}

void CReminders::AskForgottenOut(QDate yesterday)
{
    ShowForQuestion();
    if (AskQuestion(LoadString(IDS_FORGOT_OUT), LoadString(IDS_WARNING), IDI_QUESTION,
                    QuestionKind::YesNo))
        RepairForgottenOut(yesterday);
}

void CReminders::RepairForgottenOut(QDate yesterday)
{
    const QDate today = Today();
    m_window.ShowDay(yesterday);
    Moment chosen = ProposedLeavingTime(yesterday);
    CTimeDlg dialog(chosen);
    dialog.SetIcon(IDI_REMINDER);
    QString prompt =
        tr("You did not punch OUT on %1. When did you leave?").arg(WeekdayShortDateText(yesterday));
    if (const std::optional<Moment> last = LastInUse(yesterday))
        prompt += u'\n' + tr("This computer was last in use at %1.")
                              .arg(QString::fromStdString(FormatClock(*last)));
    dialog.SetPrompt(prompt);
    // Modal: the main window waits until the time is chosen.
    dialog.setWindowModality(Qt::ApplicationModal);
    // Still open when the time is chosen (nothing mended it meanwhile): the
    // OUT goes to that day, whatever the window shows by then.
    if (dialog.RunModeless() == 1 && OpenYesterday() == yesterday &&
        m_window.ConfirmTimeOrder(yesterday, m_core.LedgerOf(yesterday).Count(), chosen)) {
        const ChangeJournal::PathScope path(ChangeJournal::Path::Reminder);
        m_window.Punch(yesterday, chosen);
    }
    m_window.ShowDay(today);
}
