/*
 * Recovers days from a data file that can no longer be read and, when asked, makes them the new
 * data file. The command ends early with success if the file is missing or readable. Otherwise it
 * salvages the damaged file, tries to fill the gaps from the latest readable backup and reports
 * both results. Only with the write flag does the store adopt the days and save them.
 */
#include "CXmlDataHandler.h"
#include "Commands.h"
#include "DailyBackup.h"
#include "Salvage.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <ostream>

CommandResult CmdSalvage(const QString& dataFolder, bool write, std::ostream& out)
{
    CXmlDataHandler store(dataFolder);
    const QString path = QDir::toNativeSeparators(store.DataFilePath());
    if (!QFileInfo::exists(store.DataFilePath())) {
        out << CommandLineText::tr("there is no data file %1; there is nothing to salvage\n")
                   .arg(path)
                   .toStdString();
        return CommandResult::Success();
    }
    if (!store.IsDataFileUnreadable()) {
        out << CommandLineText::tr("the data file %1 can be read; there is nothing to salvage\n")
                   .arg(path)
                   .toStdString();
        return CommandResult::Success();
    }
    const SalvageResult salvaged = SalvageDataFile(store.DataFilePath());
    if (!salvaged.readable) {
        // The messages of the failed load go along as notes, so the user sees why the file could
        // not be read as well as why salvaging failed.
        CommandResult result =
            CommandResult::DataError(CommandLineText::tr("cannot salvage %1: %2")
                                         .arg(path, QString::fromStdString(salvaged.reason)));
        result.notes = store.LastLoad().messages;
        return result;
    }
    out << salvaged.Summary() << '\n';

    // The recovered days alone lose whatever was cut off; with a backup, only
    // what was cut off and punched after the backup is lost.
    std::optional<SalvageWithBackup> combined;
    // Declared out here because the closing note after a save repeats it; it is filled only
    // together with combined.
    QString summary;
    if (const auto backup = LatestReadableBackup(DailyBackupFolder())) {
        SalvageWithBackup withBackup = CombineWithBackup(salvaged, backup->path);
        // A backup that cannot be combined leaves combined empty, and the recovered days alone are
        // used from there on.
        if (withBackup.readable) {
            summary = withBackup.Summary(backup->date.toString(Qt::ISODate));
            out << CommandLineText::tr("with the latest good backup, %1\n")
                       .arg(summary)
                       .toStdString();
            combined = std::move(withBackup);
        }
    }

    CommandResult result;
    result.notes = store.LastLoad().messages;
    if (!write) {
        result.notes << (combined ? CommandLineText::tr("nothing was written; give --write to "
                                                        "start from these %1")
                                        .arg(DayCount(combined->Total()))
                                  : CommandLineText::tr("nothing was written; give --write to "
                                                        "start from the recovered days"));
        return result;
    }
    // The store may refuse the days, which is reported as a file changed since it was read. The
    // save comes only after a successful adoption, so a refusal leaves the disk untouched.
    if (!(combined ? store.AdoptSalvaged(combined->days) : store.AdoptSalvaged(salvaged)))
        return CommandResult::DataError(
            CommandLineText::tr("the data file %1 changed meanwhile; nothing was written")
                .arg(path));
    const StoreResult saved = store.SaveFile();
    if (!saved.ok)
        return CommandResult::DataError(saved.messages.join(QLatin1Char(' ')));
    result.notes << saved.messages;
    result.notes << (combined ? CommandLineText::tr("the data file now holds %1").arg(summary)
                              : CommandLineText::tr("the data file now holds the %1 recovered")
                                    .arg(DayCount(salvaged.Recovered())));
    return result;
}
