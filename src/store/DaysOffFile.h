#pragma once

#include "DaysOff.h"
#include "StoreResult.h"

#include <QString>
#include <span>
#include <utility>

// The day-off marks live in "ClockmarkDaysOff.xml" beside the data file, so a
// sync tool carries both; it is written with the data file's atomic, locked
// save.
QString DaysOffFilePath(const QString& dataFolder);

// A missing file is an empty set of marks, not an error.
StoreResult LoadDaysOff(const QString& dataFolder, DaysOff& marks);

// Reads the file again under the lock, applies `changes` to what is stored
// now (so that another program's marks of other days are kept), writes it,
// and leaves the result in `marks`. Nothing is written when it fails.
StoreResult ChangeDaysOff(const QString& dataFolder,
                          std::span<const std::pair<QDate, DayOffKind>> changes, DaysOff& marks);
