/*
 * Checks how copies left by file sync engines are recognised by name and merged into the data file
 * day by day. Loading a handler takes in what can be merged, SaveFile writes it, and a copy with
 * nothing left to settle then moves to the "ClockmarkData.merged" folder. Days on which both sides
 * differ wait for Resolve, and the copy stays in place until the last of them is settled. Tests
 * write the data file and copies as XML, then load, save and load again with new handlers to see
 * what is on disk and not just in memory.
 */
#include "ConflictCopies.h"

#include "StoreTestSupport.h"

#include <map>

namespace {

using Days = std::map<std::string, std::vector<std::string>>;

// Writes the times exactly as given, so a test can pass "8:0" or "25:00" through to the reader.
// The map sorts the days, so equal input gives equal bytes, which MergesDayByDay uses to show that
// a copy was not touched.
QByteArray Xml(const Days& days)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<TimeList>";
    for (const auto& [key, clocks] : days) {
        xml += "<Date value=\"" + QByteArray::fromStdString(key) + "\">";
        for (const std::string& clock : clocks)
            xml += "<Time>" + QByteArray::fromStdString(clock) + "</Time>";
        xml += "</Date>";
    }
    return xml + "</TimeList>\n";
}

// One name in each engine's pattern. They differ in what they carry: date, time and a
// seven-character id; date and time; or an owner's name and a date without a time.
const QString kSyncthing =
    QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG.xml");
const QString kNextcloud = QStringLiteral("ClockmarkData (conflicted copy 2026-12-15 083012).xml");
const QString kDropbox = QStringLiteral("ClockmarkData (laptop's conflicted copy 2026-12-15).xml");

TEST(ConflictNameTest, RecognisesTheEnginesNamesAndCopiesOfCopies)
{
    const struct
    {
        QString name;
        // The name of the file the copy was made from, with every conflict mark taken off, or
        // empty when the name is no conflict copy.
        std::optional<QString> copyOf;
    } cases[] = {
        {kSyncthing, QStringLiteral("ClockmarkData.xml")},
        {kNextcloud, QStringLiteral("ClockmarkData.xml")},
        {kDropbox, QStringLiteral("ClockmarkData.xml")},
        {QStringLiteral("ClockmarkData (laptop\u2019s conflicted copy 2026-12-15 (1)).xml"),
         QStringLiteral("ClockmarkData.xml")},
        // Copies of copies, of one engine and of two.
        {QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG.sync-conflict-"
                        "20261216-090000-XYZ1234.xml"),
         QStringLiteral("ClockmarkData.xml")},
        {QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG (conflicted copy "
                        "2026-12-16 090000).xml"),
         QStringLiteral("ClockmarkData.xml")},
        {QStringLiteral("Other.sync-conflict-20261215-083012-ABCDEFG.xml"),
         QStringLiteral("Other.xml")},
        // Not conflict copies.
        {QStringLiteral("ClockmarkData.xml"), std::nullopt},
        {QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG.xml.merged-days"),
         std::nullopt},
        {QStringLiteral("ClockmarkData.sync-conflict-2026121-083012-ABCDEFG.xml"), std::nullopt},
        {QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-abcdefg.xml"), std::nullopt},
        {QStringLiteral("ClockmarkData (conflicted copy 2026-12-15).xml"), std::nullopt},
        {QStringLiteral("ClockmarkData (laptop's copy 2026-12-15).xml"), std::nullopt},
        {QStringLiteral("ClockmarkData-2026-12-15.xml"), std::nullopt},
        {QStringLiteral("ClockmarkData.xml.unreadable-20261215-083012"), std::nullopt},
    };
    // The refused names each miss by a little: a date of seven digits, an id in small letters, a
    // date with neither owner nor time, the word "conflicted" left out, or something added after
    // ".xml".
    for (const auto& c : cases)
        EXPECT_EQ(ConflictCopyOf(c.name), c.copyOf) << c.name.toStdString();
}

TEST(ConflictMergeTest, BothInTimeOrderTakesSharedTimesOnce)
{
    // 08:00 stands on both sides and is taken once; the other times all stay.
    EXPECT_EQ(MergeInTimeOrder({"08:00", "12:00"}, {"08:00", "13:00", "14:00"}),
              (std::vector<std::string>{"08:00", "12:00", "13:00", "14:00"}));
    // Out of order on one side, a time twice on one side.
    EXPECT_EQ(MergeInTimeOrder({"13:00", "08:00"}, {"09:00", "09:00"}),
              (std::vector<std::string>{"08:00", "09:00", "09:00", "13:00"}));
}

