/*
 * Runs backup, restore, the comparison shown before a restore, and the import of old day files
 * against real files in the fixture's folder. A test puts a data file in place through StoreDays
 * or WriteData, calls the operation, then checks both the raw bytes on disk and the punches a new
 * CXmlDataHandler reads back. Messages are compared as text, since they are part of what the
 * operations promise. File names that carry a date or time depend on the fixture's clock, which
 * stands at 2026-12-15 08:15:00 here.
 */
#include "DataOperations.h"

#include "StoreTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

using Clocks = std::vector<std::string>;

// The backup lies in the same folder as the data file, so Leftovers() lists it too when a test
// leaves it there.
class DataOperationsTest : public StoreTest
{
protected:
    QString Backup() const { return m_folder.File(QStringLiteral("backup.xml")); }
    // CLOCKMARK_TEST_DATA must expand to a string literal, because it is joined to the folder name
    // at compile time.
    QString Legacy() const { return QStringLiteral(CLOCKMARK_TEST_DATA "/legacy-dat"); }

    // Gives the named days the same two punches, 08:00 and 12:00. It has to return void for
    // ASSERT_TRUE to compile, and a failed assertion leaves this helper, not the calling test.
    void StoreDays(std::initializer_list<const char*> keys) const
    {
        CXmlDataHandler store(m_folder.Path());
        for (const char* key : keys)
            ASSERT_TRUE(store.StoreDay(key, Times({"08:00", "12:00"})));
        ASSERT_TRUE(store.SaveFile());
    }
};

TEST_F(DataOperationsTest, defaultBackupFileNameCarriesTodaysDate)
{
    // The date comes from the fixture's clock and is joined with underscores, unlike the hyphens
    // of the day keys.
    EXPECT_EQ(DefaultBackupFileName(), QStringLiteral("Clockmark_2026_12_15.xml"));
}

TEST_F(DataOperationsTest, backupThenRestoreGivesBackExactlyTheBackedUpDays)
{
    StoreDays({"2026-12-14", "2026-12-15"});
    ASSERT_TRUE(BackupData(m_folder.Path(), Backup()));
    const QByteArray backedUp = m_folder.Read(QStringLiteral("backup.xml"));
    // The backup is a byte-for-byte copy, not the same days written out anew.
    EXPECT_EQ(backedUp, DataBytes());

    // Changes the data after the backup, so that the restore has something to undo.
    StoreDays({"2026-12-16"});
    const QByteArray replaced = DataBytes();
    const StoreResult restored = RestoreData(m_folder.Path(), Backup());
    ASSERT_TRUE(restored) << restored.messages.join(u'\n').toStdString();
    EXPECT_EQ(DataBytes(), backedUp);
    CXmlDataHandler store(m_folder.Path());
    EXPECT_EQ(Day(store, "2026-12-15"), (Clocks{"08:00", "12:00"}));
    // A restore replaces the data file and does not merge: the day stored after the backup is
    // gone.
    EXPECT_TRUE(Day(store, "2026-12-16").empty());

    // What the restore replaced is kept, and a second restore in the same
    // second keeps its own copy beside the first.
    const QString kept = DataFile() + QStringLiteral(".before-restore-20261215-081500");
    // The suffix is the clock's date and time, 08:15:00 written as 081500. The order of the two
    // messages is checked as well.
    EXPECT_EQ(restored.messages,
              QStringList({QStringLiteral("Data successfully imported!"),
                           QStringLiteral("The data file it replaced was kept as ") + kept +
                               QLatin1Char('.')}));
    EXPECT_EQ(m_folder.Read(QFileInfo(kept).fileName()), replaced);
    ASSERT_TRUE(RestoreData(m_folder.Path(), Backup()));
    // By now the data file holds the backed-up bytes, so those go to the "-2" name, while the
    // first kept file still has the data with 2026-12-16.
    EXPECT_EQ(m_folder.Read(QFileInfo(kept).fileName()), replaced);
    EXPECT_EQ(m_folder.Read(QFileInfo(kept).fileName() + QStringLiteral("-2")), backedUp);
}

