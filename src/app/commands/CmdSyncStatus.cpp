/*
 * Two commands work on the conflicts a synchronised data folder can hold: one lists them and saves
 * nothing, the other settles a single day and saves. Both first refuse a path that is a file, then
 * a data file that cannot be read, so neither reports on nor writes over data it could not load.
 * Each call builds its own store, so only the day key links the listing to a later settling.
 */
#include "CXmlDataHandler.h"
#include "Commands.h"
#include "DayAccess.h"

#include <QDir>
#include <QFileInfo>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Joins the clock texts with single spaces, so 08:00 and 12:00 become "08:00 12:00". A side
// without entries gives "-", which keeps it visible next to its label.
std::string Clocks(const std::vector<std::string>& clocks)
{
    if (clocks.empty())
        return "-";
    std::string text;
    for (const std::string& clock : clocks)
        text += (text.empty() ? "" : " ") + clock;
    return text;
}

// A name comes from another machine: control characters (an escape
// sequence, a line break) are shown as \xNN, never sent to the terminal.
QString Printable(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        // Format characters count too, because one such as U+202E can reverse the text after it on
        // screen. The hex is padded to two digits but may be longer: a line feed becomes \x0a,
        // U+202E becomes \x202e.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

CommandResult CmdSyncStatus(const QString& dataFolder, std::ostream& out)
{
    if (CommandResult refused =
            RefuseFileAsFolder(dataFolder, CommandLineText::tr("nothing was changed"));
        !refused.Ok())
        return refused;
    const CXmlDataHandler store(dataFolder);
    if (store.IsDataFileUnreadable())
        return RefuseDamagedFile(store, CommandLineText::tr("nothing was changed"));
    const std::vector<ConflictCopyState> copies = store.WaitingCopies();
    // A day stored twice waits in the data file itself, as a copy's day does.
    const std::vector<ConflictDay> twice = store.TwiceStoredDays();
    // Days stored twice are listed before the copies and independently of them, so this list can
    // be followed by the line saying that no copies wait.
    if (!twice.empty()) {
        out << CommandLineText::tr("%1: %n day(s) stored twice", nullptr,
                                   static_cast<int>(twice.size()))
                   .arg(QFileInfo(store.DataFilePath()).fileName())
                   .toStdString()
            << '\n';
        for (const ConflictDay& day : twice)
            out << "  " << day.day << "  "
                << CommandLineText::tr("first: %1  second: %2")
                       .arg(QString::fromStdString(Clocks(day.mainClocks)),
                            QString::fromStdString(Clocks(day.copyClocks)))
                       .toStdString()
                << '\n';
    }
    if (copies.empty()) {
        out << CommandLineText::tr("No conflict copies wait.").toStdString() << '\n';
        return CommandResult::Success();
    }
    for (const ConflictCopyState& copy : copies) {
        const QString name = Printable(QFileInfo(copy.path).fileName());
        QString line;
        // Readability is tested first: a copy that could not be read may have an empty conflict
        // list, and would otherwise be announced as ready to merge. Name and reason go into one
        // arg() call, so a "%2" inside a file name is not taken for a placeholder.
        if (!copy.readable)
            line =
                CommandLineText::tr("%1: cannot be read: %2; kept as it is").arg(name, copy.reason);
        else if (copy.conflicts.empty())
            line =
                CommandLineText::tr("%1: no conflicting days; merged at the next change").arg(name);
        else
            line = CommandLineText::tr("%1: %n conflicting day(s)", nullptr,
                                       static_cast<int>(copy.conflicts.size()))
                       .arg(name);
        out << line.toStdString() << '\n';
        // Runs after each kind of heading; an empty list simply adds no lines.
        for (const ConflictDay& day : copy.conflicts)
            out << "  " << day.day << "  "
                << CommandLineText::tr("data file: %1  copy: %2")
                       .arg(QString::fromStdString(Clocks(day.mainClocks)),
                            QString::fromStdString(Clocks(day.copyClocks)))
                       .toStdString()
                << '\n';
    }
    // Waiting conflicts are not an error: the exit status only says that the listing worked.
    return CommandResult::Success();
}

CommandResult CmdResolve(const QString& dataFolder, const std::string& dayKey, ConflictChoice take,
                         std::ostream& out)
{
    if (CommandResult refused =
            RefuseFileAsFolder(dataFolder, CommandLineText::tr("nothing was changed"));
        !refused.Ok())
        return refused;
    CXmlDataHandler store(dataFolder);
    if (store.IsDataFileUnreadable())
        return RefuseDamagedFile(store, CommandLineText::tr("nothing was changed"));
    const std::optional<ConflictDay> settled = store.Resolve(dayKey, take);
    // Returning here leaves the file unwritten, as the save comes only after a day was settled.
    if (!settled)
        return CommandResult::DataError(
            CommandLineText::tr("no conflict copy disagrees on %1, and the data file holds it "
                                "once (see clockmark sync-status)")
                .arg(QString::fromStdString(dayKey)));
    const StoreResult saved = store.SaveFile();
    // Collected before the outcome is tested, because both outcomes use them: a failed save joins
    // them into its one error line, a successful one hands them back as notes.
    QStringList lines;
    for (const QString& message : saved.messages)
        lines << message.simplified();
    if (!saved) {
        QString message = CommandLineText::tr("cannot save %1").arg(QString::fromStdString(dayKey));
        if (!lines.isEmpty())
            message += QStringLiteral(": ") + lines.join(QStringLiteral("; "));
        return CommandResult::DataError(message);
    }
    std::vector<std::string> now;
    // The printed entries come from the two sides Resolve returned. With 08:00 12:00 in the data
    // file and 08:00 12:30 in the copy, Main prints the first pair and Copy the second.
    switch (take) {
    case ConflictChoice::Main:
        now = settled->mainClocks;
        break;
    case ConflictChoice::Copy:
        now = settled->copyClocks;
        break;
    case ConflictChoice::Both:
        now = MergeInTimeOrder(settled->mainClocks, settled->copyClocks);
        break;
    }
    out << dayKey << "  " << Clocks(now) << '\n';
    CommandResult result = CommandResult::Success();
    result.notes = lines;
    return result;
}
