/*
 * Prints worked time, target and balance for a period as a table, CSV or JSON. ReadPeriod turns
 * the options into one ReportPeriod, with the current month as default. The format and the period
 * are checked before OpenBalanceData, so a wrong command line is refused without opening the data.
 * MakeReport then computes the figures once, and the chosen writer turns them into text.
 */
#include "Arguments.h"
#include "Balance.h"
#include "BalanceData.h"
#include "Commands.h"
#include "ReportWriters.h"

#include <QRegularExpression>
#include <ostream>

namespace {

// Longer ranges are not a report anyone reads, and would take the memory.
constexpr qint64 kMaxReportDays = 100 * 366;

QString Quoted(const std::string& text)
{
    return QLatin1Char('"') + QString::fromStdString(text) + QLatin1Char('"');
}

// Null means that the option was not given; otherwise the pointer leads into the caller's map.
const std::string* Find(const std::map<std::string, std::string>& options, const char* name)
{
    const auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

// Steps from 4 January by whole weeks, then asks the calendar whether it really landed in the
// wanted week. 2020-W53 lands on 2021-01-02, which is still in week 53 of 2020. 2021-W53 lands on
// 2022-01-03, in week 1 of 2022, and is refused, since 2021 has 52 weeks.
std::optional<ReportPeriod> ParseWeek(const std::string& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-W([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int week = match.captured(2).toInt();
    // 4 January is always in week 1 of its ISO year.
    const QDate january4(year, 1, 4);
    const ReportPeriod period = ReportPeriod::WeekOf(january4.addDays(7 * (week - 1)));
    int weekYear = 0;
    // Week 00 has the right form but would step back into the year before. Comparing the week's
    // year as well as its number catches a landing in a neighbouring year.
    if (week < 1 || !period.from.isValid() || period.from.weekNumber(&weekYear) != week ||
        weekYear != year)
        return std::nullopt;
    return period;
}

std::optional<ReportPeriod> ParseMonth(const std::string& text)
{
    // The format names no day, so Qt takes the first of the month. The length test holds the text
    // to the seven characters of YYYY-MM.
    const QDate first = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM"));
    if (text.size() != 7 || !first.isValid())
        return std::nullopt;
    return ReportPeriod::MonthOf(first);
}

std::optional<ReportPeriod> ParseYear(const std::string& text)
{
    const std::optional<int> year = ParseUnsignedNumber(text);
    // Four characters and at least 1000, so "0999" is refused although it is a number.
    if (text.size() != 4 || !year || *year < 1000)
        return std::nullopt;
    return ReportPeriod::YearOf(QDate(*year, 1, 1));
}

std::optional<QDate> ParseDate(const std::string& text)
{
    // The text is checked before QDate sees it, so callers get either no value or a date from a
    // text that passed the check.
    if (!ParseDayArgument(text))
        return std::nullopt;
    return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
}

// Fills `period` on success and leaves it untouched on a usage error, so callers must look at the
// result before using it.
CommandResult ReadPeriod(const std::map<std::string, std::string>& options, QDate today,
                         ReportPeriod& period)
{
    const std::string* week = Find(options, "--week");
    const std::string* month = Find(options, "--month");
    const std::string* year = Find(options, "--year");
    const std::string* from = Find(options, "--from");
    const std::string* to = Find(options, "--to");
    // --from and --to count as one choice, even when just one of them is given: --from with --to
    // makes 1, --from with --week makes 2 and is refused. A lone --from passes here and is caught
    // further down.
    const int chosen = (week ? 1 : 0) + (month ? 1 : 0) + (year ? 1 : 0) + (from || to ? 1 : 0);
    if (chosen > 1)
        return CommandResult::UsageError(
            CommandLineText::tr("report takes one of --week, --month, --year or --from with --to"));
    if (week) {
        const std::optional<ReportPeriod> parsed = ParseWeek(*week);
        if (!parsed)
            return CommandResult::UsageError(
                CommandLineText::tr("%1 is not a week (YYYY-Www)").arg(Quoted(*week)));
        period = *parsed;
    } else if (month) {
        const std::optional<ReportPeriod> parsed = ParseMonth(*month);
        if (!parsed)
            return CommandResult::UsageError(
                CommandLineText::tr("%1 is not a month (YYYY-MM)").arg(Quoted(*month)));
        period = *parsed;
    } else if (year) {
        const std::optional<ReportPeriod> parsed = ParseYear(*year);
        if (!parsed)
            return CommandResult::UsageError(
                CommandLineText::tr("%1 is not a year (YYYY)").arg(Quoted(*year)));
        period = *parsed;
    } else if (from || to) {
        if (!from || !to)
            return CommandResult::UsageError(
                CommandLineText::tr("report needs both --from and --to"));
        const std::optional<QDate> first = ParseDate(*from);
        const std::optional<QDate> last = ParseDate(*to);
        // If the first date was read, the second must be the bad one; if both are bad, --from is
        // named.
        if (!first || !last)
            return CommandResult::UsageError(CommandLineText::tr("%1 is not a date (YYYY-MM-DD)")
                                                 .arg(Quoted(first ? *to : *from)));
        if (*last < *first)
            return CommandResult::UsageError(
                CommandLineText::tr("--from %1 is after --to %2")
                    .arg(QString::fromStdString(*from), QString::fromStdString(*to)));
        // daysTo() leaves out one end, so a single day gives 0. A result of 36599 means 36600 days
        // with both ends counted, the most allowed; 36600 is refused.
        if (first->daysTo(*last) >= kMaxReportDays)
            return CommandResult::UsageError(
                CommandLineText::tr("a report covers at most 100 years"));
        period = ReportPeriod::Between(*first, *last);
    } else {
        period = ReportPeriod::MonthOf(today);
    }
    return CommandResult::Success();
}

} // namespace

CommandResult CmdReport(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride, std::ostream& out)
{
    // Checked before anything else, so the choice of writer at the end can treat whatever is
    // neither csv nor json as a table.
    const std::string* format = Find(options, "--format");
    if (format && *format != "table" && *format != "csv" && *format != "json")
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a report format (table, csv or json)")
                .arg(Quoted(*format)));
    ReportPeriod period;
    // The default month needs today, which needs nothing read yet.
    if (CommandResult read = ReadPeriod(options, LocalDate(Clock::Current().Now()), period);
        !read.Ok())
        return read;

    BalanceData data;
    if (CommandResult opened = OpenBalanceData(dataPathOverride, data); !opened.Ok())
        return opened;
    // The running balance starts at the "balance since" date of the settings, which is passed
    // apart from the period: the period selects the days to report.
    const BalanceReport report =
        MakeReport(*data.store, data.settings, data.daysOff, period.from, period.to,
                   data.settings.BalanceSinceDate(), data.today, data.now);
    // A missing --format and an explicit "table" both end in the last branch.
    if (format && *format == "csv")
        out << ReportCsv(report).toStdString();
    else if (format && *format == "json")
        out << ReportJson(report).toStdString();
    else
        out << ReportTable(report).toStdString();
    return CommandResult::Success();
}
