/*
 * Exercises the store handler end to end against real files in a temporary folder. A typical test
 * puts bytes in the data folder, builds a handler that loads them on construction, changes days in
 * memory and then compares the serialized document, the saved bytes or what a further handler
 * reads. Day changes stay in memory until a save succeeds, so tests build a fresh handler to tell
 * stored state from memory. The later tests go through DayLedger, which loads and saves one day
 * over a handler, and let two handlers work on one file to pin down when a save merges and when it
 * is refused. Expected values lean on the fixture's clock, 2026-12-15 08:15:00 in Berlin unless a
 * test moves it.
 */
#include "CSettings.h"
#include "DataDocument.h"
#include "DayLedger.h"
#include "OwnWrites.h"
#include "PrefaultedMemory.h"
#include "StoreTestSupport.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace {

using Clocks = std::vector<std::string>;

// Adds nothing to StoreTest; TEST_F takes the suite name from the fixture class, so this keeps
// these tests in a suite of their own.
class XmlDataHandlerTest : public StoreTest
{};

// ---- Reading ---------------------------------------------------------------

TEST_F(XmlDataHandlerTest, tolerantReading_followsTheFirstListAndTheFirstExactDay)
{
    ASSERT_TRUE(WriteData(Fixture("store-tolerant.xml")));
    CXmlDataHandler handler(m_folder.Path());

    // A day key and the clocks that reading it must give. An empty list stands both for a day
    // without entries and for one that is not found, because Day() returns nothing as soon as
    // GetFirstTime says false.
    struct Case
    {
        const char* key;
        Clocks clocks;
    };
    const Case cases[] = {
        // 8:5 reads as 08:05; the comment holds no time; a foreign element counts.
        {"2009-02-16", {"08:05", "12:00", "12:31", "16:47"}},
        {"2009-02-17", {"07:58"}}, // not the "Other" element before it
        // words and empty texts are skipped; blanks around a time and CDATA are fine
        {"2009-02-18", {"07:30", "13:15"}},
        {"2009-02-19", {}}, // an empty day reads as no day
        {"2009-03-01", {}}, // only the first "TimeList" counts
        {"2009-02-20", {}},
    };
    // One handler serves all the keys, so each lookup also has to start afresh after the iteration
    // before it.
    for (const Case& c : cases)
        EXPECT_EQ(Day(handler, c.key), c.clocks) << c.key;
}

TEST_F(XmlDataHandlerTest, indentedAndCompactFilesReadTheSame)
{
    const QByteArray indented = Fixture("store-tolerant.xml");
    // Drops only white space that fills the whole gap between two tags. Blanks next to a text, as
    // around a time, do not match the pattern and stay, so both files hold the same entries.
    QByteArray compact =
        QString::fromUtf8(indented)
            .replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"))
            .toUtf8();
    // Guards the comparison: were the fixture compact already, both handlers would read the same
    // bytes and the test would prove nothing.
    ASSERT_NE(compact, indented);
    ASSERT_TRUE(QDir(m_folder.Path()).mkpath(QStringLiteral("compact")));
    ASSERT_TRUE(m_folder.Write(QStringLiteral("compact/ClockmarkData.xml"), compact));
    ASSERT_TRUE(WriteData(indented));

    CXmlDataHandler fromIndented(m_folder.Path());
    CXmlDataHandler fromCompact(m_folder.File(QStringLiteral("compact")));
    for (const char* key : {"2009-02-16", "2009-02-17", "2009-02-18", "2009-02-19"})
        EXPECT_EQ(Day(fromIndented, key), Day(fromCompact, key)) << key;
    // Equal serialized forms show that indentation is not kept in the document, so an indented
    // file is written back compact.
    EXPECT_EQ(fromIndented.SerializedDocument(), fromCompact.SerializedDocument());
}

TEST_F(XmlDataHandlerTest, iteration_givesEntriesInOrderOnToday)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());

    Moment moment = 0;
    ASSERT_TRUE(handler.GetFirstTime("2009-02-16", moment));
    EXPECT_EQ(moment, MakeMoment(2026, 12, 15, 8, 2, 0)); // today's date, stored clock
    for (const char* expected : {"12:00", "12:31", "16:47"}) {
        ASSERT_TRUE(handler.GetNextTime(moment));
        EXPECT_EQ(FormatClock(moment), expected);
    }
    // The end of the day must leave the caller's moment alone: it still holds 16:47, the last
    // entry read, and not zero or a stale next value.
    const Moment last = moment;
    EXPECT_FALSE(handler.GetNextTime(moment));
    EXPECT_EQ(moment, last);

    // An unfinished iteration is dropped by the next GetFirstTime, found or not.
    ASSERT_TRUE(handler.GetFirstTime("2009-02-16", moment));
    // A failed lookup returns false without touching the moment, which keeps the 08:02 of the call
    // before. It must also forget the old position, or the GetNextTime below would go on with
    // 12:00 of 2009-02-16.
    EXPECT_FALSE(handler.GetFirstTime("2009-02-20", moment));
    EXPECT_EQ(FormatClock(moment), "08:02");
    EXPECT_FALSE(handler.GetNextTime(moment));
}

