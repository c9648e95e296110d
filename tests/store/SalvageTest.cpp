/*
 * Builds small time files in memory, damages them in known ways and checks which days salvage
 * gives back and which it reports as lost. Several tests write the bytes as the data file, open a
 * handler on the folder and then salvage that same file, so both see equal bytes. The later tests
 * carry the result on: a handler whose load failed adopts the recovered days and saves them, and a
 * second handler reads them back.
 */
#include "Salvage.h"

#include "StoreTestSupport.h"

#include <string>
#include <vector>

namespace {

using Days = std::vector<std::string>;

// The key starts at offset 13, right after the opening quote of the value attribute. The cut test
// reads it back from there, so a change to this form must change that offset too.
std::string DayText(const std::string& key, const std::string& first, const std::string& second)
{
    return "<Date value=\"" + key + "\"><Time>" + first + "</Time><Time>" + second +
           "</Time></Date>";
}

// With five-character clocks each day is 68 bytes long. After the 10 bytes of the list's start
// tag, the days therefore end at bytes 78, 146 and 214.
const std::vector<std::string> kDays = {DayText("2026-12-10", "08:00", "12:00"),
                                        DayText("2026-12-11", "08:05", "16:30"),
                                        DayText("2026-12-14", "07:55", "17:10")};

std::string WholeFile()
{
    std::string file = "<TimeList>";
    for (const std::string& day : kDays)
        file += day;
    return file + "</TimeList>";
}

Days Keys(const SalvageResult& result)
{
    Days keys;
    for (const auto& day : result.days)
        keys.push_back(day.first);
    return keys;
}

class SalvageTest : public StoreTest
{};

// Cut after every byte: exactly the days whose end tag was read come back,
// the day being written when the file ends is named, and the file is
// reported unreadable at load and left as it was.
TEST_F(SalvageTest, CutAtEveryPointRecoversExactlyTheCompleteDays)
{
    const std::string whole = WholeFile();
    // The file has 225 bytes and the list's end tag 11, so cut runs from 0 to 213. The last day
    // ends at 214 and is never complete here.
    for (std::size_t cut = 0; cut < whole.size() - std::string("</TimeList>").size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string part = whole.substr(0, cut);
        Days complete;
        std::size_t end = std::string("<TimeList>").size();
        for (const std::string& day : kDays) {
            end += day.size();
            // A day counts once its last byte lies inside the cut: at 77 none is complete, at 78
            // the first is.
            if (end <= cut)
                complete.push_back(day.substr(13, 10));
        }
        ASSERT_TRUE(WriteData(QByteArray::fromStdString(part)));
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_FALSE(handler.LastLoad().ok);
        EXPECT_TRUE(handler.IsDataFileUnreadable());

        const SalvageResult salvaged = SalvageDataFile(DataFile());
        // This is expected even at cut 0, where the file is empty, so it does not depend on
        // finding a day.
        EXPECT_TRUE(salvaged.readable);
        EXPECT_EQ(Keys(salvaged), complete);
        // A cut between two days, such as 78, has no day in progress, so this is an upper bound
        // and not an exact count.
        EXPECT_LE(salvaged.cutShort.size(), 1U);
        EXPECT_EQ(DataBytes().toStdString(), part);
    }
}

// The three lists are compared in full, so a day that lands in the wrong list, or in two of them,
// fails the case.
struct DamageCase
{
    const char* what;
    std::string bytes;
    Days recovered;
    Days cutShort;
    Days badTimes;
};

TEST_F(SalvageTest, DamagedFilesGiveBackTheDaysThatRead)
{
    const std::string whole = WholeFile();
    // Byte 1 is a control character that XML 1.0 does not allow. It costs the second day only: the
    // third, which lies behind it, is still expected back.
    const std::string strayInSecond = [&] {
        std::string bytes = whole;
        bytes.insert(bytes.find("08:05"), 1, '\x01');
        return bytes;
    }();
    // Ends after "17", inside the last clock. The day is then reported as cut short, not given
    // back with 07:55 alone.
    const std::string halfLast = whole.substr(0, whole.find("17:10") + 2);
    const std::vector<DamageCase> cases = {
        {"a stray byte in a day", strayInSecond, {"2026-12-10", "2026-12-14"}, {"2026-12-11"}, {}},
        {"a half-written last day", halfLast, {"2026-12-10", "2026-12-11"}, {"2026-12-14"}, {}},
        {"an empty file", "", {}, {}, {}},
        {"a file of zeros", std::string(4096, '\0'), {}, {}, {}},
        {"a time out of range",
         "<TimeList>" + kDays[0] + DayText("2026-12-11", "24:00", "12:00") + "<Date",
         {"2026-12-10"},
         {},
         {"2026-12-11"}},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(WriteData(QByteArray::fromStdString(damage.bytes)));
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_FALSE(handler.LastLoad().ok);
        // Asserted, not expected, because front() on an empty list is undefined.
        ASSERT_FALSE(handler.LastLoad().messages.isEmpty());
        EXPECT_TRUE(handler.LastLoad().messages.front().contains(DataFile()));

        const SalvageResult salvaged = SalvageDataFile(DataFile());
        EXPECT_EQ(Keys(salvaged), damage.recovered);
        EXPECT_EQ(salvaged.cutShort, damage.cutShort);
        EXPECT_EQ(salvaged.badTimes, damage.badTimes);
        EXPECT_EQ(DataBytes().toStdString(), damage.bytes);
        // Neither the failed load nor the salvage may put another file into the folder.
        EXPECT_TRUE(Leftovers().isEmpty());
    }
}

TEST_F(SalvageTest, SummaryCountsAndNamesTheLostDays)
{
    const std::string whole = WholeFile();
    const SalvageResult salvaged = SalvageBytes(whole.substr(0, whole.find("17:10")));
    // The total is the recovered days plus the lost one, 2 + 1. The last day is lost whole,
    // although its first time was complete.
    EXPECT_EQ(salvaged.Summary(), "2 of 3 days recovered; 2026-12-14 was cut short");
    ASSERT_EQ(salvaged.days.size(), 2U);
    EXPECT_EQ(salvaged.days[1].second, (Days{"08:05", "16:30"}));

    SalvageResult many;
    // The entries can stay empty because only their number matters: 5,210 + 7 = 5,217. Five lost
    // days are named and the other two are counted.
    many.days.resize(5210);
    many.cutShort = {"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_EQ(many.Summary(),
              "5,210 of 5,217 days recovered; a, b, c, d, e and 2 more were cut short");
}

// Adopting the recovered days keeps the damaged file aside at the next save,
// as any save does, and writes the recovered days.
TEST_F(SalvageTest, AdoptedDaysAreSavedAndTheDamagedFileKeptAside)
{
    const std::string whole = WholeFile();
    const std::string damaged = whole.substr(0, whole.find("17:10"));
    ASSERT_TRUE(WriteData(QByteArray::fromStdString(damaged)));
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.IsDataFileUnreadable());
    ASSERT_TRUE(handler.AdoptSalvaged(SalvageDataFile(DataFile())));
    EXPECT_EQ(Day(handler, "2026-12-11"), (Days{"08:05", "16:30"}));
    // Adopting changes the handler's memory only; the damaged bytes stay in place until the save.
    EXPECT_EQ(DataBytes().toStdString(), damaged);

    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved.ok);
    ASSERT_EQ(saved.messages.size(), 1);
    EXPECT_TRUE(saved.messages.front().contains(QStringLiteral("was kept as")));
    // The suffix is the fixture's fixed clock, 2026-12-15 08:15:00.
    EXPECT_EQ(
        m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")).toStdString(),
        damaged);
    CXmlDataHandler reread(m_folder.Path());
    EXPECT_TRUE(reread.LastLoad().ok);
    EXPECT_EQ(Day(reread, "2026-12-10"), (Days{"08:00", "12:00"}));
    EXPECT_EQ(Day(reread, "2026-12-11"), (Days{"08:05", "16:30"}));
    EXPECT_TRUE(Day(reread, "2026-12-14").empty());
}

