#pragma once

#include "ChangeJournal.h"
#include "DaysOff.h"
#include "StoreResult.h"

#include <QString>
#include <span>
#include <utility>
#include <vector>

// The day-off marks live in "ClockmarkDaysOff.xml" beside the data file, so a
// sync tool carries both; it is written with the data file's atomic, locked
// save.
QString DaysOffFilePath(const QString& dataFolder);

// A missing file is an empty set of marks, not an error.
StoreResult LoadDaysOff(const QString& dataFolder, DaysOff& marks);

// Reads the file again under the lock, applies `changes` to what is stored
// now (so that another program's marks of other days are kept), writes it,
// and leaves the result in `marks`. Nothing is written when it fails.
//
// Each date whose mark changed is recorded in the change journal after the
// file is written; a record that cannot be written is told, and the marks
// still count. With `undo`, the one change is the undo or redo of a record:
// journalled as such, and refused (naming what differs) unless the date
// still holds the mark `undo->expect`. `journalled` takes the records.
struct DayOffUndo
{
    QString action;
    QString refers;
    DayOffKind expect = DayOffKind::None;
};
StoreResult ChangeDaysOff(const QString& dataFolder,
                          std::span<const std::pair<QDate, DayOffKind>> changes, DaysOff& marks,
                          const DayOffUndo* undo = nullptr,
                          std::vector<ChangeJournal::Record>* journalled = nullptr);