TEST_F(XmlDataHandlerTest, timeOutOfRange_throwsNamingDayAndText)
{
    ASSERT_TRUE(WriteData(Fixture("store-bad-times.xml")));
    CXmlDataHandler handler(m_folder.Path());
    Moment moment = 0;

    // A bad time is reported when the iteration reaches it, not when the file is loaded. The first
    // entry of this day still reads well, and the second throws.
    ASSERT_TRUE(handler.GetFirstTime("2009-02-16", moment));
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // day and the text as stored, so that a user can find the entry in the file.
    try {
        handler.GetNextTime(moment);
        FAIL() << "24:00 was read";
    } catch (const TimeError& error) {
        EXPECT_STREQ(error.what(), "the time \"24:00\" stored for 2009-02-16 cannot be read");
    }

    // Two good entries come before the bad one here, while the day after it fails on its very
    // first entry, so GetFirstTime can throw as well as GetNextTime.
    ASSERT_TRUE(handler.GetFirstTime("2009-02-17", moment));
    ASSERT_TRUE(handler.GetNextTime(moment));
    EXPECT_THROW(handler.GetNextTime(moment), TimeError);
    EXPECT_THROW(handler.GetFirstTime("2009-02-18", moment), TimeError);

    // The day ledger abandons the day and leaves the stored day alone.
    DayLedger ledger(&handler);
    // After a failed load the ledger holds no day, so Append and SaveDay must both refuse. Were
    // the entries read before the error kept as the day, a save would replace the stored day with
    // a shortened one and lose the rest.
    EXPECT_THROW(ledger.LoadDay("2009-02-17"), TimeError);
    EXPECT_FALSE(ledger.Append(moment));
    EXPECT_FALSE(ledger.SaveDay());
    EXPECT_EQ(DataBytes(), Fixture("store-bad-times.xml"));
}

// Well-formed XML of another kind (or a path given by mistake) is no data
// file: it cannot be read, is never written over, and a save keeps it aside
// as any unreadable file.
TEST_F(XmlDataHandlerTest, fileWithoutTimeList_cannotBeReadAndIsKept)
{
    const QByteArray foreign =
        "<Other><Date value=\"2009-02-16\"><Time>08:00</Time></Date></Other>";
    ASSERT_TRUE(WriteData(foreign));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_TRUE(handler.IsDataFileUnreadable());
    // The whole message list is compared, so the load must give exactly one message, with the full
    // path and the reason.
    EXPECT_EQ(handler.LastLoad().messages,
              QStringList{QStringLiteral("The data file \"") + DataFile() +
                          QStringLiteral("\" cannot be read: it holds no \"TimeList\" element")});
    Moment moment = 0;
    EXPECT_FALSE(handler.GetFirstTime("2009-02-16", moment));
    EXPECT_EQ(DataBytes(), foreign);

    // The unreadable file does not block new work. The change goes into an empty document, and the
    // save moves the foreign content to a name ending in the clock's time, 20261215-081500, before
    // the new file takes its place.
    ASSERT_TRUE(handler.StoreDay("2009-02-17", Times({"09:00"})));
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")),
              foreign);
}

// ---- Writing ---------------------------------------------------------------

TEST_F(XmlDataHandlerTest, freshStore_writesTheCompactForm)
{
    // The folder holds no data file yet. That is no error: the handler starts with an empty list,
    // which serializes as the self-closed element.
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(handler.SerializedDocument(), "<TimeList/>");
    ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"08:02", "12:00", "12:31", "16:47"})));
    ASSERT_TRUE(handler.StoreDay("2009-02-17", Times({"07:58"})));
    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(DataBytes(), Fixture("store-example.xml"));
    EXPECT_TRUE(saved.messages.isEmpty());
    // Neither temporary files nor set-aside copies may remain after an ordinary save; Leftovers()
    // already leaves out the data files, the lock file and the journal.
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
}

TEST_F(XmlDataHandlerTest, storeDay_replacesInPlaceOrAppends)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());

    // The day exists, so its element keeps its place at the front while its entries are replaced.
    // The input 9:5 becomes 09:05, since StoreDay writes moments in the two-digit form.
    ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"9:5"})));
    // This day is new and goes to the end although its date is the earliest: the document keeps
    // the order of insertion and is not sorted by date.
    ASSERT_TRUE(handler.StoreDay("2009-02-10", Times({"07:00", "15:00"})));
    EXPECT_EQ(handler.SerializedDocument(),
              "<TimeList><Date value=\"2009-02-16\"><Time>09:05</Time></Date>"
              "<Date value=\"2009-02-17\"><Time>07:58</Time></Date>"
              "<Date value=\"2009-02-10\"><Time>07:00</Time><Time>15:00</Time></Date></TimeList>");

    // A day deleted and stored again moves to the end.
    EXPECT_TRUE(handler.DeleteDay("2009-02-16"));
    // The second deletion finds nothing and says so; the result tells whether a day was there.
    EXPECT_FALSE(handler.DeleteDay("2009-02-16"));
    ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"10:00"})));
    EXPECT_EQ(handler.SerializedDocument(),
              "<TimeList><Date value=\"2009-02-17\"><Time>07:58</Time></Date>"
              "<Date value=\"2009-02-10\"><Time>07:00</Time><Time>15:00</Time></Date>"
              "<Date value=\"2009-02-16\"><Time>10:00</Time></Date></TimeList>");
}

