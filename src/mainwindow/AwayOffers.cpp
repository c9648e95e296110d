/*
 * Asks the user, on coming back to the computer, how the time away should count or whether to
 * punch IN, and punches according to the answer. An offer is stored together with the day and the
 * clock times it was based on, then shown as a notice or in a question window; both ways end in
 * the same settling step, at most once per offer. Before anything is punched, and whenever the
 * ledger or the day changes, the stored times are compared with today's, and an offer that no
 * longer fits is dropped. There is at most one open offer of each kind.
 */
#include "AwayOffers.h"

#include "ActivityMonitor.h"
#include "AppCore.h"
#include "Balance.h"
#include "CClockmarkDlg.h"
#include "DialogOwner.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "Reminders.h"
#include "StringTable.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <QDateTime>
#include <QPushButton>

namespace {

// Keys that go out with a notice's buttons and come back with its answer; they stay untranslated
// so that the comparison does not depend on the language.
const QString kAnswerBreak = QStringLiteral("break");
const QString kAnswerWork = QStringLiteral("work");
const QString kAnswerLeft = QStringLiteral("left");
const QString kAnswerPunchIn = QStringLiteral("punch");
const QString kAnswerNotNow = QStringLiteral("no");
// The question window's third answer.
constexpr int kLeftButton = 3;

QDate LocalDateOf(Moment moment)
{
    return QDateTime::fromSecsSinceEpoch(moment).date();
}

QDate OfferToday()
{
    return LocalDateOf(Clock::Current().Now());
}

QString OfferClock(Moment moment)
{
    return QString::fromStdString(FormatClock(moment));
}

} // namespace

CAwayOffers::CAwayOffers(AppCore& core, CClockmarkDlg& window, CActivityMonitor& activity,
                         CReminders& reminders, QObject* parent)
    : QObject(parent), m_core(core), m_window(window), m_reminders(reminders)
{
    connect(&activity, &CActivityMonitor::CameBack, this, &CAwayOffers::OnCameBack);
    connect(&m_core, &AppCore::DayChanged, this, &CAwayOffers::WithdrawOutrun);
    connect(&m_core, &AppCore::TodayChanged, this, &CAwayOffers::WithdrawOutrun);
}

// An offer already open in a question window survives the change, since its answer does not come
// through the notices. With null, later offers are asked in a window.
void CAwayOffers::SetNotices(CReminderNotices* notices)
{
    if (m_notices)
        disconnect(m_notices, nullptr, this, nullptr);
    // Offers left with the old notices will never be answered: as if the
    // user had let them go, which changes nothing.
    for (const Kind kind : {Kind::Away, Kind::InOffer}) {
        if (OfferOf(kind) && !OfferOf(kind)->question)
            OfferOf(kind).reset();
    }
    m_notices = notices;
    if (!notices)
        return;
    connect(notices, &CReminderNotices::Answered, this, &CAwayOffers::OnNoticeAnswered);
    connect(notices, &CReminderNotices::Unavailable, this, &CAwayOffers::OnNoticeUnavailable);
}

bool CAwayOffers::UseNotices() const
{
    return m_notices && m_core.Settings().remindersAsNotifications != 0;
}

QString CAwayOffers::AwayText(const AwayPeriod& period)
{
    // In whole minutes of the clock, as the times are shown and punched.
    const Duration minutes = (period.to / 60) - (period.from / 60);
    return tr("Away from %1 to %2 (%n min)", nullptr, static_cast<int>(minutes))
        .arg(OfferClock(period.from), OfferClock(period.to));
}

// Gives nullopt when there is no data or an entry's clock text cannot be read, which callers must
// keep apart from an empty list, a day without entries.
std::optional<QStringList> CAwayOffers::TodaysTimes() const
{
    if (!m_core.HasData())
        return std::nullopt;
    const DayLedger today = m_core.LedgerOf(OfferToday());
    // A day that cannot be read is never changed.
    if (!today.IsReadable())
        return std::nullopt;
    QStringList times;
    for (const TimeEntry& entry : today.Entries()) {
        const std::optional<ClockNumbers> clock = ScanClock(entry.clock);
        if (!clock)
            return std::nullopt;
        // Written anew with two digits, so that "8:05" becomes "08:05" and comparing the texts
        // also compares the times.
        times << QString::fromStdString(FormatClockNumbers(*clock));
    }
    return times;
}

