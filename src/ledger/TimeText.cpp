#include "TimeText.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {

bool BreakDown(Moment moment, std::tm& out)
{
    const auto t = static_cast<std::time_t>(moment);
    return localtime_r(&t, &out) != nullptr;
}

} // namespace

std::string FormatMoment(Moment moment, const char* pattern)
{
    std::tm tm{};
    if (!BreakDown(moment, tm))
        return {};
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, pattern, &tm);
    // strftime gives 0 both for "does not fit" and for an empty result; both
    // come out as the empty text.
    return std::string(buffer, length);
}

std::string FormatClock(Moment moment)
{
    return FormatMoment(moment, "%H:%M");
}

std::string FormatDayKey(Moment moment)
{
    return FormatMoment(moment, "%Y-%m-%d");
}

std::optional<ClockNumbers> ScanClock(std::string_view text)
{
    // sscanf needs a terminated string; clock texts are short, anything longer
    // than a line is not one.
    if (text.size() > 256)
        return std::nullopt;
    const std::string copy(text);
    int hour = 0;
    int minute = 0;
    if (std::sscanf(copy.c_str(), "%d:%d", &hour, &minute) != 2)
        return std::nullopt;
    return ClockNumbers{hour, minute};
}

std::optional<ClockNumbers> ReadClock(std::string_view text)
{
    const std::optional<ClockNumbers> numbers = ScanClock(text);
    if (!numbers || numbers->hour < 0 || numbers->hour > 23 || numbers->minute < 0 ||
        numbers->minute > 59)
        return std::nullopt;
    return numbers;
}

std::string FormatClockNumbers(ClockNumbers clock)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", clock.hour, clock.minute);
    return buffer;
}

Moment MomentOn(QDate date, ClockNumbers clock)
{
    if (!date.isValid())
        throw TimeError("no date to place the clock time on");
    return MakeMoment(date.year(), date.month(), date.day(), clock.hour, clock.minute, 0);
}

Moment MomentShowing(QDate date, ClockNumbers clock)
{
    const Moment moment = MomentOn(date, clock);
    if (FormatClock(moment) == FormatClockNumbers(clock))
        return moment;
    const Moment next = MomentOn(date.addDays(1), clock);
    return FormatClock(next) == FormatClockNumbers(clock) ? next : moment;
}

namespace {

// The moments of today's clock times, as ParseClock last made them: reading
// twenty years of punches asks for the same few hundred clock times over and
// over, and each costs a local-time breakdown and two mktime calls. Valid
// within one minute of the program's clock and one time zone setting, which
// is all that the moment of a clock time today depends on.
struct ClockMemo
{
    Moment minute = std::numeric_limits<Moment>::min();
    std::string zone;
    bool zoneSet = false;
    std::bitset<24 * 60> known;
    std::array<Moment, 24 * 60> moments{};

    bool Matches(Moment now, const char* tz) const
    {
        return minute == MinuteOf(now) && zoneSet == (tz != nullptr) && (!tz || zone == tz);
    }
    void Reset(Moment now, const char* tz)
    {
        minute = MinuteOf(now);
        zoneSet = tz != nullptr;
        zone = tz ? tz : "";
        known.reset();
    }
    static Moment MinuteOf(Moment now) { return now >= 0 ? now / 60 : (now - 59) / 60; }
};

thread_local ClockMemo t_clockMemo;

} // namespace

