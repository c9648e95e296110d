/*
 * Breaks two moments down into local dates and clock times, and derives an export's day count and
 * day keys from them.
 */
#include "ExportRange.h"

#include <cstdio>
#include <ctime>

namespace {

void BreakDown(Moment moment, QDate& day, QTime& clock)
{
    const auto t = static_cast<std::time_t>(moment);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) {
        // The invalid date is the failure mark: DayCount then gives 0 and DayKeyOf an empty key.
        day = QDate();
        clock = QTime(0, 0);
        return;
    }
    day = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    // The 61st second of a leap second is not a QTime.
    clock = QTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

} // namespace

ExportRange ExportRange::FromMoments(Moment from, Moment to)
{
    ExportRange range;
    BreakDown(from, range.fromDay, range.fromClock);
    BreakDown(to, range.toDay, range.toClock);
    return range;
}

ExportRange ExportRange::WholeDays(QDate first, QDate last)
{
    return {first, QTime(12, 0), last, QTime(12, 0)};
}

std::int64_t ExportRange::DayCount() const
{
    if (!fromDay.isValid() || !toDay.isValid())
        return 0;
    // daysTo leaves out the last day, which is added back once To's clock has reached From's: on a
    // single day, 10:00 to 09:00 gives 0 and 10:00 to 10:00 gives 1.
    const std::int64_t days = fromDay.daysTo(toDay);
    return toClock < fromClock ? days : days + 1;
}

std::string ExportRange::FromKey() const
{
    return DayKeyOf(fromDay);
}

std::string ExportRange::ToKey() const
{
    return DayKeyOf(toDay);
}

std::string DayKeyOf(QDate day)
{
    if (!day.isValid())
        return {};
    char key[32];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", day.year(), day.month(), day.day());
    return key;
}
