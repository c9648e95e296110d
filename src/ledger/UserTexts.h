#pragma once

#include "Clock.h"

#include <QString>
#include <string>

struct BalanceSummary;
struct DayFigures;
struct ReportedTotalResult;
struct TimeEntry;
enum class EntryType;
class DayLedger;

// The user texts that carry figures, filled in here and nowhere else. The
// string table holds them with %1, %2 ... placeholders, so a translation may
// reorder the figures; the numbers themselves come from the worked-time
// functions and the callers.

// "Total time reported: HH:MM", with the lunch line when lunch was deducted.
QString ReportedTotalText(const ReportedTotalResult& total);
// The time left with the time to go home (while punched IN; while OUT the
// time it would be if the user punched IN now), or the overtime; another
// day's difference to its target; empty for NoBalance.
QString DayBalanceText(const DayFigures& balance);
// "%n hour(s)" and "%n minute(s)" of a duration's hours and minutes part.
QString DayLineHoursText(Duration duration);
QString DayLineMinutesText(Duration duration);
// "IN" or "OUT" as people read it; the command line's lines and the files
// keep the untranslated EntryTypeText.
QString EntryTypeUserText(EntryType type);
// The limits' warnings of a day, each on a line of its own after a line
// break; empty when none applies.
QString LimitWarningsText(const DayFigures& balance);
// "Today is: <weekday>, <YYYY-MM-DD>".
QString TodayText(const QString& weekdayName, const std::string& dayKey);
// "Current time: HH:MM".
QString CurrentTimeText(Moment now);
// The question before an entry is removed: its type (IN or OUT), then its clock time.
QString DeleteQuestionText(const TimeEntry& entry);
// The question once the working day has been worked in full: "You have
// worked for 7 hour(s) and 30 minute(s)!", the time worked as the day line
// counts it.
QString WorkedHoursText(Duration worked);
// The question before dates found in a file are imported.
QString FoundDatesText(int count);
// The refusal of a lunch longer than the limit.
QString LunchLimitText(int minutes);
// The refusal of a number outside what a field accepts.
QString ValueRangeText(qint64 minimum, qint64 maximum);

// "OUT 07:00 would come before IN 08:52, the entry before it": `entry` with
// its new time against the neighbour it is out of order with.
QString OutOfOrderText(const TimeEntry& entry, const TimeEntry& neighbour, bool neighbourIsBefore);
// The same for a ledger: what `moment` at `index` (Count() for a new entry)
// would be out of order with; empty when it keeps the day in order.
QString OutOfOrderText(const DayLedger& ledger, int index, Moment moment);

// A signed duration as "+12:30", "−2:10" (a true minus sign) or "0:00".
QString SignedDurationText(Duration duration);
// The size of a duration as H:MM in whole minutes, e.g. a target: "8:00".
QString UnsignedDurationText(Duration duration);
// "Balance: +12:30 since 2026-01-05 (today −2:10)"; empty when not valid.
QString BalanceLineText(const BalanceSummary& balance);