Moment ParseClock(std::string_view text)
{
    const std::optional<ClockNumbers> numbers = ScanClock(text);
    if (!numbers)
        throw TimeError("\"" + std::string(text.substr(0, 64)) + "\" is not a clock time");
    const Moment now = Clock::Current().Now();
    const char* zone = std::getenv("TZ");
    const bool inRange =
        numbers->hour >= 0 && numbers->hour < 24 && numbers->minute >= 0 && numbers->minute < 60;
    const std::size_t slot =
        inRange ? static_cast<std::size_t>(numbers->hour * 60 + numbers->minute) : 0;
    if (inRange) {
        if (!t_clockMemo.Matches(now, zone))
            t_clockMemo.Reset(now, zone);
        else if (t_clockMemo.known.test(slot))
            return t_clockMemo.moments[slot];
    }
    std::tm today{};
    if (!BreakDown(now, today))
        throw TimeError("the current time cannot be shown in local time");
    try {
        const Moment moment = MakeMoment(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday,
                                         numbers->hour, numbers->minute, 0);
        if (inRange) {
            t_clockMemo.moments[slot] = moment;
            t_clockMemo.known.set(slot);
        }
        return moment;
    } catch (const TimeError&) {
        throw TimeError("\"" + std::string(text.substr(0, 64)) + "\" is not a valid clock time");
    }
}

Moment MakeMoment(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        throw TimeError("date or time field out of range");

    // With tm_isdst = -1, glibc reads a time of the hour repeated when DST ends
    // as one moment or the other depending on the previous call, so the same
    // stored time could count differently in two sums. Both readings are made
    // here with tm_isdst given; the earlier one whose fields come back unchanged
    // is the moment.
    std::optional<Moment> exact;
    std::optional<Moment> moved;
    for (int isDst : {0, 1}) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        tm.tm_isdst = isDst;
        tm.tm_wday = -1; // left alone by a failing mktime
        const std::time_t t = std::mktime(&tm);
        // -1 is also a real moment (1969-12-31 23:59:59 UTC); only a successful
        // mktime fills in tm_wday, so that tells a failure apart.
        if (t == static_cast<std::time_t>(-1) && tm.tm_wday < 0)
            continue;
        const auto moment = static_cast<Moment>(t);
        const bool same = tm.tm_year == year - 1900 && tm.tm_mon == month - 1 &&
                          tm.tm_mday == day && tm.tm_hour == hour && tm.tm_min == minute &&
                          tm.tm_sec == second;
        if (same)
            exact = exact ? std::min(*exact, moment) : moment;
        else
            moved = moved ? std::max(*moved, moment) : moment;
    }
    if (exact)
        return *exact;
    // A time skipped when DST begins has no reading of its own: the later one
    // moves it on by the length of the gap, 02:30 to 03:30, as mktime always has.
    if (moved)
        return *moved;
    throw TimeError("local time cannot be converted");
}

Duration MakeDuration(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                      std::int64_t seconds)
{
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
}

std::int64_t DurationHoursPart(Duration duration)
{
    return duration / 3600 - (duration / 86400) * 24;
}

std::int64_t DurationMinutesPart(Duration duration)
{
    return duration / 60 - (duration / 3600) * 60;
}

std::string FormatDuration(Duration duration)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld",
                  static_cast<long>(DurationHoursPart(duration)),
                  static_cast<long>(DurationMinutesPart(duration)));
    return buffer;
}

QString WeekdayName()
{
    const int number = WeekdayNumber(Clock::Current().Now());
    if (number == 0)
        return {};
    // Qt counts Monday as 1 and Sunday as 7.
    const int qtDay = number == 1 ? 7 : number - 1;
    // The program's locale, the system's unless set otherwise: the same one
    // the date beside the name is written in.
    return QLocale().dayName(qtDay, QLocale::LongFormat);
}

int WeekdayNumber(Moment moment)
{
    std::tm tm{};
    if (!BreakDown(moment, tm))
        return 0;
    return tm.tm_wday + 1;
}

std::optional<Moment> ParseDayKey(std::string_view key)
{
    if (key.size() != 10 || key[4] != '-' || key[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (key[i] < '0' || key[i] > '9')
            return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i)
            value = value * 10 + (key[i] - '0');
        return value;
    };
    try {
        const Moment noon = MakeMoment(number(0, 4), number(5, 2), number(8, 2), 12, 0, 0);
        // mktime rolls 2009-02-30 over into March; a real date comes back unchanged.
        if (FormatDayKey(noon) != key)
            return std::nullopt;
        return noon;
    } catch (const TimeError&) {
        return std::nullopt;
    }
}
