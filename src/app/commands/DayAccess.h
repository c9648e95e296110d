#pragma once

#include "Clock.h"
#include "CommandResult.h"

#include <QString>
#include <QStringList>
#include <string>

class CXmlDataHandler;
class DayLedger;

// Loads the day into the ledger. A stored time that cannot be read, or a data
// file that cannot be read at all, is a data error: the command must then
// change nothing, as a save would start a new file in place of the old one.
CommandResult LoadLedgerDay(DayLedger& ledger, const CXmlDataHandler& store,
                            const std::string& dayKey);

// A data error when the data folder is a file, ending in `nothingDone`;
// success when it is a folder or does not exist yet.
CommandResult RefuseFileAsFolder(const QString& dataFolder, const QString& nothingDone);

// Writes the ledger's day to the data file. The store's explanation of a
// failure ends the error line; what it tells about a save that worked (an
// unreadable file kept aside) comes back as notes.
CommandResult SaveLedgerDay(DayLedger& ledger);

// A data error naming what `at` at `index` (Count() for a new entry) would be
// out of order with; success when it keeps the day in order.
CommandResult RefuseOutOfOrder(const DayLedger& ledger, int index, Moment at);

// What the user can do about a data file that cannot be read, one line each:
// salvage it, or go back to this computer's latest good daily backup.
QStringList DamagedFileHints(const QString& dataFilePath);

// The refusal of a command on a data file that cannot be read, said once:
// one line for what is wrong and where, ending in `nothingDone` ("nothing
// was changed"), and one line for what the user can do about it.
CommandResult RefuseDamagedFile(const CXmlDataHandler& store, const QString& nothingDone);
