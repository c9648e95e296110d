#pragma once

#include "ReminderNotices.h"

#include <QDBusConnection>
#include <QList>
#include <array>
#include <memory>
#include <optional>

class CDesktop;
class QDBusServiceWatcher;

// The reminders as the desktop's notifications (org.freedesktop.Notifications
// on the session bus), with their answers as buttons. Whether the server
// shows buttons ("actions" among its capabilities) is asked when the first
// reminder comes, not at start-up, and kept until the server changes; a
// desktop without it, or without a server, gets the question windows. Each
// reminder replaces its own earlier notice rather than stacking.
class CDesktopNotifications final : public CReminderNotices
{
    Q_OBJECT

public:
    static const QString kServiceName;
    // The desktop entry the notices belong to (the .desktop file's name).
    static const QString kDesktopEntry;

    // Serves the desktop's reminders while it lives.
    explicit CDesktopNotifications(CDesktop& desktop, QObject* parent = nullptr);
    ~CDesktopNotifications() override;

    void Show(const Notice& notice) override;
    void Close(Kind kind) override;

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnNotificationClosed(uint id, uint reason);

private:
    enum class Support
    {
        Unknown,
        Asking,
        Actions,
        None
    };
    // One notice per kind: the server's id for it, kept so that the next one
    // replaces it.
    struct Slot
    {
        uint id = 0;
        bool open = false;
        bool sending = false;
        bool closeWhenSent = false;
        std::optional<Notice> next;
    };

    QDBusConnection& Bus();
    void AskCapabilities();
    void Send(const Notice& notice);
    void OnSent(Kind kind, uint id, bool ok);
    void CallClose(uint id);
    void ForgetServer();
    Slot& SlotOf(Kind kind) { return m_slots[static_cast<std::size_t>(kind)]; }

    CDesktop& m_desktop;
    std::optional<QDBusConnection> m_bus;
    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    Support m_support = Support::Unknown;
    bool m_markup = false;
    // Notices that wait for the server's capabilities.
    QList<Notice> m_waiting;
    std::array<Slot, 4> m_slots;
};