// A backup from before the damage and the recovered days, as the damaged
// file holds them: a day both hold comes from the damaged file, which is
// newer, and a day either alone holds is kept.
TEST_F(SalvageTest, RecoveredDaysAreLaidOverTheBackupsDays)
{
    const QString backup = m_folder.File(QStringLiteral("backup.xml"));
    ASSERT_TRUE(m_folder.Write(QStringLiteral("backup.xml"),
                               QByteArray::fromStdString("<TimeList>" + kDays[0] +
                                                         DayText("2026-12-11", "08:05", "12:00") +
                                                         DayText("2026-12-09", "09:00", "17:00") +
                                                         "</TimeList>")));
    // The damaged file: 2026-12-10 as in the backup, 2026-12-11 punched out
    // later, 2026-12-14 new, and a day cut short.
    const std::string damaged =
        WholeFile().substr(0, WholeFile().size() - 11) + "<Date value=\"2026-12-15\"><Time>08:";
    ASSERT_TRUE(WriteData(QByteArray::fromStdString(damaged)));
    const SalvageResult salvaged = SalvageDataFile(DataFile());

    const SalvageWithBackup combined = CombineWithBackup(salvaged, backup);
    ASSERT_TRUE(combined.readable);
    Days keys;
    for (const auto& day : combined.days)
        keys.push_back(day.first);
    // The days come out in date order, although the backup lists 2026-12-09 last. The unfinished
    // 2026-12-15 is not among them.
    EXPECT_EQ(keys, (Days{"2026-12-09", "2026-12-10", "2026-12-11", "2026-12-14"}));
    EXPECT_EQ(combined.days[2].second, (Days{"08:05", "16:30"}));
    // The counts overlap: 2026-12-09 comes from the backup, the other three are recovered. Of
    // these, 2026-12-14 is not in the backup and 2026-12-11 differs there, while 2026-12-10 is the
    // same in both.
    EXPECT_EQ(combined.fromBackup, 1U);
    EXPECT_EQ(combined.recovered, 3U);
    EXPECT_EQ(combined.backupDays, 3U);
    EXPECT_EQ(combined.notInBackup, 1U);
    EXPECT_EQ(combined.otherInBackup, 1U);
    EXPECT_EQ(combined.Summary(QStringLiteral("2026-12-12")),
              QStringLiteral("4 days: 1 from the backup of 2026-12-12 and 3 recovered"));

    // Written as the data file; the damaged file kept aside, told truly.
    CXmlDataHandler handler(m_folder.Path());
    // The handler has just failed to load the damaged file, which is what lets it adopt days.
    ASSERT_TRUE(handler.AdoptSalvaged(combined.days));
    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.messages, QStringList(QStringLiteral("The damaged data file \"") + DataFile() +
                                          QStringLiteral("\" was kept as \"") + DataFile() +
                                          QStringLiteral(".unreadable-20261215-081500\".")));
    CXmlDataHandler reread(m_folder.Path());
    EXPECT_EQ(Day(reread, "2026-12-09"), (Days{"09:00", "17:00"}));
    EXPECT_EQ(Day(reread, "2026-12-11"), (Days{"08:05", "16:30"}));
    EXPECT_EQ(Day(reread, "2026-12-14"), (Days{"07:55", "17:10"}));

    EXPECT_FALSE(CombineWithBackup(salvaged, m_folder.File(QStringLiteral("none.xml"))).readable);
}

TEST_F(SalvageTest, AdoptingIsRefusedForAReadableFile)
{
    ASSERT_TRUE(WriteData(QByteArray::fromStdString(WholeFile())));
    CXmlDataHandler handler(m_folder.Path());
    // The offered salvage holds only the first day. Had it been adopted, 2026-12-14 would be gone
    // from the handler.
    EXPECT_FALSE(handler.AdoptSalvaged(SalvageBytes("<TimeList>" + kDays[0])));
    EXPECT_EQ(Day(handler, "2026-12-14"), (Days{"07:55", "17:10"}));
}

} // namespace
