#pragma once

#include "Clock.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Dates and times as people read them, in the language of `locale` (the
// program's default locale unless given). Every form is built from the
// locale's own long date format, so German reads "4. Januar 2027" and French
// "4 janvier 2027" with the locale's own punctuation, never parts glued
// together here. English keeps the program's ISO dates (2027-01-04) and its
// day-and-month "4 Jan". Clock times are always the program's 24-hour HH:MM,
// as every entry is shown. Stored files and the command line's machine
// output never use these.

// The date with its weekday, as in a sentence: "Montag, 4. Januar 2027",
// "lundi 4 janvier 2027"; English "Monday, 2027-01-04".
QString WeekdayDateText(QDate date, const QLocale& locale = QLocale());
// The date without its weekday: "4. Januar 2027", "4 janvier 2027";
// English "2027-01-04".
QString DateText(QDate date, const QLocale& locale = QLocale());
// The day and the short month, no year: "4. Jan.", "4 janv."; English "4 Jan".
QString ShortDateText(QDate date, const QLocale& locale = QLocale());
// The weekday with the day and the short month: "Sonntag, 3. Jan.",
// "dimanche 3 janv."; English "Sunday, 3 Jan".
QString WeekdayShortDateText(QDate date, const QLocale& locale = QLocale());
// A month of a year: "Januar 2027", "janvier 2027"; English "2027-01".
QString MonthText(QDate date, const QLocale& locale = QLocale());
// The display format of a date field: the locale's short numeric date with a
// four-digit year ("dd.MM.yyyy", "dd/MM/yyyy"); English "yyyy-MM-dd".
QString DateFieldFormat(const QLocale& locale = QLocale());
// The day and month as numbers, as a table's cell: "05.01", "05/01";
// English "01-05".
QString NumericDayMonthText(QDate date, const QLocale& locale = QLocale());
// A moment as its date and 24-hour clock time: "04.01.2027 19:53",
// "04/01/2027 19:53"; English "2027-01-04 19:53".
QString DateTimeText(Moment moment, const QLocale& locale = QLocale());
