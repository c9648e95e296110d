/*
 * Sets or removes the day-off mark of one date. Both arguments are checked before ChangeDaysOff
 * touches the data folder, and the new mark is printed after the save has succeeded.
 */
#include "Arguments.h"
#include "Commands.h"
#include "DaysOffFile.h"

#include <QDate>
#include <ostream>

CommandResult CmdDayOff(const std::map<std::string, std::string>& options,
                        const QString& dataFolder, std::ostream& out)
{
    // at() throws when an option is absent, so the caller must have made sure that both are given.
    const std::string& dayText = options.at("--day");
    const std::string& kindText = options.at("--kind");
    if (!ParseDayArgument(dayText))
        return CommandResult::UsageError(CommandLineText::tr("\"%1\" is not a date (YYYY-MM-DD)")
                                             .arg(QString::fromStdString(dayText)));
    const std::optional<DayOffKind> kind = ParseDayOffKind(kindText);
    if (!kind)
        return CommandResult::UsageError(
            CommandLineText::tr("\"%1\" is not a kind of day off (vacation, sick, holiday, "
                                "in-lieu or none)")
                .arg(QString::fromStdString(kindText)));
    const QDate date = QDate::fromString(QString::fromStdString(dayText), Qt::ISODate);
    const std::pair<QDate, DayOffKind> change{date, *kind};
    DaysOff marks;
    // ChangeDaysOff takes a run of changes; the pointer and the count 1 pass this single pair
    // without building a vector.
    const StoreResult saved = ChangeDaysOff(dataFolder, {&change, 1}, marks);
    if (!saved)
        return CommandResult::DataError(saved.messages.join(QLatin1Char(' ')));
    out << dayText << ' ' << DayOffKindName(*kind) << '\n';
    CommandResult result;
    // A successful save can carry messages too. simplified() turns line breaks and runs of blanks
    // into single blanks, so each note stays on one line.
    for (const QString& message : saved.messages)
        result.notes << message.simplified();
    return result;
}
