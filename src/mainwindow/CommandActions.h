#pragma once

#include "ChangeJournal.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class QAbstractButton;
class QAction;
class QWidget;

// The desktop program's commands, one shared QAction each. The menu bar, the
// window's buttons, the list's menu and the tray menu all run a command
// through its action, so a command that is switched off is off everywhere.
class CCommandActions final : public QObject
{
    Q_OBJECT

public:
    enum class Command
    {
        Punch,
        Edit,
        Remove,
        PreviousDay,
        NextDay,
        Export,
        Settings,
        Help,
        About,
        Minimize,
        Ok,
        Exit,
        DayOff,
        Report,
        ResolveConflicts,
        Undo,
        Redo,
        History,
        Count
    };

    explicit CCommandActions(QObject* parent = nullptr);

    QAction* Action(Command command) const { return m_actions[static_cast<std::size_t>(command)]; }

    // A command shown under another caption (the list's or the tray's menu
    // item): triggering it runs the command, and it is enabled only while the
    // command is and `SetAliasEnabled` has not switched it off. `id` is the
    // command id of that place.
    // With `path`, the changes the command makes are journalled as made
    // that way (the tray's menu), not as made in the window.
    QAction* AddAlias(QWidget* menu, Command command, const QString& text, int id,
                      std::optional<ChangeJournal::Path> path = std::nullopt);
    static void SetAliasEnabled(QAction* alias, bool enabled);

    // A push button that runs the command. With `followEnabled` the button is
    // enabled exactly while the command is; otherwise its owner decides.
    static void BindButton(QAbstractButton* button, QAction* action, bool followEnabled);

private:
    std::array<QAction*, static_cast<std::size_t>(Command::Count)> m_actions{};
};
