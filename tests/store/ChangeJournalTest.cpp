/*
 * Checks that each change to the stored data leaves a journal record naming the way it came, the
 * action, the day and the day's state before and after. The main test runs a chain of changes on
 * one data folder and compares the records added by each link, written as one line of text. The
 * other tests cover an undo that meets a newer save, and the names of the journal files. The
 * fixture fixes the machine name through the environment and counts the records already seen, so a
 * test looks at new ones alone.
 */
#include "ChangeJournal.h"

#include "ConflictCopies.h"
#include "DataOperations.h"
#include "DaysOffFile.h"
#include "Salvage.h"
#include "StoreTestSupport.h"

#include <QDir>
#include <functional>

namespace {

const char* const kDay = "2026-12-15";

// One line per record: way, action, day, and the day's state before and after.
QString Summary(const ChangeJournal::Record& record)
{
    // A day-off record carries marks, any other carries clock lists. A missing list prints as
    // "null", which keeps a day that did not exist apart from one with an empty list, "[]".
    const auto state = [&record](bool after) {
        if (record.IsDayOff())
            return after ? record.markAfter : record.markBefore;
        const auto& clocks = after ? record.after : record.before;
        return clocks ? QLatin1Char('[') + ChangeJournal::EntriesText(clocks) + QLatin1Char(']')
                      : QStringLiteral("null");
    };
    return QStringLiteral("%1 %2 %3 %4 -> %5")
        .arg(record.path, record.action, QString::fromStdString(record.day), state(false),
             state(true));
}

class ChangeJournalTest : public StoreTest
{
protected:
    // The machine name is part of each record and of the journal's file name, so it must not
    // depend on the computer running the tests. The destructor unsets it again, also after a test
    // that put in a name of its own.
    ChangeJournalTest() { qputenv("CLOCKMARK_MACHINE", "alpha"); }
    ~ChangeJournalTest() override { qunsetenv("CLOCKMARK_MACHINE"); }

    // The records written since the last call.
    QStringList NewRecords()
    {
        // Reads the whole journal again and skips the first m_seen records. This holds as long as
        // new records come last in ReadAll's order.
        const std::vector<ChangeJournal::Record> records = ChangeJournal::ReadAll(m_folder.Path());
        QStringList lines;
        for (std::size_t i = m_seen; i < records.size(); ++i) {
            lines << Summary(records[i]);
            EXPECT_EQ(records[i].machine, QStringLiteral("alpha"));
            // The test clock must stand still between a change and this call, or the times differ.
            EXPECT_EQ(records[i].time, m_clock.Now());
        }
        m_seen = records.size();
        return lines;
    }

    void Punch(const std::vector<std::string>& clocks)
    {
        // A fresh handler loads what the last change left on disk. The list passed in is the whole
        // day, not the one new time, and the journal finds the action by comparing: a time added
        // at the end is a punch, a changed one an edit, a missing one a remove.
        CXmlDataHandler store(m_folder.Path());
        ASSERT_TRUE(store.StoreDayClocks(kDay, clocks));
        ASSERT_TRUE(store.SaveFile());
    }