TEST_F(DataOperationsTest, restoreOfAFileThatIsNoBackupChangesNothing)
{
    StoreDays({"2026-12-14"});
    const QByteArray before = DataBytes();
    const struct
    {
        // Serves both as the file name and as the label of a failing case.
        const char* name;
        QByteArray content; // empty: the file is not there
        // The start of the message, with %1 filled by the full source path. A prefix is enough for
        // broken.xml, where the reason from the reader follows the colon.
        const char* message;
    } cases[] = {
        {"missing.xml", {}, "the file %1 does not exist"},
        {"broken.xml", "<TimeList><Date value='2026-12-14'>", "%1 cannot be read: "},
        {"other.xml", "<Settings><Date value='2026-12-14'/></Settings>",
         "%1 holds no \"TimeList\": it is not a Clockmark backup"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QString source = m_folder.File(QLatin1StringView(test.name));
        if (!test.content.isEmpty()) {
            ASSERT_TRUE(m_folder.Write(QLatin1StringView(test.name), test.content));
        }
        const StoreResult result = RestoreData(m_folder.Path(), source);
        EXPECT_FALSE(result);
        ASSERT_EQ(result.messages.size(), 1);
        EXPECT_TRUE(result.messages[0].startsWith(QLatin1StringView(test.message).arg(source)))
            << result.messages[0].toStdString();
        EXPECT_EQ(DataBytes(), before);
        // Takes the source away first, so that Leftovers() shows just what the refused restore
        // might have left. For missing.xml there is nothing to remove, and the result is ignored.
        QFile::remove(source);
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
    }
}

// The restore is how a user gets out of a broken data file: it is replaced,
// and kept once, under the restore's name.
TEST_F(DataOperationsTest, restoreReplacesAnUnreadableDataFileAndKeepsIt)
{
    ASSERT_TRUE(m_folder.Write(QStringLiteral("backup.xml"),
                               "<TimeList><Date value=\"2026-12-14\"><Time>08:00</Time></Date>"
                               "</TimeList>"));
    // The file breaks off inside a tag, so the restore must succeed without being able to read
    // what it replaces.
    ASSERT_TRUE(WriteData("<TimeList><Date"));
    ASSERT_TRUE(RestoreData(m_folder.Path(), Backup()));
    CXmlDataHandler store(m_folder.Path());
    EXPECT_EQ(Day(store, "2026-12-14"), Clocks{"08:00"});
    // One kept file beside the backup: the damaged data is not put aside a second time under
    // another name.
    EXPECT_EQ(Leftovers(), QStringList({QStringLiteral("backup.xml"),
                                        QStringLiteral("ClockmarkData.xml.before-restore-20261215-"
                                                       "081500")}));
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.before-restore-20261215-081500")),
              QByteArray("<TimeList><Date"));
}

