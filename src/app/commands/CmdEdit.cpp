/*
 * Changes the time of one entry of a day and saves the day. The number and the order are checked
 * before SetTime, so a refused edit leaves the ledger as it was.
 */
#include "Commands.h"
#include "DayAccess.h"
#include "DayLedger.h"

CommandResult CmdEdit(DayLedger& ledger, int entryNumber, Moment at, bool force)
{
    if (entryNumber < 1 || entryNumber > ledger.Count()) {
        const QString day = QString::fromStdString(ledger.DayKey());
        if (ledger.Count() == 0)
            return CommandResult::DataError(CommandLineText::tr("%1 has no entries").arg(day));
        return CommandResult::DataError(
            CommandLineText::tr("%1 has no entry %2 (its entries are 1 to %3)")
                .arg(day)
                .arg(entryNumber)
                .arg(ledger.Count()));
    }
    if (!force) {
        if (CommandResult order = RefuseOutOfOrder(ledger, entryNumber - 1, at); !order.Ok())
            return order;
    }
    // People count entries from 1 and the ledger from 0: entry 3 is index 2.
    ledger.SetTime(entryNumber - 1, at);
    return SaveLedgerDay(ledger);
}
