#include "Commands.h"
#include "DayLedger.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "WorkedTime.h"

#include <ostream>

CommandResult CmdShow(const DayLedger& ledger, const CSettings& settings, Moment now,
                      std::ostream& out)
{
    for (const TimeEntry& entry : ledger.Entries())
        out << entry.clock << '\t' << EntryTypeText(entry.type) << '\n';

    const int weekday = WeekdayNumber(ParseDayKey(ledger.DayKey()).value_or(now));
    // The lunch variant of the total holds a line break; it is printed as one.
    out << ReportedTotalText(ReportedTotal(ledger, weekday, settings)).toStdString() << '\n';
    const QString balance = DayBalanceText(DayBalance(ledger, weekday, settings, now));
    if (!balance.isEmpty())
        out << balance.toStdString() << '\n';
    return CommandResult::Success();
}