TEST_F(XmlDataHandlerTest, addTime_appendsAndKeepsDuplicates)
{
    CXmlDataHandler handler(m_folder.Path());
    // The first call also creates the day. Entries are neither sorted nor merged: the second 08:00
    // stays, and 07:03 stands behind it although it is earlier.
    EXPECT_TRUE(handler.AddTime("2009-02-16", ParseClock("08:00")));
    EXPECT_TRUE(handler.AddTime("2009-02-16", ParseClock("08:00")));
    EXPECT_TRUE(handler.AddTime("2009-02-16", ParseClock("7:3")));
    EXPECT_EQ(Day(handler, "2009-02-16"), (Clocks{"08:00", "08:00", "07:03"}));
}

TEST_F(XmlDataHandlerTest, tolerantFile_foreignNodesAndOtherSpellingsSurviveSaves)
{
    ASSERT_TRUE(WriteData(Fixture("store-tolerant.xml")));
    {
        CXmlDataHandler handler(m_folder.Path());
        // Reads the day out and stores the same moments back. Even a store that changes no time
        // rewrites the whole day, which is why its spelling and foreign nodes are lost while the
        // rest of the file keeps its own.
        std::vector<Moment> day;
        Moment moment = 0;
        ASSERT_TRUE(handler.GetFirstTime("2009-02-16", moment));
        day.push_back(moment);
        while (handler.GetNextTime(moment))
            day.push_back(moment);
        ASSERT_TRUE(handler.StoreDay("2009-02-16", day));
        // Only the entries of a day are replaced, not its element: the note attribute must still
        // be there in the saved file.
        ASSERT_TRUE(handler.StoreDay("2009-02-17", Times({"08:00"})));
        ASSERT_TRUE(handler.SaveFile());
    }
    const QByteArray saved = DataBytes();
    // Each piece must appear as one unbroken run of bytes, so the check covers the order inside a
    // piece and the missing indentation, but not the order of the pieces among themselves.
    for (const char* kept :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!-- edited by hand -->",
          "<Archive owner=\"me\"><Note>kept</Note><TimeList>",
          // the first 2009-02-16 is rewritten: 8:5 comes back as 08:05, the
          // comment and the foreign element are gone
          "<Date value=\"2009-02-16\"><Time>08:05</Time><Time>12:00</Time><Time>12:31</Time>"
          "<Time>16:47</Time></Date>",
          "<Date value=\"2009-2-16\"><Time>09:00</Time></Date>",
          "<Other value=\"2009-02-17\"><Time>11:00</Time></Other>",
          "<Date value=\"2009-02-17\" note=\"x\"><Time>08:00</Time></Date>",
          "<Date value=\"2009-02-16\"><Time>06:00</Time></Date>",
          "<TimeList><Date value=\"2009-03-01\"><Time>08:00</Time></Date></TimeList></Archive>"})
        EXPECT_TRUE(saved.contains(kept)) << kept << "\n" << saved.toStdString();

    // Deleting the day removes the first copy only; the second shows then.
    CXmlDataHandler again(m_folder.Path());
    // Lookups go to the first element with the exact key. Once that is gone, the later copy with
    // 06:00 answers for the day, while the key 2009-2-16 is a different day to the store and stays
    // untouched.
    EXPECT_TRUE(again.DeleteDay("2009-02-16"));
    EXPECT_EQ(Day(again, "2009-02-16"), Clocks{"06:00"});
    EXPECT_EQ(Day(again, "2009-2-16"), Clocks{"09:00"});
}

TEST_F(XmlDataHandlerTest, commentHoldingATime_countsAsAnEntryUntilStored)
{
    // The comment stands between two Time elements, and its text reads as a time, so it counts at
    // its place: 08:00, 12:30, 13:00. Code that skipped comments would change the meaning of such
    // files.
    ASSERT_TRUE(WriteData("<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time>"
                          "<!--12:30--><Time>13:00</Time></Date></TimeList>"));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2009-02-16"), (Clocks{"08:00", "12:30", "13:00"}));
}