class ConflictCopiesTest : public StoreTest
{
protected:
    void WriteCopy(const QString& name, const QByteArray& bytes) const
    {
        // A failed ASSERT here ends this helper, not the test that called it.
        ASSERT_TRUE(m_folder.Write(name, bytes));
    }
    QString MergedFolder() const { return m_folder.File(QStringLiteral("ClockmarkData.merged")); }
    QStringList Merged() const { return QDir(MergedFolder()).entryList(QDir::Files); }
    static Days DaysOf(CXmlDataHandler& handler, const std::vector<std::string>& keys)
    {
        Days days;
        for (const std::string& key : keys) {
            // Days without times are left out, so a missing day compares as missing. A row in
            // MergesDayByDay must therefore have a non-empty `after`.
            std::vector<std::string> clocks = Day(handler, key);
            if (!clocks.empty())
                days[key] = clocks;
        }
        return days;
    }
};

// Each day of the table is stored in the data file and in a copy as given;
// after a load and a save the data file holds `after`, and the conflicts wait.
TEST_F(ConflictCopiesTest, MergesDayByDay)
{
    // If one list continues the other, the longer one wins, whichever side it is on: 08:00 against
    // 08:00 12:00 13:00 gives all three. If neither continues the other, as with 12:00 against
    // 12:30, the data file's day stands and the conflict is noted. Times are compared as read, so
    // "8:0" equals "08:00".
    const struct
    {
        const char* what;
        std::vector<std::string> main;
        std::vector<std::string> copy;
        std::vector<std::string> after;
        bool conflict;
    } days[] = {
        {"only in the copy", {}, {"08:00", "12:00"}, {"08:00", "12:00"}, false},
        {"only in the data file", {"07:00"}, {}, {"07:00"}, false},
        {"equal", {"08:00", "17:00"}, {"08:00", "17:00"}, {"08:00", "17:00"}, false},
        {"equal, written otherwise", {"08:00"}, {"8:0"}, {"08:00"}, false},
        {"the copy punched on",
         {"08:00"},
         {"08:00", "12:00", "13:00"},
         {"08:00", "12:00", "13:00"},
         false},
        {"the data file punched on", {"08:00", "12:00"}, {"08:00"}, {"08:00", "12:00"}, false},
        {"true conflict", {"08:00", "12:00"}, {"08:00", "12:30"}, {"08:00", "12:00"}, true},
        {"true conflict at the start", {"08:00"}, {"09:00"}, {"08:00"}, true},
    };
    Days main;
    Days copy;
    std::vector<std::string> keys;
    Days expected;
    std::vector<std::string> conflicts;
    for (std::size_t i = 0; i < std::size(days); ++i) {
        // Row 0 becomes 2026-12-10 and row 7 becomes 2026-12-17. Starting at 10 keeps the day at
        // two digits; the month has room for 22 rows.
        const std::string key = "2026-12-" + std::to_string(10 + i);
        keys.push_back(key);
        // An empty list means the day is absent from that file, not present without times.
        if (!days[i].main.empty())
            main[key] = days[i].main;
        if (!days[i].copy.empty())
            copy[key] = days[i].copy;
        expected[key] = days[i].after;
        if (days[i].conflict)
            conflicts.push_back(key);
    }
    ASSERT_TRUE(WriteData(Xml(main)));
    WriteCopy(kSyncthing, Xml(copy));

    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(DaysOf(handler, keys), expected);
    // The merge has happened in memory only; the data file does not have it until the save.
    EXPECT_TRUE(handler.CopiesWaitForSave());
    ASSERT_TRUE(handler.SaveFile());

    CXmlDataHandler reread(m_folder.Path());
    EXPECT_EQ(DaysOf(reread, keys), expected);
    const std::vector<ConflictCopyState> waiting = reread.WaitingCopies();
    // The two conflicts keep the copy waiting, although its other days are merged.
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].path, m_folder.File(kSyncthing));
    std::vector<std::string> waitingDays;
    for (const ConflictDay& day : waiting[0].conflicts)
        waitingDays.push_back(day.day);
    EXPECT_EQ(waitingDays, conflicts);
    // The first conflict is row 6, 2026-12-16. Both versions must still be there after a reload,
    // so that the user can choose.
    EXPECT_EQ(waiting[0].conflicts[0].mainClocks, (std::vector<std::string>{"08:00", "12:00"}));
    EXPECT_EQ(waiting[0].conflicts[0].copyClocks, (std::vector<std::string>{"08:00", "12:30"}));
    // The copy is the record of what waits: it stays, unchanged.
    EXPECT_EQ(m_folder.Read(kSyncthing), Xml(copy));
    EXPECT_TRUE(Merged().isEmpty());
}

