/*
 * Gathers what a balance needs in one pass, stopping at the first part that cannot be read.
 */
#include "BalanceData.h"

#include "DayAccess.h"
#include "DaysOffFile.h"
#include "TimeText.h"

#include <QDir>

QDate LocalDate(Moment moment)
{
    return QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate);
}

CommandResult OpenBalanceData(const std::optional<QString>& dataPathOverride, BalanceData& data)
{
    data.settings.Load();
    // Set after Load, so the command line's folder wins.
    if (dataPathOverride)
        data.settings.dataPath = *dataPathOverride;
    // `today` comes from this same reading, so the two agree even around midnight.
    data.now = Clock::Current().Now();
    data.today = LocalDate(data.now);
    // Checked before the store is created on that path.
    if (CommandResult refused =
            RefuseFileAsFolder(data.settings.dataPath, CommandLineText::tr("nothing was counted"));
        !refused.Ok())
        return refused;
    data.store = std::make_unique<CXmlDataHandler>(data.settings.dataPath);
    if (data.store->IsDataFileUnreadable())
        return RefuseDamagedFile(*data.store, CommandLineText::tr("nothing was counted"));
    if (const StoreResult marks = LoadDaysOff(data.settings.dataPath, data.daysOff); !marks)
        return CommandResult::DataError(marks.messages.join(QLatin1Char(' ')));
    return CommandResult::Success();
}
