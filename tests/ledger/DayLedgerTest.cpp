/*
 * Puts one day's ledger through load, append, change, remove and save, and looks at what the store
 * holds afterwards. A day has to be loaded first; changes then stay in the ledger until SaveDay
 * hands the texts to the store and asks it to write its file. Entry types follow from position
 * alone, so In and Out alternate however the times are ordered. The last test repeats load,
 * figures and save for each day of a year, to show that nothing depends on today's date.
 */
#include "DayLedger.h"

#include "CSettings.h"
#include "DayFigures.h"
#include "FakeClock.h"
#include "FakeDayStore.h"
#include "TestHome.h"
#include "WorkedTime.h"

#include <array>
#include <gtest/gtest.h>

namespace {

class DayLedgerTest : public ::testing::Test
{
protected:
    Moment At(int hour, int minute, int second = 0) const
    {
        return MakeMoment(2009, 2, 16, hour, minute, second);
    }
    std::vector<std::string> Clocks() const
    {
        std::vector<std::string> texts;
        for (const TimeEntry& e : m_ledger.Entries())
            texts.push_back(e.clock);
        return texts;
    }

    // The order of these members matters: the zone is set before MakeMoment turns 18:00 into a
    // moment, and the store is built before the ledger that keeps using it and destroyed after it.
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2009, 2, 16, 18, 0, 0)};
    FakeDayStore m_store;
    DayLedger m_ledger{&m_store};
};

TEST_F(DayLedgerTest, typesAlternateFromIn)
{
    m_ledger.LoadDay("2009-02-16");
    EXPECT_EQ(m_ledger.NextEntryType(), EntryType::In);
    EXPECT_FALSE(m_ledger.IsOpen());

    ASSERT_TRUE(m_ledger.Append(At(8, 15, 59)));
    EXPECT_TRUE(m_ledger.IsOpen());
    EXPECT_EQ(m_ledger.NextEntryType(), EntryType::Out);
    // Seconds are dropped, so 08:15:59 and 08:15:10 both become 08:15. Append takes the second
    // although it lies 49 seconds before the first: neither rising order nor distinct times are
    // required.
    ASSERT_TRUE(m_ledger.Append(At(8, 15, 10))); // same minute: a second entry
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"08:15", "08:15"}));
    EXPECT_EQ(m_ledger.Entry(0).type, EntryType::In);
    EXPECT_EQ(m_ledger.Entry(1).type, EntryType::Out);
    EXPECT_STREQ(EntryTypeText(m_ledger.Entry(1).type), "OUT");

    // Cut, not rounded: rounding up would give 00:00 of the next day.
    m_ledger.Append(At(23, 59, 59));
    EXPECT_EQ(m_ledger.Entry(2).clock, "23:59");
}

TEST_F(DayLedgerTest, loadTakesTheStoredOrder)
{
    // Nothing is sorted on load: 12:00 is In, 08:00 is Out and 13:00 is In again, and the odd
    // count leaves the day open.
    m_store.days["2009-02-16"] = {"12:00", "08:00", "13:00"};
    m_ledger.LoadDay("2009-02-16");
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"12:00", "08:00", "13:00"}));
    EXPECT_TRUE(m_ledger.IsOpen());
    EXPECT_EQ(m_ledger.Entry(2).type, EntryType::In);

    // Loading a day the store doesn't have is no error. It replaces the entries of the day before
    // and still takes the new key.
    m_ledger.LoadDay("2009-02-17");
    EXPECT_EQ(m_ledger.Count(), 0);
    EXPECT_EQ(m_ledger.DayKey(), "2009-02-17");
}

TEST_F(DayLedgerTest, setTimeKeepsPositionAndType)
{
    m_store.days["2009-02-16"] = {"08:00", "12:00"};
    m_ledger.LoadDay("2009-02-16");
    // 13:00 now comes before 12:00, and stays there. Sorting would swap the two types and turn the
    // arrival into a departure.
    m_ledger.SetTime(0, At(13, 0));
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"13:00", "12:00"}));
    EXPECT_EQ(m_ledger.Entry(0).type, EntryType::In);
    ASSERT_TRUE(m_ledger.SaveDay());
    EXPECT_EQ(m_store.days["2009-02-16"], (std::vector<std::string>{"13:00", "12:00"}));
}

