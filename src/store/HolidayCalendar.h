#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The public holidays of an iCalendar file (as regional holiday calendars are
// published): all-day events, multi-day events as every day they cover, and
// recurring ones expanded within [from, to].
struct HolidayCalendar
{
    bool ok = false;
    QString error; // names the file and what is wrong
    struct Day
    {
        QDate date;
        QString summary;
    };
    std::vector<Day> days; // in date order, each date once
};

// Read with libical, in the calendar module; when it cannot be loaded, the
// error says so.
HolidayCalendar ReadHolidayCalendar(const QString& icsPath, QDate from, QDate to);
