#include "DayAccess.h"

#include "CXmlDataHandler.h"
#include "DayLedger.h"
#include "FileSnapshot.h"
#include "TimeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The store starts empty when its file cannot be read, so a day that came
// back empty is the only case in which the file needs a second look.
CommandResult CheckReadable(const CXmlDataHandler& store)
{
    QString path = store.DataFilePath();
    if (!QFileInfo::exists(path))
        path = store.DataFolder() + QDir::separator() + QStringLiteral("data.xml");
    const FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(path));
    if (snapshot.kind != FileSnapshot::Kind::Unopenable &&
        snapshot.kind != FileSnapshot::Kind::Unparsable)
        return CommandResult::Success();
    return CommandResult::DataError(
        CommandLineText::tr("the data file %1 cannot be read; nothing was changed")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace

CommandResult LoadLedgerDay(DayLedger& ledger, const CXmlDataHandler& store,
                            const std::string& dayKey)
{
    try {
        ledger.LoadDay(dayKey);
    } catch (const TimeError& error) {
        return CommandResult::DataError(
            CommandLineText::tr("cannot read %1: %2")
                .arg(QString::fromStdString(dayKey), QString::fromUtf8(error.what())));
    }
    if (ledger.Count() == 0)
        return CheckReadable(store);
    return CommandResult::Success();
}

CommandResult SaveLedgerDay(DayLedger& ledger)
{
    if (ledger.SaveDay())
        return CommandResult::Success();
    return CommandResult::DataError(
        CommandLineText::tr("cannot save %1").arg(QString::fromStdString(ledger.DayKey())));
}
