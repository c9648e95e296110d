#include "DayStore.h"

bool DayStore::ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks)
{
    clocks.clear();
    Moment moment = 0;
    if (!GetFirstTime(dayKey, moment))
        return false;
    // The moments lie on today's date; their clock text gives back what was stored.
    do {
        const std::optional<ClockNumbers> numbers = ScanClock(FormatClock(moment));
        if (numbers)
            clocks.push_back(*numbers);
    } while (GetNextTime(moment));
    return !clocks.empty();
}
