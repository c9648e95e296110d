// Placeholder bodies: the day-off file is being built.
#include "DaysOffFile.h"

#include <QDir>

QString DaysOffFilePath(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ClockmarkDaysOff.xml"));
}

StoreResult LoadDaysOff(const QString&, DaysOff& marks)
{
    marks = {};
    return {};
}

StoreResult ChangeDaysOff(const QString&, std::span<const std::pair<QDate, DayOffKind>> changes,
                          DaysOff& marks)
{
    for (const auto& [date, kind] : changes)
        marks.Set(date, kind);
    return {};
}
