/*
 * Drives DayLedger over an in-memory store, with the time zone and the clock pinned so that the
 * results don't depend on the machine. Each test first loads a day, which turns the stored clock
 * texts into entries typed by position, then changes the entries and in some cases saves. What a
 * save did is read from the store's public map and write counter. Failed writes and unreadable
 * texts are tested as well, because the stored day must survive both.
 */
#include "DayLedger.h"

#include "FakeClock.h"
#include "FakeDayStore.h"
#include "TestHome.h"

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

    // Members are built in this order: the zone must be in force before MakeMoment works out a
    // local time, and the store must exist before the ledger that points to it and outlive it.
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
    // This moment lies 49 seconds before the first, yet it is accepted, since both read as 08:15.
    ASSERT_TRUE(m_ledger.Append(At(8, 15, 10))); // same minute: a second entry
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"08:15", "08:15"}));
    EXPECT_EQ(m_ledger.Entry(0).type, EntryType::In);
    EXPECT_EQ(m_ledger.Entry(1).type, EntryType::Out);
    EXPECT_STREQ(EntryTypeText(m_ledger.Entry(1).type), "OUT");

    m_ledger.Append(At(23, 59, 59));
    EXPECT_EQ(m_ledger.Entry(2).clock, "23:59");
}

TEST_F(DayLedgerTest, loadTakesTheStoredOrder)
{
    // The times are out of order on purpose: types follow position, so 12:00 is IN, 08:00 is OUT
    // and 13:00 is IN again, and the odd count leaves the day open.
    m_store.days["2009-02-16"] = {"12:00", "08:00", "13:00"};
    m_ledger.LoadDay("2009-02-16");
    EXPECT_EQ(Clocks(), (std::vector<std::string>{"12:00", "08:00", "13:00"}));
    EXPECT_TRUE(m_ledger.IsOpen());
    EXPECT_EQ(m_ledger.Entry(2).type, EntryType::In);

    m_ledger.LoadDay("2009-02-17");
    EXPECT_EQ(m_ledger.Count(), 0);
    EXPECT_EQ(m_ledger.DayKey(), "2009-02-17");
}

TEST_F(DayLedgerTest, setTimeKeepsPositionAndType)
{
    m_store.days["2009-02-16"] = {"08:00", "12:00"};
    m_ledger.LoadDay("2009-02-16");
    // 13:00 is later than the OUT after it; the ledger neither sorts nor refuses it.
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
    EXPECT_FALSE(m_ledger.CanRemove(0));
    // With two entries, index 2 is one past the end.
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
    EXPECT_EQ(m_store.saves, 1);
}

TEST_F(DayLedgerTest, aFailedWriteKeepsTheChangeInMemory)
{
    m_ledger.LoadDay("2009-02-16");
    // Just the file write fails; the fake still takes StoreDay and DeleteDay.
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
    // The bad text comes second, so 08:00 has already been read when the load throws; the count of
    // 0 shows that it is dropped too.
    m_store.days["2009-02-16"] = {"08:00", "24:00", "17:00"};
    EXPECT_THROW(m_ledger.LoadDay("2009-02-16"), TimeError);
    EXPECT_EQ(m_ledger.Count(), 0);
    EXPECT_FALSE(m_ledger.IsReadable());
    // The stored day must never be replaced by what little was read.
    EXPECT_FALSE(m_ledger.Append(At(9, 0)));
    const StoreResult refused = m_ledger.SaveDay();
    EXPECT_FALSE(refused);
    // Without a message, the refusal can be told from a failed write.
    EXPECT_TRUE(refused.messages.isEmpty());
    EXPECT_EQ(m_store.saves, 0);
    EXPECT_EQ(m_store.days["2009-02-16"].size(), 3u);

    // The lock belongs to the loaded day; loading a readable one lifts it.
    m_ledger.LoadDay("2009-02-17");
    EXPECT_TRUE(m_ledger.IsReadable());
    EXPECT_TRUE(m_ledger.Append(At(9, 0)));
}

} // namespace
