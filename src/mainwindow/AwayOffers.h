#pragma once

#include "ActivityJournal.h"
#include "ReminderNotices.h"

#include <QDate>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class AppCore;
class CActivityMonitor;
class CClockmarkDlg;
class CReminders;

// Punches offered from what the session did, never made without an answer.
// Back after being away longer than "Away threshold" while punched IN, the
// user is offered the time away as a break, as work, or as the end of the
// day; back at the first unlock or resume of a working day that is still
// empty, the IN at that moment (with "In Reminder" on). An offer is a notice
// with buttons where the desktop shows them, a question window otherwise.
// What the user chooses is punched as any punch is; an offer the day has
// outrun meanwhile (another punch, a new day) is withdrawn instead.
class CAwayOffers final : public QObject
{
    Q_OBJECT

public:
    enum class Answer
    {
        Break,
        KeepAsWork,
        LeftForTheDay,
        PunchIn,
        NotNow
    };

    CAwayOffers(AppCore& core, CClockmarkDlg& window, CActivityMonitor& activity,
                CReminders& reminders, QObject* parent = nullptr);

    void SetNotices(CReminderNotices* notices);

    // "Away from 12:05 to 12:52 (47 min)".
    static QString AwayText(const AwayPeriod& period);

signals:
    // An offer was made: as a notice, or as a question window.
    void Offered(CReminderNotices::Kind kind, const AwayPeriod& period);
    // An answer was acted on (true) or found outrun and withdrawn (false).
    void Settled(CReminderNotices::Kind kind, bool applied);

private:
    using Kind = CReminderNotices::Kind;
    // What today looked like when an offer was made; it holds while today's
    // stored times are still these.
    struct Offer
    {
        AwayPeriod period;
        QDate day;
        QStringList times;
        // The question window asking, when the offer is asked in one.
        QPointer<QDialog> question;
    };

    void OnCameBack(const AwayPeriod& period);
    void Make(Kind kind, const AwayPeriod& period, const QStringList& times);
    void AskInWindow(Kind kind);
    void Settle(Kind kind, Answer answer);
    void OnNoticeAnswered(Kind kind, const QString& action);
    void OnNoticeUnavailable(Kind kind);
    // Takes away the notices that the day has outrun.
    void WithdrawOutrun();
    bool StillTrue(const Offer& offer) const;
    std::optional<Offer>& OfferOf(Kind kind) { return kind == Kind::Away ? m_away : m_in; }
    // Today's stored clock texts; nothing when the day cannot be read.
    std::optional<QStringList> TodaysTimes() const;
    bool UseNotices() const;

    AppCore& m_core;
    CClockmarkDlg& m_window;
    CReminders& m_reminders;
    QPointer<CReminderNotices> m_notices;
    std::optional<Offer> m_away;
    std::optional<Offer> m_in;
    // The IN is offered once a day at most.
    QDate m_inOfferedOn;
};