TEST_F(ConflictCopiesTest, ACopyWithNothingLeftIsMovedAwayNeverOverAnother)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-14", {"08:00"}}})));
    WriteCopy(kNextcloud, Xml({{"2026-12-14", {"08:00", "17:00"}}}));
    ASSERT_TRUE(QDir(m_folder.Path()).mkdir(QStringLiteral("ClockmarkData.merged")));
    // A file of the same name is already in the folder, so moving the copy there must find another
    // name and leave these bytes alone.
    ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.merged/") + kNextcloud, "older"));

    CXmlDataHandler handler(m_folder.Path());
    // 08:00 17:00 continues 08:00, so nothing is left to settle and this save may move the copy
    // away.
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_FALSE(QFileInfo::exists(m_folder.File(kNextcloud)));
    EXPECT_FALSE(handler.HasWaitingCopies());
    const QString second =
        QStringLiteral("ClockmarkData (conflicted copy 2026-12-15 083012)-2.xml");
    // The number goes before ".xml". The new name lists first because a hyphen sorts before a dot.
    EXPECT_EQ(Merged(), QStringList({second, kNextcloud}));
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.merged/") + kNextcloud), "older");
    EXPECT_EQ(Day(handler, "2026-12-14"), (std::vector<std::string>{"08:00", "17:00"}));
}

TEST_F(ConflictCopiesTest, AnUnreadableCopyIsKeptReportedAndNeverMergedHalfWay)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-14", {"08:00"}}})));
    // Its first day is good, its second holds a time that cannot be read.
    WriteCopy(kDropbox, Xml({{"2026-12-13", {"08:00"}}, {"2026-12-14", {"08:00", "25:00"}}}));
    // The elements are never closed, so this copy fails as XML, while the other one is sound XML
    // with a bad time.
    WriteCopy(kSyncthing, "<TimeList><Date value=\"2026-12-12\"><Time>08:00</Time>");

    CXmlDataHandler handler(m_folder.Path());
    // The 13th is readable by itself, but one bad time keeps the whole copy out. Half a merge
    // would leave no clear record of which days were taken.
    EXPECT_TRUE(Day(handler, "2026-12-13").empty());
    ASSERT_TRUE(handler.SaveFile());
    const std::vector<ConflictCopyState> waiting = handler.WaitingCopies();
    ASSERT_EQ(waiting.size(), 2U);
    for (const ConflictCopyState& copy : waiting) {
        EXPECT_FALSE(copy.readable);
        EXPECT_FALSE(copy.reason.isEmpty());
    }
    // The copy with the bad time comes first in the list, as its name does in sorted order: a
    // space sorts before a dot. The reason names the text that could not be read.
    EXPECT_TRUE(waiting[0].reason.contains(QStringLiteral("25:00")));
    EXPECT_TRUE(QFileInfo::exists(m_folder.File(kDropbox)));
    EXPECT_TRUE(QFileInfo::exists(m_folder.File(kSyncthing)));
    EXPECT_EQ(Day(handler, "2026-12-12"), std::vector<std::string>{});
}

TEST_F(ConflictCopiesTest, ACopyOfACopyIsMergedLikeAnyCopy)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-14", {"08:00"}}})));
    const QString name =
        QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG (conflicted copy "
                       "2026-12-16 090000).xml");
    WriteCopy(name, Xml({{"2026-12-15", {"09:00"}}}));
    CXmlDataHandler handler(m_folder.Path());
    // The day is there right after loading; the save below is what moves the copy away.
    EXPECT_EQ(Day(handler, "2026-12-15"), std::vector<std::string>{"09:00"});
    ASSERT_TRUE(handler.SaveFile());
    // The moved copy keeps its full name, both conflict marks included.
    EXPECT_EQ(Merged(), QStringList{name});
}

