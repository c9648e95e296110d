#include "UserTexts.h"

#include "Balance.h"
#include "DateTexts.h"
#include "DayFigures.h"
#include "DayLedger.h"
#include "StringTable.h"
#include "TimeText.h"
#include "WorkedTime.h"

#include <QCoreApplication>

namespace {

QString Number(qint64 value)
{
    return QString::number(value);
}

// The 2 is a minimum width: 7 gives "07", and longer numbers are not cut.
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The hour or minute of a moment as a number; 0 when it cannot be broken down.
int ClockField(Moment moment, const char* pattern)
{
    // toInt gives 0 for the empty text that FormatMoment returns on failure, and reads "08" as
    // decimal 8.
    return QString::fromStdString(FormatMoment(moment, pattern)).toInt();
}

} // namespace

// Every text is filled with one multi-argument arg(), which replaces all its
// placeholders in a single pass: a figure that happens to hold "%2" is never
// read as a placeholder itself.

QString ReportedTotalText(const ReportedTotalResult& total)
{
    QString duration = QString::fromStdString(FormatDuration(total.total));
    // Rounding changes what every view counts; the time as worked stays in sight.
    if (total.total != total.unrounded)
        duration = QCoreApplication::translate("Clockmark", "%1 (%2 before rounding)")
                       .arg(duration, QString::fromStdString(FormatDuration(total.unrounded)));
    // Lunch has to be tested first: ReportedTotalOfPairs also sets breakDeducted for a fixed
    // lunch, so the other order would announce it as a break.
    if (total.lunchDeducted)
        return LoadString(IDS_TOTAL_REPORTED_LUNCH)
            .arg(duration, Number(static_cast<int>(total.lunchMinutes)));
    if (total.breakDeducted > 0)
        return QCoreApplication::translate("Clockmark",
                                           "Total time reported: %1\nless %2 min. break")
            .arg(duration, Number(total.breakDeducted / 60));
    return LoadString(IDS_TOTAL_REPORTED).arg(duration);
}

QString DayBalanceText(const DayFigures& balance)
{
    if (balance.state == BalanceState::NoBalance)
        return {};
    QString text;
    // Another day has no going home: what it came to against its target.
    if (!balance.isToday)
        text =
            LoadString(IDS_DAY_DIFFERENCE)
                .arg(SignedDurationText(balance.difference), UnsignedDurationText(balance.target));
    else if (balance.left > 0 && balance.hasGoHome)
        text = LoadString(IDS_TIME_LEFT)
                   .arg(DayLineHoursText(balance.left), DayLineMinutesText(balance.left),
                        TwoDigits(ClockField(balance.goHome, "%H")),
                        TwoDigits(ClockField(balance.goHome, "%M")));
    // Punched OUT, the time to go home is not the day's to keep: it moves on
    // with the clock until the user comes back, and says so.
    else if (balance.left > 0)
        text = QCoreApplication::translate(
                   "Clockmark", "There is %1 and %2 left of this day - Go Home %3:%4 if you "
                                "punch IN now")
                   .arg(DayLineHoursText(balance.left), DayLineMinutesText(balance.left),
                        TwoDigits(ClockField(balance.goHomeIfInNow, "%H")),
                        TwoDigits(ClockField(balance.goHomeIfInNow, "%M")));
    else
        text = LoadString(IDS_OVERTIME)
                   .arg(DayLineHoursText(balance.overtime), DayLineMinutesText(balance.overtime));
    return text;
}

QString LimitWarningsText(const DayFigures& balance)
{
    QString text;
    if (balance.overMaximum)
        text += QLatin1Char('\n') + QCoreApplication::translate(
                                        "Clockmark", "Warning: more than the daily maximum worked");
    if (balance.shortRest)
        text += QLatin1Char('\n') + QCoreApplication::translate(
                                        "Clockmark", "Warning: only %1 rest since the day before")
                                        .arg(UnsignedDurationText(balance.rest));
    return text;
}

// The day line's two figures, each a plural of its own. English keeps the
// line's long-standing "hour(s)"; other languages say it properly.
QString DayLineHoursText(Duration duration)
{
    // The count fills %n and also selects the plural form. A duration of 90 minutes gives 1 here
    // and 30 in DayLineMinutesText.
    const int hours = static_cast<int>(DurationHoursPart(duration));
    return QCoreApplication::translate("Clockmark", "%n hour(s)", "day line", hours);
}

