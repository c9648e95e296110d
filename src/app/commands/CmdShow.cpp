#include "Balance.h"
#include "Commands.h"
#include "DayLedger.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "WorkedTime.h"

#include <ostream>

CommandResult CmdShow(DayStore& store, const DayLedger& ledger, const CSettings& settings,
                      const DaysOff& daysOff, Moment now, std::ostream& out)
{
    for (const TimeEntry& entry : ledger.Entries())
        out << entry.clock << '\t' << EntryTypeText(entry.type) << '\n';

    const std::optional<Moment> day = ParseDayKey(ledger.DayKey());
    const int weekday = WeekdayNumber(day.value_or(now));
    // The lunch variant of the total holds a line break; it is printed as one.
    out << ReportedTotalText(ReportedTotal(ledger, weekday, settings)).toStdString() << '\n';
    // The window's line, from the same figures as the balance.
    const auto dateOf = [](Moment moment) {
        return QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate);
    };
    const DayBalanceResult figures =
        DayBalanceOf(store, settings, daysOff, dateOf(day.value_or(now)), dateOf(now), now);
    const QString balance = DayBalanceText(figures) + LimitWarningsText(figures);
    if (!balance.isEmpty())
        out << balance.toStdString() << '\n';
    return CommandResult::Success();
}
