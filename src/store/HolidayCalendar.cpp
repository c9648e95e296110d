// Placeholder body: the iCalendar reading is being built.
#include "HolidayCalendar.h"

HolidayCalendar ReadHolidayCalendar(const QString&, QDate, QDate)
{
    return {};
}
