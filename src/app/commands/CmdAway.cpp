/*
 * Lists the times away that touch one day and words each as the punches it suggests. CmdAway reads
 * the journal around the day, lets AwayPeriods pair the events, drops the periods outside the day,
 * and picks the wording by whether the leaving and the return fall on it.
 */
#include "ActivityJournal.h"
#include "Commands.h"
#include "TimeText.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <ostream>

namespace {

QString AwayClockText(Moment moment)
{
    return QString::fromStdString(FormatClock(moment));
}

// The clock time on `day`, the date too for another day.
QString AwayEndText(Moment moment, QDate day)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(moment).date();
    if (date == day)
        return AwayClockText(moment);
    return date.toString(Qt::ISODate) + u' ' + AwayClockText(moment);
}

QString AwayKindText(ActivityKind kind)
{
    return QLatin1String(ActivityKindName(kind));
}

} // namespace

CommandResult CmdAway(const CActivityJournal& journal, QDate day, Moment now, std::ostream& out)
{
    // A week back finds the start of a long weekend away; up to today, the
    // end of one however long (the journal is a few kilobytes a month).
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    const std::vector<AwayPeriod> periods =
        AwayPeriods(journal.Read(day.addDays(-7), std::max(day.addDays(1), today)));
    const Moment dayStart = MakeMoment(day.year(), day.month(), day.day(), 0, 0, 0);
    const QDate next = day.addDays(1);
    // Taken from the next date, not by adding 86400 seconds, because a day on which the clocks
    // change is shorter or longer.
    const Moment dayEnd = MakeMoment(next.year(), next.month(), next.day(), 0, 0, 0);
    int listed = 0;
    for (const AwayPeriod& period : periods) {
        // An end of 0 means still away; `now` then stands in for the overlap test, while the line
        // prints the word instead of a time.
        const Moment to = period.to != 0 ? period.to : now;
        // A period that ends exactly at midnight still belongs to the day that begins there.
        if (period.from >= dayEnd || to < dayStart)
            continue;
        const bool leftToday = period.from >= dayStart;
        // False both for an open period and for a return on a later day, so each reads as having
        // left for the day.
        const bool backToday = period.to != 0 && period.to < dayEnd;
        QString line = AwayEndText(period.from, day) + QStringLiteral(" - ");
        line += period.to != 0 ? AwayEndText(period.to, day) : CommandLineText::tr("now");
        // Each end is cut to its minute before subtracting, so the length matches the clock times
        // shown: 10:00:50 to 10:05:10 is 260 seconds, but is given as 5 minutes.
        if (leftToday && backToday)
            line += CommandLineText::tr(" (%n min)", nullptr,
                                        static_cast<int>(period.to / 60 - period.from / 60));
        line += QStringLiteral(", ") + AwayKindText(period.leftBy);
        if (period.to != 0)
            line += CommandLineText::tr(" to %1").arg(AwayKindText(period.backBy));
        line += QStringLiteral(": ");
        if (leftToday && backToday)
            line += CommandLineText::tr("a break is OUT %1 and IN %2; left for the day, OUT %1")
                        .arg(AwayClockText(period.from), AwayClockText(period.to));
        else if (leftToday)
            line += CommandLineText::tr("left for the day, OUT %1").arg(AwayClockText(period.from));
        else if (backToday)
            line += CommandLineText::tr("the day began, IN %1").arg(AwayClockText(period.to));
        else
            line += CommandLineText::tr("away all day");
        out << line.toStdString() << '\n';
        ++listed;
    }
    if (listed == 0)
        out << CommandLineText::tr("No time away recorded on %1.")
                   .arg(day.toString(Qt::ISODate))
                   .toStdString()
            << '\n';
    CommandResult result = CommandResult::Success();
    // A journal that was cut adds a note, and the command still succeeds.
    for (const QString& name : journal.CutFiles())
        result.notes << CommandLineText::tr("the activity journal %1 is larger than %2 MiB; only "
                                            "its newest events were read")
                            .arg(QDir::toNativeSeparators(journal.Folder() + u'/' + name))
                            .arg(CActivityJournal::kMaxMonthBytes >> 20);
    return result;
}
