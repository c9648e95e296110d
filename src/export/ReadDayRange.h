#pragma once

#include "Clock.h"
#include "ExportRange.h"

#include <string>
#include <vector>

class DayStore;

// One exported day: its key and its entries in stored order, each a moment
// carrying the stored clock time (on today's date, as the store gives them).
struct ExportDay
{
    std::string key;
    std::vector<Moment> entries;
};

// Every day of the range, in order, days without entries included; nothing
// when the range holds no day. The one place the export reads the store, so
// that a faster read of many days can take its place.
// A stored time the store cannot read throws TimeError, as the store does.
std::vector<ExportDay> ReadDayRange(DayStore& store, const ExportRange& range);
