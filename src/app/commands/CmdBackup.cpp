/*
 * Runs BackupData and turns its StoreResult into a command result: messages become one error line
 * on failure, notes on success.
 */
#include "Commands.h"
#include "DataOperations.h"

CommandResult CmdBackup(const QString& dataFolder, const QString& target)
{
    const StoreResult written = BackupData(dataFolder, target);
    if (!written)
        return CommandResult::DataError(written.messages.join(QLatin1Char(' ')));
    CommandResult result = CommandResult::Success();
    result.notes = written.messages;
    return result;
}
