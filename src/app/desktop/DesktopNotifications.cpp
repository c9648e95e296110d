#include "DesktopNotifications.h"

#include "AwayOffers.h"
#include "Desktop.h"
#include "ProgramName.h"
#include "Reminders.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>
#include <utility>

const QString CDesktopNotifications::kServiceName = QStringLiteral("org.freedesktop.Notifications");
const QString CDesktopNotifications::kDesktopEntry = QStringLiteral("clockmark");

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString& kInterface = CDesktopNotifications::kServiceName;
// A server that does not answer soon is taken as none: the reminder then
// asks in a window rather than waiting for the bus.
constexpr int kCallTimeoutMs = 3'000;
// Reminders wait for their answer; the server does not let them expire.
constexpr int kNeverExpires = 0;
// Kept as a uchar because the urgency hint travels as a D-Bus byte; an int would be sent with
// another type.
constexpr uchar kNormalUrgency = 1;

} // namespace

CDesktopNotifications::CDesktopNotifications(CDesktop& desktop, QObject* parent)
    : CReminderNotices(parent), m_desktop(desktop)
{
    m_desktop.Reminders().SetNotices(this);
    m_desktop.AwayOffers().SetNotices(this);
}

CDesktopNotifications::~CDesktopNotifications()
{
    m_desktop.Reminders().SetNotices(nullptr);
    m_desktop.AwayOffers().SetNotices(nullptr);
    // Tests m_bus itself rather than calling Bus(), which would connect to the bus just to end a
    // run that never showed a reminder.
    if (m_bus) {
        for (const Slot& slot : m_slots) {
            if (slot.open)
                CallClose(slot.id);
        }
    }
}

QDBusConnection& CDesktopNotifications::Bus()
{
    // Connected at the first reminder, so start-up never waits for the bus.
    if (!m_bus) {
        m_bus = QDBusConnection::sessionBus();
        if (m_bus->isConnected()) {
            // The slots are named by strings, so a changed name or parameter type still compiles
            // and only fails to connect at run time.
            m_bus->connect(kServiceName, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                           SLOT(OnActionInvoked(uint, QString)));
            m_bus->connect(kServiceName, kPath, kInterface, QStringLiteral("NotificationClosed"),
                           this, SLOT(OnNotificationClosed(uint, uint)));
            // A server that starts, ends or is replaced is asked again.
            m_watcher = std::make_unique<QDBusServiceWatcher>(
                kServiceName, *m_bus, QDBusServiceWatcher::WatchForOwnerChange);
            connect(m_watcher.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
                    &CDesktopNotifications::ForgetServer);
        }
    }
    return *m_bus;
}

void CDesktopNotifications::Show(const Notice& notice)
{
    switch (m_support) {
    case Support::Actions:
        Send(notice);
        break;
    case Support::None:
        emit Unavailable(notice.kind);
        break;
    case Support::Unknown:
    case Support::Asking:
        // At most one notice per kind waits, the newest, so a late capabilities reply does not
        // bring up outdated reminders.
        m_waiting.removeIf(
            [&notice](const Notice& waiting) { return waiting.kind == notice.kind; });
        m_waiting.append(notice);
        AskCapabilities();
        break;
    }
}

void CDesktopNotifications::AskCapabilities()
{
    if (m_support == Support::Asking)
        return;
    QDBusConnection& bus = Bus();
    if (!bus.isConnected()) {
        // Without a bus there is no watcher to reset this, so later notices go straight to
        // Unavailable.
        m_support = Support::None;
    } else {
        m_support = Support::Asking;
        const QDBusMessage call = QDBusMessage::createMethodCall(kServiceName, kPath, kInterface,
                                                                 QStringLiteral("GetCapabilities"));
        // The watcher is a child of this object, so a reply that comes after destruction calls
        // nothing.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    // Forgotten meanwhile: the server changed, and is asked again.
                    if (m_support != Support::Asking)
                        return;
                    const QDBusPendingReply<QStringList> reply = *finished;
                    const QStringList capabilities =
                        reply.isError() ? QStringList() : reply.value();
                    // A failed call leaves the list empty and so counts as None. With "body" and
                    // "actions" the result is Actions, and m_markup stays false.
                    m_support = capabilities.contains(QStringLiteral("actions")) ? Support::Actions
                                                                                 : Support::None;
                    m_markup = capabilities.contains(QStringLiteral("body-markup"));
                    // The queue is emptied first, since Show and the handlers of its signal may
                    // add to m_waiting during the loop.
                    const QList<Notice> waiting = std::exchange(m_waiting, {});
                    for (const Notice& notice : waiting)
                        Show(notice);
                });
        return;
    }
    const QList<Notice> waiting = std::exchange(m_waiting, {});
    for (const Notice& notice : waiting)
        emit Unavailable(notice.kind);
}