    // Number of journal records earlier calls of NewRecords have already returned.
    std::size_t m_seen = 0;
};

TEST_F(ChangeJournalTest, everyWayOfChangingADay_isJournalledWithItsWayAndBothStates)
{
    using ChangeJournal::Path;
    const QString copy =
        m_folder.File(QStringLiteral("ClockmarkData.sync-conflict-20261215-083012-ABCDEFG.xml"));
    // The file is closed when the lambda returns, so the bytes are on disk before a handler looks
    // for copies.
    const auto writeCopy = [&copy](const QByteArray& xml) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        QStringList records;
    };
    // The cases are one chain, not independent: each starts from the data the one before left, as
    // the tray punch does from the window's [08:00]. Moving or dropping one changes the "before"
    // of those that follow.
    const Case cases[] = {
        {"window punch",
         [&] { Punch({"08:00"}); },
         {QStringLiteral("window punch 2026-12-15 null -> [08:00]")}},
        {"tray punch",
         [&] {
             // The way holds while this object lives, so it must outlast the save inside Punch.
             // The first case sets none and is journalled as "window".
             const ChangeJournal::PathScope path(Path::Tray);
             Punch({"08:00", "12:00"});
         },
         {QStringLiteral("tray punch 2026-12-15 [08:00] -> [08:00 12:00]")}},
        {"D-Bus punch",
         [&] {
             const ChangeJournal::PathScope path(Path::DBus);
             Punch({"08:00", "12:00", "12:30"});
         },
         {QStringLiteral("dbus punch 2026-12-15 [08:00 12:00] -> [08:00 12:00 12:30]")}},
        {"reminder's answer",
         [&] {
             const ChangeJournal::PathScope path(Path::Reminder);
             Punch({"08:00", "12:00", "12:30", "17:00"});
         },
         {QStringLiteral(
             "reminder punch 2026-12-15 [08:00 12:00 12:30] -> [08:00 12:00 12:30 17:00]")}},
        {"command-line edit",
         [&] {
             // The number of times stays at four and only the last moves, 17:00 to 17:40, so this
             // is an edit and not a punch.
             const ChangeJournal::PathScope path(Path::CommandLine);
             Punch({"08:00", "12:00", "12:30", "17:40"});
         },
         {QStringLiteral("command-line edit 2026-12-15 [08:00 12:00 12:30 17:00] -> [08:00 "
                         "12:00 12:30 17:40]")}},
        {"remove",
         [&] {
             Punch({"08:00", "12:00", "12:30"});
         },
         {QStringLiteral(
             "window remove 2026-12-15 [08:00 12:00 12:30 17:40] -> [08:00 12:00 12:30]")}},
        {"day off and holiday",
         [&] {
             // One call with two marks must give two records. Both days differ from kDay, so the
             // chain of punches is not disturbed.
             const std::pair<QDate, DayOffKind> marks[] = {
                 {QDate(2026, 12, 16), DayOffKind::Vacation},
                 {QDate(2026, 12, 25), DayOffKind::Holiday}};
             DaysOff stored;
             ASSERT_TRUE(ChangeDaysOff(m_folder.Path(), marks, stored));
         },
         {QStringLiteral("window day-off 2026-12-16 none -> vacation"),
          QStringLiteral("window day-off 2026-12-25 none -> holiday")}},
        {"sync merge",
         [&] {
             // The copy holds a day the data file lacks, so loading takes it in without a question
             // and the save journals it.
             writeCopy("<TimeList><Date value=\"2026-12-14\"><Time>09:00</Time></Date></TimeList>");
             CXmlDataHandler store(m_folder.Path());
             ASSERT_TRUE(store.SaveFile());
         },
         {QStringLiteral("sync-merge merge 2026-12-14 null -> [09:00]")}},
        {"sync resolve",
         [&] {
             // 07:55 does not continue 08:00 12:00 12:30, so the day waits as a conflict until
             // Resolve. Choosing the copy replaces the whole day.
             writeCopy("<TimeList><Date value=\"2026-12-15\"><Time>07:55</Time></Date></TimeList>");
             CXmlDataHandler store(m_folder.Path());
             ASSERT_TRUE(store.Resolve(kDay, ConflictChoice::Copy));
             ASSERT_TRUE(store.SaveFile());
         },
         {QStringLiteral("sync-resolve resolve 2026-12-15 [08:00 12:00 12:30] -> [07:55]")}},
        {"restore",
         [&] {
             const QString backup = m_folder.File(QStringLiteral("backup.xml"));
             QFile file(backup);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The 14th is the same here as in the data file, [09:00], so restoring journals the
             // 15th alone.
             file.write("<TimeList><Date value=\"2026-12-14\"><Time>09:00</Time></Date>"
                        "<Date value=\"2026-12-15\"><Time>08:00</Time></Date></TimeList>");
             // The file object is still alive during ReplaceData, so it must be closed here for
             // the bytes to be on disk.
             file.close();
             QString keptAs;
             ASSERT_TRUE(ReplaceData(m_folder.Path(), backup, keptAs));
         },
         {QStringLiteral("restore restore 2026-12-15 [07:55] -> [08:00]")}},
        {"import of day files",
         [&] {
             ASSERT_TRUE(ImportLegacyData(QStringLiteral(CLOCKMARK_TEST_DATA "/legacy-dat"),
                                          m_folder.Path())
                             .saved);
         },
         {}}, // checked below: one record per day imported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed ASSERT inside a change returns from that lambda only. The loop goes on, and
        // later cases may then fail as a consequence.
        c.change();
        const QStringList records = NewRecords();
        // The number of days depends on the test data, so only the start of each record is
        // checked.
        if (QLatin1String(c.what) == QLatin1String("import of day files")) {
            ASSERT_FALSE(records.isEmpty());
            for (const QString& record : records)
                EXPECT_TRUE(record.startsWith(QStringLiteral("import import 2005-0")))
                    << record.toStdString();
        } else {
            EXPECT_EQ(records, c.records);
        }
    }

