#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Where the reminders go when the desktop shows notifications with buttons:
// a reminder becomes a notice that stays until the user answers it, instead
// of a question window. The desktop program provides it over the session bus
// (DesktopNotifications.h); without one, every reminder asks in a window.
class CReminderNotices : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        GoHome,
        In,
        ForgottenOut,
        // The offers made from what the session did (AwayOffers.h).
        Away,
        InOffer,
        // The day's maximum working time reached while IN: told, not asked.
        Maximum
    };
    static constexpr int kKinds = 6;
    struct Action
    {
        QString key;
        QString label;
    };
    struct Notice
    {
        Kind kind;
        QString summary;
        QString body;
        QList<Action> actions;
    };

    using QObject::QObject;

    // Shows `notice` in place of the earlier one of its kind. Answered
    // follows once the user acts on it, or Unavailable (perhaps at once) when
    // the desktop cannot show it with its buttons.
    virtual void Show(const Notice& notice) = 0;
    // Takes the kind's notice away; no answer follows.
    virtual void Close(Kind kind) = 0;

signals:
    // `action` is the key of the button chosen; empty when the notice went
    // away without one.
    void Answered(CReminderNotices::Kind kind, const QString& action);
    // The notice could not be shown: the reminder asks in a window instead.
    void Unavailable(CReminderNotices::Kind kind);
};
