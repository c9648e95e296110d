/*
 * Creates the command actions from one table and ties menu items and buttons to them. Control runs
 * one way: a clicked button or a triggered alias calls trigger() on the shared action, whose own
 * listeners do the work. The enabled state runs the other way, through enabledChanged. An alias
 * keeps its two inputs, its target and its own wish, as dynamic properties, so its state can be
 * worked out again from the alias alone.
 */
#include "CommandActions.h"

#include "CommandIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// An alias's own wish to be enabled, beside its command's state.
constexpr const char* kAliasEnabled = "aliasEnabled";
// The shared action behind an alias, stored as a QObject pointer; the static SetAliasEnabled has
// no other way to reach it.
constexpr const char* kAliasTarget = "aliasTarget";

// One row of the command table. Rows may stand in any order, as the constructor files each action
// under its `command`, but a command without a row would leave a null pointer for Action() to
// return.
struct CommandInfo
{
    CCommandActions::Command command;
    const char* objectName;
    // Source text only: the table is built before a translator can be asked, so tr() looks it up
    // when the action is created.
    const char* text;
    int id;
};

// The menu bar's captions; buttons keep their own texts.
constexpr CommandInfo kCommands[] = {
    {CCommandActions::Command::Punch, "actionEnter", QT_TRANSLATE_NOOP("CCommandActions", "&Enter"),
     CommandId::kMenuEnter},
    {CCommandActions::Command::Edit, "actionEdit", QT_TRANSLATE_NOOP("CCommandActions", "Ed&it"),
     CommandId::kMenuEdit},
    {CCommandActions::Command::Remove, "actionDelete",
     QT_TRANSLATE_NOOP("CCommandActions", "&Delete"), CommandId::kMenuDelete},
    {CCommandActions::Command::PreviousDay, "actionPreviousDay",
     QT_TRANSLATE_NOOP("CCommandActions", "Previous day"), CommandId::kPreviousDay},
    {CCommandActions::Command::NextDay, "actionNextDay",
     QT_TRANSLATE_NOOP("CCommandActions", "Next day"), CommandId::kNextDay},
    {CCommandActions::Command::Export, "actionExport",
     QT_TRANSLATE_NOOP("CCommandActions", "&Export..."), CommandId::kMenuExport},
    {CCommandActions::Command::Settings, "actionSettings",
     QT_TRANSLATE_NOOP("CCommandActions", "&Settings..."), CommandId::kMenuSettings},
    {CCommandActions::Command::Help, "actionHelp",
     QT_TRANSLATE_NOOP("CCommandActions", "Launch Application &Help"), CommandId::kMenuHelp},
    {CCommandActions::Command::About, "actionAbout",
     QT_TRANSLATE_NOOP("CCommandActions", "&About..."), CommandId::kMenuAbout},
    {CCommandActions::Command::Minimize, "actionMinimize",
     QT_TRANSLATE_NOOP("CCommandActions", "&Minimize"), CommandId::kMenuMinimize},
    {CCommandActions::Command::Ok, "actionOk", QT_TRANSLATE_NOOP("CCommandActions", "OK"),
     CommandId::kOk},
    {CCommandActions::Command::Exit, "actionExit", QT_TRANSLATE_NOOP("CCommandActions", "E&xit"),
     CommandId::kMenuExit},
    {CCommandActions::Command::DayOff, "actionDayOff",
     QT_TRANSLATE_NOOP("CCommandActions", "Day &off..."), CommandId::kMenuDayOff},
    {CCommandActions::Command::Report, "actionReport",
     QT_TRANSLATE_NOOP("CCommandActions", "&Report..."), CommandId::kMenuReport},
    {CCommandActions::Command::ResolveConflicts, "actionResolveConflicts",
     QT_TRANSLATE_NOOP("CCommandActions", "Resolve Sync &Conflicts..."),
     CommandId::kMenuResolveConflicts},
    {CCommandActions::Command::Undo, "actionUndo", QT_TRANSLATE_NOOP("CCommandActions", "&Undo"),
     CommandId::kMenuUndo},
    {CCommandActions::Command::Redo, "actionRedo", QT_TRANSLATE_NOOP("CCommandActions", "&Redo"),
     CommandId::kMenuRedo},
    {CCommandActions::Command::History, "actionHistory",
     QT_TRANSLATE_NOOP("CCommandActions", "&History..."), CommandId::kMenuHistory},
};