// What a restore is asked with: the days of the data file, those of the
// incoming file, and the data file's days it lacks or holds otherwise.
TEST_F(DataOperationsTest, restoreFiguresCompareTheDataFileWithTheIncomingFile)
{
    // The incoming file is the same for all cases, two days with 08:00 each, which is why
    // incomingDays is 2 throughout.
    ASSERT_TRUE(m_folder.Write(QStringLiteral("backup.xml"),
                               "<TimeList><Date value=\"2026-12-14\"><Time>08:00</Time></Date>"
                               "<Date value=\"2026-12-15\"><Time>08:00</Time></Date></TimeList>"));
    const QString file = Backup();
    // The days are matched by date, not by position: "the same days" lists them in reverse and
    // still counts no difference. In "days since", 12-14 agrees, 12-15 has 09:00 against 08:00 and
    // gives otherTimes 1, and 12-16 and 12-17 give missing 2 although they hold no punches. In
    // "damaged", 12-13 is complete and counts as recovered, while 12-14 is still open where the
    // file ends and does not count.
    const struct
    {
        const char* what;
        QByteArray data; // empty: no data file
        RestoreFigures::Current current;
        int currentDays;
        int missing;
        int otherTimes;
        QString text;
    } cases[] = {
        {"no data file",
         {},
         RestoreFigures::Current::Missing,
         0,
         0,
         0,
         u"There is no data file yet; "_s + file + u" holds 2 days."_s},
        {"the same days",
         "<TimeList><Date value='2026-12-15'><Time>08:00</Time></Date>"
         "<Date value='2026-12-14'><Time>08:00</Time></Date></TimeList>",
         RestoreFigures::Current::Readable, 2, 0, 0,
         u"The data file holds 2 days; "_s + file +
             u" holds 2 days. It holds every day of the data file as it is."_s},
        {"punched since",
         "<TimeList><Date value='2026-12-14'><Time>08:00</Time></Date>"
         "<Date value='2026-12-15'><Time>08:00</Time><Time>12:00</Time></Date></TimeList>",
         RestoreFigures::Current::Readable, 2, 0, 1,
         u"The data file holds 2 days; "_s + file +
             u" holds 2 days. It holds 1 day of the data file with other times."_s},
        {"days since",
         "<TimeList><Date value='2026-12-14'><Time>08:00</Time></Date>"
         "<Date value='2026-12-15'><Time>09:00</Time></Date>"
         "<Date value='2026-12-16'/><Date value='2026-12-17'/></TimeList>",
         RestoreFigures::Current::Readable, 4, 2, 1,
         u"The data file holds 4 days; "_s + file +
             u" holds 2 days. It lacks 2 days of the data file and holds 1 with other times."_s},
        {"damaged",
         "<TimeList><Date value='2026-12-13'><Time>08:00</Time></Date><Date value='2026-12-14'>",
         RestoreFigures::Current::Damaged, 1, 1, 0,
         u"The data file cannot be read, and 1 day can be recovered from it; "_s + file +
             u" holds 2 days. It lacks 1 day of the data file."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the data file of the case before, so that an empty entry really runs without one.
        QFile::remove(DataFile());
        if (!c.data.isEmpty()) {
            ASSERT_TRUE(WriteData(c.data));
        }
        const QByteArray before = DataBytes();
        RestoreFigures figures;
        ASSERT_TRUE(CompareForRestore(m_folder.Path(), file, figures));
        EXPECT_EQ(figures.current, c.current);
        EXPECT_EQ(figures.currentDays, c.currentDays);
        EXPECT_EQ(figures.incomingDays, 2);
        EXPECT_EQ(figures.missing, c.missing);
        EXPECT_EQ(figures.otherTimes, c.otherTimes);
        EXPECT_EQ(figures.Text(file), c.text);
        // The comparison must leave the data file as it was, since the user has not yet agreed to
        // anything.
        EXPECT_EQ(DataBytes(), before);
    }

    // Refused as the restore refuses it.
    RestoreFigures figures;
    const QString missing = m_folder.File(QStringLiteral("missing.xml"));
    const StoreResult refused = CompareForRestore(m_folder.Path(), missing, figures);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.messages, QStringList(u"the file "_s + missing + u" does not exist"_s));
}

TEST_F(DataOperationsTest, backupRefusesWhatItCannotCopyFaithfully)
{
    ASSERT_TRUE(WriteData("<TimeList><Date"));
    StoreResult result = BackupData(m_folder.Path(), Backup());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.messages,
              QStringList(QStringLiteral("the data file ") + DataFile() +
                          QStringLiteral(" cannot be read; no backup was written")));
    EXPECT_FALSE(QFile::exists(Backup()));

    // Without a data file the backup gets as far as writing, and fails there because the folder
    // "gone" does not exist.
    ASSERT_TRUE(QFile::remove(DataFile()));
    result = BackupData(m_folder.Path(), m_folder.File(QStringLiteral("gone/backup.xml")));
    EXPECT_FALSE(result);
    // value(0) yields an empty string for an empty list, so a missing message fails the check
    // instead of reading out of range.
    EXPECT_TRUE(result.messages.value(0).startsWith(
        QStringLiteral("cannot write ") + m_folder.File(QStringLiteral("gone/backup.xml")) +
        QStringLiteral(": ")))
        << result.messages.value(0).toStdString();
}

TEST_F(DataOperationsTest, findLegacyDatesReadsNamesAsOldReleasesDid)
{
    // The expected entries are ten characters long, the length of YYYY-MM-DD. Hence
    // 2005-03-14-old.dat gives 2005-03-14 again, and 2005-3-4.d.dat gives a name that is no date,
    // which the import later reports.
    EXPECT_EQ(FindLegacyDates(Legacy()),
              QStringList({QStringLiteral("2005-03-14"), QStringLiteral("2005-03-14"),
                           QStringLiteral("2005-03-15"), QStringLiteral("2005-03-16"),
                           QStringLiteral("2005-3-4.d")}));
    EXPECT_TRUE(FindLegacyDates(m_folder.File(QStringLiteral("missing"))).isEmpty());
}

