#include "DayAccess.h"

#include "CXmlDataHandler.h"
#include "DailyBackup.h"
#include "DayLedger.h"
#include "FileSnapshot.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

CommandResult Unreadable(const QString& path)
{
    return CommandResult::DataError(
        CommandLineText::tr("the data file %1 cannot be read; nothing was changed")
            .arg(QDir::toNativeSeparators(path)));
}

// Without "ClockmarkData.xml" the store reads the older "data.xml", and starts
// empty when that cannot be read; only then is it worth a second look.
CommandResult CheckLegacyFile(const CXmlDataHandler& store)
{
    if (QFileInfo::exists(store.DataFilePath()))
        return CommandResult::Success();
    const QString legacy = store.DataFolder() + QDir::separator() + QStringLiteral("data.xml");
    // With neither file there, the folder simply holds no data yet, and an empty day is the truth.
    if (!QFileInfo::exists(legacy))
        return CommandResult::Success();
    const FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(legacy));
    // Only these two kinds mean that data is there but out of reach; with any other kind the empty
    // day stands.
    if (snapshot.kind == FileSnapshot::Kind::Unopenable ||
        snapshot.kind == FileSnapshot::Kind::Unparsable)
        return Unreadable(legacy);
    return CommandResult::Success();
}

} // namespace

// Only looks, and changes neither the ledger nor the file. It takes no `force`: a caller that
// allows such a time leaves the call out.
CommandResult RefuseOutOfOrder(const DayLedger& ledger, int index, Moment at)
{
    const QString clash = OutOfOrderText(ledger, index, at);
    if (clash.isEmpty())
        return CommandResult::Success();
    return CommandResult::DataError(
        CommandLineText::tr("%1: %2; nothing was changed (--force keeps such a time)")
            .arg(QString::fromStdString(ledger.DayKey()), clash));
}

CommandResult RefuseFileAsFolder(const QString& dataFolder, const QString& nothingDone)
{
    // A data path naming a file (--data-path /etc/passwd) holds no data file:
    // read as an empty store, it would show an empty day as a success.
    if (const QFileInfo folder(dataFolder); !folder.exists() || folder.isDir())
        return CommandResult::Success();
    return CommandResult::DataError(CommandLineText::tr("the data folder %1 is not a folder")
                                        .arg(QDir::toNativeSeparators(dataFolder)) +
                                    QStringLiteral("; ") + nothingDone);
}

CommandResult LoadLedgerDay(DayLedger& ledger, const CXmlDataHandler& store,
                            const std::string& dayKey)
{
    if (CommandResult refused =
            RefuseFileAsFolder(store.DataFolder(), CommandLineText::tr("nothing was changed"));
        !refused.Ok())
        return refused;
    if (store.IsDataFileUnreadable())
        return RefuseDamagedFile(store, CommandLineText::tr("nothing was changed"));
    try {
        ledger.LoadDay(dayKey);
    } catch (const TimeError& error) {
        return CommandResult::DataError(
            CommandLineText::tr("cannot read %1: %2")
                .arg(QString::fromStdString(dayKey), QString::fromUtf8(error.what())));
    }
    if (ledger.Count() == 0) {
        CommandResult result = CheckLegacyFile(store);
        // The store's reason names the older file and says what is wrong:
        // the refusal is then said once.
        if (!result.Ok() && !store.LastLoad().messages.isEmpty())
            result = CommandResult::DataError(
                store.LastLoad().messages.join(QLatin1Char(' ')).simplified() +
                QStringLiteral("; ") + CommandLineText::tr("nothing was changed"));
        return result;
    }
    return CommandResult::Success();
}

CommandResult SaveLedgerDay(DayLedger& ledger)
{
    const StoreResult saved = ledger.SaveDay();
    QStringList lines;
    for (const QString& message : saved.messages)
        lines << message.simplified();
    if (saved) {
        CommandResult result = CommandResult::Success();
        result.notes = lines;
        return result;
    }
    // A failure and the store's explanation of it make one line.
    QString message =
        CommandLineText::tr("cannot save %1").arg(QString::fromStdString(ledger.DayKey()));
    // With the messages "a" and "b" for 2024-03-05 the line reads "cannot save 2024-03-05: a; b".
    if (!lines.isEmpty())
        message += QStringLiteral(": ") + lines.join(QStringLiteral("; "));
    return CommandResult::DataError(message);
}

CommandResult RefuseDamagedFile(const CXmlDataHandler& store, const QString& nothingDone)
{
    // simplified() also turns line breaks inside a message into spaces, which keeps the reason on
    // one line.
    QString reason = store.LastLoad().messages.join(QLatin1Char(' ')).simplified();
    if (reason.isEmpty())
        reason = CommandLineText::tr("the data file %1 cannot be read")
                     .arg(QDir::toNativeSeparators(store.DataFilePath()));
    // This first line is always there, so takeLast() below has something to take. With hints there
    // are two lines: the reason becomes a note and the hints become the error. Without hints the
    // reason itself is the error and the notes stay empty.
    QStringList lines{reason + QStringLiteral("; ") + nothingDone};
    const QStringList hints = DamagedFileHints(store.DataFilePath());
    if (!hints.isEmpty())
        lines << hints.join(QStringLiteral("; "));
    // Notes come before the error line: the last line is the error's.
    CommandResult result = CommandResult::DataError(lines.takeLast());
    result.notes = lines;
    return result;
}

QStringList DamagedFileHints(const QString& dataFilePath)
{
    QStringList hints;
    // A folder or a device in the file's place holds nothing to salvage.
    if (QFileInfo(dataFilePath).isFile())
        hints << CommandLineText::tr(
            "\"clockmark salvage\" tells which days can be recovered from it");
    // Independent of the salvage hint: the result can hold both hints, either one or none.
    if (const auto backup = LatestReadableBackup(DailyBackupFolder())) {
        const QString date = backup->date.toString(Qt::ISODate);
        // tr() fills %n from the count; arg() then puts the date in both places of %1.
        hints << CommandLineText::tr("\"clockmark restore --backup %1\" goes back to the latest "
                                     "good backup, of %1, with %n day(s)",
                                     nullptr, backup->days)
                     .arg(date);
    }
    return hints;
}