// Text written directly in a day, or split around other nodes, counts where it
// stands; storing the day replaces it, and copying the day keeps it.
TEST_F(XmlDataHandlerTest, textInsideDayAndMixedContent_readStoredAndCopied)
{
    // Covers three odd spots for a time: bare text in a day (07:00), bare text before a comment
    // (7:15), and a Time whose text is split by a child element, where 12, the colon and 00 are
    // joined to 12:00.
    const char* const bytes =
        "<TimeList><Date value=\"2009-02-20\">07:00<Time>08:00</Time></Date>"
        "<Date value=\"2009-02-21\" n=\"1\">7:15<!--x--><Time>12<b>:</b>00</Time>"
        "</Date></TimeList>";
    ASSERT_TRUE(WriteData(bytes));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2009-02-20"), (Clocks{"07:00", "08:00"}));
    EXPECT_EQ(Day(handler, "2009-02-21"), (Clocks{"07:15", "12:00"}));
    // Reading must not tidy the document: the odd markup comes out byte for byte until the day is
    // stored.
    EXPECT_EQ(handler.SerializedDocument(), bytes);

    // The copy needs a root before it can take a day. The source parses its own buffer, made from
    // the literal and handed over by the move, and the copied day has to read the same in both
    // documents.
    DataDocument copy;
    copy.CreateRoot();
    ParseBuffer buffer = ParseBuffer::Copy(bytes, std::strlen(bytes));
    DataDocument source;
    ASSERT_EQ(source.Load(std::move(buffer)), DataDocument::LoadResult::Ok);
    ASSERT_TRUE(copy.CopyDay("2009-02-21", source));
    EXPECT_EQ(copy.ReadDay("2009-02-21"), source.ReadDay("2009-02-21"));

    // Storing clears the bare text, the comment and the split element, leaving one plain Time. The
    // attribute n and the neighbouring day keep their bytes, so the change stays within the
    // entries of one day.
    ASSERT_TRUE(handler.StoreDay("2009-02-21", Times({"09:00"})));
    EXPECT_EQ(Day(handler, "2009-02-21"), Clocks{"09:00"});
    EXPECT_EQ(handler.SerializedDocument(),
              "<TimeList><Date value=\"2009-02-20\">07:00<Time>08:00</Time></Date>"
              "<Date value=\"2009-02-21\" n=\"1\"><Time>09:00</Time></Date></TimeList>");
    ASSERT_TRUE(handler.SaveFile());
    CXmlDataHandler again(m_folder.Path());
    EXPECT_EQ(Day(again, "2009-02-21"), Clocks{"09:00"});
}

// ---- Files and folders -----------------------------------------------------

TEST_F(XmlDataHandlerTest, legacyFile_isReadUntilTheFirstSaveCreatesTheDataFile)
{
    const QByteArray legacy = Fixture("store-example.xml");
    ASSERT_TRUE(m_folder.Write(QStringLiteral("data.xml"), legacy));
    {
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{"07:58"});
        // The entry is added to a day that came from the old file, so the first save must carry
        // over everything that was read and not just the change.
        ASSERT_TRUE(handler.AddTime("2009-02-17", ParseClock("16:00")));
        ASSERT_TRUE(handler.SaveFile());
    }
    // The old file is only a source for reading: after the save it still has its bytes, and the
    // new data file stands beside it.
    EXPECT_EQ(m_folder.Read(QStringLiteral("data.xml")), legacy);
    ASSERT_TRUE(QFile::exists(DataFile()));

    // From now on only "ClockmarkData.xml" counts.
    ASSERT_TRUE(m_folder.Write(QStringLiteral("data.xml"), "<TimeList/>"));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2009-02-17"), (Clocks{"07:58", "16:00"}));
    // A save must not write back to the old name either; the empty list put there a moment ago has
    // to survive.
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_EQ(m_folder.Read(QStringLiteral("data.xml")), "<TimeList/>");
}

TEST_F(XmlDataHandlerTest, unreadableLegacyFile_isLeftAlone)
{
    // Cut off in the middle of a tag, so the load fails, and its single message has to name the
    // old file and not the data file.
    ASSERT_TRUE(m_folder.Write(QStringLiteral("data.xml"), "<TimeList><Date"));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_FALSE(handler.LastLoad());
    ASSERT_EQ(handler.LastLoad().messages.size(), 1);
    EXPECT_TRUE(handler.LastLoad().messages[0].contains(QStringLiteral("data.xml")));
    ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"08:00"})));
    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved);
    // Unlike an unreadable data file, this one is not in the way of the save. It stays under its
    // own name, no set-aside copy is made, and the save has nothing to report.
    EXPECT_EQ(m_folder.Read(QStringLiteral("data.xml")), "<TimeList><Date");
    EXPECT_TRUE(Leftovers().isEmpty());
    EXPECT_TRUE(saved.messages.isEmpty());
}

// A file the program wrote itself is not checked a second time; one changed
// since in any way, even to the same size, is checked in full again.
TEST_F(XmlDataHandlerTest, ownSave_isTrustedOnlyUntilTheFileChanges)
{
    ASSERT_TRUE(WriteData(Fixture("store-tolerant.xml")));
    // Asks the record of own writes about the file as it is now. Both the file's status and a
    // fingerprint of its bytes go into the question, and it is evaluated anew at each call.
    const auto known = [this] {
        const QByteArray bytes = DataBytes();
        return OwnWrites::Knows(
            StatFile(QFile::encodeName(DataFile())),
            FingerprintOf(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    };
    EXPECT_FALSE(known()); // written by someone else
    {
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.StoreDay("2009-02-17", Times({"08:00"})));
        ASSERT_TRUE(handler.SaveFile());
    }
    ASSERT_TRUE(known());
    // Taken before the file is damaged below; it serves as the expected document here and as the
    // size to match there.
    const std::string saved = DataBytes().toStdString();
    {
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_TRUE(handler.LastLoad());
        EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{"08:00"});
        EXPECT_EQ(handler.SerializedDocument(), saved);
    }

    // Broken in place, same size: the record no longer vouches for it.
    QByteArray broken = DataBytes();
    // The two strings are seven characters each, so the size stays the same while the closing tags
    // are destroyed. A check by size alone would not notice.
    broken.replace("</Time>", "<!Time>");
    ASSERT_EQ(broken.size(), static_cast<qsizetype>(saved.size()));
    QFile file(DataFile());
    // ReadWrite opens the existing file without emptying it, and the write starts at the front, so
    // the bytes change in place. Writing a new file and renaming it would be a different case.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(broken), broken.size());
    file.close();
    EXPECT_FALSE(known());
    CXmlDataHandler handler(m_folder.Path());
    // The content is now malformed, so a load that still went by the old record could miss it; the
    // failure shows that the full check ran.
    EXPECT_FALSE(handler.LastLoad());
    EXPECT_TRUE(handler.IsDataFileUnreadable());
}

