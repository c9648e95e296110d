#include "Commands.h"
#include "DailyBackup.h"
#include "DataOperations.h"

#include <QDir>
#include <ostream>

CommandResult CmdRestore(const QString& dataFolder, const QString& source, std::ostream& out)
{
    // No question at a terminal, but the figures come first: what the data
    // file held is then on record beside the name it was kept under.
    RestoreFigures figures;
    const StoreResult compared = CompareForRestore(dataFolder, source, figures);
    if (!compared)
        return CommandResult::DataError(compared.messages.join(QLatin1Char(' ')));
    QString keptAs;
    const StoreResult restored = ReplaceData(dataFolder, source, keptAs);
    if (!restored)
        return CommandResult::DataError(restored.messages.join(QLatin1Char(' ')));
    out << figures.Text(source).toStdString() << '\n';
    out << CommandLineText::tr("Data successfully imported!").toStdString() << '\n';
    if (!keptAs.isEmpty())
        out << CommandLineText::tr("The data file it replaced was kept as %1.")
                   .arg(QDir::toNativeSeparators(keptAs))
                   .toStdString()
            << '\n';
    // What the save has to say besides (a history that could not be
    // written) goes where every command's warnings go.
    CommandResult result = CommandResult::Success();
    result.notes = restored.messages;
    return result;
}

CommandResult CmdRestoreBackup(const QString& dataFolder, const std::string& dayKey,
                               std::ostream& out)
{
    const QDate date = QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate);
    return CmdRestore(dataFolder, DailyBackupPath(DailyBackupFolder(), date), out);
}