void CDesktopNotifications::Send(const Notice& notice)
{
    Slot& slot = SlotOf(notice.kind);
    // If A, B and C of one kind are shown before A's reply, B is overwritten by C, and OnSent then
    // sends C with A's id.
    if (slot.sending) {
        // The id to replace is not known yet; the newest notice follows it.
        slot.next = notice;
        // A Show after a Close wins: the notice under way must stay so that the newer one can
        // replace it.
        slot.closeWhenSent = false;
        return;
    }
    slot.sending = true;
    slot.closeWhenSent = false;
    QStringList actions;
    // The server expects one flat list of key and label in turn, so two buttons make four strings.
    for (const Action& action : notice.actions)
        actions << action.key << action.label;
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), kDesktopEntry},
        {QStringLiteral("image-path"), kDesktopEntry},
        {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
    };
    // An id of 0 asks for a new notice, any other replaces that one. The body is escaped only for
    // a server that reads markup; another would show the entities as text.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kServiceName, kPath, kInterface, QStringLiteral("Notify"));
    // The icon is the one the desktop entry names, from the icon theme.
    call << ProgramName() << slot.id << kDesktopEntry << notice.summary
         << (m_markup ? notice.body.toHtmlEscaped() : notice.body) << actions << hints
         << kNeverExpires;
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call, kCallTimeoutMs), this);
    // Copied because the notice is only a reference and may be gone when the reply comes.
    const Kind kind = notice.kind;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, kind](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                OnSent(kind, reply.isError() ? 0 : reply.value(), !reply.isError());
            });
}

void CDesktopNotifications::OnSent(Kind kind, uint id, bool ok)
{
    Slot& slot = SlotOf(kind);
    slot.sending = false;
    // Taken out before the outcome is known: after a failure the newer notice is dropped too, and
    // the one Unavailable speaks for its kind.
    std::optional<Notice> next = std::exchange(slot.next, std::nullopt);
    if (!ok) {
        // The server went away or refused: ask it again next time, and let
        // this reminder ask in a window.
        slot.open = false;
        m_support = Support::Unknown;
        emit Unavailable(kind);
        return;
    }
    slot.id = id;
    slot.open = true;
    // A pending close and a next notice exclude each other, since Close clears next and Send
    // clears closeWhenSent.
    if (std::exchange(slot.closeWhenSent, false))
        Close(kind);
    else if (next)
        Send(*next);
}

void CDesktopNotifications::Close(Kind kind)
{
    m_waiting.removeIf([kind](const Notice& waiting) { return waiting.kind == kind; });
    Slot& slot = SlotOf(kind);
    slot.next.reset();
    if (slot.sending) {
        slot.closeWhenSent = true;
        return;
    }
    if (slot.open) {
        // Cleared before the call, so the server's closing signal finds no open slot and is not
        // taken for an answer. The id stays for the next notice.
        slot.open = false;
        CallClose(slot.id);
    }
}

void CDesktopNotifications::CallClose(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kServiceName, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    Bus().asyncCall(call, kCallTimeoutMs);
}

void CDesktopNotifications::OnActionInvoked(uint id, const QString& action)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (slot.open && !slot.sending && slot.id == id) {
            slot.open = false;
            // Some servers keep a notice on screen after its button was
            // pressed (dunst does): an answered question has nothing more
            // to say, and is taken away.
            if (!action.isEmpty())
                CallClose(id);
            emit Answered(static_cast<Kind>(i), action);
            return;
        }
    }
}

void CDesktopNotifications::OnNotificationClosed(uint id, uint /*reason*/)
{
    // After a button the server closes the notice too; it has its answer.
    OnActionInvoked(id, QString());
}

void CDesktopNotifications::ForgetServer()
{
    // Set before the answers go out, so a handler that calls Show queues its notice for the new
    // server.
    m_support = Support::Unknown;
    // The notices left with the old server: unanswered. Its ids mean
    // nothing to the next one.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        slot.id = 0;
        if (slot.open) {
            slot.open = false;
            emit Answered(static_cast<Kind>(i), QString());
        }
    }
    // A reply to the earlier question is ignored while the state is Unknown, so waiting notices
    // need a new one.
    if (!m_waiting.isEmpty())
        AskCapabilities();
}
