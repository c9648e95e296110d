/*
 * Marks the all-day events of a calendar file as public holidays. ImportRange bounds the dates,
 * ReadHolidayCalendar yields the days within them, and each is compared with the marks already
 * stored. Days without a mark are collected and saved in one ChangeDaysOff call; other marks are
 * left alone. The report is printed after the save.
 */
#include "CXmlDataHandler.h"
#include "Commands.h"
#include "DaysOffFile.h"
#include "HolidayCalendar.h"
#include "TimeText.h"

#include <QDate>
#include <ostream>
#include <vector>

namespace {

// From the first stored day (or 1 January of this year, when that is
// earlier or nothing is stored) through the end of next year: the past
// that the balance counts, and the year ahead that is planned.
std::pair<QDate, QDate> ImportRange(const QString& dataFolder, QDate today)
{
    // On 10 March 2025 with a first stored day of 2 May 2023, the range is 2023-05-02 to
    // 2026-12-31; with nothing stored it starts at 2025-01-01.
    QDate from(today.year(), 1, 1);
    CXmlDataHandler store(dataFolder);
    const QDate first = QDate::fromString(QString::fromStdString(store.FirstDayKey()), Qt::ISODate);
    // A key that is not a date parses to an invalid QDate, which must not be taken as the start.
    if (first.isValid() && first < from)
        from = first;
    return {from, QDate(today.year() + 1, 12, 31)};
}

} // namespace

CommandResult CmdHolidays(const QString& icsPath, const QString& dataFolder, std::ostream& out)
{
    // Today comes from the program's Clock rather than from QDate, so a replaced clock also moves
    // the import range.
    const QDate today = QDate::fromString(
        QString::fromStdString(FormatDayKey(Clock::Current().Now())), Qt::ISODate);
    const auto [from, to] = ImportRange(dataFolder, today);
    const HolidayCalendar calendar = ReadHolidayCalendar(icsPath, from, to);
    if (!calendar.ok)
        return CommandResult::DataError(calendar.error);
    if (calendar.days.empty())
        return CommandResult::DataError(
            CommandLineText::tr("the calendar has no all-day events from %1 to %2")
                .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));

    DaysOff marks;
    // The stored marks have to be loaded before the loop, which decides by them. If they cannot be
    // read the import stops, since the user's own marks could not be respected.
    if (const StoreResult read = LoadDaysOff(dataFolder, marks); !read)
        return CommandResult::DataError(read.messages.join(QLatin1Char(' ')));
    std::vector<std::pair<QDate, DayOffKind>> changes;
    // The lines are held back until the save has succeeded, so a failed save does not print days
    // as marked.
    QStringList lines;
    int already = 0;
    int kept = 0;
    for (const HolidayCalendar::Day& day : calendar.days) {
        const DayOffKind before = marks.Kind(day.date);
        const QString date = day.date.toString(Qt::ISODate);
        // Days already marked as holidays are counted but not listed, so importing the same file
        // again prints little and changes nothing.
        if (before == DayOffKind::Holiday) {
            ++already;
        } else if (before != DayOffKind::None) {
            // The user's own mark wins; they are told, and can change it.
            ++kept;
            lines << CommandLineText::tr("%1  %2: kept as %3")
                         .arg(date, day.summary, DayOffKindText(before));
        } else {
            changes.emplace_back(day.date, DayOffKind::Holiday);
            lines << CommandLineText::tr("%1  %2").arg(date, day.summary);
        }
    }
    // With nothing to change, the file of marks is not written at all.
    if (!changes.empty()) {
        if (const StoreResult saved = ChangeDaysOff(dataFolder, changes, marks); !saved)
            return CommandResult::DataError(saved.messages.join(QLatin1Char(' ')));
    }
    for (const QString& line : lines)
        out << line.toStdString() << '\n';
    // With ten calendar days, two already holidays and one marked as vacation, this tells of 7
    // marked, 2 already marked and 1 kept. tr() fills %n, and the arg() calls fill the numbered
    // places from the lowest up.
    out << CommandLineText::tr("Marked %n day(s) from %1 to %2 as public holidays; %3 already "
                               "marked, %4 kept as marked before.",
                               nullptr, static_cast<int>(changes.size()))
               .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
               .arg(already)
               .arg(kept)
               .toStdString()
        << '\n';
    return CommandResult::Success();
}
