#pragma once

#include "ReadDayRange.h"
#include "TimeText.h"
#include "WorkbookReader.h"

#include <initializer_list>
#include <string>
#include <vector>

// A day of the export with its entries given as clock texts.
inline ExportDay Day(const std::string& key, std::initializer_list<const char*> clocks = {})
{
    ExportDay day{key, {}};
    for (const char* clock : clocks)
        day.entries.push_back(ParseClock(clock));
    return day;
}

// The days of the worked example: Monday 2 March 2009 to Wednesday 4 March.
inline std::vector<ExportDay> ExampleDays()
{
    return {Day("2009-03-02", {"08:01", "12:00", "12:30", "17:05"}), Day("2009-03-03"),
            Day("2009-03-04", {"07:58", "16:40"})};
}