void CAwayOffers::OnCameBack(const AwayPeriod& period)
{
    const CSettings& settings = m_core.Settings();
    const QDate today = OfferToday();
    // "Away threshold" 0: the program knows nothing of the session.
    if (settings.awayThreshold <= 0 || LocalDateOf(period.to) != today)
        return;
    const std::optional<QStringList> times = TodaysTimes();
    if (!times)
        return;
    // Away across midnight, the day left open is the forgotten-OUT
    // repair's to mend, with the time the user left proposed there.
    const bool sameDay = LocalDateOf(period.from) == today;
    // An odd count means the last entry is an IN still open. It must not be later than the start
    // of the absence, or the OUT would come before it. An absence of exactly the threshold makes
    // no offer.
    if (sameDay && times->size() % 2 == 1 && times->back() <= OfferClock(period.from) &&
        period.to - period.from > Duration{settings.awayThreshold} * 60) {
        Make(Kind::Away, period, *times);
        return;
    }
    const bool unlockOrResume =
        period.backBy == ActivityKind::Unlocked || period.backBy == ActivityKind::Resumed;
    if (times->isEmpty() && unlockOrResume && settings.inReminder != 0 &&
        !m_reminders.InReminderAcknowledged() && m_inOfferedOn != today &&
        DayTarget(settings, today, m_core.DaysOffMarks().Kind(today)) > 0) {
        // Set before asking, because more events can arrive while the question window is open; it
        // also limits this offer to one a day, whatever the answer.
        m_inOfferedOn = today;
        Make(Kind::InOffer, period, *times);
    }
}

void CAwayOffers::Make(Kind kind, const AwayPeriod& period, const QStringList& times)
{
    // A newer offer of the same kind replaces the one still open.
    std::optional<Offer>& offer = OfferOf(kind);
    // The replaced window's own call then finds another period stored and leaves without settling
    // the new offer.
    if (offer && offer->question)
        offer->question->done(0);
    offer = Offer{period, OfferToday(), times, {}};
    emit Offered(kind, period);
    if (!UseNotices()) {
        AskInWindow(kind);
        return;
    }
    if (kind == Kind::Away)
        m_notices->Show({Kind::Away,
                         tr("Were you on a break?"),
                         AwayText(period),
                         {{kAnswerBreak, tr("Break")},
                          {kAnswerWork, tr("Keep as work")},
                          {kAnswerLeft, tr("I had left for the day")}}});
    else
        m_notices->Show(
            {Kind::InOffer,
             LoadString(IDS_PUNCH_IN_QUESTION),
             tr("Punch IN at %1?").arg(OfferClock(period.to)),
             {{kAnswerPunchIn, LoadString(IDS_PUNCH_IN)}, {kAnswerNotNow, tr("Not now")}}});
}

void CAwayOffers::AskInWindow(Kind kind)
{
    std::optional<Offer>& offer = OfferOf(kind);
    if (!offer)
        return;
    // A copy, because the offer can be withdrawn or replaced while the window runs; it also serves
    // afterwards to recognise the offer this window was opened for.
    const AwayPeriod period = offer->period;
    if (m_window.IsOutOfSight())
        m_window.ShowRestored();
    QPointer<CQuestionDlg> dialog = new CQuestionDlg(UsableOwner(DialogOwner()));
    offer->question = dialog.data();
    dialog->SetIcon(IDI_REMINDER);
    if (kind == Kind::Away) {
        dialog->SetCaption(tr("Were you on a break?"));
        dialog->SetMessage(AwayText(period) + QStringLiteral("\n\n") +
                           tr("You were punched IN. How should this time count?"));
        dialog->Button(CQuestionDlg::IDOK)->setText(tr("Break"));
        dialog->AddButton(kLeftButton, tr("I had left for the day"));
        // Cancel carries the answer that changes nothing, so closing the window leaves the day as
        // it is.
        dialog->Button(CQuestionDlg::IDCANCEL)->setText(tr("Keep as work"));
    } else {
        dialog->SetCaption(LoadString(IDS_PUNCH_IN_QUESTION));
        dialog->SetMessage(tr("Punch IN at %1?").arg(OfferClock(period.to)));
        dialog->SetKind(QuestionKind::YesNo);
    }
    const int result = dialog->RunModeless();
    // The QPointer is null if the dialog has already been destroyed, and deleting null does
    // nothing.
    delete dialog.data();
    // Withdrawn or replaced while the window was open: that answer is not
    // for this offer.
    if (!OfferOf(kind) || OfferOf(kind)->period != period)
        return;
    if (kind == Kind::Away)
        Settle(kind, result == 1             ? Answer::Break
                     : result == kLeftButton ? Answer::LeftForTheDay
                                             : Answer::KeepAsWork);
    else
        Settle(kind, result == 1 ? Answer::PunchIn : Answer::NotNow);
}

