#pragma once

#include "Clock.h"
#include "StoreResult.h"
#include "TimeText.h"

#include <span>
#include <string>
#include <vector>

// What a day ledger needs of the data store. The XML data handler is the one
// real implementation; tests can put a small fake in its place.
class DayStore
{
public:
    virtual ~DayStore() = default;

    // First stored time of the day; the others are queued for GetNextTime.
    // Each moment is on today's date with the stored hour and minute.
    virtual bool GetFirstTime(const std::string& dayKey, Moment& moment) = 0;
    virtual bool GetNextTime(Moment& moment) = 0;
    // Replaces every entry of the day, in the given order.
    virtual bool StoreDay(const std::string& dayKey, std::span<const Moment> moments) = 0;
    virtual bool DeleteDay(const std::string& dayKey) = 0;
    // The earliest stored day's key; empty when nothing is stored.
    virtual std::string FirstDayKey() { return {}; }
    // The hour and minute of every stored time of the day, in order; false
    // when the day holds none. Reads what GetFirstTime and GetNextTime read,
    // and throws TimeError as they do for a time that cannot be read; a
    // store may answer from its texts directly, which spares turning each
    // into a moment when many days are read (the balance).
    virtual bool ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks);
    // Writes the whole store to disk.
    virtual StoreResult SaveFile() = 0;
};
