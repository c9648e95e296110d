/*
 * Adds up worked time against targets by walking the calendar one date at a time, with a
 * DayFiguresReader working out each day. Every step also needs the times of the day before, for
 * the rest between two days, so both walks carry them along and must go in date order. MakeReport
 * keeps a row for each date and MakeBalance only the sums; both start counting at BalanceStart.
 * DayTarget supplies the targets to the reader, and ReportPeriod works out date ranges on its own.
 */
#include "Balance.h"

#include "CSettings.h"
#include "DayFigures.h"
#include "DayStore.h"

#include <algorithm>

namespace {

// "Balance since" when given, else the first stored day; invalid when
// neither is there.
QDate BalanceStart(DayStore& store, QDate balanceSince)
{
    if (balanceSince.isValid())
        return balanceSince;
    // A key that is no ISO date gives an invalid QDate, which both callers check before they count
    // anything.
    return QDate::fromString(QString::fromStdString(store.FirstDayKey()), Qt::ISODate);
}

} // namespace

Duration DayTarget(const CSettings& settings, QDate date, DayOffKind dayOff)
{
    // The validity check also guards the index below: dayOfWeek() is 0 for an invalid date, which
    // would index before Monday's slot 0.
    if (CancelsTarget(dayOff) || !date.isValid())
        return 0;
    const std::int32_t minutes =
        settings.dayTargets[static_cast<std::size_t>(date.dayOfWeek() - 1)];
    // A value outside the range means the weekday has no target of its own. 0 is inside it, so a
    // Monday set to 0 owes nothing and does not fall back to the working day's length. Minutes
    // become seconds here: 480 gives 28800.
    if (minutes >= 0 && minutes <= CSettings::kMaxTargetMinutes)
        return static_cast<Duration>(minutes) * 60;
    return date.dayOfWeek() >= Qt::Saturday ? 0 : WorkingDayLength(settings);
}

ReportPeriod ReportPeriod::WeekOf(QDate day)
{
    // Monday is day 1, so a Wednesday (3) goes back 1 - 3 = -2 days and a Monday stays where it
    // is.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    return {Kind::Week, monday, monday.addDays(6)};
}

ReportPeriod ReportPeriod::MonthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {Kind::Month, first, first.addDays(first.daysInMonth() - 1)};
}