TEST_F(ConflictCopiesTest, ConflictsOutliveARestartUntilSettled)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-13", {"08:00"}},
                               {"2026-12-14", {"08:00", "12:00"}},
                               {"2026-12-15", {"07:00"}}})));
    // Against the data file, the 12th is new and merges at once, while the 13th, 14th and 15th
    // each differ and become conflicts.
    WriteCopy(kSyncthing, Xml({{"2026-12-12", {"10:00"}},
                               {"2026-12-13", {"09:00"}},
                               {"2026-12-14", {"08:00", "12:30"}},
                               {"2026-12-15", {"07:30"}}}));
    {
        // Each block stands for one run of the program. Its handler is gone at the closing brace,
        // so the next block knows only what was saved.
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_EQ(handler.ConflictDayCount(), 3);
        // The 12th was merged without a conflict, so there is nothing to resolve and the call is
        // refused.
        EXPECT_FALSE(handler.Resolve("2026-12-12", ConflictChoice::Main));
        ASSERT_TRUE(handler.Resolve("2026-12-13", ConflictChoice::Main));
        ASSERT_TRUE(handler.SaveFile());
        // A day merged or settled stays so, whatever the data file does next.
        ASSERT_TRUE(handler.StoreDay("2026-12-12", Times({"10:05"})));
        ASSERT_TRUE(handler.SaveFile());
    }
    // The note of finished days lies beside the copy, which itself stays unchanged while conflicts
    // wait.
    EXPECT_TRUE(QFileInfo::exists(m_folder.File(kSyncthing + QStringLiteral(".merged-days"))));
    {
        CXmlDataHandler handler(m_folder.Path());
        // Three conflicts less the 13th, settled in the first run.
        EXPECT_EQ(handler.ConflictDayCount(), 2);
        EXPECT_EQ(Day(handler, "2026-12-13"), std::vector<std::string>{"08:00"});
        // Both takes the shared 08:00 once and keeps 12:00 and 12:30, as the next run reads back.
        ASSERT_TRUE(handler.Resolve("2026-12-14", ConflictChoice::Both));
        ASSERT_TRUE(handler.SaveFile());
    }
    {
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_EQ(Day(handler, "2026-12-14"),
                  (std::vector<std::string>{"08:00", "12:00", "12:30"}));
        ASSERT_EQ(handler.ConflictDayCount(), 1);
        ASSERT_TRUE(handler.Resolve("2026-12-15", ConflictChoice::Copy));
        ASSERT_TRUE(handler.SaveFile());
        // The 15th was the last open day, so this save also puts the copy away.
        EXPECT_FALSE(handler.HasWaitingCopies());
    }
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2026-12-15"), std::vector<std::string>{"07:30"});
    EXPECT_EQ(Day(handler, "2026-12-12"), std::vector<std::string>{"10:05"});
    EXPECT_EQ(Merged(), QStringList{kSyncthing});
    // Only the folder is left over, so the note of merged days has gone along with the copy.
    EXPECT_EQ(Leftovers(), QStringList{QStringLiteral("ClockmarkData.merged")});
}

TEST_F(ConflictCopiesTest, ASettlementIsLostWithAFailedSave)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-14", {"08:00"}}})));
    WriteCopy(kSyncthing, Xml({{"2026-12-14", {"09:00"}}}));
    const QByteArray before = DataBytes();
    {
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.Resolve("2026-12-14", ConflictChoice::Copy));
        // Makes the rename step of the atomic write fail, after the choice was made but before the
        // data file is replaced.
        const ScopedFault fault(AtomicFile::Step::Rename, EIO);
        EXPECT_FALSE(handler.SaveFile());
    }
    EXPECT_EQ(DataBytes(), before);
    // The copy must stay until the data file really holds the choice; moved earlier, the 09:00
    // would be lost to the user.
    EXPECT_TRUE(QFileInfo::exists(m_folder.File(kSyncthing)));
    CXmlDataHandler handler(m_folder.Path());
    // The choice lived in the failed handler alone, so a new one asks again.
    EXPECT_EQ(handler.ConflictDayCount(), 1);
}

TEST_F(ConflictCopiesTest, AnUnreadableDataFileTakesInNoCopy)
{
    ASSERT_TRUE(WriteData("<TimeList><Date"));
    WriteCopy(kSyncthing, Xml({{"2026-12-14", {"09:00"}}}));
    CXmlDataHandler handler(m_folder.Path());
    // With the data file unreadable, there is nothing to compare the copy's days with, so none are
    // taken in, not even one that would merge cleanly.
    EXPECT_TRUE(Day(handler, "2026-12-14").empty());
    EXPECT_FALSE(handler.CopiesWaitForSave());
}

TEST_F(ConflictCopiesTest, ACopyAppearingLaterIsFoundByTheNextLook)
{
    ASSERT_TRUE(WriteData(Xml({{"2026-12-14", {"08:00"}}})));
    CXmlDataHandler handler(m_folder.Path());
    // Nothing has changed since loading, which shows that the true below comes from the new copy.
    EXPECT_FALSE(handler.ReloadIfChanged());
    WriteCopy(kDropbox, Xml({{"2026-12-14", {"08:00", "12:00"}}}));
    // The data file itself is untouched here, so the check must look for new copies as well as for
    // a changed data file.
    EXPECT_TRUE(handler.ReloadIfChanged());
    EXPECT_EQ(Day(handler, "2026-12-14"), (std::vector<std::string>{"08:00", "12:00"}));
}

} // namespace