// Enables the alias only when both sides agree: with the command on and the wish off it stays
// grey, and likewise the other way round.
void UpdateAlias(QAction* alias)
{
    // An action that was never given a target yields null here and ends up disabled.
    const auto* command =
        qobject_cast<const QAction*>(alias->property(kAliasTarget).value<QObject*>());
    alias->setEnabled(command && command->isEnabled() && alias->property(kAliasEnabled).toBool());
}

} // namespace

CCommandActions::CCommandActions(QObject* parent) : QObject(parent)
{
    for (const CommandInfo& info : kCommands) {
        auto* action = new QAction(tr(info.text), this);
        action->setObjectName(QLatin1String(info.objectName));
        action->setData(info.id);
        // The enum value is the array index, so `Count` has to stay last in the enum for the array
        // to have room for every command.
        m_actions[static_cast<std::size_t>(info.command)] = action;
    }
    // The keys work wherever the focus is in the window that holds the
    // actions, except in a field that takes the key for its own editing.
    Action(Command::Edit)->setShortcut(QKeySequence(Qt::Key_F2));
    Action(Command::Remove)->setShortcut(QKeySequence(Qt::Key_Delete));
    Action(Command::Help)->setShortcut(QKeySequence::HelpContents);
    Action(Command::Undo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Action(Command::Redo)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Only while a synced copy disagrees on a day.
    Action(Command::ResolveConflicts)->setEnabled(false);
    // Only while this run has a change to take back or bring back.
    Action(Command::Undo)->setEnabled(false);
    Action(Command::Redo)->setEnabled(false);
}

// The menu becomes the alias's parent and so deletes it; the target stays with this object and may
// serve several aliases.
QAction* CCommandActions::AddAlias(QWidget* menu, Command command, const QString& text, int id,
                                   std::optional<ChangeJournal::Path> path)
{
    QAction* target = Action(command);
    auto* alias = new QAction(text, menu);
    alias->setData(id);
    // The menu shows the command's key beside the item, named in the user's
    // language; it acts only while that menu has the focus, so the key
    // never runs the command twice.
    alias->setShortcut(target->shortcut());
    alias->setShortcutContext(Qt::WidgetShortcut);
    // Both properties have to be in place before UpdateAlias reads them, or the new item would
    // start disabled.
    alias->setProperty(kAliasEnabled, true);
    alias->setProperty(kAliasTarget, QVariant::fromValue<QObject*>(target));
    UpdateAlias(alias);
    if (path) {
        // The path is copied into the lambda because the argument is gone by the time the item is
        // chosen. The scope lasts until trigger() returns, so it covers slots connected directly
        // to the target; a queued slot would run after it has ended.
        connect(alias, &QAction::triggered, target, [target, way = *path] {
            const ChangeJournal::PathScope scope(way);
            target->trigger();
        });
    } else {
        connect(alias, &QAction::triggered, target, &QAction::trigger);
    }
    // With the alias as context the connection ends when its menu deletes it, so the lambda never
    // runs on a dead pointer.
    connect(target, &QAction::enabledChanged, alias, [alias] { UpdateAlias(alias); });
    menu->addAction(alias);
    return alias;
}

// Records the wish even while the command itself is off. Enabling an alias of a disabled command
// leaves it grey, and it lights up once the command is enabled. Calling setEnabled on the alias
// directly would last only until the next update.
void CCommandActions::SetAliasEnabled(QAction* alias, bool enabled)
{
    alias->setProperty(kAliasEnabled, enabled);
    UpdateAlias(alias);
}

void CCommandActions::BindButton(QAbstractButton* button, QAction* action, bool followEnabled)
{
    connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    if (!followEnabled)
        return;
    // enabledChanged reports later changes only, so the present state is copied first; a button
    // bound to Undo right after construction thus starts disabled.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QAbstractButton::setEnabled);
}
