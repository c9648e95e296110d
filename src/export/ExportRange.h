#pragma once

#include "Clock.h"

#include <QDate>
#include <QTime>
#include <cstdint>
#include <string>

// The days of an export: From and To as the date pickers show them, a local
// date with a clock time each. Days are counted and stepped on the calendar,
// never in units of 86,400 seconds, so a range across a daylight-saving
// change neither loses its last day nor repeats or skips one.
struct ExportRange
{
    QDate fromDay;
    QTime fromClock;
    QDate toDay;
    QTime toClock;

    // From and To broken down into local time.
    static ExportRange FromMoments(Moment from, Moment to);
    // Every calendar day from the first to the last, both included, at equal
    // clock times.
    static ExportRange WholeDays(QDate first, QDate last);

    // The number of days from From whose clock time, on that day, is not later
    // than To: From Monday 09:00 to Wednesday 08:59 is Monday and Tuesday.
    // Zero or less when To lies before From.
    std::int64_t DayCount() const;
    // Day `index` of the export (0 is From's day).
    QDate Day(std::int64_t index) const { return fromDay.addDays(index); }

    std::string FromKey() const;
    std::string ToKey() const;
};

// "YYYY-MM-DD", the key that names a day in the data file and the exports.
std::string DayKeyOf(QDate day);
