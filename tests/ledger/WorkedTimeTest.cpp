#include "WorkedTime.h"

#include "Balance.h"
#include "CSettings.h"
#include "DayFigures.h"
#include "DayLedger.h"
#include "FakeClock.h"
#include "FakeDayStore.h"
#include "TestHome.h"
#include "UserTexts.h"

#include <gtest/gtest.h>

namespace {

// Weekdays count from Sunday = 1 here, unlike Qt::DayOfWeek, which starts with Monday = 1. The
// test body turns the number into a date by its distance from kMonday.
constexpr int kMonday = 2;
constexpr int kWednesday = 4;
constexpr int kSaturday = 7;

// A Duration counts seconds, so Minutes(90) is 5400.
constexpr Duration Minutes(std::int64_t minutes)
{
    return minutes * 60;
}

// One row of the table. Designated initializers must follow the order of the fields, so moving a
// field here means reordering the rows that name it. A field left out takes its default, such as
// an 8 hour day.
struct Case
{
    const char* name;
    std::vector<std::string> entries;
    int weekday;
    int lunchMinutes = 0; // 0: lunch off
    int workHours = 8;
    int workMinutes = 0;
    const char* now;
    // What the total and the balance work out.
    Duration total;
    bool lunchDeducted = false;
    BalanceState state;
    Duration left = 0;
    const char* goHome = ""; // "HH:MM:SS" when time is left
    Duration overtime = 0;
    // The lines `clockmark show` prints for them.
    const char* totalText;
    const char* balanceText;
};

const Case kCases[] = {
    {.name = "open IN, an hour in",
     .entries = {"08:00"},
     .weekday = kMonday,
     .now = "09:00:00",
     .total = 0,
     .state = BalanceState::NotDue,
     .left = Minutes(7 * 60),
     .goHome = "16:00:00",
     .totalText = "Total time reported: 00:00",
     .balanceText = "There is 7 hour(s) and 0 minute(s) left of this day - Go Home 16:00!"},
    {.name = "working day exactly reached while open",
     .entries = {"08:00", "12:00", "12:30"},
     .weekday = kMonday,
     .now = "16:30:00",
     .total = Minutes(4 * 60),
     .state = BalanceState::GoHomeDue,
     .totalText = "Total time reported: 04:00",
     .balanceText = "Overtime: 0 hour(s) and 0 minute(s)"},
    // Worked time counts in whole minutes, as the balance counts it.
    {.name = "thirty seconds into the last minute",
     .entries = {"08:00", "12:00", "12:30"},
     .weekday = kMonday,
     .now = "16:29:30",
     .total = Minutes(4 * 60),
     .state = BalanceState::NotDue,
     .left = Minutes(1),
     .goHome = "16:30:00",
     .totalText = "Total time reported: 04:00",
     .balanceText = "There is 0 hour(s) and 1 minute(s) left of this day - Go Home 16:30!"},
    {.name = "closed day with overtime",
     .entries = {"08:00", "17:30"},
     .weekday = kMonday,
     .now = "03:00:00",
     .total = Minutes(9 * 60 + 30),
     .state = BalanceState::NotDue,
     .overtime = Minutes(90),
     .totalText = "Total time reported: 09:30",
     .balanceText = "Overtime: 1 hour(s) and 30 minute(s)"},
    {.name = "lunch longer than the day",
     .entries = {"08:00", "08:10"},
     .weekday = kWednesday,
     .lunchMinutes = 30,
     .now = "09:00:00",
     .total = 0,
     .lunchDeducted = true,
     .state = BalanceState::NotDue,
     .left = Minutes(8 * 60 + 20),
     .goHome = "17:20:00",
     .totalText = "Total time reported: 00:00\nusing 30 min. lunch",
     .balanceText = "There is 8 hour(s) and 20 minute(s) left of this day - Go Home 17:20 if you "
                    "punch IN now"},
    // Nothing is owed on a Saturday: every minute worked is overtime.
    {.name = "no lunch and all overtime on Saturday",
     .entries = {"08:00", "08:10"},
     .weekday = kSaturday,
     .lunchMinutes = 30,
     .now = "09:00:00",
     .total = Minutes(10),
     .state = BalanceState::NotDue,
     .overtime = Minutes(10),
     .totalText = "Total time reported: 00:10",
     .balanceText = "Overtime: 0 hour(s) and 10 minute(s)"},
    {.name = "lunch 45 minutes",
     .entries = {"08:00", "12:00", "12:45", "17:00"},
     .weekday = kMonday,
     .lunchMinutes = 45,
     .now = "17:00:00",
     .total = Minutes(7 * 60 + 30),
     .lunchDeducted = true,
     .state = BalanceState::NotDue,
     .left = Minutes(30),
     .goHome = "17:30:00",
     .totalText = "Total time reported: 07:30\nusing 45 min. lunch",
     .balanceText = "There is 0 hour(s) and 30 minute(s) left of this day - Go Home 17:30 if you "
                    "punch IN now"},
    {.name = "working day of 7 h 30 min",
     .entries = {"09:00"},
     .weekday = kMonday,
     .workHours = 7,
     .workMinutes = 30,
     .now = "09:00:00",
     .total = 0,
     .state = BalanceState::NotDue,
     .left = Minutes(7 * 60 + 30),
     .goHome = "16:30:00",
     .totalText = "Total time reported: 00:00",
     .balanceText = "There is 7 hour(s) and 30 minute(s) left of this day - Go Home 16:30!"},
    {.name = "whole days are dropped from the total text",
     .entries = {"00:00", "23:59", "00:00", "01:11"},
     .weekday = kMonday,
     .now = "12:00:00",
     .total = Minutes(25 * 60 + 10),
     .state = BalanceState::NotDue,
     .overtime = Minutes(17 * 60 + 10),
     .totalText = "Total time reported: 01:10",
     .balanceText = "Overtime: 17 hour(s) and 10 minute(s)"},
    // Worked and left add up to the target: no day is worked below nothing.
    {.name = "a backwards pair takes the day to nothing, not below",
     .entries = {"14:00", "13:00"},
     .weekday = kMonday,
     .now = "12:00:00",
     .total = 0,
     .state = BalanceState::NotDue,
     .left = Minutes(8 * 60),
     .goHome = "20:00:00",
     .totalText = "Total time reported: 00:00",
     .balanceText = "There is 8 hour(s) and 0 minute(s) left of this day - Go Home 20:00 if you "
                    "punch IN now"},
    {.name = "a backwards pair before an open IN",
     .entries = {"14:00", "13:00", "15:00"},
     .weekday = kMonday,
     .now = "16:00:00",
     .total = 0,
     .state = BalanceState::NotDue,
     .left = Minutes(7 * 60),
     .goHome = "23:00:00",
     .totalText = "Total time reported: 00:00",
     .balanceText = "There is 7 hour(s) and 0 minute(s) left of this day - Go Home 23:00!"},
    // Nothing punched yet: the whole target is still to work, and there is
    // no moment to go home.
    {.name = "empty day",
     .entries = {},
     .weekday = kMonday,
     .lunchMinutes = 30,
     .now = "12:00:00",
     .total = 0,
     .state = BalanceState::NoBalance,
     .left = Minutes(8 * 60),
     .totalText = "Total time reported: 00:00",
     .balanceText = ""},
};

// GoogleTest finds this overload through the type of its argument and uses it to show the case in
// failure messages; without it the struct would appear as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedTimeTest : public ::testing::TestWithParam<Case>
{
protected:
    // The cases hold wall-clock times, so the zone is pinned to keep the results independent of
    // the machine's own.
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock;
};

TEST_P(WorkedTimeTest, totalAndBalance)
{
    const Case& c = GetParam();
    int h = 0, m = 0, s = 0;
    std::sscanf(c.now, "%d:%d:%d", &h, &m, &s);
    // 2009-02-16 is a Monday; the case's weekday in that week.
    const QDate date = QDate(2009, 2, 16).addDays(c.weekday - kMonday);
    m_clock.Set(MakeMoment(2009, 2, date.day(), h, m, s));

    FakeDayStore store;
    const std::string key = date.toString(Qt::ISODate).toStdString();
    store.days[key] = c.entries;

    CSettings settings;
    settings.enableLunch = c.lunchMinutes > 0;
    settings.lunchTime = c.lunchMinutes;
    settings.workTime = c.workHours;
    settings.workTime2 = c.workMinutes;

    const DayFigures balance = FiguresOfDay(store, settings, DaysOff(), date, date, m_clock.Now());
    const ReportedTotalResult& total = balance.closed;
    EXPECT_EQ(total.total, c.total);
    EXPECT_EQ(total.lunchDeducted, c.lunchDeducted);
    EXPECT_EQ(total.lunchMinutes, c.lunchDeducted ? static_cast<unsigned>(c.lunchMinutes) : 0u);

    EXPECT_EQ(balance.state, c.state);
    EXPECT_EQ(balance.left, c.left);
    EXPECT_EQ(balance.overtime, c.overtime);
    // Only an open day has a moment to go home; a closed one tells when it
    // would be if the user punched IN now.
    const bool open = c.entries.size() % 2 == 1;
    EXPECT_EQ(balance.hasGoHome, open && c.left > 0);
    if (c.left > 0 && !c.entries.empty()) {
        EXPECT_EQ(FormatMoment(open ? balance.goHome : balance.goHomeIfInNow, "%H:%M:%S"),
                  c.goHome);
    }

    EXPECT_EQ(ReportedTotalText(total).toStdString(), c.totalText);
    EXPECT_EQ(DayBalanceText(balance).toStdString(), c.balanceText);
}

// Test names must be unique and made of letters, digits and underscores, so "lunch 45 minutes"
// becomes lunch_45_minutes. Case names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Days, WorkedTimeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// On the day DST ends, 02:30 to 04:00 is 02:30 CEST to 04:00 CET: two and a
// half hours. glibc's mktime reads a repeated 02:30 after the offset of its
// previous call, so each sum here follows a reading of the other side of the
// hour; the total and the balance must still count the same time.
TEST(WorkedTimeDstTest, totalAndBalanceAgreeOnTheRepeatedHour)
{
    ScopedTimeZone zone{"Europe/Berlin"};
    FakeClock clock{MakeMoment(2024, 10, 27, 12, 0, 0)};
    FakeDayStore store;
    store.days["2024-10-27"] = {"02:30", "04:00"};
    CSettings settings;
    // 2024-10-27 is a Sunday; a working day of 8 hours here.
    settings.dayTargets[Qt::Sunday - 1] = 8 * 60;
    const QDate date(2024, 10, 27);

    for (const char* before : {"03:30", "01:30", "03:30"}) {
        SCOPED_TRACE(before);
        ParseClock(before);
        const DayFigures balance =
            FiguresOfDay(store, settings, DaysOff(), date, date, clock.Now());
        EXPECT_EQ(balance.closed.total, Minutes(150));
        EXPECT_EQ(ReportedTotalText(balance.closed), QStringLiteral("Total time reported: 02:30"));
        ParseClock(std::string_view(before) == "03:30" ? "01:30" : "03:30");
        EXPECT_EQ(balance.left, Minutes(8 * 60 - 150));
        EXPECT_EQ(FormatClock(balance.goHomeIfInNow), "17:30");
    }
}

} // namespace
