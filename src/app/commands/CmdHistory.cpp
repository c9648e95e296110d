/*
 * Prints the change journal of a data folder, newest first. Records are filtered by day, put in
 * order, then written either as stored JSON or as a readable line; oversized journal files are
 * reported as notes on a successful result.
 */
#include "ChangeJournal.h"
#include "Commands.h"
#include "DayAccess.h"

#include <QDateTime>
#include <QJsonDocument>
#include <ostream>

CommandResult CmdHistory(const QString& dataFolder, const std::string& from, const std::string& to,
                         bool json, std::ostream& out)
{
    if (CommandResult refused =
            RefuseFileAsFolder(dataFolder, CommandLineText::tr("nothing was changed"));
        !refused.Ok())
        return refused;
    std::vector<ChangeJournal::Record> records;
    for (ChangeJournal::Record& record : ChangeJournal::ReadAll(dataFolder)) {
        // Days are compared as strings, with both ends included and an empty bound leaving its
        // side open. With from equal to to, exactly that day passes.
        if ((from.empty() || record.day >= from) && (to.empty() || record.day <= to))
            records.push_back(std::move(record));
    }
    for (const ChangeJournal::Record& record : ChangeJournal::NewestFirst(std::move(records))) {
        if (json) {
            // The journal's own lines, one object a line as stored.
            out << ChangeJournal::ToJsonLine(record).toStdString();
            continue;
        }
        const QString when = QDateTime::fromSecsSinceEpoch(record.time)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString what =
            record.IsDayOff() ? record.markBefore + QStringLiteral(" -> ") + record.markAfter
                              : ChangeJournal::EntriesText(record.before) + QStringLiteral(" -> ") +
                                    ChangeJournal::EntriesText(record.after);
        // One arg call with all the texts fills the places in a single pass, so a "%1" inside a
        // path is printed as it stands.
        out << QStringLiteral("%1  %2  %3  %4  %5  %6")
                   .arg(when, QString::fromStdString(record.day), record.action, record.path,
                        record.machine, what)
                   .toStdString()
            << '\n';
    }
    CommandResult result = CommandResult::Success();
    result.notes = ChangeJournal::OversizedFiles(dataFolder);
    return result;
}
