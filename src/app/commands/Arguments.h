#pragma once

#include "Clock.h"
#include "TimeText.h"

#include <optional>
#include <string>
#include <string_view>

// Readers for the values given on the command line. Each refuses anything it
// does not fully understand rather than guessing.

// A real calendar date written YYYY-MM-DD; gives its day key.
std::optional<std::string> ParseDayArgument(std::string_view text);

// A clock time written HH:MM or H:MM, 00:00 to 23:59.
std::optional<ClockNumbers> ParseClockArgument(std::string_view text);

// A moment whose local clock reads the given hour and minute. Only the clock
// time matters to the ledger; the moment lies on today's date unless that time
// does not exist today (the hour skipped when daylight-saving time begins).
Moment MomentAtClock(ClockNumbers clock);

// A decimal number without sign, blanks or leading "+"; nullopt when it does
// not fit an int.
std::optional<int> ParseUnsignedNumber(std::string_view text);

// A decimal number with an optional leading "-".
std::optional<long long> ParseSignedNumber(std::string_view text);
