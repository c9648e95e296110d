#include "Commands.h"
#include "DailyBackup.h"
#include "DataOperations.h"

#include <ostream>

CommandResult CmdRestore(const QString& dataFolder, const QString& source, std::ostream& out)
{
    // No question at a terminal, but the figures come first: what the data
    // file held is then on record beside the name it was kept under.
    RestoreFigures figures;
    const StoreResult compared = CompareForRestore(dataFolder, source, figures);
    if (!compared)
        return CommandResult::DataError(compared.messages.join(QLatin1Char(' ')));
    const StoreResult restored = RestoreData(dataFolder, source);
    if (!restored)
        return CommandResult::DataError(restored.messages.join(QLatin1Char(' ')));
    out << figures.Text(source).toStdString() << '\n';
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
