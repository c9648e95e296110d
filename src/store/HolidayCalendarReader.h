#pragma once

#include "HolidayCalendar.h"

#include <QByteArray>

// The libical part of ReadHolidayCalendar, in the calendar module: the days of
// the all-day events of `bytes` (an iCalendar text without NUL bytes) within
// [from, to], in date order. False with `reason` when the text cannot be read.
bool ReadHolidayEvents(const QByteArray& bytes, QDate from, QDate to,
                       std::vector<HolidayCalendar::Day>& days, QString& reason);

// The calendar module's one exported function, ReadHolidayEvents.
inline constexpr const char* kReadHolidayEventsSymbol = "ClockmarkReadHolidayEvents";
using ReadHolidayEventsFunction = bool (*)(const QByteArray&, QDate, QDate,
                                           std::vector<HolidayCalendar::Day>&, QString&);
