#include "WorkedTime.h"

#include "CSettings.h"
#include "DayLedger.h"
#include "FakeClock.h"
#include "FakeDayStore.h"
#include "TestHome.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMonday = 2;
constexpr int kWednesday = 4;
constexpr int kSaturday = 7;

struct Case
{
    const char* name;
    std::vector<std::string> entries;
    int weekday;
    int lunchMinutes; // 0: lunch off
    int workHours;
    int workMinutes;
    const char* now;
    const char* total;
    const char* balance;
    BalanceState state;
};

const Case kCases[] = {
    {"open IN, an hour in",
     {"08:00"},
     kMonday,
     0,
     8,
     0,
     "09:00:00",
     "Total time reported: 00:00",
     "There is 7 hour(s) and 0 minute(s) left of this day - Go Home 16:00!",
     BalanceState::NotDue},
    {"working day exactly reached while open",
     {"08:00", "12:00", "12:30"},
     kMonday,
     0,
     8,
     0,
     "16:30:00",
     "Total time reported: 04:00",
     "Overtime: 0 hours(s) and 0 minute(s)",
     BalanceState::GoHomeDue},
    {"thirty seconds left",
     {"08:00", "12:00", "12:30"},
     kMonday,
     0,
     8,
     0,
     "16:29:30",
     "Total time reported: 04:00",
     "There is 0 hour(s) and 0 minute(s) left of this day - Go Home 16:30!",
     BalanceState::NotDue},
    {"closed day with overtime",
     {"08:00", "17:30"},
     kMonday,
     0,
     8,
     0,
     "03:00:00",
     "Total time reported: 09:30",
     "Overtime: 1 hours(s) and 30 minute(s)",
     BalanceState::NotDue},
    {"lunch longer than the day",
     {"08:00", "08:10"},
     kWednesday,
     30,
     8,
     0,
     "09:00:00",
     "Total time reported: 00:00\nusing 30 min. lunch",
     "There is 8 hour(s) and 20 minute(s) left of this day - Go Home 17:20!",
     BalanceState::NotDue},
    {"no lunch and no balance on Saturday",
     {"08:00", "08:10"},
     kSaturday,
     30,
     8,
     0,
     "09:00:00",
     "Total time reported: 00:10",
     "",
     BalanceState::NoBalance},
    {"lunch 45 minutes",
     {"08:00", "12:00", "12:45", "17:00"},
     kMonday,
     45,
     8,
     0,
     "17:00:00",
     "Total time reported: 07:30\nusing 45 min. lunch",
     "There is 0 hour(s) and 30 minute(s) left of this day - Go Home 17:30!",
     BalanceState::NotDue},
    {"working day of 7 h 30 min",
     {"09:00"},
     kMonday,
     0,
     7,
     30,
     "09:00:00",
     "Total time reported: 00:00",
     "There is 7 hour(s) and 30 minute(s) left of this day - Go Home 16:30!",
     BalanceState::NotDue},
    {"whole days are dropped from the total",
     {"00:00", "23:59", "00:00", "01:11"},
     kMonday,
     0,
     8,
     0,
     "12:00:00",
     "Total time reported: 01:10",
     "Overtime: 17 hours(s) and 10 minute(s)",
     BalanceState::NotDue},
    {"a backwards pair counts negative",
     {"14:00", "13:00"},
     kMonday,
     0,
     8,
     0,
     "12:00:00",
     "Total time reported: 00:00",
     "There is 9 hour(s) and 0 minute(s) left of this day - Go Home 21:00!",
     BalanceState::NotDue},
    {"empty day",
     {},
     kMonday,
     30,
     8,
     0,
     "12:00:00",
     "Total time reported: 00:00",
     "",
     BalanceState::NoBalance},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedTimeTest : public ::testing::TestWithParam<Case>
{
protected:
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock;
};

TEST_P(WorkedTimeTest, totalAndBalance)
{
    const Case& c = GetParam();
    int h = 0, m = 0, s = 0;
    std::sscanf(c.now, "%d:%d:%d", &h, &m, &s);
    m_clock.Set(MakeMoment(2009, 2, 16, h, m, s));

    FakeDayStore store;
    store.days["2009-02-16"] = c.entries;
    DayLedger ledger(&store);
    ledger.LoadDay("2009-02-16");

    CSettings settings;
    settings.enableLunch = c.lunchMinutes > 0;
    settings.lunchTime = c.lunchMinutes;
    settings.workTime = c.workHours;
    settings.workTime2 = c.workMinutes;

    EXPECT_EQ(ReportedTotal(ledger, c.weekday, settings).toStdString(), c.total);
    const DayBalanceResult balance = DayBalance(ledger, c.weekday, settings, m_clock.Now());
    EXPECT_EQ(balance.text.toStdString(), c.balance);
    EXPECT_EQ(balance.state, c.state);
}

INSTANTIATE_TEST_SUITE_P(Days, WorkedTimeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
