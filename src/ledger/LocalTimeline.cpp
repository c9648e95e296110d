/*
 * Turns local dates and clock times into moments by applying a known offset, and falls back on
 * MakeMoment where that offset may be in doubt. The constructor samples the zone over the range
 * and records its changes in ascending order; At then searches that list for dates in the range.
 * Both searches rely on the order, and nothing alters the list after construction.
 */
#include "LocalTimeline.h"

#include "TimeText.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr qint64 kUnixEpochJulianDay = 2440588;
// No zone changes its offset twice within a week; sampling at that step and
// bisecting where the offset differs finds every change to the second.
constexpr Moment kSampleStep = 7 * kSecondsPerDay;
// A local date spans at most these UTC hours around its UTC namesake
// (offsets run from -12 h to +14 h).
constexpr Moment kEarliestLocalStart = -14 * 3600;
constexpr Moment kLatestLocalEnd = kSecondsPerDay + 12 * 3600;

// 1970-01-02 is Julian day 2440589, so it gives 86400.
Moment UtcMidnight(QDate date)
{
    return (date.toJulianDay() - kUnixEpochJulianDay) * kSecondsPerDay;
}

// localtime_r reads the zone once, unlike mktime.
long OffsetAt(Moment moment)
{
    const auto t = static_cast<std::time_t>(moment);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return 0;
    return tm.tm_gmtoff;
}

} // namespace

LocalTimeline::LocalTimeline(QDate first, QDate last) : m_first(first), m_last(last)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return;
    // The margins must cover the window At checks, from 14 hours before to 36 hours after a UTC
    // midnight; two days before and three after leave room at both ends.
    const Moment start = UtcMidnight(first) - 2 * kSecondsPerDay;
    const Moment end = UtcMidnight(last) + 3 * kSecondsPerDay;
    m_firstOffset = OffsetAt(start);
    long offset = m_firstOffset;
    for (Moment low = start; low < end;) {
        const Moment high = std::min(low + kSampleStep, end);
        const long highOffset = OffsetAt(high);
        if (highOffset != offset) {
            Moment before = low;
            Moment after = high;
            // before stays on the old offset and after on another, so once they are a second
            // apart, after is the first moment of the new offset.
            while (after - before > 1) {
                const Moment middle = before + (after - before) / 2;
                if (OffsetAt(middle) == offset)
                    before = middle;
                else
                    after = middle;
            }
            m_changes.emplace_back(after, highOffset);
            offset = highOffset;
        }
        low = high;
    }
}

long LocalTimeline::OffsetBefore(Moment moment) const
{
    // A change exactly at the moment already counts, since upper_bound looks for the first one
    // strictly later.
    const auto next =
        std::upper_bound(m_changes.begin(), m_changes.end(), moment,
                         [](Moment t, const auto& change) { return t < change.first; });
    return next == m_changes.begin() ? m_firstOffset : std::prev(next)->second;
}

bool LocalTimeline::ChangesWithin(Moment from, Moment to) const
{
    const auto next =
        std::upper_bound(m_changes.begin(), m_changes.end(), from,
                         [](Moment t, const auto& change) { return t < change.first; });
    return next != m_changes.end() && next->first <= to;
}

Moment LocalTimeline::At(QDate date, int hour, int minute) const
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw TimeError("date or time field out of range");
    if (date.isValid() && date >= m_first && date <= m_last) {
        const Moment midnight = UtcMidnight(date);
        // With no change in the window, one offset holds for the whole date: at UTC+1, 08:30 is
        // midnight + 30600 - 3600.
        if (!ChangesWithin(midnight + kEarliestLocalStart, midnight + kLatestLocalEnd))
            return midnight + (hour * 60 + minute) * 60 - OffsetBefore(midnight);
    }
    return MakeMoment(date.year(), date.month(), date.day(), hour, minute, 0);
}
