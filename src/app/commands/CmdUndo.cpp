/*
 * Reverses the change on top of this machine's undo or redo stack, then prints what was reversed
 * and what the day holds afterwards. The stacks are built from the journal at each call, and both
 * directions share one path, differing only in the stack and the word passed to ReverseChange.
 */
#include "CXmlDataHandler.h"
#include "ChangeJournal.h"
#include "Commands.h"
#include "DayAccess.h"
#include "UndoChange.h"

#include <ostream>

CommandResult CmdUndo(const QString& dataFolder, bool redo, std::ostream& out)
{
    // The same stacks as the desktop program's Edit menu.
    const ChangeJournal::UndoStacks stacks = ChangeJournal::MachineStacks(dataFolder);
    const std::vector<ChangeJournal::Record>& stack = redo ? stacks.undone : stacks.done;
    // Must come before back(), which is undefined on an empty vector.
    if (stack.empty())
        return CommandResult::DataError(redo ? CommandLineText::tr("nothing to redo")
                                             : CommandLineText::tr("nothing to undo"));
    const ChangeJournal::Record& record = stack.back();
    CXmlDataHandler store(dataFolder);
    // Day-off marks are kept in a file of their own, so a damaged data file does not stop such a
    // change from being reversed.
    if (!record.IsDayOff() && store.IsDataFileUnreadable())
        return RefuseDamagedFile(store, CommandLineText::tr("nothing was changed"));
    std::vector<ChangeJournal::Record> journalled;
    const StoreResult saved = ReverseChange(
        store, record, redo ? QStringLiteral("redo") : QStringLiteral("undo"), journalled);
    if (!saved)
        return CommandResult::DataError(saved.messages.join(QLatin1Char(' ')).simplified());
    const QString done =
        redo ? CommandLineText::tr("Redone: %1").arg(ChangeJournal::Describe(record))
             : CommandLineText::tr("Undone: %1").arg(ChangeJournal::Describe(record));
    out << done.toStdString() << '\n';
    // The state before the recorded change is what the day returns to, for a redo as well.
    const QString now = record.IsDayOff() ? QString::fromStdString(record.day) + QLatin1Char(' ') +
                                                record.markBefore
                                          : QString::fromStdString(record.day) + QLatin1Char(' ') +
                                                ChangeJournal::EntriesText(record.before);
    out << now.toStdString() << '\n';
    CommandResult result;
    for (const QString& message : saved.messages)
        result.notes << message.simplified();
    return result;
}
