/*
 * Removes the last entry of a day and saves the day; an empty day is refused before RemoveLast is
 * called.
 */
#include "Commands.h"
#include "DayAccess.h"
#include "DayLedger.h"

CommandResult CmdRemoveLast(DayLedger& ledger)
{
    if (ledger.Count() == 0)
        return CommandResult::DataError(CommandLineText::tr("%1 has no entries to remove")
                                            .arg(QString::fromStdString(ledger.DayKey())));
    ledger.RemoveLast();
    return SaveLedgerDay(ledger);
}
