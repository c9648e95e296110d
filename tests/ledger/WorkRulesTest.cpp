/*
 * Runs a table of single days, each under its own break, rounding and limit settings, through the
 * calculation and compares the results with figures worked out by hand. A case's rules function
 * adjusts fresh settings, its punches go into a fake store, and the same date, moment and store
 * then feed the report, the day's figures and the balance, which have to agree. The table is in
 * minutes while the calculated durations are in seconds, so expectations are multiplied by 60. A
 * last test builds results by hand to check only their wording.
 */
#include "Balance.h"
#include "CSettings.h"
#include "DayLedger.h"
#include "FakeClock.h"
#include "FakeDayStore.h"
#include "TestHome.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "WorkedTime.h"

#include <gtest/gtest.h>

namespace {

using Days = std::map<std::string, std::vector<std::string>>;

void Germany(CSettings& settings)
{
    // The cases below show the tiers this rule stands for: 30 minutes past 6:00 and 45 past 9:00,
    // with gaps counting from 15 minutes. No more is deducted than the time past a threshold, so
    // 9:10 with 30 taken loses 10 and stays at 9:00.
    settings.breakRule = CSettings::kBreakGermany;
}

// The tiers Time to Leave users describe: 15 minutes from the first minute,
// 45 past six hours; gaps count from 10 minutes.
void QuarterThenThreeQuarters(CSettings& settings)
{
    settings.breakRule = CSettings::kBreakCustom;
    // Zero makes the first tier apply at once: 240 minutes without a gap lose 15. Past six hours
    // the second tier replaces the first, it is not added: 420 minutes with a 10-minute gap lose
    // 45 - 10 = 35.
    settings.breakAfter1 = 0;
    settings.breakMinutes1 = 15;
    settings.breakAfter2 = 6 * 60;
    settings.breakMinutes2 = 45;
    settings.minimumBreak = 10;
}

void NoBreak(CSettings& settings)
{
    settings.breakRule = CSettings::kBreakNone;
}

// Unit is in minutes. Both values are template arguments so that each combination is a plain
// function, which fits the function pointer in RuleCase; a lambda capturing them would not.
template <int Unit, int Mode> void Rounded(CSettings& settings)
{
    settings.breakRule = CSettings::kBreakNone;
    settings.rounding = Unit;
    settings.roundingMode = Mode;
}

constexpr int kDown = CSettings::kRoundDown;
constexpr int kNearest = CSettings::kRoundNearest;
constexpr int kUp = CSettings::kRoundUp;

void GermanyRoundedUp(CSettings& settings)
{
    Germany(settings);
    settings.rounding = 15;
    settings.roundingMode = kUp;
}

void FixedLunch(CSettings& settings)
{
    // breakRule stays at its default here, and under that default the lunch is what gets deducted.
    settings.enableLunch = 1;
    settings.lunchTime = 30;
}

void NoLimits(CSettings& settings)
{
    // Zero switches a limit off.
    settings.maximumPerDay = 0;
    settings.minimumRest = 0;
}

// One day under one rule, with the figures worked out by hand (minutes).
struct RuleCase
{
    // Also becomes the test's name once characters other than letters and digits are replaced, so
    // two names must differ in more than punctuation.
    const char* name;
    // Called on default settings, so a function sets only what its rule changes.
    void (*rules)(CSettings&);
    // Keyed by ISO date. The times alternate IN and OUT, so an odd count leaves the day open.
    Days days;
    const char* day;
    const char* now = "23:00"; // on `day`; an earlier time leaves the last IN running
    // Time between IN and OUT, the running stretch included, before any deduction.
    int raw;
    // The break deducted, not the break taken: it is 0 when the gaps already cover what is owed.
    // Raw less this gives unrounded.
    int breakMinutes;
    int unrounded;
    int worked;
    // 0 expects the state GoHomeDue instead of a time in goHome.
    int left = -1; // today only; -1: not checked
    const char* goHome = "";
    bool overMaximum = false;
    bool shortRest = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RuleCase; otherwise a failure prints the raw bytes of the case.
void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

// 2026-01-14 is a Wednesday; the working day is 8 hours.
const RuleCase kRuleCases[] = {
    // Tiers at their thresholds: a minute past 6:00 never lowers the total.
    {"germany 6:00 exactly owes nothing",
     Germany,
     {{"2026-01-14", {"08:00", "14:00"}}},
     "2026-01-14",
     "23:00",
     360,
     0,
     360,
     360},
    {"germany a minute past 6:00 owes that minute",
     Germany,
     {{"2026-01-14", {"08:00", "14:01"}}},
     "2026-01-14",
     "23:00",
     361,
     1,
     360,
     360},
    {"germany 6:30 without a break owes all 30",
     Germany,
     {{"2026-01-14", {"08:00", "14:30"}}},
     "2026-01-14",
     "23:00",
     390,
     30,
     360,
     360},
    {"germany 6:31 keeps the minute",
     Germany,
     {{"2026-01-14", {"08:00", "14:31"}}},
     "2026-01-14",
     "23:00",
     391,
     30,
     361,
     361},
    {"germany 9:00 exactly with 30 taken",
     Germany,
     {{"2026-01-14", {"08:00", "12:00", "12:30", "17:30"}}},
     "2026-01-14",
     "23:00",
     540,
     0,
     540,
     540},
    {"germany 9:10 with 30 taken owes 10 of the next 15",
     Germany,
     {{"2026-01-14", {"08:00", "12:00", "12:30", "17:40"}}},
     "2026-01-14",
     "23:00",
     550,
     10,
     540,
     540},
    {"germany 9:30 with 30 taken owes 15",
     Germany,
     {{"2026-01-14", {"08:00", "12:00", "12:30", "18:00"}}},
     "2026-01-14",
     "23:00",
     570,
     15,
     555,
     555},
    // Several gaps of the minimum each count toward the break.
    {"germany two quarter-hour gaps make the 30",
     Germany,
     {{"2026-01-14", {"08:00", "10:00", "10:15", "12:15", "12:30", "15:00"}}},
     "2026-01-14",
     "23:00",
     390,
     0,
     390,
     390},
    {"germany gaps under 15 minutes do not count",
     Germany,
     {{"2026-01-14", {"08:00", "10:00", "10:10", "12:10", "12:20", "14:50"}}},
     "2026-01-14",
     "23:00",
     390,
     30,
     360,
     360},
    {"germany one short and one long gap",
     Germany,
     {{"2026-01-14", {"08:00", "10:00", "10:10", "12:10", "12:30", "15:00"}}},
     "2026-01-14",
     "23:00",
     390,
     10,
     380,
     380},
    {"germany applies on a Saturday too",
     Germany,
     {{"2026-01-17", {"08:00", "15:00"}}},
     "2026-01-17",
     "23:00",
     420,
     30,
     390,
     390},
    {"custom first tier from the first minute",
     QuarterThenThreeQuarters,
     {{"2026-01-14", {"08:00", "12:00"}}},
     "2026-01-14",
     "23:00",
     240,
     15,
     225,
     225},
    {"custom a 10-minute gap counts at a 10-minute minimum",
     QuarterThenThreeQuarters,
     {{"2026-01-14", {"08:00", "11:00", "11:10", "15:10"}}},
     "2026-01-14",
     "23:00",
     420,
     35,
     385,
     385},
    {"none ignores the lunch setting",
     [](CSettings& settings) {
         // The two functions set different fields, so the lunch stays enabled and only the rule
         // keeps it from being deducted.
         FixedLunch(settings);
         NoBreak(settings);
     },
     {{"2026-01-14", {"08:00", "17:00"}}},
     "2026-01-14",
     "23:00",
     540,
     0,
     540,
     540},
    {"fixed lunch as before",
     FixedLunch,
     {{"2026-01-14", {"08:00", "17:00"}}},
     "2026-01-14",
     "23:00",
     540,
     30,
     510,
     510},
    // Rounding at its boundaries, once, on the total after the break.
    {"nearest 15 below the half",
     Rounded<15, kNearest>,
     {{"2026-01-14", {"08:00", "15:52"}}},
     "2026-01-14",
     "23:00",
     472,
     0,
     472,
     465},
    {"nearest 15 from the half up",
     Rounded<15, kNearest>,
     {{"2026-01-14", {"08:00", "15:53"}}},
     "2026-01-14",
     "23:00",
     473,
     0,
     473,
     480},
    {"nearest 30 at exactly the half",
     Rounded<30, kNearest>,
     {{"2026-01-14", {"08:00", "15:45"}}},
     "2026-01-14",
     "23:00",
     465,
     0,
     465,
     480},
    {"nearest 30 a minute under the half",
     Rounded<30, kNearest>,
     {{"2026-01-14", {"08:00", "15:44"}}},
     "2026-01-14",
     "23:00",
     464,
     0,
     464,
     450},
    {"down 15 a minute short",
     Rounded<15, kDown>,
     {{"2026-01-14", {"08:00", "15:59"}}},
     "2026-01-14",
     "23:00",
     479,
     0,
     479,
     465},
    {"down 10 on the unit stays",
     Rounded<10, kDown>,
     {{"2026-01-14", {"08:00", "16:00"}}},
     "2026-01-14",
     "23:00",
     480,
     0,
     480,
     480},
    {"up 15 a minute over",
     Rounded<15, kUp>,
     {{"2026-01-14", {"08:00", "16:01"}}},
     "2026-01-14",
     "23:00",
     481,
     0,
     481,
     495},
    {"up 5 on the unit stays",
     Rounded<5, kUp>,
     {{"2026-01-14", {"08:00", "16:00"}}},
     "2026-01-14",
     "23:00",
     480,
     0,
     480,
     480},
    {"rounding comes after the break",
     GermanyRoundedUp,
     {{"2026-01-14", {"08:00", "14:31"}}},
     "2026-01-14",
     "23:00",
     391,
     30,
     361,
     375},
    // The moment to go home allows for the break still owed.
    {"germany at 5:50 without a break the 30 are still owed",
     Germany,
     {{"2026-01-14", {"08:00"}}},
     "2026-01-14",
     "13:50",
     350,
     0,
     350,
     350,
     160,
     "16:30:00"},
    {"germany at 5:50 with the break taken",
     Germany,
     {{"2026-01-14", {"08:00", "12:00", "12:30"}}},
     "2026-01-14",
     "14:20",
     350,
     0,
     350,
     350,
     130,
     "16:30:00"},
    {"germany at 8:20 in, the break makes it 8:00",
     Germany,
     {{"2026-01-14", {"08:00"}}},
     "2026-01-14",
     "16:20",
     500,
     30,
     470,
     470,
     10,
     "16:30:00"},
    {"rounded down, home when the raw time reaches the target",
     Rounded<15, kDown>,
     {{"2026-01-14", {"08:00"}}},
     "2026-01-14",
     "15:50",
     470,
     0,
     470,
     465,
     10,
     "16:00:00"},
    {"rounded up, home once the last quarter has begun",
     Rounded<15, kUp>,
     {{"2026-01-14", {"08:00"}}},
     "2026-01-14",
     "15:50",
     470,
     0,
     470,
     480,
     0},
    // A day across a change of the clocks counts the hours that passed.
    {"germany spring forward: 7 clock hours are 6",
     Germany,
     {{"2026-03-29", {"00:30", "07:30"}}},
     "2026-03-29",
     "23:00",
     360,
     0,
     360,
     360},
    {"germany fall back: 6 clock hours are 7",
     Germany,
     {{"2026-10-25", {"00:30", "06:30"}}},
     "2026-10-25",
     "23:00",
     420,
     30,
     390,
     390},
    // The limits: warnings beside the figures, which stay as they are.
    {"10:00 exactly is not over the maximum",
     NoBreak,
     {{"2026-01-14", {"07:00", "17:00"}}},
     "2026-01-14",
     "23:00",
     600,
     0,
     600,
     600},
    {"10:01 is over the maximum",
     NoBreak,
     {{"2026-01-14", {"07:00", "17:01"}}},
     "2026-01-14",
     "23:00",
     601,
     0,
     601,
     601,
     -1,
     "",
     true},
    {"the break keeps 10:45 at the maximum",
     Germany,
     {{"2026-01-14", {"07:00", "17:45"}}},
     "2026-01-14",
     "23:00",
     645,
     45,
     600,
     600},
    {"no warnings when the limits are off",
     [](CSettings& settings) {
         // With the limits on, this day would warn twice: 12 hours are past the maximum of 10, and
         // 22:00 to 07:00 is 9 hours of rest where 11 are required.
         NoBreak(settings);
         NoLimits(settings);
     },
     {{"2026-01-13", {"08:00", "22:00"}}, {"2026-01-14", {"07:00", "19:00"}}},
     "2026-01-14",
     "23:00",
     720,
     0,
     720,
     720},
    {"10:30 rest is short",
     NoBreak,
     {{"2026-01-13", {"08:00", "22:00"}}, {"2026-01-14", {"08:30", "12:00"}}},
     "2026-01-14",
     "23:00",
     210,
     0,
     210,
     210,
     -1,
     "",
     false,
     true},
    {"11:00 rest is enough",
     NoBreak,
     {{"2026-01-13", {"08:00", "22:00"}}, {"2026-01-14", {"09:00", "12:00"}}},
     "2026-01-14",
     "23:00",
     180,
     0,
     180,
     180},
    {"a day before without its OUT tells no rest",
     NoBreak,
     {{"2026-01-13", {"20:00"}}, {"2026-01-14", {"06:00", "12:00"}}},
     "2026-01-14",
     "23:00",
     360,
     0,
     360,
     360},
    {"11 clock hours across spring forward are 10",
     NoBreak,
     {{"2026-03-28", {"12:00", "22:00"}}, {"2026-03-29", {"09:00", "12:00"}}},
     "2026-03-29",
     "23:00",
     180,
     0,
     180,
     180,
     -1,
     "",
     false,
     true},
    {"both limits, today still in",
     NoBreak,
     {{"2026-01-13", {"10:00", "21:00"}}, {"2026-01-14", {"06:00"}}},
     "2026-01-14",
     "16:30",
     630,
     0,
     630,
     630,
     0,
     "",
     true,
     true},
};

class WorkRulesTest : public ::testing::TestWithParam<RuleCase>
{
protected:
    // Set before the test body turns clock times into moments. The two clock-change cases depend
    // on it: 00:30 to 07:30 is 6 hours on 2026-03-29, and 00:30 to 06:30 is 7 on 2026-10-25.
    ScopedTimeZone m_zone{"Europe/Berlin"};
};

// Every figure of the day comes out the same through the day view's total,
// the day's balance and the report.
TEST_P(WorkRulesTest, dayFiguresFollowTheRule)
{
    const RuleCase& c = GetParam();
    const QDate date = QDate::fromString(QLatin1String(c.day), Qt::ISODate);
    // Dereferenced unchecked, so the table must hold valid clock times.
    const ClockNumbers clock = *ScanClock(c.now);
    const Moment now =
        MakeMoment(date.year(), date.month(), date.day(), clock.hour, clock.minute, 0);
    // The calls below receive now as an argument; the fake clock holds the same moment so that the
    // two cannot disagree.
    FakeClock fakeClock(now);
    FakeDayStore store;
    store.days = c.days;
    CSettings settings;
    c.rules(settings);

    const BalanceReport report =
        MakeReport(store, settings, DaysOff(), date, date, date, date, now);
    // Stops the test here on a wrong count, since front() of an empty vector is undefined.
    ASSERT_EQ(report.days.size(), 1u);
    const ReportDay& day = report.days.front();
    EXPECT_EQ(day.raw, c.raw * 60);
    EXPECT_EQ(day.breakDeducted, c.breakMinutes * 60);
    EXPECT_EQ(day.unrounded, c.unrounded * 60);
    EXPECT_EQ(day.worked, c.worked * 60);
    EXPECT_EQ(day.overMaximum, c.overMaximum);
    EXPECT_EQ(day.shortRest, c.shortRest);

    const DayFigures balance = FiguresOfDay(store, settings, DaysOff(), date, date, now);
    EXPECT_EQ(balance.worked, c.worked * 60);
    EXPECT_EQ(balance.unrounded, c.unrounded * 60);
    // Over means past the maximum, reached includes it: at 600 minutes against a maximum of 600
    // this is false and the next check true.
    EXPECT_EQ(balance.overMaximum, c.overMaximum);
    // The warning while IN comes at the minute the maximum is reached.
    EXPECT_EQ(balance.maximumReached,
              settings.maximumPerDay > 0 && c.unrounded >= settings.maximumPerDay);
    EXPECT_EQ(balance.shortRest, c.shortRest);
    EXPECT_EQ(MakeBalance(store, settings, DaysOff(), date, date, now).todayWorked, c.worked * 60);
    if (c.left >= 0) {
        // The time left includes a break that will fall due on the way: at 13:50 with 350 minutes
        // worked, 130 are missing to 480 and 30 more will be deducted, so 160 remain and the day
        // ends at 16:30.
        EXPECT_EQ(balance.left, c.left * 60);
        if (c.left > 0) {
            EXPECT_EQ(FormatMoment(balance.goHome, "%H:%M:%S"), c.goHome);
        } else {
            // Rounding up can get here early: 470 minutes count as 480, which meets the target ten
            // minutes before the raw time does.
            EXPECT_EQ(balance.state, BalanceState::GoHomeDue);
        }
    }

    // The day line sums the closed pairs only.
    if (!balance.open) {
        // An open day would not match: 08:00, 12:00, 12:30 at 14:20 has 240 closed minutes against
        // a raw time of 350.
        const ReportedTotalResult& total = balance.closed;
        EXPECT_EQ(total.total, c.worked * 60);
        EXPECT_EQ(total.unrounded, c.unrounded * 60);
        EXPECT_EQ(total.breakDeducted, c.breakMinutes * 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, WorkRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "germany 6:31 keeps the minute" becomes
                             // germany_6_31_keeps_the_minute. The cast below matters because
                             // isalnum is undefined for negative char values.
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(WorkRulesTextTest, theDayLineShowsTheBreakAndTheTimeBeforeRounding)
{
    // Filled in by hand, as the calculation would leave it: 391 - 30 = 361 minutes, or 06:01,
    // rounded up to 375, or 06:15.
    ReportedTotalResult total;
    total.raw = 391 * 60;
    total.breakDeducted = 30 * 60;
    total.unrounded = 361 * 60;
    total.total = 375 * 60;
    EXPECT_EQ(ReportedTotalText(total),
              QStringLiteral("Total time reported: 06:15 (06:01 before rounding)\n"
                             "less 30 min. break"));
    // When rounding changes nothing, the bracket disappears but the break line stays.
    total.total = total.unrounded;
    EXPECT_EQ(ReportedTotalText(total),
              QStringLiteral("Total time reported: 06:01\nless 30 min. break"));

    DayFigures balance;
    balance.state = BalanceState::NotDue;
    balance.overMaximum = true;
    balance.shortRest = true;
    // In seconds: 630 minutes, shown as 10:30. Each warning begins with a line break of its own,
    // so the text can follow another.
    balance.rest = (10 * 60 + 30) * 60;
    EXPECT_EQ(LimitWarningsText(balance),
              QStringLiteral("\nWarning: more than the daily maximum worked"
                             "\nWarning: only 10:30 rest since the day before"));
}

} // namespace
