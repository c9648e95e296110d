/*
 * Checks a log that writes one text line per event into a file for the event's local month, and
 * the two functions that derive absences from a list of events. The fixture pins the time zone and
 * gives each test an empty folder, so file names, offsets and bytes can be compared exactly. Tests
 * go in through Append or through hand-written files and look at the result both as files and
 * through Read. The last test needs no folder: it feeds event lists straight to AwayPeriods and
 * LastActiveMoment.
 */
#include "ActivityJournal.h"

#include "TestHome.h"
#include "TimeText.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using K = ActivityKind;

Moment At(int month, int day, int hour, int minute)
{
    // 2024 is a leap year, which the tests need for 29 February.
    return MakeMoment(2024, month, day, hour, minute, 0);
}

class ActivityJournalTest : public ::testing::Test
{
protected:
    QStringList Files() const { return QDir(m_folder.Path()).entryList(QDir::Files, QDir::Name); }

    // Members are built in this order. The zone must stand before any moment is made, and the
    // folder must exist before the journal is given its path.
    ScopedTimeZone m_zone{"Europe/Berlin"};
    TempFolder m_folder;
    CActivityJournal m_journal{m_folder.Path()};
};

TEST_F(ActivityJournalTest, eachEventGoesToItsLocalMonth_andReadsAcrossTheBoundary)
{
    // 23:50 on 29 February in Berlin is still February, though 22:50 UTC.
    ASSERT_TRUE(m_journal.Append({At(2, 29, 23, 50), K::Suspended}));
    ASSERT_TRUE(m_journal.Append({At(3, 1, 0, 10), K::Resumed}));
    // Files() sorts by name, so February comes before March whatever order the file system lists
    // them in.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("activity-2024-02.log"),
                                    QStringLiteral("activity-2024-03.log")}));
    EXPECT_EQ(m_folder.Read(QStringLiteral("activity-2024-02.log")),
              QByteArray("2024-02-29T23:50:00+01:00 suspend\n"));
    EXPECT_EQ(m_folder.Read(QStringLiteral("activity-2024-03.log")),
              QByteArray("2024-03-01T00:10:00+01:00 resume\n"));

    const std::vector<ActivityEvent> both = m_journal.Read(QDate(2024, 2, 29), QDate(2024, 3, 1));
    EXPECT_EQ(both, (std::vector<ActivityEvent>{{At(2, 29, 23, 50), K::Suspended},
                                                {At(3, 1, 0, 10), K::Resumed}}));
    // The 00:10 event on the first day of the range counts, and the February file adds nothing.
    EXPECT_EQ(m_journal.Read(QDate(2024, 3, 1), QDate(2024, 3, 31)).size(), 1U);
}

TEST_F(ActivityJournalTest, theFirstWriteOfAMonthKeepsThirteenMonths)
{
    // Fifteen months, December 2022 to February 2024. The line inside is the same in each file, so
    // the contents cannot tell one month from another.
    for (QDate month(2022, 12, 1); month <= QDate(2024, 2, 1); month = month.addMonths(1))
        m_folder.Write(CActivityJournal::FileName(month), "2022-12-01T08:00:00+01:00 lock\n");
    m_folder.Write(QStringLiteral("notes.txt"), "not ours");
    m_folder.Write(QStringLiteral("activity-2001-01.log.bak"), "not a month file");

    // March 2024 would be the sixteenth month. Thirteen stay, March 2023 to March 2024, so
    // December 2022 to February 2023 go.
    ASSERT_TRUE(m_journal.Append({At(3, 13, 8, 0), K::Unlocked}));
    // The list is built in name order to match Files(): "activity-2001" sorts before the months
    // kept, "notes.txt" after them.
    QStringList expected{QStringLiteral("activity-2001-01.log.bak")};
    for (QDate month(2023, 3, 1); month <= QDate(2024, 3, 1); month = month.addMonths(1))
        expected << CActivityJournal::FileName(month);
    expected << QStringLiteral("notes.txt");
    EXPECT_EQ(Files(), expected);
    // Ties the constant to the loop above: 13 months plus the two foreign files make 15.
    EXPECT_EQ(expected.size(), CActivityJournal::kMonthsKept + 2);
}

