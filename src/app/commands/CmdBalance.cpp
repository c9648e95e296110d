/*
 * Prints the running balance and today's worked time against its target. OpenBalanceData has to
 * fill `data` first, because the summary, the target and today's date are all taken from it. Days
 * with unreadable times do not fail the command; they go into the notes of a successful result.
 */
#include "Balance.h"
#include "BalanceData.h"
#include "Commands.h"
#include "UserTexts.h"

#include <ostream>

namespace {

QString HoursText(Duration duration)
{
    // Whole minutes, seconds dropped, with the minutes padded to two digits: 29100 seconds are 485
    // minutes, shown as 8:05.
    const qint64 minutes = duration / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CommandResult CmdBalance(const std::optional<QString>& dataPathOverride, std::ostream& out)
{
    BalanceData data;
    if (CommandResult opened = OpenBalanceData(dataPathOverride, data); !opened.Ok())
        return opened;
    const BalanceSummary balance =
        MakeBalance(*data.store, data.settings, data.daysOff, data.settings.BalanceSinceDate(),
                    data.today, data.now);
    if (!balance.valid) {
        out << CommandLineText::tr("No balance yet: nothing is stored.").toStdString() << '\n';
        return CommandResult::Success();
    }
    out << BalanceLineText(balance).toStdString() << '\n';
    // The target depends on the kind of day off marked for today, so the marks are asked as well
    // as the settings.
    const Duration target = DayTarget(data.settings, data.today, data.daysOff.Kind(data.today));
    QString today = CommandLineText::tr("Today: %1 worked of %2")
                        .arg(HoursText(balance.todayWorked), HoursText(target));
    if (balance.todayOpen)
        today += CommandLineText::tr(" (punched in)");
    out << today.toStdString() << '\n';

    // Told, so that a figure without them is never taken for the whole truth.
    CommandResult result = CommandResult::Success();
    for (const QDate& day : balance.unreadableDays)
        result.notes << CommandLineText::tr(
                            "%1 is not counted: a time stored for it cannot be read")
                            .arg(day.toString(Qt::ISODate));
    return result;
}