TEST_F(XmlDataHandlerTest, loadFile_afterDeletionKeepsMemory_afterBreakageStartsEmpty)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());

    // A data file that has vanished does not wipe what the handler holds, so the day is still
    // there after the reload. The broken file below is the opposite case: the old days go and an
    // empty list takes their place.
    ASSERT_TRUE(QFile::remove(DataFile()));
    handler.LoadFile();
    EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{"07:58"});

    ASSERT_TRUE(WriteData("<TimeList><Date value="));
    handler.LoadFile();
    EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{});
    EXPECT_EQ(handler.SerializedDocument(), "<TimeList/>");
}

TEST_F(XmlDataHandlerTest, savingWhereThePathCannotBe_failsWithTheMessage)
{
    ASSERT_TRUE(m_folder.Write(QStringLiteral("plain"), "not a folder"));
    // A single name of 260 characters is over the usual limit of 255 bytes for a file name, so the
    // folder can neither exist nor be made.
    const QString tooLong = m_folder.Path() + QLatin1Char('/') + QString(260, QLatin1Char('x'));
    // The reason follows the failure, naming the folder.
    const auto folderText = [](const QString& folder, const char* why) -> QString {
        // Builds the expected text as one message with a line break in it, not as two messages;
        // the comparison below is with a list of one.
        return kFailure + QStringLiteral("\nThe folder \"") + folder +
               QStringLiteral("\" cannot be written: ") + QLatin1StringView(why);
    };
    const std::pair<QString, QString> cases[] = {
        {m_folder.File(QStringLiteral("missing")),
         folderText(m_folder.File(QStringLiteral("missing")), "it does not exist")},
        {m_folder.File(QStringLiteral("plain")), // a regular file
         folderText(m_folder.File(QStringLiteral("plain")), "it is not a folder")},
        {m_folder.File(QStringLiteral("plain/below")),
         folderText(m_folder.File(QStringLiteral("plain/below")), "it does not exist")},
        {tooLong, kFailure},
        {QString(), kFailure},
    };
    for (const auto& [folder, message] : cases) {
        CXmlDataHandler handler(folder);
        // Storing works in memory alone and so succeeds even without a usable folder. The failure
        // has to come from SaveFile, and the day must remain readable after it.
        ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"08:00"}))) << folder.toStdString();
        const StoreResult saved = handler.SaveFile();
        EXPECT_FALSE(saved) << folder.toStdString();
        EXPECT_EQ(saved.messages, QStringList{message}) << folder.toStdString();
        // The change stays in memory.
        EXPECT_EQ(Day(handler, "2009-02-16"), Clocks{"08:00"});
        // With an empty folder the path would become /copy.xml in the root of the file system,
        // where the outcome depends on the rights of the user running the test.
        if (!folder.isEmpty()) {
            EXPECT_FALSE(handler.SaveCopy(folder + QStringLiteral("/copy.xml")));
        }
    }
    // A save must not create the folder it misses: a mistyped path would otherwise start a second,
    // empty store.
    EXPECT_FALSE(QDir(m_folder.File(QStringLiteral("missing"))).exists());
}

TEST_F(XmlDataHandlerTest, settingsForm_usesTheDataPath)
{
    CSettings settings;
    settings.dataPath = m_folder.Path();
    CXmlDataHandler handler(settings);
    EXPECT_EQ(handler.DataFolder(), m_folder.Path());
    EXPECT_EQ(handler.DataFilePath(),
              m_folder.Path() + QDir::separator() + QStringLiteral("ClockmarkData.xml"));
}