TEST_F(DayLedgerTest, onlyTheLastEntryCanBeRemoved)
{
    m_store.days["2009-02-16"] = {"08:00", "12:00"};
    m_ledger.LoadDay("2009-02-16");
    // Taking out entry 0 would move 12:00 to the front and make it an In. Index 2 is one past the
    // end and is refused as well.
    EXPECT_FALSE(m_ledger.CanRemove(0));
    EXPECT_FALSE(m_ledger.CanRemove(2));
    EXPECT_TRUE(m_ledger.CanRemove(1));
    m_ledger.RemoveLast();
    EXPECT_TRUE(m_ledger.IsOpen());
    EXPECT_EQ(m_ledger.NextEntryType(), EntryType::Out);
}

TEST_F(DayLedgerTest, savingAnEmptyDayDeletesIt)
{
    m_store.days["2009-02-16"] = {"08:00"};
    m_ledger.LoadDay("2009-02-16");
    m_ledger.RemoveLast();
    ASSERT_TRUE(m_ledger.SaveDay());
    EXPECT_EQ(m_store.days.count("2009-02-16"), 0u);
    EXPECT_EQ(m_store.saves, 1);

    // Nothing to delete: no file write at all.
    EXPECT_FALSE(m_ledger.SaveDay());
    // The count stays at 1, so the false result above means there was nothing to do, not that a
    // write failed.
    EXPECT_EQ(m_store.saves, 1);
}

TEST_F(DayLedgerTest, aFailedWriteKeepsTheChangeInMemory)
{
    m_ledger.LoadDay("2009-02-16");
    // Only the file write fails; the fake still takes the day's texts into its map.
    m_store.saveSucceeds = false;
    m_ledger.Append(At(8, 0));
    const StoreResult saved = m_ledger.SaveDay();
    EXPECT_FALSE(saved);
    // The store's reason reaches the caller, which shows it.
    EXPECT_EQ(saved.messages, QStringList{QStringLiteral("disk full")});
    EXPECT_EQ(m_ledger.Count(), 1);
}

TEST_F(DayLedgerTest, anUnreadableStoredTimeLocksTheDay)
{
    // 24:00 is out of range, and one such text fails the whole load: even 08:00, which could be
    // read, is not kept.
    m_store.days["2009-02-16"] = {"08:00", "24:00", "17:00"};
    EXPECT_THROW(m_ledger.LoadDay("2009-02-16"), TimeError);
    EXPECT_EQ(m_ledger.Count(), 0);
    EXPECT_FALSE(m_ledger.IsReadable());
    // The stored day must never be replaced by what little was read.
    EXPECT_FALSE(m_ledger.Append(At(9, 0)));
    const StoreResult refused = m_ledger.SaveDay();
    EXPECT_FALSE(refused);
    // No message tells this refusal apart from a failed write, which brings the store's reason.
    EXPECT_TRUE(refused.messages.isEmpty());
    EXPECT_EQ(m_store.saves, 0);
    EXPECT_EQ(m_store.days["2009-02-16"].size(), 3u);

    // The lock belongs to the loaded day, so loading a readable one lifts it.
    m_ledger.LoadDay("2009-02-17");
    EXPECT_TRUE(m_ledger.IsReadable());
    EXPECT_TRUE(m_ledger.Append(At(9, 0)));
}

// Texts another program wrote stay as they are through a save; only the
// entries changed here get the program's form. They show in that form.
TEST_F(DayLedgerTest, savingWritesBackTheStoredTextOfEveryEntryNotChanged)
{
    m_store.days["2009-02-16"] = {"7:5", " 08:05", "12:00 ", "+13:1"};
    m_ledger.LoadDay("2009-02-16");
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"07:05", "08:05", "12:00", "13:01"}));

    m_ledger.SetTime(2, At(12, 15));
    ASSERT_TRUE(m_ledger.SaveDay());
    EXPECT_EQ(m_store.days["2009-02-16"],
              (std::vector<std::string>{"7:5", " 08:05", "12:15", "+13:1"}));
    m_ledger.Append(At(17, 0));
    ASSERT_TRUE(m_ledger.SaveDay());
    EXPECT_EQ(m_store.days["2009-02-16"],
              (std::vector<std::string>{"7:5", " 08:05", "12:15", "+13:1", "17:00"}));
    // Removes 17:00 and then "+13:1". The texts left must still match their entries, including the
    // changed 12:15.
    m_ledger.RemoveLast();
    m_ledger.RemoveLast();
    ASSERT_TRUE(m_ledger.SaveDay());
    EXPECT_EQ(m_store.days["2009-02-16"], (std::vector<std::string>{"7:5", " 08:05", "12:15"}));
}