ReportPeriod ReportPeriod::YearOf(QDate day)
{
    return {Kind::Year, QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
}

ReportPeriod ReportPeriod::Between(QDate from, QDate to)
{
    return {Kind::Range, from, to};
}

ReportPeriod ReportPeriod::Stepped(int steps) const
{
    switch (kind) {
    case Kind::Week:
        return WeekOf(from.addDays(7 * static_cast<qint64>(steps)));
    case Kind::Month:
        // A month built by MonthOf starts on the 1st, a day every month has, so addMonths never
        // has to shorten the date.
        return MonthOf(from.addMonths(steps));
    case Kind::Year:
        return YearOf(from.addYears(steps));
    case Kind::Range:
        break;
    }
    // Both ends count, hence the + 1: 1 to 15 December is 15 days long, and one step back gives 16
    // to 30 November, with no gap or overlap.
    const qint64 length = from.daysTo(to) + 1;
    return Between(from.addDays(length * steps), to.addDays(length * steps));
}

QString ReportPeriod::Title() const
{
    switch (kind) {
    case Kind::Week: {
        int year = 0;
        // The year comes from the week, not from the date: Monday 2025-12-29 lies in week 1 of
        // 2026, so the title is "2026-W01".
        const int week = from.weekNumber(&year);
        return QStringLiteral("%1-W%2").arg(year).arg(week, 2, 10, QLatin1Char('0'));
    }
    case Kind::Month:
        return from.toString(QStringLiteral("yyyy-MM"));
    case Kind::Year:
        return QString::number(from.year());
    case Kind::Range:
        break;
    }
    return from.toString(Qt::ISODate) + QStringLiteral(" \u2013 ") + to.toString(Qt::ISODate);
}

BalanceReport MakeReport(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                         QDate from, QDate to, QDate balanceSince, QDate today, Moment now)
{
    BalanceReport report;
    report.from = from;
    report.to = to;
    if (!from.isValid() || !to.isValid() || to < from)
        return report;
    const QDate start = BalanceStart(store, balanceSince);
    // The walk begins at the earlier of the two dates, and the reader's range one day before that,
    // because the first day's rest is measured from the previous day's last OUT.
    const QDate first = start.isValid() ? std::min(start, from) : from;
    DayFiguresReader reader(store, settings, daysOff, first.addDays(-1), std::max(to, today), today,
                            now);

    // Days are counted from the start of the balance up to today.
    const auto counted = [&](QDate date) {
        return start.isValid() && date >= start && date <= today;
    };
    if (start.isValid()) {
        DayTimes before = reader.Times(start.addDays(-1));
        // Also stops after today, so a report on a future period brings forward the balance up to
        // today and nothing from the days still to come.
        for (QDate date = start; date < from && date <= today; date = date.addDays(1)) {
            DayTimes times = reader.Times(date);
            const DayFigures figures = reader.Figures(date, times, before);
            if (!figures.unreadable)
                report.broughtForward += figures.difference;
            before = std::move(times);
        }
    }

    report.days.reserve(static_cast<std::size_t>(from.daysTo(to) + 1));
    Duration running = report.broughtForward;
    DayTimes before = reader.Times(from.addDays(-1));
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        DayTimes times = reader.Times(date);
        const DayFigures figures = reader.Figures(date, times, before);
        ReportDay day;
        day.date = date;
        day.figures = figures;
        day.raw = figures.total.raw;
        day.breakDeducted = figures.total.breakDeducted;
        day.unrounded = figures.unrounded;
        day.overMaximum = figures.overMaximum;
        day.shortRest = figures.shortRest;
        day.dayOff = daysOff.Kind(date);
        day.worked = figures.worked;
        day.target = figures.target;
        day.entries = figures.entries;
        day.open = figures.open;
        day.unreadable = figures.unreadable;
        day.counted = counted(date);
        day.due = figures.due;
        day.difference = day.due && !day.unreadable ? figures.difference : 0;
        // The totals add up the days the balance counts, and only those, so
        // that worked less target is the difference: a day before the balance
        // starts or still to come shows its own figures but stays out of them.
        if (day.ShowsDifference()) {
            // A day that is not counted leaves the running balance alone, so its row repeats the
            // balance of the row before.
            running += day.difference;
            report.difference += day.difference;
            report.worked += day.worked;
            report.target += day.target;
            if (!report.countedFrom.isValid())
                report.countedFrom = date;
            report.countedTo = date;
            ++report.countedDays;
        }
        day.running = running;
        if (day.unreadable)
            ++report.unreadableDays;
        report.days.push_back(day);
        before = std::move(times);
    }
    return report;
}

BalanceSummary MakeBalance(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                           QDate balanceSince, QDate today, Moment now)
{
    BalanceSummary summary;
    const QDate start = BalanceStart(store, balanceSince);
    if (!start.isValid() || !today.isValid())
        return summary;
    summary.since = start;
    summary.valid = true;
    // When the balance starts after today, the loop below does not run, and `before` must then
    // already hold yesterday for today's figures.
    const QDate first = std::min(start, today);
    DayFiguresReader reader(store, settings, daysOff, first.addDays(-1), today, today, now);
    DayTimes before = reader.Times(first.addDays(-1));
    DayTimes times;
    // Today is left out and told separately: with a start on the 4th and today the 6th, the
    // balance holds the 4th and 5th.
    for (QDate date = start; date < today; date = date.addDays(1)) {
        reader.ReadTimes(date, times);
        const DayFigures figures = reader.Figures(date, times, before);
        if (figures.unreadable)
            summary.unreadableDays.push_back(date);
        else
            summary.balance += figures.difference;
        // Swapping hands the finished day on as `before` and lets ReadTimes fill the older object
        // again, so a walk over many years reuses two objects. It must come after Figures, which
        // reads both.
        std::swap(before, times);
    }
    // Today's own figures are told whether or not the balance counts it yet.
    const DayFigures todays = reader.Figures(today, reader.Times(today), before);
    summary.todayFigures = todays;
    summary.todayCounted = start <= today;
    // An unreadable today leaves the worked time and difference at 0, while the balance up to
    // yesterday still stands and the summary stays valid.
    if (todays.unreadable) {
        if (summary.todayCounted)
            summary.unreadableDays.push_back(today);
        return summary;
    }
    summary.todayWorked = todays.worked;
    summary.todayOpen = todays.open;
    summary.today = summary.todayCounted ? todays.difference : 0;
    return summary;
}