// The day files hold every kind of line: leading blanks and text after the
// time, a line longer than the old 260-byte buffer, lines without a time
// among good ones; "2005-03-14-old.dat" brings 2005-03-14.dat a second time.
TEST_F(DataOperationsTest, legacyImportSkipsAndNamesWhatItCannotReadAndKeepsTheRest)
{
    const LegacyImport result = ImportLegacyData(Legacy(), m_folder.Path());
    EXPECT_TRUE(result.saved);
    // Five names are found, but the two files of 2005-03-14 share one day and 2005-3-4.d is no
    // date, which leaves three days. Their entries are 8 + 2 + 2 = 12.
    EXPECT_EQ(result.daysFound, 5);
    EXPECT_EQ(result.daysImported, 3);
    EXPECT_EQ(result.entriesImported, 12);
    // Counts lines alone; the file refused for its name adds a fifth entry to the skipped list but
    // none here.
    EXPECT_EQ(result.linesSkipped, 4);
    EXPECT_EQ(result.skipped,
              QStringList({QStringLiteral("2005-03-15.dat, line 2"),
                           QStringLiteral("2005-03-15.dat, line 3"),
                           QStringLiteral("2005-03-15.dat, line 4"),
                           QStringLiteral("2005-03-16.dat, line 1"),
                           QStringLiteral("2005-3-4.d.dat: not a date (YYYY-MM-DD)")}));

    CXmlDataHandler store(m_folder.Path());
    // Punches are appended as they are read, neither sorted nor freed of duplicates; 2005-03-16
    // likewise keeps 11:00 before 07:05.
    EXPECT_EQ(Day(store, "2005-03-14"),
              (Clocks{"08:00", "12:00", "12:30", "17:15", "08:00", "12:00", "12:30", "17:15"}));
    EXPECT_EQ(Day(store, "2005-03-15"), (Clocks{"08:02", "13:00"}));
    EXPECT_EQ(Day(store, "2005-03-16"), (Clocks{"11:00", "07:05"}));
    // The day that came from two files is still written as a single Date element.
    EXPECT_EQ(DataBytes().count("<Date "), 3);
}

TEST_F(DataOperationsTest, legacyImportAppendsToAStoredDay)
{
    StoreDays({"2005-03-14"});
    TempFolder legacy;
    ASSERT_TRUE(legacy.Write(QStringLiteral("2005-03-14.dat"), "13:00\n17:00\n"));
    ASSERT_TRUE(ImportLegacyData(legacy.Path(), m_folder.Path()).saved);
    CXmlDataHandler store(m_folder.Path());
    // The stored punches come first and the imported ones follow.
    EXPECT_EQ(Day(store, "2005-03-14"), (Clocks{"08:00", "12:00", "13:00", "17:00"}));
}

TEST_F(DataOperationsTest, legacyImportWritesNothingWhenTheDataCannotTakeIt)
{
    ASSERT_TRUE(WriteData("<TimeList><Date"));
    LegacyImport result = ImportLegacyData(Legacy(), m_folder.Path());
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.saved.messages,
              QStringList(QStringLiteral("the data file ") + DataFile() +
                          QStringLiteral(" cannot be read; nothing was imported")));
    // The refusal leaves the unreadable file as it was, and no copy of it beside it.
    EXPECT_EQ(DataBytes(), QByteArray("<TimeList><Date"));
    EXPECT_TRUE(Leftovers().isEmpty());

    ASSERT_TRUE(QFile::remove(DataFile()));
    // Makes the rename step of the save fail, so the import gets through the day files and fails
    // at the very end.
    ScopedFault fault(AtomicFile::Step::Rename, EIO);
    result = ImportLegacyData(Legacy(), m_folder.Path());
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.saved.messages.value(0),
              kFailure + QStringLiteral("\nrename: Input/output error"));
    // Entries count as imported once they are saved, so the figure is 0 although the day files
    // were read.
    EXPECT_EQ(result.entriesImported, 0);
    EXPECT_FALSE(QFile::exists(DataFile()));
}

} // namespace