// The moments of a day lie on its own date, whatever the date is today:
// looked at on any day of the year, the day gives the same moments and the
// same total, and its texts come back unchanged.
TEST_F(DayLedgerTest, momentsLieOnTheDaysOwnDateOnEveryDayItIsLookedAt)
{
    struct Case
    {
        const char* zone;
        const char* key;
        std::vector<std::string> texts;
        std::vector<std::array<int, 5>> moments; // y, m, d, h, min of each, read by MakeMoment
        // Seconds from In to Out, summed over the pairs. On 2026-03-29, 01:00 to 05:00 is 3 hours
        // because one is skipped, and 01:30 to 02:30, read as 03:30, is 1 hour: 14400 in all.
        Duration pairs;
    };
    const Case cases[] = {
        // Berlin skips 02:00-03:00: 02:30 is the moment of 03:30, and is shown
        // and kept as 02:30.
        {"Europe/Berlin",
         "2026-03-29",
         {"01:00", "05:00", "01:30", "02:30"},
         {{2026, 3, 29, 1, 0}, {2026, 3, 29, 5, 0}, {2026, 3, 29, 1, 30}, {2026, 3, 29, 3, 30}},
         3 * 3600 + 3600},
        // Berlin repeats 02:00-03:00: 02:30 is the earlier one, everywhere.
        {"Europe/Berlin",
         "2026-10-25",
         {"01:30", "02:30", "2:30", "03:00"},
         {{2026, 10, 25, 1, 30},
          {2026, 10, 25, 2, 30},
          {2026, 10, 25, 2, 30},
          {2026, 10, 25, 3, 0}},
         3600 + 90 * 60},
        // An ordinary day before a change: 02:00-03:00 is one hour on any date.
        {"Europe/Berlin",
         "2026-03-20",
         {"02:00", "03:00"},
         {{2026, 3, 20, 2, 0}, {2026, 3, 20, 3, 0}},
         3600},
        {"America/New_York",
         "2026-03-08",
         {"01:30", "02:30"},
         {{2026, 3, 8, 1, 30}, {2026, 3, 8, 3, 30}},
         3600},
        {"America/New_York",
         "2026-11-01",
         {"00:30", "01:30", "01:45", "02:00"},
         {{2026, 11, 1, 0, 30}, {2026, 11, 1, 1, 30}, {2026, 11, 1, 1, 45}, {2026, 11, 1, 2, 0}},
         3600 + 75 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Must come before the expected moments are made, since MakeMoment reads its numbers in
        // the zone now set.
        ScopedTimeZone zone(c.zone);
        std::vector<Moment> expected;
        for (const auto& m : c.moments)
            expected.push_back(MakeMoment(m[0], m[1], m[2], m[3], m[4], 0));
        // Built from the clock numbers, not from the moment: in the skipped hour the moment would
        // show as 03:30 where the ledger must show 02:30.
        std::vector<std::string> shown;
        for (const std::string& text : c.texts)
            shown.push_back(FormatClockNumbers(*ReadClock(text)));
        for (QDate today(2026, 1, 1); today.year() == 2026; today = today.addDays(1)) {
            m_clock.Set(MakeMoment(today.year(), today.month(), today.day(), 2, 30, 0));
            // The pass before saved an extra entry under this key, so each pass starts from the
            // original texts.
            m_store.days.clear();
            m_store.days[c.key] = c.texts;
            m_ledger.LoadDay(c.key);
            ASSERT_EQ(m_ledger.DayMoments(), expected) << today.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(Clocks(), shown);
            // The day's figures read the same moments, whatever the date today.
            ASSERT_EQ(FiguresOfDay(m_store, CSettings(), DaysOff(),
                                   QDate::fromString(QString::fromStdString(c.key), Qt::ISODate),
                                   today, m_clock.Now())
                          .closed.raw,
                      c.pairs);
            // The clock's date is mostly not the ledger's; only its time of day is saved. Where
            // today skips 02:30 the clock stands at 03:30, hence the expected text comes from Now.
            m_ledger.Append(m_clock.Now());
            ASSERT_TRUE(m_ledger.SaveDay());
            std::vector<std::string> saved = c.texts;
            saved.push_back(FormatClock(m_clock.Now()));
            ASSERT_EQ(m_store.days[c.key], saved);
        }
    }
}

} // namespace