    // Salvage: the damaged file's days begin anew.
    ASSERT_TRUE(WriteData("<TimeList><Date value=\"2026-12-15\"><Time>08:00</Time></Date><Date"));
    // The text breaks off after its one complete day. The record therefore starts from null,
    // although the restore had left the same day at [08:00].
    CXmlDataHandler damaged(m_folder.Path());
    ASSERT_TRUE(damaged.AdoptSalvaged(SalvageDataFile(DataFile())));
    ASSERT_TRUE(damaged.SaveFile());
    EXPECT_EQ(NewRecords(),
              QStringList{QStringLiteral("salvage salvage 2026-12-15 null -> [08:00]")});
}

TEST_F(ChangeJournalTest, undoRacingAnotherSave_isRefusedUnderTheLockAndTakenBack)
{
    Punch({"08:00"});
    // The undo needs this record's id, and its "after" state as the state the day must still have.
    const ChangeJournal::Record punch = ChangeJournal::ReadAll(m_folder.Path()).back();

    // This handler loads the day before the second punch, so its own view is out of date when it
    // saves.
    CXmlDataHandler undoing(m_folder.Path());
    undoing.NoteUndo(kDay, QStringLiteral("undo"), punch.id, punch.after);
    ASSERT_TRUE(undoing.DeleteDay(kDay));
    // Between the undo's look at the day and its save, another program punches.
    Punch({"08:00", "12:00"});
    const QByteArray before = DataBytes();

    // The save must compare the day on disk, 08:00 12:00, with the 08:00 noted for the undo. Going
    // by its own memory it would delete the 12:00 punch as well.
    const StoreResult saved = undoing.SaveFile();
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.messages, QStringList{QStringLiteral(
                                  "Nothing was changed: 2026-12-15 was changed since; it now "
                                  "holds 08:00 12:00, not 08:00.")});
    EXPECT_EQ(DataBytes(), before);
    // The handler holds what the file holds, and saves nothing of the undo later.
    EXPECT_EQ(undoing.DayClocks(kDay), (std::vector<std::string>{"08:00", "12:00"}));
    // A refused undo must not stay pending. If it did, this save would delete the day after all.
    ASSERT_TRUE(undoing.SaveFile());
    EXPECT_EQ(DataBytes(), before);
    // The two punches: neither the refused save nor the empty one leaves a record.
    EXPECT_EQ(ChangeJournal::ReadAll(m_folder.Path()).size(), 2u);
}

TEST_F(ChangeJournalTest, journalNames_neverLookLikeConflictCopiesAndTheirCopiesAreNotRead)
{
    // Space, brackets and hyphen each become an underscore, so " (" gives two. Brackets in the
    // name could otherwise make the file look like a sync engine's copy.
    qputenv("CLOCKMARK_MACHINE", "my laptop (2)-x");
    EXPECT_EQ(ChangeJournal::MachineName(), QStringLiteral("my_laptop__2__x"));
    // The year in the name comes from the moment passed in, here the test clock's 2026.
    const QString own =
        QFileInfo(ChangeJournal::FilePath(m_folder.Path(), m_clock.Now())).fileName();
    EXPECT_EQ(own, QStringLiteral("ClockmarkHistory-my_laptop__2__x-2026.jsonl"));
    EXPECT_TRUE(ChangeJournal::IsJournalFileName(own));
    EXPECT_FALSE(ConflictCopyOf(own));
    // Were a sync engine ever to copy one, the copy would not be read twice.
    for (const char* copy :
         {"ClockmarkHistory-alpha-2026.sync-conflict-20261215-083012-ABCDEFG.jsonl",
          "ClockmarkHistory-alpha-2026 (conflicted copy 2026-12-15 083012).jsonl",
          "ClockmarkHistory-alpha-2026 (beta's conflicted copy 2026-12-15).jsonl",
          "ClockmarkHistory-alpha-2026.jsonl.tmp"})
        EXPECT_FALSE(ChangeJournal::IsJournalFileName(QString::fromLatin1(copy))) << copy;
}

} // namespace
