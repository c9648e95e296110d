#pragma once

#include "Clock.h"
#include "StoreResult.h"
#include "TimeText.h"

#include <span>
#include <string>
#include <vector>

// The error for a stored text whose hour or minute is out of range, naming
// the day and the text.
TimeError UnreadableTime(const std::string& dayKey, std::string_view text);

// What a day ledger needs of the data store. The XML data handler is the one
// real implementation; tests can put a small fake in its place.
class DayStore
{
public:
    virtual ~DayStore() = default;

    // The texts of the day's stored times, in order and exactly as stored
    // ("8:5" stays "8:5"); false when the day holds none. A text that holds
    // no clock time is no entry and is left out; one whose hour or minute is
    // out of range throws the TimeError of UnreadableTime. This is how a day
    // is read: a text carries no date, and none is added to it on the way.
    virtual bool ReadDayTexts(const std::string& dayKey, std::vector<std::string>& texts) = 0;
    // Replaces every entry of the day with the texts, in order, as they are.
    virtual bool StoreDayTexts(const std::string& dayKey, std::span<const std::string> texts) = 0;

    // First stored time of the day; the others are queued for GetNextTime.
    // Each moment is on today's date with the stored hour and minute, so the
    // clock time of one that today's date lacks (the hour skipped when DST
    // begins) comes back moved: nothing that shows, counts or saves a day
    // reads it this way.
    virtual bool GetFirstTime(const std::string& dayKey, Moment& moment) = 0;
    virtual bool GetNextTime(Moment& moment) = 0;
    // Replaces every entry of the day with FormatClock of each moment.
    virtual bool StoreDay(const std::string& dayKey, std::span<const Moment> moments) = 0;
    virtual bool DeleteDay(const std::string& dayKey) = 0;
    // The earliest stored day's key; empty when nothing is stored.
    virtual std::string FirstDayKey() { return {}; }
    // The hour and minute of every stored time of the day, in order; false
    // when the day holds none. Reads what ReadDayTexts reads, and throws
    // TimeError as it does for a time that cannot be read; a store may
    // answer without making the texts, which counts when many days are read
    // (the balance).
    virtual bool ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks);
    // Writes the whole store to disk.
    virtual StoreResult SaveFile() = 0;
};