// A desktop session reads the file again after every save of another program.
TEST_F(XmlDataHandlerTest, loadingAgainAndAgain_keepsOnlyTheMemoryInUse)
{
    std::string file = "<TimeList>";
    // Steps in whole days of 86400 seconds from noon. A change to or from summer time shifts the
    // clock by one hour, which from noon cannot reach another date, so the 2000 keys are distinct.
    for (int day = 0; day < 2000; ++day)
        file += "<Date value=\"" + FormatDayKey(MakeMoment(2000, 1, 1, 12, 0, 0) + day * 86400) +
                "\"><Time>08:00</Time><Time>17:00</Time></Date>";
    ASSERT_TRUE(WriteData(QByteArray::fromStdString(file + "</TimeList>")));
    CXmlDataHandler handler(m_folder.Path());
    const std::size_t afterFirst = PrefaultedMemory::MappedBytes();
    // Makes the measure meaningful: the mapped memory must at least exceed the file's size, or the
    // bound below would compare figures that do not include the document.
    ASSERT_GT(afterFirst, file.size());
    // Each round loads twice, once into the living handler and once into one that is destroyed at
    // the end of the round. That makes 100 loads, and if their memory were kept the total would go
    // far beyond three times the first.
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(handler.LoadFile());
        CXmlDataHandler other(m_folder.Path());
    }
    EXPECT_LE(PrefaultedMemory::MappedBytes(), 3 * afterFirst);
    EXPECT_EQ(Day(handler, "2000-01-01"), (Clocks{"08:00", "17:00"}));
}

// ---- Copies and imports ----------------------------------------------------

TEST_F(XmlDataHandlerTest, saveCopy_writesTheDocumentQuietly)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());
    const QString copy = m_folder.File(QStringLiteral("Clockmark_2026_12_15.xml"));
    ASSERT_TRUE(handler.SaveCopy(copy));
    EXPECT_EQ(m_folder.Read(QStringLiteral("Clockmark_2026_12_15.xml")),
              Fixture("store-example.xml"));
    // The target folder must exist; the failure is returned to the caller, as with SaveFile.
    EXPECT_FALSE(handler.SaveCopy(m_folder.File(QStringLiteral("missing/copy.xml"))));
}

TEST_F(XmlDataHandlerTest, importFile_failures)
{
    ASSERT_TRUE(m_folder.Write(QStringLiteral("foreign.xml"), "<Other/>"));
    ASSERT_TRUE(m_folder.Write(QStringLiteral("broken.xml"), "<TimeList>"));
    // One path for each way an import can fail: no file, well-formed XML without a list, a list
    // that is not closed, a folder in place of a file, and a name too long for the file system.
    const QString cases[] = {
        m_folder.File(QStringLiteral("missing.xml")),
        m_folder.File(QStringLiteral("foreign.xml")),
        m_folder.File(QStringLiteral("broken.xml")),
        m_folder.Path(), // a folder
        QString(300, QLatin1Char('y')),
    };
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    for (const QString& path : cases) {
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_FALSE(handler.ImportFile(path)) << path.toStdString();
        // The old document is gone, and what is left is never saved.
        EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{});
        // The failed import has left an empty document in memory. Were it saved, it would replace
        // the good file with nothing, so SaveFile must refuse until LoadFile has succeeded.
        EXPECT_FALSE(handler.SaveFile());
        EXPECT_EQ(DataBytes(), Fixture("store-example.xml"));
        // Reading the file again makes the handler whole.
        handler.LoadFile();
        EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{"07:58"});
        EXPECT_TRUE(handler.LastLoad());
    }
}

TEST_F(XmlDataHandlerTest, importFile_replacesTheFileWhole)
{
    ASSERT_TRUE(m_folder.Write(QStringLiteral("backup.xml"), Fixture("store-example.xml")));
    ASSERT_TRUE(
        WriteData("<TimeList><Date value=\"2020-01-01\"><Time>08:00</Time></Date></TimeList>"));
    CXmlDataHandler handler(m_folder.Path());
    // Another program saves between the import and its save: the import still wins.
    CXmlDataHandler other(m_folder.Path());
    // The import comes first and the other program's save second, so the file is newer than what
    // the handler loaded. An ordinary change would be made again on the newer content, but an
    // import stands for the whole file: neither 2020-01-01 nor 2020-01-02 may survive.
    ASSERT_TRUE(handler.ImportFile(m_folder.File(QStringLiteral("backup.xml"))));
    ASSERT_TRUE(other.StoreDay("2020-01-02", Times({"09:00"})));
    ASSERT_TRUE(other.SaveFile());

    ASSERT_TRUE(handler.SaveFile());
    EXPECT_EQ(DataBytes(), Fixture("store-example.xml"));
}

// ---- Stored texts --------------------------------------------------------

