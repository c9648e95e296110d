/*
 * Lists the daily backups of a folder, one line for each copy with its date and either its day and
 * punch counts or the reason it cannot be read.
 */
#include "Commands.h"
#include "DailyBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <ostream>

CommandResult CmdBackups(const QString& folder, std::ostream& out)
{
    const std::vector<DailyBackupCopy> copies = ListDailyBackups(folder);
    // Having no backups is an answer, not a failure, so the command still succeeds.
    if (copies.empty()) {
        out << QCoreApplication::translate("CmdBackups", "No daily backups in %1.")
                   .arg(QDir::toNativeSeparators(folder))
                   .toStdString()
            << '\n';
        return CommandResult::Success();
    }
    for (const DailyBackupCopy& copy : copies) {
        const QString date = copy.date.toString(Qt::ISODate);
        const int days = static_cast<int>(copy.days);
        const int punches = static_cast<int>(copy.punches);
        // The counts are translated first, as each needs a plural form of its own, and then set
        // into the line. An unreadable copy is listed too, and does not stop the others.
        const QString line =
            copy.readable
                ? QCoreApplication::translate("CmdBackups", "%1  %2  %3")
                      .arg(date,
                           QCoreApplication::translate("CmdBackups", "%n day(s)", nullptr, days),
                           QCoreApplication::translate("CmdBackups", "%n punch(es)", nullptr,
                                                       punches))
                : QCoreApplication::translate("CmdBackups", "%1  cannot be read: %2")
                      .arg(date, copy.reason);
        out << line.toStdString() << '\n';
    }
    return CommandResult::Success();
}
