#pragma once

#include "Clock.h"

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a time cannot be made: a field out of range or a local time
// that mktime cannot convert. The operation that asked is abandoned.
class TimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr Duration kSecondsPerDay = 86400;

// strftime of the moment in local time; empty when it cannot be broken down
// or the result does not fit 128 characters.
std::string FormatMoment(Moment moment, const char* pattern);
// "%H:%M"; seconds are truncated.
std::string FormatClock(Moment moment);
// "%Y-%m-%d", the key that names a day everywhere.
std::string FormatDayKey(Moment moment);

struct ClockNumbers
{
    int hour;
    int minute;
};
// Reads "%d:%d" as sscanf does (leading blanks and a sign allowed, anything
// after the minute ignored); nullopt when the text does not hold both numbers.
std::optional<ClockNumbers> ScanClock(std::string_view text);

// ScanClock of a stored clock text whose hour is 0 to 23 and minute 0 to 59:
// the text names a clock time that a day can hold. nullopt otherwise.
std::optional<ClockNumbers> ReadClock(std::string_view text);
// "%02d:%02d": the form FormatClock gives, made from the numbers alone, so
// that no date (and no change of the clocks on it) can move the time.
std::string FormatClockNumbers(ClockNumbers clock);

// The clock time on the given date, read as MakeMoment reads it: a time of
// the hour repeated when DST ends is the earlier moment, a time in the hour
// skipped when DST begins is moved on by the gap. An entry's moment is always
// made on its own day's date this way.
// Throws TimeError for an invalid date or a field out of range.
Moment MomentOn(QDate date, ClockNumbers clock);
// A moment whose local clock reads the clock time: MomentOn the date, or,
// when the date lacks that time (the hour skipped when DST begins), on the
// day after it (changes of the clocks are never a day apart). For a dialog
// that starts at a stored time and gives back a clock time: the time it
// shows is the one stored.
// Throws TimeError as MomentOn does.
Moment MomentShowing(QDate date, ClockNumbers clock);

// The clock text placed on today's date (from Clock::Current()), seconds 0,
// read as MakeMoment reads it.
// Throws TimeError when the text holds no clock time or a field is out of range.
Moment ParseClock(std::string_view text);

// Local broken-down time to a moment, DST decided by the rules of that date.
// A time that occurs twice (the hour repeated when DST ends) is always the
// earlier moment; a time skipped when DST begins is moved on by the gap.
// Throws TimeError for a field out of range or a failed conversion.
Moment MakeMoment(int year, int month, int day, int hour, int minute, int second);

Duration MakeDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                      std::int64_t seconds);

// "%02ld:%02ld" of the hours modulo 24 and minutes modulo 60, each truncated
// toward zero: 25 h 5 min gives "01:05", minus 90 minutes "-1:-30".
std::string FormatDuration(Duration duration);

// Hours part and minutes part as FormatDuration computes them.
std::int64_t DurationHoursPart(Duration duration);
std::int64_t DurationMinutesPart(Duration duration);

// The full name of today's weekday in the user's locale.
QString WeekdayName();
// 1 = Sunday ... 7 = Saturday in local time; 0 when the moment cannot be broken down.
int WeekdayNumber(Moment moment);

// A strict "YYYY-MM-DD" of a real calendar date, as a moment at local noon of
// that day (noon exists on every day, DST changes included).
std::optional<Moment> ParseDayKey(std::string_view key);
