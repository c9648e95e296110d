#include "Commands.h"
#include "DailyBackup.h"
#include "DataOperations.h"

#include <ostream>

CommandResult CmdRestore(const QString& dataFolder, const QString& source, std::ostream& out)
{
    const StoreResult restored = RestoreData(dataFolder, source);
    if (!restored)
        return CommandResult::DataError(restored.messages.join(QLatin1Char(' ')));
    for (const QString& message : restored.messages)
        out << message.toStdString() << '\n';
    return CommandResult::Success();
}

CommandResult CmdRestoreBackup(const QString& dataFolder, const std::string& dayKey,
                               std::ostream& out)
{
    const QDate date = QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate);
    return CmdRestore(dataFolder, DailyBackupPath(DailyBackupFolder(), date), out);
}
