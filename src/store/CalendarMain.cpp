#include "HolidayCalendarReader.h"

// The calendar module's one exported symbol, looked up by ReadHolidayCalendar.
extern "C" __attribute__((visibility("default"))) bool
ClockmarkReadHolidayEvents(const QByteArray& bytes, QDate from, QDate to,
                           std::vector<HolidayCalendar::Day>& days, QString& reason)
{
    return ReadHolidayEvents(bytes, from, to, days, reason);
}