TEST_F(ActivityJournalTest, damagedLinesAreSkipped_andACutLineIsEndedBeforeTheNext)
{
    const struct
    {
        const char* line;
        bool read;
    } lines[] = {
        {"2024-03-13T12:05:00+01:00 lock", true},    {"garbage", false},
        {"2024-03-13T25:00:00+01:00 unlock", false}, {"2024-03-13T12:10:00+01:00 dance", false},
        {"2024-03-13T12:11:00+01:00", false},        {" lock", false},
        {"2024-03-13T12:52:00+01:00 unlock", true},  {"\xff\xfe\x00 unlock", false},
    };
    QByteArray text;
    for (const auto& line : lines)
        text += QByteArray(line.line) + '\n';
    // A crash cut the last line short.
    text += "2024-03-13T13:0";
    m_folder.Write(QStringLiteral("activity-2024-03.log"), text);
    // Append has to end the cut line first. Glued to "2024-03-13T13:0", the 17:30 event would be
    // unreadable too, and lost from the list below.
    ASSERT_TRUE(m_journal.Append({At(3, 13, 17, 30), K::Locked}));

    EXPECT_EQ(m_journal.Read(QDate(2024, 3, 13), QDate(2024, 3, 13)),
              (std::vector<ActivityEvent>{{At(3, 13, 12, 5), K::Locked},
                                          {At(3, 13, 12, 52), K::Unlocked},
                                          {At(3, 13, 17, 30), K::Locked}}));
}

TEST(AwayPeriodsTest, statesOnTopOfEachOtherMakeOnePeriod_andTheLastActiveMomentFollows)
{
    // The table below calls At, so the zone must be set before it is built.
    const ScopedTimeZone zone("Europe/Berlin");
    const struct
    {
        const char* what;
        std::vector<ActivityEvent> events;
        std::vector<AwayPeriod> periods;
        // Set when the 13th ends in an absence: the moment that absence began, such as 17:32 for
        // the night of suspend. It is empty when the user came back the same day, as at 12:52
        // after lunch, or when the absence began on the 12th.
        std::optional<Moment> lastActiveOn13th;
    } cases[] = {
        {"lunch by lock, told twice",
         {{At(3, 13, 12, 5), K::Locked},
          {At(3, 13, 12, 5), K::Locked},
          {At(3, 13, 12, 52), K::Unlocked},
          {At(3, 13, 12, 52), K::Unlocked}},
         {{At(3, 13, 12, 5), At(3, 13, 12, 52), K::Locked, K::Unlocked}},
         std::nullopt},
        {"locked, then asleep: back only when unlocked",
         {{At(3, 13, 12, 5), K::Locked},
          {At(3, 13, 12, 6), K::Suspended},
          {At(3, 13, 12, 50), K::Resumed},
          {At(3, 13, 12, 52), K::Unlocked}},
         {{At(3, 13, 12, 5), At(3, 13, 12, 52), K::Locked, K::Unlocked}},
         std::nullopt},
        {"a night of suspend",
         {{At(3, 13, 12, 5), K::Locked},
          {At(3, 13, 12, 52), K::Unlocked},
          {At(3, 13, 17, 32), K::Suspended},
          {At(3, 14, 7, 55), K::Resumed}},
         {{At(3, 13, 12, 5), At(3, 13, 12, 52), K::Locked, K::Unlocked},
          {At(3, 13, 17, 32), At(3, 14, 7, 55), K::Suspended, K::Resumed}},
         At(3, 13, 17, 32)},
        {"shut down, started the next morning",
         {{At(3, 13, 17, 40), K::ProgramEnded}, {At(3, 14, 8, 0), K::ProgramStarted}},
         {{At(3, 13, 17, 40), At(3, 14, 8, 0), K::ProgramEnded, K::ProgramStarted}},
         At(3, 13, 17, 40)},
        {"idle into the evening, still going",
         {{At(3, 13, 18, 0), K::IdleStarted}},
         {{At(3, 13, 18, 0), 0, K::IdleStarted, K::IdleStarted}},
         At(3, 13, 18, 0)},
        {"an unlock never told is forgotten by the next start",
         {{At(3, 12, 17, 0), K::Locked}, {At(3, 13, 8, 0), K::ProgramStarted}},
         {{At(3, 12, 17, 0), At(3, 13, 8, 0), K::Locked, K::ProgramStarted}},
         std::nullopt},
    };
    // An absence lasts until the state that began it is lifted: with a lock at 12:05 and a suspend
    // at 12:06, the resume at 12:50 ends nothing, the unlock at 12:52 does. An absence still going
    // has 0 as its end and repeats its first kind as its last.
    for (const auto& c : cases) {
        EXPECT_EQ(AwayPeriods(c.events), c.periods) << c.what;
        EXPECT_EQ(LastActiveMoment(c.events, QDate(2024, 3, 13)), c.lastActiveOn13th) << c.what;
    }
}

} // namespace
