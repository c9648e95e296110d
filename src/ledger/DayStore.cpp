/*
 * Reads a day's stored texts as hours and minutes, and words the error for one that cannot be
 * read.
 */
#include "DayStore.h"

#include <algorithm>

TimeError UnreadableTime(const std::string& dayKey, std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    std::string_view shown;
    if (first != std::string_view::npos) {
        const auto last = text.find_last_not_of(" \t\r\n");
        // " 25:00 " has first 1 and last 5, so five characters are shown.
        shown = text.substr(first, std::min<std::size_t>(last + 1 - first, 64));
    }
    return TimeError("the time \"" + std::string(shown) + "\" stored for " + dayKey +
                     " cannot be read");
}

bool DayStore::ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks)
{
    clocks.clear();
    std::vector<std::string> texts;
    if (!ReadDayTexts(dayKey, texts))
        return false;
    for (const std::string& text : texts) {
        const std::optional<ClockNumbers> clock = ReadClock(text);
        // One bad text fails the whole day; the clocks read before it stay in the vector.
        if (!clock)
            throw UnreadableTime(dayKey, text);
        clocks.push_back(*clock);
    }
    return !clocks.empty();
}
