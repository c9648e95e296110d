/*
 * Feeds the loader and the data file handler with XML that is broken, too large, too deep or in an
 * encoding that is not taken. The first tests load bytes straight into a document and check the
 * result, and that a failed load leaves nothing in it. The later ones go through a handler and a
 * real file: whatever cannot be read must be put aside byte for byte before a save writes a new
 * file. The kept copy's name comes from the clock, which has to stand at 2026-12-15 08:15:00.
 */
#include "DataDocument.h"
#include "MalformedFiles.h"
#include "StoreTestSupport.h"
#include "XmlCheck.h"

#include <cstring>

namespace {

using LoadResult = DataDocument::LoadResult;
using Clocks = std::vector<std::string>;

std::string Repeat(std::string_view part, std::size_t times)
{
    std::string out;
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// Here `depth` counts only the <a> elements; TimeList and Date come on top, so the innermost
// element is depth + 2 deep.
std::string Nested(int depth)
{
    return "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time>" +
           Repeat("<a>", static_cast<std::size_t>(depth)) + "12:00" +
           Repeat("</a>", static_cast<std::size_t>(depth)) + "</Date></TimeList>";
}

// Copies the bytes into a buffer that the document takes over, so the string passed in need not
// outlive the call.
LoadResult LoadBytes(DataDocument& document, std::string_view bytes)
{
    return document.Load(ParseBuffer::Copy(bytes.data(), bytes.size()));
}

TEST(HostileFileTest, documentsRefusedOrRead)
{
    using namespace std::string_literals;
    const std::u16string utf16 =
        u"\uFEFF<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time></Date></TimeList>";
    struct Case
    {
        const char* name;
        std::string bytes;
        LoadResult result;
    };
    // Malformed is for XML that is not well-formed or has no root element; Refused is for what the
    // loader will not take, such as a document type, UTF-16, Shift_JIS, a NUL byte, or too much
    // depth or markup. The NUL case needs the `s` literal: a std::string made from the plain
    // literal would end at the NUL and turn the case into an unclosed element. The UTF-16 bytes
    // are in the order of the machine running the test.
    const Case cases[] = {
        {"nesting within bounds", Nested(200), LoadResult::Ok},
        {"absurd nesting", Nested(100'000), LoadResult::Refused},
        {"document type with an entity",
         "<!DOCTYPE TimeList [<!ENTITY e \"08:00\">]><TimeList><Date value=\"2009-02-16\">"
         "<Time>&e;</Time></Date></TimeList>",
         LoadResult::Refused},
        {"entity expansion bomb",
         "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><TimeList>&b;</TimeList>",
         LoadResult::Refused},
        {"UTF-16 with byte order mark",
         std::string(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2),
         LoadResult::Refused},
        {"UTF-16 declared on 8-bit bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><TimeList/>",
         LoadResult::Refused},
        {"Shift_JIS declared", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><TimeList/>",
         LoadResult::Refused},
        {"NUL byte", "<TimeList>\0</TimeList>"s, LoadResult::Refused},
        {"too much markup", "<TimeList>" + Repeat("<a/>", DataDocument::kMaxMarkup) + "</TimeList>",
         LoadResult::Refused},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF<TimeList/>", LoadResult::Ok},
        {"Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><TimeList/>",
         LoadResult::Ok},
        {"windows-1252 declared", "<?xml version='1.0' encoding='windows-1252'?><TimeList/>",
         LoadResult::Ok},
        {"empty", "", LoadResult::Malformed},
        {"comment only", "<!-- nothing -->", LoadResult::Malformed},
        {"unclosed", "<TimeList><Date value=\"2009-02-16\">", LoadResult::Malformed},
        {"mismatched", "<TimeList></Timelist>", LoadResult::Malformed},
    };
    for (const Case& c : cases) {
        DataDocument document;
        EXPECT_EQ(LoadBytes(document, c.bytes), c.result) << c.name;
        // After a failed load the document must be empty; a part that was read before the error
        // must not show.
        if (c.result != LoadResult::Ok) {
            EXPECT_FALSE(document.HasElement()) << c.name;
            EXPECT_FALSE(document.HasDayList()) << c.name;
        }
    }
}

TEST(HostileFileTest, fileOverTheSizeBound_isRefused)
{
    ParseBuffer buffer(DataDocument::kMaxFileSize + 1);
    ASSERT_TRUE(buffer.IsValid());
    // One byte over the bound, and well-formed apart from that: eleven bytes of document, then
    // spaces. Only the size can be the reason for the refusal. The fill has to come before the
    // copy, which it would otherwise wipe out.
    std::memset(buffer.Data(), ' ', buffer.Size());
    std::memcpy(buffer.Data(), "<TimeList/>", 11);
    DataDocument document;
    EXPECT_EQ(document.Load(std::move(buffer)), LoadResult::Refused);
}

TEST(HostileFileTest, hugeText_isSkippedLikeAnyTextWithoutATime)
{
    // Two texts end in ":00" without being a time: a million digits in one element, and ten
    // thousand separate digits that are joined into one text under <x>. Both must be passed over,
    // with 09:00 still found between them.
    const std::string bytes = "<TimeList><Date value=\"2009-02-16\"><Time>" +
                              Repeat("8", 1'000'000) + ":00</Time><Time>09:00</Time><x>" +
                              Repeat("<y>1</y>", 10'000) + ":00</x></Date></TimeList>";
    DataDocument document;
    ASSERT_EQ(LoadBytes(document, bytes), LoadResult::Ok);
    EXPECT_EQ(document.ReadDay("2009-02-16"), Clocks{"09:00"});
}

TEST(HostileFileTest, deepNestingWithinBounds_canBeStoredOver)
{
    DataDocument document;
    ASSERT_EQ(LoadBytes(document, Nested(DataDocument::kMaxDepth - 3)), LoadResult::Ok);
    EXPECT_EQ(document.ReadDay("2009-02-16"), (Clocks{"08:00", "12:00"}));
    const std::string clocks[] = {"07:00"};
    // Storing replaces everything in the day, so the whole nest of elements goes and only the new
    // time is written.
    ASSERT_TRUE(document.StoreDay("2009-02-16", clocks));
    EXPECT_EQ(document.Serialize(),
              "<TimeList><Date value=\"2009-02-16\"><Time>07:00</Time></Date></TimeList>");
}

class HostileDataFileTest : public StoreTest
{};

// A lenient parser reads every one of these; none may be read, and none may
// be written back in another form.
TEST_F(HostileDataFileTest, malformedFiles_areUnreadableAndKeptAsideUntouched)
{
    // The name is the same in each round because the clock stands still, so every round has to
    // delete its copy before the next.
    const QString kept = QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500");
    for (const MalformedFile& file : MalformedFiles()) {
        SCOPED_TRACE(file.what);
        ASSERT_TRUE(WriteData(file.bytes));
        CXmlDataHandler handler(m_folder.Path());
        EXPECT_TRUE(handler.IsDataFileUnreadable());
        EXPECT_EQ(Day(handler, "2009-02-16"), Clocks{});
        // The reason names the file and where the parser stopped.
        const StoreResult& loaded = handler.LastLoad();
        EXPECT_FALSE(loaded);
        ASSERT_EQ(loaded.messages.size(), 1);
        EXPECT_TRUE(loaded.messages[0].contains(DataFile())) << loaded.messages[0].toStdString();
        EXPECT_TRUE(loaded.messages[0].contains(QStringLiteral(" at line 1, column ")))
            << loaded.messages[0].toStdString();

        // Storing works although the old file could not be read. The save then puts that file
        // aside and starts a new one with this day, and its single message comes with a result
        // that still counts as success.
        ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
        const StoreResult saved = handler.SaveFile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved.messages.size(), 1);
        EXPECT_EQ(m_folder.Read(kept), file.bytes);
        // The new file must be well-formed by a checker apart from the handler that wrote it.
        EXPECT_TRUE(CheckXml(DataBytes().toStdString()));
        ASSERT_TRUE(QFile::remove(m_folder.File(kept)));
    }
}

TEST_F(HostileDataFileTest, refusedDataFile_isKeptAsAnUnreadableOne)
{
    const QByteArray doctype = "<!DOCTYPE TimeList [<!ENTITY e \"08:00\">]><TimeList><Date "
                               "value=\"2009-02-16\"><Time>&e;</Time></Date></TimeList>";
    ASSERT_TRUE(WriteData(doctype));
    CXmlDataHandler handler(m_folder.Path());
    // The entity would expand to 08:00, but a refused document gives no times at all.
    EXPECT_EQ(Day(handler, "2009-02-16"), Clocks{});
    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")),
              doctype);
    EXPECT_EQ(saved.messages.size(), 1);
}

// The literal is split after \xDC because a hex escape takes in every hex digit that follows, and
// the "be" of the next letters would be read as part of it.
TEST_F(HostileDataFileTest, singleByteEncoding_isWrittenBackByteForByte)
{
    // "Überstunden" in ISO-8859-1: the bytes are not UTF-8 and must survive as they are.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!--\xDC"
                            "berstunden--><TimeList><Date value=\"2009-02-16\" note=\"\xDC\">"
                            "<Time>08:00</Time></Date>";
    ASSERT_TRUE(WriteData(head + "</TimeList>"));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2009-02-16"), Clocks{"08:00"});
    ASSERT_TRUE(handler.StoreDay("2009-02-17", Times({"09:00"})));
    ASSERT_TRUE(handler.SaveFile());
    // The new day goes in directly before the closing tag; all bytes ahead of it, the two \xDC
    // included, are as they were read.
    EXPECT_EQ(DataBytes(),
              head + "<Date value=\"2009-02-17\"><Time>09:00</Time></Date></TimeList>");
}

} // namespace
