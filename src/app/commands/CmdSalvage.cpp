#include "CXmlDataHandler.h"
#include "Commands.h"
#include "Salvage.h"

#include <QDir>
#include <QFileInfo>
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
        CommandResult result =
            CommandResult::DataError(CommandLineText::tr("cannot salvage %1: %2")
                                         .arg(path, QString::fromStdString(salvaged.reason)));
        result.notes = store.LastLoad().messages;
        return result;
    }
    out << salvaged.Summary() << '\n';
    CommandResult result;
    result.notes = store.LastLoad().messages;
    if (!write) {
        result.notes << CommandLineText::tr(
            "nothing was written; give --write to start from the recovered days");
        return result;
    }
    if (!store.AdoptSalvaged(salvaged))
        return CommandResult::DataError(
            CommandLineText::tr("the data file %1 changed meanwhile; nothing was written")
                .arg(path));
    const StoreResult saved = store.SaveFile();
    if (!saved.ok)
        return CommandResult::DataError(saved.messages.join(QLatin1Char(' ')));
    result.notes << saved.messages;
    return result;
}
