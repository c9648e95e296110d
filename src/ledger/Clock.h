#pragma once

#include <cstdint>

// A point in time: seconds since 1970-01-01 00:00:00 UTC, shown in local time.
using Moment = std::int64_t;
// A difference of two moments, in seconds.
using Duration = std::int64_t;

// Where "now" comes from. Everything that reads the current moment asks
// Clock::Current(), so tests can stand at 23:59:59 or on a DST day at will.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Moment Now() const = 0;

    static const Clock& Current();
    // Replaces the program-wide clock; nullptr restores the system clock.
    // The caller keeps the clock alive while it is installed.
    static void SetCurrent(const Clock* clock);
};

class SystemClock final : public Clock
{
public:
    Moment Now() const override;
};