// A file written by another program, saved through every kind of change on
// every date of a year in two zones: each entry that no change touched is
// written back byte for byte, the skipped and the repeated hours included.
TEST_F(XmlDataHandlerTest, roundTrip_untouchedEntriesKeepTheirTextsOnEveryDate)
{
    using Day = std::pair<std::string, Clocks>;
    // Spellings the store would not write itself: missing zeros, blanks at either end, a plus
    // sign. If an untouched entry were parsed and formatted again, 7:5 would come back as 07:05
    // and the byte comparison would fail.
    const std::vector<Day> written = {
        {"2026-02-02", {"7:5", " 08:05", "12:00 ", "+13:1"}},
        {"2026-03-08", {"02:30", "2:45", "04:00"}},  // New York skips 02:00-03:00
        {"2026-03-29", {"02:30", "03:15"}},          // Berlin skips 02:00-03:00
        {"2026-10-25", {"02:30", "2:45", "02:50 "}}, // Berlin repeats 02:00-03:00
        {"2026-11-01", {"01:30", "1:45"}},           // New York repeats 01:00-02:00
    };
    // A key that is not in the list above, so the change made to it has to create a new day at the
    // end.
    const std::string fresh = "2026-06-15";
    // Writes the exact bytes expected on disk. It makes both the starting file and each expected
    // state, so the declaration and the comment have to survive every save as well.
    const auto serialized = [](const std::vector<Day>& days) {
        std::string xml = "<?xml version=\"1.0\"?><TimeList><!-- kept -->";
        for (const auto& [key, texts] : days) {
            xml += "<Date value=\"" + key + "\">";
            for (const std::string& text : texts)
                xml += "<Time>" + text + "</Time>";
            xml += "</Date>";
        }
        return xml + "</TimeList>";
    };
    // The last enumerator is not a change but the number of changes, used as the divisor below.
    enum Kind
    {
        Append,
        EditFirst,
        RemoveLast,
        DeleteDay,
        OtherDay,
        Kinds
    };

    // Declared outside both loops, so it counts on from the first zone into the second.
    int dateIndex = 0;
    for (const char* zoneName : {"Europe/Berlin", "America/New_York"}) {
        ScopedTimeZone zone(zoneName);
        for (QDate today(2026, 1, 1); today.year() == 2026; today = today.addDays(1), ++dateIndex) {
            // 02:40 lies in the hour that Berlin skips on 2026-03-29 and repeats on 2026-10-25,
            // and that New York skips on 2026-03-08. The expected text is therefore taken from
            // FormatClock(now) and not written as 02:40, which need not exist on that date.
            const Moment now = MakeMoment(today.year(), today.month(), today.day(), 2, 40, 0);
            m_clock.Set(now);
            SCOPED_TRACE(std::string(zoneName) + " " + today.toString(Qt::ISODate).toStdString());
            ASSERT_TRUE(WriteData(QByteArray::fromStdString(serialized(written))));
            std::vector<Day> expected = written;
            CXmlDataHandler handler(m_folder.Path());
            DayLedger ledger(&handler);
            // Each day gets a kind of change; over the dates every day gets each.
            for (std::size_t day = 0; day < written.size(); ++day) {
                // Five days and five kinds, so each date uses each kind once. At index 0 the first
                // day gets Append and the fourth DeleteDay; at index 7 the first day gets (0 + 7)
                // % 5 = 2, RemoveLast. The fresh day is thus added just once per date.
                const auto kind = static_cast<Kind>((day + dateIndex) % Kinds);
                const std::string key = kind == OtherDay ? fresh : written[day].first;
                ledger.LoadDay(key);
                // Looked up again for each change, because the insert and the erase below can
                // invalidate iterators into the vector. A new day goes to the end, as in the
                // store.
                auto found = std::find_if(expected.begin(), expected.end(),
                                          [&key](const Day& d) { return d.first == key; });
                if (found == expected.end())
                    found = expected.insert(expected.end(), {key, {}});
                switch (kind) {
                case Append:
                case OtherDay:
                    ASSERT_TRUE(ledger.Append(now));
                    found->second.push_back(FormatClock(now));
                    break;
                case EditFirst:
                    ledger.SetTime(0, now);
                    found->second.front() = FormatClock(now);
                    break;
                case RemoveLast:
                    ledger.RemoveLast();
                    // Every listed day has at least two entries, so removing one does not empty
                    // the day; that case belongs to DeleteDay.
                    found->second.pop_back();
                    break;
                case DeleteDay:
                    // The ledger has no call for deletion here: a day is emptied entry by entry,
                    // and saving the empty day must remove its whole element from the file, hence
                    // the erase.
                    while (ledger.Count() > 0)
                        ledger.RemoveLast();
                    expected.erase(found);
                    break;
                // Cannot occur, since the remainder is smaller than Kinds; it is listed so that
                // the switch names each enumerator.
                case Kinds:
                    break;
                }
                const StoreResult saved = ledger.SaveDay();
                ASSERT_TRUE(saved) << saved.messages.join(u' ').toStdString();
                // Compares the whole file after each save and not once at the end, so a failure
                // names the change that caused it. Changes add up: each later save must also keep
                // the results of the earlier ones.
                ASSERT_EQ(DataBytes().toStdString(), serialized(expected)) << "day " << day;
            }
        }
    }
}

