/*
 * Checks the working-time balance with made-up punch times held in a FakeDayStore, so every figure
 * can be worked out by hand. The rows of kWeeks pass through Weeks(), which fills in the
 * clock-change figures, and then run one by one through both MakeBalance and MakeReport, which
 * must agree. Separate tests cover a start inside a range, targets, period stepping, local time
 * across clock changes and the texts. Moments depend on the local time zone, so a test that needs
 * a certain zone sets its ScopedTimeZone before it makes any moment.
 */
#include "Balance.h"

#include "CSettings.h"
#include "FakeClock.h"
#include "FakeDayStore.h"
#include "LocalTimeline.h"
#include "TestHome.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <gtest/gtest.h>

namespace {

// A Duration counts seconds. The tables below are in minutes and are multiplied by kMinute when
// compared.
constexpr Duration kMinute = 60;
constexpr Duration kHour = 3600;

// Takes an ISO date such as 2026-01-05. Other text gives an invalid QDate, which stands for "no
// start given" when passed on as since.
QDate Day(const char* text)
{
    return QDate::fromString(QLatin1String(text), Qt::ISODate);
}

// Work time 8 h, lunch of 30 minutes on, Monday's target 7:30.
CSettings WeekSettings()
{
    CSettings settings;
    settings.enableLunch = 1;
    settings.lunchTime = 30;
    // Targets are in minutes and index 0 is Monday, so this is 450. The days not set here follow
    // the general work time, or 0 at the weekend.
    settings.dayTargets[0] = 7 * 60 + 30;
    return settings;
}

// One row of the table test. Rows are filled by position, so a new field has to be added at the
// same place in every row. Days are keyed by ISO date and hold punches in order, in and out by
// turns; an odd number leaves the last one open.
struct WeekCase
{
    const char* name;
    const char* zone;
    std::map<std::string, std::vector<std::string>> days;
    std::map<std::string, DayOffKind> daysOff;
    const char* since; // "" for the first stored day
    const char* today;
    const char* nowClock; // on today
    // day -> worked, target (minutes); checked through the report
    std::map<std::string, std::pair<int, int>> expected;
    int balanceMinutes; // since .. yesterday
    int todayMinutes;
    std::vector<std::string> unreadable;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of WeekCase. A
// failure then shows the row's name instead of a dump of the struct.
void PrintTo(const WeekCase& week, std::ostream* out)
{
    *out << week.name;
}

class BalanceWeekTest : public ::testing::TestWithParam<WeekCase>
{};

TEST_P(BalanceWeekTest, worksOutEachDayAndTheBalance)
{
    const WeekCase& week = GetParam();
    ScopedTimeZone zone{week.zone};
    const QDate today = Day(week.today);
    // The result is used without a check, so each row's nowClock must be a readable clock time.
    const ClockNumbers clock = *ScanClock(week.nowClock);
    const Moment now =
        MakeMoment(today.year(), today.month(), today.day(), clock.hour, clock.minute, 0);
    FakeClock fakeClock(now);
    FakeDayStore store;
    store.days = week.days;
    DaysOff daysOff;
    for (const auto& [day, kind] : week.daysOff)
        daysOff.Set(Day(day.c_str()), kind);
    const CSettings settings = WeekSettings();
    const QDate since = Day(week.since);

    const BalanceSummary balance = MakeBalance(store, settings, daysOff, since, today, now);
    ASSERT_TRUE(balance.valid);
    // Today is kept apart from the balance: a day that has only begun would otherwise pull it down
    // by its whole target.
    EXPECT_EQ(balance.balance, week.balanceMinutes * kMinute);
    EXPECT_EQ(balance.today, week.todayMinutes * kMinute);
    std::vector<std::string> unreadable;
    for (const QDate& date : balance.unreadableDays)
        unreadable.push_back(date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(unreadable, week.unreadable);

    // The report needs a real first day, so without a start it begins at the first stored day. The
    // unresolved since is still handed over below, so that MakeReport has to find the same start
    // as MakeBalance.
    const QDate start = since.isValid() ? since : Day(store.FirstDayKey().c_str());
    const BalanceReport report =
        MakeReport(store, settings, daysOff, start, today, since, today, now);
    for (const ReportDay& day : report.days) {
        // A row lists only the days worth checking; the clock-change rows span months and name two
        // days. The listed days must lie between start and today to be reached by this loop.
        const auto expected = week.expected.find(day.date.toString(Qt::ISODate).toStdString());
        if (expected == week.expected.end())
            continue;
        EXPECT_EQ(day.worked, expected->second.first * kMinute)
            << day.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.target, expected->second.second * kMinute)
            << day.date.toString(Qt::ISODate).toStdString();
    }
    // The report's running balance ends where the balance does, today included.
    ASSERT_FALSE(report.days.empty());
    // In the first row the balance is -810 minutes and today is -450, so the last day must end at
    // -1260.
    EXPECT_EQ(report.days.back().running, balance.balance + balance.today);
    EXPECT_EQ(report.unreadableDays, static_cast<int>(week.unreadable.size()));
}

// Lunch comes off on weekdays even when a break was punched: Wednesday's 4:00 and 4:30 give 8:30,
// less 0:30 is 8:00. A holiday on a weekday loses it too, 2:00 becoming 1:30, while a Saturday
// keeps its 2:00. A punch left open on a past day adds nothing, so 08:00, 12:00, 13:00 gives 4:00
// less lunch, 210 minutes; today's open punch runs up to now. Across the clock changes 01:30 to
// 03:30 lasts one hour in spring and three in autumn.
const WeekCase kWeeks[] = {
    {"targetsLunchAndWeekend",
     "Europe/Berlin",
     {{"2026-01-05", {"08:00", "16:00"}},                   // Mon 7:30 of 7:30
      {"2026-01-06", {"08:00", "17:00"}},                   // Tue 8:30 of 8:00
      {"2026-01-07", {"08:00", "12:00", "12:30", "17:00"}}, // Wed 8:00
      {"2026-01-09", {"08:00", "08:10"}},                   // Fri: never below 0
      {"2026-01-10", {"10:00", "12:00"}}},                  // Sat: no lunch, no target
     {},
     "",
     "2026-01-12",
     "12:00",
     {{"2026-01-05", {450, 450}},
      {"2026-01-06", {510, 480}},
      {"2026-01-07", {480, 480}},
      {"2026-01-08", {0, 480}},
      {"2026-01-09", {0, 480}},
      {"2026-01-10", {120, 0}},
      {"2026-01-11", {0, 0}}},
     30 - 480 - 480 + 120,
     -450,
     {}},
    {"everyKindOfDayOff",
     "Europe/Berlin",
     {{"2026-01-05", {"09:00", "17:00"}},
      {"2026-01-07", {"10:00", "12:00"}},
      {"2026-01-09", {"08:00", "17:00"}}},
     {{"2026-01-06", DayOffKind::Vacation},
      {"2026-01-07", DayOffKind::Holiday},
      {"2026-01-08", DayOffKind::InLieu},
      {"2026-01-09", DayOffKind::Sick}},
     "2026-01-06",
     "2026-01-10",
     "09:00",
     {{"2026-01-06", {0, 0}},
      {"2026-01-07", {90, 0}},
      {"2026-01-08", {0, 480}},
      {"2026-01-09", {510, 0}}},
     90 - 480 + 510,
     0,
     {}},
    {"anOpenDayAndTodayPunchedIn",
     "Europe/Berlin",
     {{"2026-01-06", {"08:00", "12:00", "13:00"}}, {"2026-01-07", {"08:00"}}},
     {},
     "2026-01-06",
     "2026-01-07",
     "11:00",
     {{"2026-01-06", {210, 480}}, {"2026-01-07", {150, 480}}},
     210 - 480,
     150 - 480,
     {}},
    {"clockChangesInBerlin",
     "Europe/Berlin",
     {{"2024-03-31", {"01:30", "03:30"}}, {"2024-10-27", {"01:30", "03:30"}}},
     {},
     "2024-03-31",
     "2024-10-28",
     "00:30",
     {{"2024-03-31", {60, 0}}, {"2024-10-27", {180, 0}}},
     0, // counted below through the report only
     -480,
     {}},
    {"clockChangesInNewYork",
     "America/New_York",
     {{"2024-03-10", {"01:30", "03:30"}}, {"2024-11-03", {"01:30", "03:30"}}},
     {},
     "2024-03-10",
     "2024-11-04",
     "00:30",
     {{"2024-03-10", {60, 0}}, {"2024-11-03", {180, 0}}},
     0,
     -480,
     {}},
    {"anUnreadableDayIsListedNotCounted",
     "Europe/Berlin",
     {{"2026-01-05", {"08:00", "25:00"}}, {"2026-01-06", {"08:00", "16:30"}}},
     {},
     "",
     "2026-01-07",
     "08:00",
     {{"2026-01-05", {0, 450}}, {"2026-01-06", {480, 480}}},
     0,
     -480,
     {"2026-01-05"}},
};

// The clock-change weeks owe every working day between; the figure is
// worked out here rather than typed.
std::vector<WeekCase> Weeks()
{
    std::vector<WeekCase> weeks(std::begin(kWeeks), std::end(kWeeks));
    for (WeekCase& week : weeks) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        if (std::string(week.name).rfind("clockChanges", 0) != 0)
            continue;
        const CSettings settings = WeekSettings();
        Duration owed = 0;
        // Stops before today, as the balance does. For Berlin this covers 30 full working weeks of
        // 2370 minutes, 71100 in all, and the balance becomes 240 - 71100 = -70860.
        for (QDate d = Day(week.since); d < Day(week.today); d = d.addDays(1))
            owed += DayTarget(settings, d, DayOffKind::None);
        week.balanceMinutes = static_cast<int>((60 + 180) - owed / kMinute);
        week.todayMinutes = -450; // a Monday
    }
    return weeks;
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Weeks, BalanceWeekTest, ::testing::ValuesIn(Weeks()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BalanceTest, aStartInsideTheRangeCountsFromThere)
{
    ScopedTimeZone zone{"Europe/Berlin"};
    const QDate today = Day("2026-01-12");
    FakeClock clock(MakeMoment(2026, 1, 12, 9, 0, 0));
    FakeDayStore store;
    store.days = {{"2026-01-05", {"08:00", "18:00"}}, {"2026-01-08", {"08:00", "18:00"}}};
    CSettings settings;
    // The range starts on Monday the 5th but counting starts on Wednesday the 7th. Monday's ten
    // hours are therefore left out, and the running balance goes -8 h on Wednesday, -6 h after
    // Thursday's ten hours and -14 h after an empty Friday.
    const BalanceReport report =
        MakeReport(store, settings, {}, Day("2026-01-05"), Day("2026-01-11"), Day("2026-01-07"),
                   today, clock.Now());
    EXPECT_EQ(report.broughtForward, 0);
    ASSERT_EQ(report.days.size(), 7u);
    EXPECT_FALSE(report.days[0].counted);
    EXPECT_FALSE(report.days[0].ShowsDifference());
    // The totals add up the days that count, from the start on.
    EXPECT_EQ(report.difference, -6 * kHour - 8 * kHour);
    EXPECT_EQ(report.worked, 10 * kHour);
    // Ten hours worked and a difference of -14 h make a target of 24 h: Wednesday, Thursday and
    // Friday.
    EXPECT_EQ(report.target, report.worked - report.difference);
    EXPECT_EQ(report.countedFrom, Day("2026-01-07"));
    // Both ends count, hence the one added.
    EXPECT_EQ(report.countedDays, report.countedFrom.daysTo(report.countedTo) + 1);
    EXPECT_EQ(report.days[1].running, 0);
    EXPECT_TRUE(report.days[2].counted);
    EXPECT_EQ(report.days[2].running, -8 * kHour);
    EXPECT_EQ(report.days[3].running, -6 * kHour);
    EXPECT_EQ(report.days[6].running, -6 * kHour - 8 * kHour);

    // What came before a later range is brought forward.
    const BalanceReport next = MakeReport(store, settings, {}, Day("2026-01-12"), Day("2026-01-18"),
                                          Day("2026-01-07"), today, clock.Now());
    EXPECT_EQ(next.broughtForward, report.days.back().running);
    EXPECT_FALSE(next.days[1].counted); // tomorrow
    EXPECT_FALSE(next.days[1].due);
    EXPECT_EQ(next.days[1].difference, 0);
    EXPECT_EQ(next.target, 8 * kHour); // only the days up to today
}

TEST(BalanceTest, nothingStoredAndNoStartGivesNoBalance)
{
    FakeDayStore store;
    EXPECT_FALSE(MakeBalance(store, CSettings(), {}, QDate(), Day("2026-01-07"), 0).valid);
    EXPECT_EQ(BalanceLineText({}), QString());
}

// A day's own target wins over the general work time, and 0 is a real target rather than "not
// set". Vacation, sickness and holidays clear the target; a day in lieu keeps it, so the time off
// is taken out of the balance.
TEST(BalanceTest, targetsFollowTheWeekdayAndTheKindOfDayOff)
{
    CSettings settings;
    settings.workTime = 7;
    settings.workTime2 = 45;
    settings.dayTargets[4] = 0;       // Friday off
    settings.dayTargets[6] = 24 * 60; // Sunday in full
    const QDate monday = Day("2026-01-05");
    EXPECT_EQ(DayTarget(settings, monday, DayOffKind::None), 7 * kHour + 45 * kMinute);
    EXPECT_EQ(DayTarget(settings, monday.addDays(4), DayOffKind::None), 0);
    EXPECT_EQ(DayTarget(settings, monday.addDays(5), DayOffKind::None), 0);
    EXPECT_EQ(DayTarget(settings, monday.addDays(6), DayOffKind::None), 24 * kHour);
    for (DayOffKind kind : {DayOffKind::Vacation, DayOffKind::Sick, DayOffKind::Holiday})
        EXPECT_EQ(DayTarget(settings, monday, kind), 0);
    EXPECT_EQ(DayTarget(settings, monday, DayOffKind::InLieu), 7 * kHour + 45 * kMinute);
}

TEST(ReportPeriodTest, weeksMonthsAndYearsStepAcrossYearEnds)
{
    // Weeks follow ISO 8601, where a week belongs to the year of its Thursday. 2026-12-31 is
    // itself a Thursday, so Friday 2027-01-01 still falls in 2026-W53.
    const ReportPeriod week = ReportPeriod::WeekOf(Day("2026-12-31"));
    EXPECT_EQ(week.from, Day("2026-12-28"));
    EXPECT_EQ(week.to, Day("2027-01-03"));
    EXPECT_EQ(week.Title(), QStringLiteral("2026-W53"));
    EXPECT_EQ(week.Stepped(1).Title(), QStringLiteral("2027-W01"));
    EXPECT_EQ(week.Stepped(1).from, Day("2027-01-04"));
    EXPECT_EQ(ReportPeriod::WeekOf(Day("2027-01-01")).Title(), QStringLiteral("2026-W53"));

    const ReportPeriod month = ReportPeriod::MonthOf(Day("2026-12-15"));
    EXPECT_EQ(month.Stepped(1).from, Day("2027-01-01"));
    EXPECT_EQ(month.Stepped(1).to, Day("2027-01-31"));
    EXPECT_EQ(month.Stepped(-10).Title(), QStringLiteral("2026-02"));
    // The end is worked out anew for the month reached, so the 31 days of December become 28 in
    // February.
    EXPECT_EQ(month.Stepped(-10).to, Day("2026-02-28"));
    EXPECT_EQ(ReportPeriod::YearOf(Day("2024-02-29")).Stepped(1).Title(), QStringLiteral("2025"));

    // A free range steps by its own length, here four days: the next starts the day after this one
    // ends, and the previous ends the day before it starts.
    const ReportPeriod range = ReportPeriod::Between(Day("2026-12-30"), Day("2027-01-02"));
    EXPECT_EQ(range.Stepped(1).from, Day("2027-01-03"));
    EXPECT_EQ(range.Stepped(-1).to, Day("2026-12-29"));
    EXPECT_EQ(range.Title(), QStringLiteral("2026-12-30 \u2013 2027-01-02"));
}

// The shortcut must give what mktime gives, on every day and at every
// minute that matters, in zones with and without clock changes.
TEST(LocalTimelineTest, agreesWithMakeMomentAroundClockChanges)
{
    for (const char* zoneName :
         {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "UTC"}) {
        ScopedTimeZone zone{zoneName};
        const QDate first = Day("2024-01-01");
        const QDate last = Day("2024-12-31");
        // The timeline is given only dates, so the zone has to be set before it is built.
        const LocalTimeline timeline(first, last);
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            // Minutes since midnight, crowded around 02:00 to 03:00, where Berlin and New York
            // skip or repeat an hour. Lord Howe shifts by only half an hour, which catches code
            // that takes every change to be a full hour.
            for (int minutes : {0, 90, 120, 150, 179, 180, 600, 1439}) {
                ASSERT_EQ(timeline.At(date, minutes / 60, minutes % 60),
                          MakeMoment(date.year(), date.month(), date.day(), minutes / 60,
                                     minutes % 60, 0))
                    << zoneName << ' ' << date.toString(Qt::ISODate).toStdString() << ' '
                    << minutes;
            }
        }
    }
}

TEST(BalanceTextTest, signedDurationsAndTheBalanceLine)
{
    EXPECT_EQ(SignedDurationText(12 * kHour + 30 * kMinute), QStringLiteral("+12:30"));
    // Seconds are cut off towards zero, so 2:10:59 below zero shows 2:10. The sign is the true
    // minus U+2212, not a hyphen.
    EXPECT_EQ(SignedDurationText(-(2 * kHour + 10 * kMinute + 59)), QStringLiteral("\u22122:10"));
    EXPECT_EQ(SignedDurationText(59), QStringLiteral("0:00"));
    // Less than a minute shows no sign in either direction, so there is no "minus zero".
    EXPECT_EQ(SignedDurationText(-59), QStringLiteral("0:00"));
    // Hours run on past 24 instead of turning into days.
    EXPECT_EQ(SignedDurationText(250 * kHour), QStringLiteral("+250:00"));
    BalanceSummary balance;
    balance.valid = true;
    balance.since = Day("2026-01-05");
    balance.balance = 12 * kHour + 30 * kMinute;
    balance.today = -(2 * kHour + 10 * kMinute);
    EXPECT_EQ(BalanceLineText(balance),
              QStringLiteral("Balance: +12:30 since 2026-01-05 (today \u22122:10)"));
}

} // namespace
