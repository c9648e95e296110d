/*
 * Imports the entries of old day files from a folder into the data. The folder is searched first,
 * then a person confirms or --yes stands for the answer, and only then does ImportLegacyData
 * write. What was imported, skipped or refused is printed, and messages of the save become notes.
 */
#include "Commands.h"
#include "DataOperations.h"
#include "UserTexts.h"

#include <QDir>
#include <QFileInfo>
#include <istream>
#include <ostream>
#include <string>

namespace {

bool IsYes(const std::string& answer)
{
    // Blanks and case do not matter: " Yes " counts as yes. An empty or other answer counts as no,
    // as the [y/N] of the prompt promises.
    const QString text = QString::fromStdString(answer).trimmed().toLower();
    return text == QLatin1String("y") || text == QLatin1String("yes");
}

} // namespace

CommandResult CmdImportDat(const QString& folder, const QString& dataFolder, bool assumeYes,
                           std::istream& in, bool inIsTerminal, std::ostream& out)
{
    if (!QFileInfo(folder).isDir())
        return CommandResult::DataError(
            CommandLineText::tr("%1 is not a folder").arg(QDir::toNativeSeparators(folder)));
    const QStringList dates = FindLegacyDates(folder);
    if (dates.isEmpty())
        return CommandResult::DataError(CommandLineText::tr("Found nothing to import!"));

    if (!assumeYes) {
        // Piped input may be meant for something else entirely: only a person
        // at a terminal answers the question, and a script says --yes.
        if (!inIsTerminal)
            return CommandResult::DataError(
                CommandLineText::tr("found %1 dates to import; give --yes to import them "
                                    "(standard input is not a terminal)")
                    .arg(dates.size()));
        // The prompt has no line end, so it is flushed; otherwise it could stay in the buffer
        // while the program waits for the answer.
        out << FoundDatesText(static_cast<int>(dates.size())).toStdString() << " [y/N] "
            << std::flush;
        std::string answer;
        // At end of input nobody has typed Enter, so the line of the prompt is ended here. The
        // answer stays empty and is refused below.
        if (!std::getline(in, answer))
            out << '\n';
        // Declining is reported as an error, so a caller can tell it from an import that was done.
        if (!IsYes(answer))
            return CommandResult::DataError(CommandLineText::tr("nothing was imported"));
    }

    const LegacyImport imported = ImportLegacyData(folder, dataFolder);
    if (!imported.saved)
        return CommandResult::DataError(imported.saved.messages.join(QLatin1Char(' ')));
    // Each count is a plural of its own, so that every language can say it.
    out << CommandLineText::tr("Imported %1 into %2.")
               .arg(CommandLineText::tr("%n entry(ies)", nullptr, imported.entriesImported),
                    CommandLineText::tr("%n day(s)", nullptr, imported.daysImported))
               .toStdString()
        << '\n';
    if (imported.linesSkipped > 0)
        out << CommandLineText::tr("Skipped %n line(s) that hold no clock time.", nullptr,
                                   imported.linesSkipped)
                   .toStdString()
            << '\n';
    // Refused items do not fail the command: what could be imported is already saved by now.
    for (const QString& skipped : imported.skipped)
        out << CommandLineText::tr("Not imported: %1").arg(skipped).toStdString() << '\n';
    CommandResult result;
    // Messages can accompany a successful save; they are handed on as notes.
    result.notes = imported.saved.messages;
    return result;
}