// When today's times cannot be read, the comparison with the stored list is false, so the offer
// counts as outrun.
bool CAwayOffers::StillTrue(const Offer& offer) const
{
    return OfferToday() == offer.day && TodaysTimes() == offer.times;
}

void CAwayOffers::Settle(Kind kind, Answer answer)
{
    // Taken out before any punch, so that a change signal caused by the punch cannot withdraw the
    // offer being settled, and a second answer finds nothing to do.
    const std::optional<Offer> offer = std::exchange(OfferOf(kind), std::nullopt);
    if (!offer)
        return;
    if (answer == Answer::KeepAsWork || answer == Answer::NotNow) {
        // These answers write nothing, so they need no check against the ledger. The flag tells an
        // answered offer (true) from one that was outrun (false).
        emit Settled(kind, true);
        return;
    }
    if (!StillTrue(*offer)) {
        emit Settled(kind, false);
        return;
    }
    // Ordinary punches on the offer's day (today), with the warnings any
    // punch has, whatever day the window shows.
    const QDate day = offer->day;
    // The index the next entry will get. With only 08:00 punched it is 1: for a break the OUT is
    // checked at index 1 and the IN at index 2.
    const int count = m_core.LedgerOf(day).Count();
    const Moment back = offer->period.to;
    switch (answer) {
    case Answer::Break:
        if (m_window.ConfirmTimeOrder(day, count, offer->period.from))
            m_window.Punch(day, offer->period.from);
        // Back IN only when the OUT went in.
        if (m_core.LedgerOf(day).Count() == count + 1 &&
            m_window.ConfirmTimeOrder(day, count + 1, back))
            m_window.Punch(day, back);
        break;
    case Answer::LeftForTheDay:
        if (m_window.ConfirmTimeOrder(day, count, offer->period.from))
            m_window.Punch(day, offer->period.from);
        break;
    case Answer::PunchIn:
        if (m_window.ConfirmTimeOrder(day, count, back))
            m_window.Punch(day, back);
        break;
    case Answer::KeepAsWork:
    case Answer::NotNow:
        break;
    }
    // True even when a punch was declined at the order question: the offer has been answered and
    // does not come back.
    emit Settled(kind, true);
}

// An unknown action counts as the answer that changes nothing; kinds other than these two are
// ignored.
void CAwayOffers::OnNoticeAnswered(Kind kind, const QString& action)
{
    if (kind == Kind::Away)
        Settle(kind, action == kAnswerBreak  ? Answer::Break
                     : action == kAnswerLeft ? Answer::LeftForTheDay
                                             : Answer::KeepAsWork);
    else if (kind == Kind::InOffer)
        Settle(kind, action == kAnswerPunchIn ? Answer::PunchIn : Answer::NotNow);
}

// The offer is still stored when its notice cannot be shown, so the same question moves to a
// window.
void CAwayOffers::OnNoticeUnavailable(Kind kind)
{
    if ((kind == Kind::Away || kind == Kind::InOffer) && OfferOf(kind))
        AskInWindow(kind);
}

void CAwayOffers::WithdrawOutrun()
{
    for (const Kind kind : {Kind::Away, Kind::InOffer}) {
        std::optional<Offer>& offer = OfferOf(kind);
        if (!offer || StillTrue(*offer))
            continue;
        // Kept aside because the reset destroys the offer. The offer has to be gone before the
        // window closes, so that the waiting call finds none and does not take the 0 for an
        // answer.
        const QPointer<QDialog> question = offer->question;
        offer.reset();
        if (question)
            question->done(0);
        else if (m_notices)
            m_notices->Close(kind);
        emit Settled(kind, false);
    }
}
