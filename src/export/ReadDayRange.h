#pragma once

#include "Clock.h"
#include "ExportRange.h"

#include <cstddef>
#include <string>
#include <vector>

class DayStore;

// One exported day: its key and its entries in stored order, each a moment
// on the day's own date (MomentOn), with the clock text ("%H:%M") of each
// as stored, so that a time the date lacks (the hour skipped when DST
// begins) is shown as it was punched.
struct ExportDay
{
    std::string key;
    std::vector<Moment> entries;
    // The clock texts of `entries`, one each; may be left empty, and the
    // moments are then shown.
    std::vector<std::string> clocks = {};
};

// The clock text of entry `index` of the day as an export shows it.
std::string ExportedClock(const ExportDay& day, std::size_t index);

// Every day of the range, in order, days without entries included; nothing
// when the range holds no day. The one place the export reads the store, so
// that a faster read of many days can take its place.
// A stored time the store cannot read throws TimeError, as the store does.
std::vector<ExportDay> ReadDayRange(DayStore& store, const ExportRange& range);