// Two handlers change one day; the one that saves second makes its change
// again on what the first saved, entry by entry.
TEST_F(XmlDataHandlerTest, aSaveOverANewerFileMakesItsChangeAgainOnTheNewerDay)
{
    enum class Change
    {
        Append,
        SetSecond,
        RemoveLast
    };
    struct Case
    {
        const char* name;
        // This change is made in the handler that saves last, on top of what the other has
        // written.
        Change first;
        Change second; // saved before the first
        Clocks expected;
        // A removal of an entry that another program changed, or punched
        // after, is refused: put back as it was, the day would lose that.
        bool saved = true;
    };
    // In the second case the file holds 8:0 12:00 12:40 when the edit arrives; the edit turns the
    // 12:00 it meant into 12:40 and leaves the punch, giving 8:0 12:40 12:40. In the last case
    // both remove the same 12:00, so the later removal finds it gone, and 8:0 must not be removed
    // in its stead.
    const Case cases[] = {
        {"both punch", Change::Append, Change::Append, {"8:0", "12:00", "12:40", "12:40"}},
        {"an edit under a punch", Change::SetSecond, Change::Append, {"8:0", "12:40", "12:40"}},
        {"a punch under an edit", Change::Append, Change::SetSecond, {"8:0", "12:40", "12:40"}},
        {"a removal under an edit", Change::RemoveLast, Change::SetSecond, {"8:0", "12:40"}, false},
        {"a removal under a punch",
         Change::RemoveLast,
         Change::Append,
         {"8:0", "12:00", "12:40"},
         false},
        {"a removal under a removal", Change::RemoveLast, Change::RemoveLast, {"8:0"}},
    };
    m_clock.Set(MakeMoment(2026, 12, 15, 12, 40, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteData("<TimeList><Date value=\"2026-12-14\"><Time>8:0</Time>"
                              "<Time>12:00</Time></Date></TimeList>"));
        // Both handlers load before either saves, so they start from the same two entries and the
        // later one works from an outdated day.
        CXmlDataHandler first(m_folder.Path());
        CXmlDataHandler second(m_folder.Path());
        // The order of the pairs matters: the second handler changes and saves, then the first.
        // Turned round, the table's expected lists would no longer fit.
        for (auto [handler, change] : {std::pair{&second, c.second}, std::pair{&first, c.first}}) {
            DayLedger ledger(handler);
            ledger.LoadDay("2026-12-14");
            switch (change) {
            case Change::Append:
                ledger.Append(m_clock.Now());
                break;
            case Change::SetSecond:
                ledger.SetTime(1, m_clock.Now());
                break;
            case Change::RemoveLast:
                ledger.RemoveLast();
                break;
            }
            const StoreResult saved = ledger.SaveDay();
            if (handler == &second || c.saved) {
                ASSERT_TRUE(saved);
            } else {
                EXPECT_FALSE(saved);
                // For a refused removal the expected list is also what the file still holds, so
                // the message is built from it, in the stored spelling 8:0 and not 08:00.
                QStringList held;
                for (const std::string& clock : c.expected)
                    held << QString::fromStdString(clock);
                EXPECT_EQ(saved.messages,
                          QStringList{QStringLiteral("2026-12-14 was changed meanwhile by "
                                                     "another program; nothing was removed, "
                                                     "and it still holds ") +
                                      held.join(QLatin1Char(' ')) + QLatin1Char('.')});
            }
        }
        // A new handler reads the file itself, so the result does not depend on what either writer
        // keeps in memory. DayClocks gives the texts as stored, which shows that 8:0 was not
        // reformatted.
        CXmlDataHandler reader(m_folder.Path());
        EXPECT_EQ(reader.DayClocks("2026-12-14"), c.expected);
    }
}

// A day deleted here while another program punched on it: the deletion is
// refused and the punch kept; deleted there as well, nothing is lost.
TEST_F(XmlDataHandlerTest, deletingADayThatChangedMeanwhile_isRefused)
{
    for (const bool punchedMeanwhile : {true, false}) {
        SCOPED_TRACE(punchedMeanwhile);
        ASSERT_TRUE(WriteData("<TimeList><Date value=\"2026-12-14\"><Time>8:0</Time></Date>"
                              "<Date value=\"2026-12-15\"><Time>9:0</Time></Date></TimeList>"));
        CXmlDataHandler deleting(m_folder.Path());
        CXmlDataHandler other(m_folder.Path());
        // Succeeds because it only changes memory; the conflict can come to light no earlier than
        // the save.
        ASSERT_TRUE(deleting.DeleteDay("2026-12-14"));
        // AddClock takes the text itself, so 12:0 is stored in that spelling and appears so in the
        // message. In the other round both programs delete the same day, and the second deletion
        // has nothing left to lose.
        ASSERT_TRUE(punchedMeanwhile ? other.AddClock("2026-12-14", "12:0")
                                     : other.DeleteDay("2026-12-14"));
        ASSERT_TRUE(other.SaveFile());
        const StoreResult saved = deleting.SaveFile();
        EXPECT_EQ(saved.ok, !punchedMeanwhile);
        if (punchedMeanwhile) {
            EXPECT_EQ(saved.messages,
                      QStringList{QStringLiteral("2026-12-14 was changed meanwhile by another "
                                                 "program; nothing was removed, and it still "
                                                 "holds 8:0 12:0.")});
        }
        CXmlDataHandler reader(m_folder.Path());
        // A day that is gone gives no value at all, which differs from a day holding an empty
        // list.
        EXPECT_EQ(reader.DayClocks("2026-12-14"),
                  punchedMeanwhile ? std::optional<Clocks>(Clocks{"8:0", "12:0"}) : std::nullopt);
        // The neighbouring day must come through both the refused and the accepted deletion
        // unchanged.
        EXPECT_EQ(reader.DayClocks("2026-12-15"), Clocks{"9:0"});
    }
}

} // namespace
