#include "TimeText.h"

#include "FakeClock.h"
#include "TestHome.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class TimeTextTest : public ::testing::Test
{
protected:
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2009, 3, 5, 10, 0, 0)};
};

TEST_F(TimeTextTest, formatsClockAndDayKey)
{
    EXPECT_EQ(FormatClock(MakeMoment(2009, 3, 5, 7, 5, 59)), "07:05");
    EXPECT_EQ(FormatClock(MakeMoment(2009, 3, 5, 23, 59, 59)), "23:59");
    EXPECT_EQ(FormatDayKey(MakeMoment(2009, 3, 5, 0, 0, 0)), "2009-03-05");
    EXPECT_EQ(FormatMoment(0, ""), "");
}

TEST_F(TimeTextTest, parseClockPlacesTheTimeOnToday)
{
    const Moment expected = MakeMoment(2009, 3, 5, 7, 5, 0);
    for (const char* text : {"7:5", "07:05", " 07:05", "+7:05", "07:05 and more", "7:5:59"})
        EXPECT_EQ(ParseClock(text), expected) << text;

    m_clock.Set(MakeMoment(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(FormatDayKey(ParseClock("08:00")), "2024-12-31");
}

TEST_F(TimeTextTest, parseClockRefusesWhatIsNoClockTime)
{
    for (const char* text : {"24:00", "12:60", "-1:00", "", "noon", "12", "12-30", ":30"})
        EXPECT_THROW(ParseClock(text), TimeError) << '"' << text << '"';
    EXPECT_FALSE(ScanClock("noon").has_value());
    EXPECT_TRUE(ScanClock("24:00").has_value()); // readable, but out of range
}

TEST_F(TimeTextTest, makeMomentChecksEveryField)
{
    EXPECT_THROW(MakeMoment(1899, 1, 1, 0, 0, 0), TimeError);
    EXPECT_THROW(MakeMoment(2009, 13, 1, 0, 0, 0), TimeError);
    EXPECT_THROW(MakeMoment(2009, 1, 32, 0, 0, 0), TimeError);
    EXPECT_THROW(MakeMoment(2009, 1, 1, 0, 0, 60), TimeError);
    EXPECT_EQ(MakeDuration(1, 2, 3, 4), ((24 + 2) * 60 + 3) * 60 + 4);
}

TEST_F(TimeTextTest, formatDurationDropsSecondsAndWholeDays)
{
    const struct
    {
        Duration duration;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {59, "00:00"},
        {MakeDuration(0, 8, 30, 0), "08:30"},
        {MakeDuration(0, 24, 0, 0), "00:00"},
        {MakeDuration(0, 25, 5, 0), "01:05"},
        {-MakeDuration(0, 0, 90, 0), "-1:-30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.duration), c.text) << c.duration;
}

TEST_F(TimeTextTest, daylightSavingDaysFollowTheLocalRules)
{
    // 2024-03-31 has 23 hours in Berlin, 2024-10-27 has 25.
    m_clock.Set(MakeMoment(2024, 3, 31, 12, 0, 0));
    EXPECT_EQ(ParseClock("03:30") - ParseClock("01:30"), 3600);
    m_clock.Set(MakeMoment(2024, 10, 27, 12, 0, 0));
    EXPECT_EQ(ParseClock("04:00") - ParseClock("01:00"), 4 * 3600);
    // The missing 02:30 is moved on to 03:30, whatever was read before it.
    m_clock.Set(MakeMoment(2024, 3, 31, 12, 0, 0));
    for (const char* before : {"01:30", "03:30"}) {
        ParseClock(before);
        EXPECT_EQ(FormatClock(ParseClock("02:30")), "03:30") << "after " << before;
        ParseClock(before);
        EXPECT_EQ(ParseClock("02:30"), MakeMoment(2024, 3, 31, 3, 30, 0)) << "after " << before;
    }
}

// glibc's mktime with tm_isdst = -1 reads a time of the repeated hour as
// whichever of its two moments matches the offset of the previous call; the
// calls before each reading here steer it both ways.
TEST_F(TimeTextTest, repeatedHourIsAlwaysItsEarlierMoment)
{
    m_clock.Set(MakeMoment(2024, 10, 27, 12, 0, 0));
    const Moment oneThirty = ParseClock("01:30");
    const Moment threeThirty = ParseClock("03:30");
    // 01:30 CEST, 02:30 CEST (and again CET an hour later), 03:30 CET.
    ASSERT_EQ(threeThirty - oneThirty, 3 * 3600);
    const Moment earlier = oneThirty + 3600;
    for (const char* before : {"03:30", "01:30", "03:30", "12:00"}) {
        ParseClock(before);
        EXPECT_EQ(ParseClock("02:30"), earlier) << "after " << before;
        ParseClock(before);
        EXPECT_EQ(MakeMoment(2024, 10, 27, 2, 30, 0), earlier) << "after " << before;
    }
    EXPECT_EQ(FormatClock(earlier), "02:30");
    EXPECT_EQ(FormatClock(earlier + 3600), "02:30");
    // Either side of the repeated hour there is only one reading.
    EXPECT_EQ(FormatClock(ParseClock("01:59")), "01:59");
    EXPECT_EQ(ParseClock("03:00") - ParseClock("02:00"), 2 * 3600);
}

TEST_F(TimeTextTest, weekdays)
{
    EXPECT_EQ(WeekdayNumber(MakeMoment(2009, 3, 7, 12, 0, 0)), 7); // Saturday
    EXPECT_EQ(WeekdayNumber(MakeMoment(2009, 3, 8, 12, 0, 0)), 1); // Sunday
    EXPECT_EQ(WeekdayNumber(MakeMoment(2009, 3, 9, 12, 0, 0)), 2); // Monday

    // Today (2009-03-05) is a Thursday, named in the user's locale.
    EXPECT_EQ(WeekdayName(), QLocale::system().dayName(4));
    EXPECT_FALSE(WeekdayName().isEmpty());
}

TEST_F(TimeTextTest, dayKeysMustNameRealDates)
{
    ASSERT_TRUE(ParseDayKey("2009-02-28").has_value());
    EXPECT_EQ(FormatDayKey(*ParseDayKey("2024-03-31")), "2024-03-31");
    for (const char* key : {"2009-02-30", "2009-2-28", "2009-13-01", "20090228", "", "2009-02-28x"})
        EXPECT_FALSE(ParseDayKey(key).has_value()) << key;
}

} // namespace
