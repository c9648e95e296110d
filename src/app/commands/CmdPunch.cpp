/*
 * Adds the next entry to a day, saves it and prints it. The confirmation follows the save, so a
 * punch that could not be stored is never shown as done.
 */
#include "Commands.h"
#include "DayAccess.h"
#include "DayLedger.h"

#include <ostream>

CommandResult CmdPunch(DayLedger& ledger, Moment at, bool force, std::ostream& out)
{
    if (!force) {
        // Count() is the index the new entry would take, one past the last.
        if (CommandResult order = RefuseOutOfOrder(ledger, ledger.Count(), at); !order.Ok())
            return order;
    }
    if (!ledger.Append(at))
        return CommandResult::DataError(CommandLineText::tr("cannot add an entry to %1")
                                            .arg(QString::fromStdString(ledger.DayKey())));
    CommandResult saved = SaveLedgerDay(ledger);
    if (!saved.Ok())
        return saved;
    const TimeEntry& entry = ledger.Entries().back();
    out << ledger.DayKey() << ' ' << entry.clock << ' ' << EntryTypeText(entry.type) << '\n';
    return saved;
}