QString DayLineMinutesText(Duration duration)
{
    const int minutes = static_cast<int>(DurationMinutesPart(duration));
    return QCoreApplication::translate("Clockmark", "%n minute(s)", "day line", minutes);
}

QString EntryTypeUserText(EntryType type)
{
    // The third argument is part of the key a translation is looked up by, so changing it loses
    // the existing translations.
    return type == EntryType::In ? QCoreApplication::translate("Clockmark", "IN", "entry type")
                                 : QCoreApplication::translate("Clockmark", "OUT", "entry type");
}

QString TodayText(const QString& weekdayName, const std::string& dayKey)
{
    const QDate day = QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate);
    return LoadString(IDS_TODAY_IS).arg(weekdayName, DateText(day));
}

QString CurrentTimeText(Moment now)
{
    return LoadString(IDS_CURRENT_TIME).arg(QString::fromStdString(FormatClock(now)));
}

QString DeleteQuestionText(const TimeEntry& entry)
{
    return LoadString(IDS_DELETE_QUESTION)
        .arg(EntryTypeUserText(entry.type), QString::fromStdString(entry.clock));
}

QString OutOfOrderText(const TimeEntry& entry, const TimeEntry& neighbour, bool neighbourIsBefore)
{
    // Each direction is a whole sentence of its own, which lets a translation order it freely.
    // Both take the entry's type and clock first, then the neighbour's.
    const QString text =
        neighbourIsBefore
            ? QCoreApplication::translate("Clockmark",
                                          "%1 %2 would come before %3 %4, the entry before it")
            : QCoreApplication::translate("Clockmark",
                                          "%1 %2 would come after %3 %4, the entry after it");
    return text.arg(EntryTypeUserText(entry.type), QString::fromStdString(entry.clock),
                    EntryTypeUserText(neighbour.type), QString::fromStdString(neighbour.clock));
}

QString OutOfOrderText(const DayLedger& ledger, int index, Moment moment)
{
    const int neighbour = ledger.OutOfOrderWith(index, moment);
    if (neighbour < 0)
        return {};
    // An index equal to Count() stands for an entry not yet in the ledger, so its type comes from
    // NextEntryType instead of a lookup.
    const EntryType type =
        index < ledger.Count() ? ledger.Entry(index).type : ledger.NextEntryType();
    // The lower index is the earlier entry: index 2 against neighbour 1 gives the "before"
    // sentence.
    return OutOfOrderText({FormatClock(moment), type}, ledger.Entry(neighbour), neighbour < index);
}

QString WorkedHoursText(Duration worked)
{
    return LoadString(IDS_WORKED_HOURS).arg(DayLineHoursText(worked), DayLineMinutesText(worked));
}

QString FoundDatesText(int count)
{
    return LoadString(IDS_FOUND_DATES).arg(Number(count));
}

QString LunchLimitText(int minutes)
{
    return LoadString(IDS_LUNCH_LIMIT).arg(Number(minutes));
}

QString ValueRangeText(qint64 minimum, qint64 maximum)
{
    return LoadString(IDS_VALUE_RANGE).arg(Number(minimum), Number(maximum));
}

QString UnsignedDurationText(Duration duration)
{
    // The sign goes first, then the seconds are cut, so 7230 and -7230 both give 120 minutes and
    // "2:00".
    const qint64 minutes = (duration < 0 ? -duration : duration) / 60;
    return Number(minutes / 60) + QLatin1Char(':') + TwoDigits(static_cast<int>(minutes % 60));
}

QString SignedDurationText(Duration duration)
{
    // Whole minutes, cut toward zero like every duration the program shows;
    // what rounds to nothing carries no sign.
    const qint64 minutes = (duration < 0 ? -duration : duration) / 60;
    // Tested on the minutes, not the seconds: -45 seconds would otherwise come out as a minus sign
    // and "0:00".
    if (minutes == 0)
        return QStringLiteral("0:00");
    const QString sign = duration < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
    return sign + UnsignedDurationText(duration);
}

QString BalanceLineText(const BalanceSummary& balance)
{
    if (!balance.valid)
        return {};
    // "Balance since" still to come: nothing is counted yet, and a balance of
    // 0:00 "since" a later date would read as if it were.
    if (!balance.todayCounted && balance.since.isValid())
        return QCoreApplication::translate("Clockmark", "Balance starts on %1")
            .arg(DateText(balance.since));
    return LoadString(IDS_BALANCE_LINE)
        .arg(SignedDurationText(balance.balance), DateText(balance.since),
             SignedDurationText(balance.today));
}
