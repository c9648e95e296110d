/*
 * Walks the calendar days of a range and collects the stored times of each.
 */
#include "ReadDayRange.h"

#include "DayStore.h"

std::vector<ExportDay> ReadDayRange(DayStore& store, const ExportRange& range)
{
    std::vector<ExportDay> days;
    const std::int64_t count = range.DayCount();
    if (count <= 0)
        return days;
    days.reserve(static_cast<std::size_t>(count));
    for (std::int64_t index = 0; index < count; ++index) {
        ExportDay& day = days.emplace_back();
        day.key = DayKeyOf(range.Day(index));
        Moment moment = 0;
        if (!store.GetFirstTime(day.key, moment))
            continue;
        day.entries.push_back(moment);
        // GetNextTime is given no key: it continues the day GetFirstTime was just asked for, so
        // the two belong together.
        while (store.GetNextTime(moment))
            day.entries.push_back(moment);
    }
    return days;
}
