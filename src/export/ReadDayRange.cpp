/*
 * Turns the stored clock texts of a range of days into moments and display texts for the exports.
 */
#include "ReadDayRange.h"

#include "DayStore.h"
#include "TimeText.h"

std::string ExportedClock(const ExportDay& day, std::size_t index)
{
    // The stored text wins; a day filled without clocks falls back to its moments, and an index
    // past both gives an empty string.
    if (index < day.clocks.size())
        return day.clocks[index];
    return index < day.entries.size() ? FormatClock(day.entries[index]) : std::string();
}

std::vector<ExportDay> ReadDayRange(DayStore& store, const ExportRange& range)
{
    std::vector<ExportDay> days;
    const std::int64_t count = range.DayCount();
    if (count <= 0)
        return days;
    days.reserve(static_cast<std::size_t>(count));
    std::vector<std::string> texts;
    for (std::int64_t index = 0; index < count; ++index) {
        // Added before the store is asked, so a day without entries still has its place in the
        // result.
        ExportDay& day = days.emplace_back();
        const QDate date = range.Day(index);
        day.key = DayKeyOf(date);
        if (!store.ReadDayTexts(day.key, texts))
            continue;
        day.entries.reserve(texts.size());
        day.clocks.reserve(texts.size());
        for (const std::string& text : texts) {
            const std::optional<ClockNumbers> clock = ReadClock(text);
            if (!clock)
                throw UnreadableTime(day.key, text);
            // Entry and clock text are added together, so one index serves both.
            day.entries.push_back(MomentOn(date, *clock));
            day.clocks.push_back(FormatClockNumbers(*clock));
        }
    }
    return days;
}
