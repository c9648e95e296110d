#include "Commands.h"
#include "DayFigures.h"
#include "DayLedger.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <ostream>

CommandResult CmdShow(DayStore& store, const DayLedger& ledger, const CSettings& settings,
                      const DaysOff& daysOff, Moment now, std::ostream& out)
{
    for (const TimeEntry& entry : ledger.Entries())
        out << entry.clock << '\t' << EntryTypeText(entry.type) << '\n';

    // The day's figures on its own date, as the window shows them: the total
    // of its closed pairs, then the window's day line.
    const auto dateOf = [](Moment moment) {
        return QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate);
    };
    const QDate date = QDate::fromString(QString::fromStdString(ledger.DayKey()), Qt::ISODate);
    const DayFigures figures = FiguresOfDay(store, settings, daysOff,
                                            date.isValid() ? date : dateOf(now), dateOf(now), now);
    // The lunch variant of the total holds a line break; it is printed as one.
    out << ReportedTotalText(figures.closed).toStdString() << '\n';
    // As the window says it under the balance line.
    if (const DayOffKind kind = daysOff.Kind(figures.date); kind != DayOffKind::None)
        out << CommandLineText::tr("Day off: %1").arg(DayOffKindText(kind)).toStdString() << '\n';
    const QString balance = DayBalanceText(figures) + LimitWarningsText(figures);
    if (!balance.isEmpty())
        out << balance.toStdString() << '\n';
    return CommandResult::Success();
}
