// A data file in the plain form is kept as its bytes and changed in place;
// every other file goes through the document tree. Both ways must read and
// change every file alike: these tests run the same reads and changes both
// ways and compare what comes back, in memory and after saving.

#include "DataDocument.h"
#include "StoreTestSupport.h"

#include <QDirIterator>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace {

using LoadResult = DataDocument::LoadResult;
using Clocks = std::vector<std::string>;

// Within its scope, documents are kept as bytes only when `plain` is true.
class PlainForm
{
public:
    // Sets a flag that all documents share, so it affects each load made while the object lives.
    // The destructor always sets true and not the earlier value, so scopes must not be nested: the
    // end of an inner one would turn the plain form on for the rest of the outer one.
    explicit PlainForm(bool plain) { DataDocument::SetPlainFormEnabled(plain); }
    ~PlainForm() { DataDocument::SetPlainFormEnabled(true); }
    PlainForm(const PlainForm&) = delete;
    PlainForm& operator=(const PlainForm&) = delete;
};

LoadResult Load(DataDocument& document, std::string_view bytes, bool plain)
{
    // The flag is back on when this returns. A document loaded with `plain` false has its form
    // from the load, and later changes to it run with the flag on.
    const PlainForm mode(plain);
    return document.Load(ParseBuffer::Copy(bytes.data(), bytes.size()));
}

// The brackets keep the borders between texts visible: "08:00" and "12:00" give "[08:00][12:00]",
// which differs from one text "08:0012:00". An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += "[" + text + "]";
    return out;
}

// Asked of every document, whether it has such a day or not, so a wrong hit counts as much as a
// missed one. The last two need escaping in an attribute, and the empty key matches a day whose
// value is empty.
const std::vector<std::string> kFixedKeys = {"2009-02-16", "2009-02-17", "2009-2-16", "2024-06-03",
                                             "",           "2099-01-01", "x\"y",      "a&b"};

// Everything a reader can get out of the document.
std::string Describe(const DataDocument& document)
{
    std::string out = document.HasElement() ? "element" : "no element";
    out += document.HasDayList() ? ", day list\n" : ", no day list\n";
    const std::vector<std::string> keys = document.DayKeys();
    out += "days " + Joined(keys) + "\n";
    std::vector<std::string> all = kFixedKeys;
    all.insert(all.end(), keys.begin(), keys.end());
    for (const std::string& key : all) {
        // A day that is there but has no times gives an empty text after the colon, and an absent
        // one gives "not stored", so the two forms cannot pass for alike when they differ in this.
        const std::optional<Clocks> day = document.ReadDay(key);
        out += key + ": " + (day ? Joined(*day) : "not stored") + "\n";
    }
    return out;
}

// The fallback lets the same changes run on a document with fewer days, down to an empty list or
// none at all.
std::string KeyOr(const DataDocument& document, std::size_t index, const char* fallback)
{
    const std::vector<std::string> keys = document.DayKeys();
    return index < keys.size() ? keys[index] : fallback;
}

// The same changes, whatever the document: its own days first, then new ones.
std::string Exercise(DataDocument& document)
{
    std::string log;
    // Results are logged and not judged: a change may well fail, for instance without a day list,
    // as long as it fails in both forms.
    const auto note = [&log](const char* what, bool result) {
        log += std::string(what) + (result ? " true\n" : " false\n");
    };
    // All three keys are fetched before the first change, since deleting and adding days would
    // shift the positions they are picked by.
    const std::string first = KeyOr(document, 0, "2009-02-16");
    const std::string second = KeyOr(document, 1, "2009-02-17");
    const std::string third = KeyOr(document, 2, "2009-2-16");
    const std::string morning[] = {"08:00", "12:30"};
    note("store first", document.StoreDay(first, morning));
    note("add second", document.AddTime(second, "07:05"));
    note("delete third", document.DeleteDay(third));
    // The repeated deletion shows whether the first one left anything under that key, which the
    // "duplicates" case makes a real question.
    note("delete third again", document.DeleteDay(third));
    log += Describe(document);
    const std::string one[] = {"09:00"};
    // From here on the steps deal with days the document did not have: one stored with a time, one
    // stored empty, one created by adding a time. The first day is then stored without times and
    // gets one again, to cover a day with nothing inside it.
    note("store new", document.StoreDay("2099-01-01", one));
    note("store new empty", document.StoreDay("2099-01-02", {}));
    note("add to new", document.AddTime("2099-01-01", "10:00"));
    note("add new", document.AddTime("2099-01-03", "11:00"));
    note("store first empty", document.StoreDay(first, {}));
    note("add to empty", document.AddTime(first, "13:00"));
    note("delete new", document.DeleteDay("2099-01-02"));
    log += Describe(document);
    return log;
}

// Texts that cannot stand plainly in the bytes: the document becomes a tree.
std::string ExerciseEscapes(DataDocument& document)
{
    std::string log;
    // "&" and "<" would start markup if they stood in the bytes as they are, and a raw carriage
    // return would be read back as a line feed. Each has to be escaped.
    const std::string odd[] = {"08:00", "a<b"};
    log += document.StoreDay("a&b", odd) ? "stored\n" : "not stored\n";
    log += document.AddTime("2009-02-16", "9:1\r") ? "added\n" : "not added\n";
    return log + Describe(document);
}

// Builds a list of any length with keys that do not repeat: 25 days a month and 12 months make 300
// a year. Day 0 is 2010-01-01, and day 326 is 2011-02-02 (326 / 300 = 1, 326 / 25 % 12 = 1, 326 %
// 25 = 1).
std::string Generated(int days, bool indented, char quote)
{
    std::string out = indented ? "<?xml version=\"1.0\"?>\n<TimeList>\n" : "<TimeList>";
    // A small generator with a fixed start, so the same arguments give the same text on each call.
    // The unsigned product wraps by design, and the upper bits are used for the result.
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int day = 0; day < days; ++day) {
        char key[16];
        std::snprintf(key, sizeof key, "20%02d-%02d-%02d", 10 + day / 300, 1 + day / 25 % 12,
                      1 + day % 25);
        out += indented ? "  <Date value=" : "<Date value=";
        out += quote + std::string(key) + quote + ">";
        const unsigned count = 1 + next(4);
        for (unsigned i = 0; i < count; ++i) {
            char clock[8];
            // Hours start three apart and move by at most one, so the times of a day ascend: the
            // first is at 7 or 8, a fourth at 16 or 17.
            std::snprintf(clock, sizeof clock, "%02u:%02u", 7 + i * 3 + next(2), next(60));
            out += indented ? "\n    <Time>" : "<Time>";
            out += clock;
            out += "</Time>";
        }
        out += indented ? "\n  </Date>\n" : "</Date>";
    }
    return out + "</TimeList>";
}

// Here `depth` is the depth of the innermost element, with TimeList and Date counted, hence the
// two that are taken off: Nested(5) has three <a>. The helper of the same name in
// HostileFileTest.cpp counts only the <a> elements.
std::string Nested(int depth)
{
    std::string out = "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time>";
    for (int i = 0; i < depth - 2; ++i)
        out += "<a>";
    out += "12:00";
    for (int i = 0; i < depth - 2; ++i)
        out += "</a>";
    return out + "</Date></TimeList>";
}

// The name is more than a label: plainFormIsTakenOnlyWhereItReadsExactlyAsTheTree looks cases up
// by it, so renaming one there breaks the table, and two with the same name would have only the
// first checked.
struct Case
{
    std::string name;
    std::string bytes;
};

std::vector<Case> InlineCases()
{
    using namespace std::string_literals;
    // Most entries vary one detail of the syntax, so a failing name points at its cause. Some
    // cannot be loaded at all, such as "mismatched" or "empty"; for those the two forms must agree
    // on the result of the load. The NUL case needs the `s` literal to keep the bytes after the
    // NUL.
    return {
        {"empty list", "<TimeList/>"},
        {"empty list, long form", "<TimeList></TimeList>"},
        {"empty list with attribute", "<TimeList a='1' />"},
        {"only whitespace in the list", "<TimeList>\n  \n</TimeList>"},
        {"single quotes",
         "<TimeList><Date value='2009-02-16'><Time>08:00</Time></Date></TimeList>"},
        {"spaced tags", "<TimeList ><Date  value = \"2009-02-16\" ><Time >08:00</Time ></Date\n>"
                        "</TimeList\t>"},
        {"short clock", "<TimeList><Date value=\"2009-02-16\"><Time>8:5</Time></Date></TimeList>"},
        {"text children",
         "<TimeList><Date value=\"2009-02-16\">07:00<Time>08:00</Time> 09:00 <x/>\n10:00\n"
         "</Date></TimeList>"},
        {"element texts joined",
         "<TimeList><Date value=\"2009-02-16\"><a><b>08</b>:<c>00</c></a><a>1<b> </b>:2</a>"
         "<a>\n<b>12</b>\n:\n<c>30</c></a></Date></TimeList>"},
        {"words and blanks",
         "<TimeList><Date value=\"2009-02-16\"><Time>word</Time><Time></Time><Time> </Time>"
         "<Time> 07:30 </Time><Time>13:1 5</Time></Date></TimeList>"},
        {"out of range", "<TimeList><Date value=\"2009-02-16\"><Time>24:00</Time><Time>12:60</Time>"
                         "</Date></TimeList>"},
        {"duplicates", "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time></Date>"
                       "<Date value=\"2009-02-16\"><Time>09:00</Time></Date>"
                       "<Date value=\"2009-02-16\"/></TimeList>"},
        {"date without value",
         "<TimeList><Date><Time>08:00</Time></Date><Date Value=\"2009-02-16\">"
         "<Time>09:00</Time></Date><Date value=\"2009-02-16\"/></TimeList>"},
        {"value twice", "<TimeList><Date note=\"a\" value=\"2009-02-17\" value=\"2009-02-16\">"
                        "<Time>08:00</Time></Date></TimeList>"},
        {"quotes inside values", "<TimeList><Date value='x\"y'><Time>08:00</Time></Date>"
                                 "<Date value=\"it's\"><Time>09:00</Time></Date></TimeList>"},
        {"empty value", "<TimeList><Date value=''><Time>08:00</Time></Date></TimeList>"},
        {"empty day", "<TimeList><Date value=\"2009-02-16\"/><Date value=\"2009-02-17\"></Date>"
                      "</TimeList>"},
        {"wrapped", "<Archive owner=\"me\"><Note>kept</Note><TimeList><Date value=\"2009-02-16\">"
                    "<Time>08:00</Time></Date></TimeList><TimeList><Date value=\"2009-02-17\">"
                    "<Time>09:00</Time></Date></TimeList></Archive>"},
        {"list inside a day",
         "<TimeList><Date value=\"2009-02-16\"><TimeList><Date value=\"2009-02-17\">"
         "<Time>08:00</Time></Date></TimeList></Date></TimeList>"},
        {"foreign children",
         "<TimeList><Other value=\"2009-02-16\"><Time>11:00</Time></Other>"
         "<Date value=\"2009-02-16\"><Pause>12:00</Pause></Date>text</TimeList>"},
        {"no list", "<Other><Date value=\"2009-02-16\"><Time>08:00</Time></Date></Other>"},
        {"declaration",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='yes' ?>\n<TimeList/>\n"},
        {"declaration, Latin-1", "<?xml version='1.0' encoding='ISO-8859-1'?><TimeList/>"},
        {"declaration, Shift_JIS", "<?xml version='1.0' encoding='Shift_JIS'?><TimeList/>"},
        {"declaration glued", "<?xml version=\"1.0\"encoding=\"UTF-8\"?><TimeList/>"},
        {"declaration empty", "<?xml?><TimeList/>"},
        {"CRLF between tags", "<TimeList>\r\n<Date value=\"2009-02-16\">\r\n<Time>08:00</Time>\r\n"
                              "</Date>\r\n</TimeList>\r\n"},
        {"CR in a text",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00\r</Time></Date></TimeList>"},
        {"tab in a text",
         "<TimeList><Date value=\"2009-02-16\"><Time>\t08:00</Time></Date></TimeList>"},
        {"bracket in a text",
         "<TimeList><Date value=\"2009-02-16\"><Time>]08:00</Time></Date></TimeList>"},
        {"greater-than in a text", "<TimeList><Date value=\"2009-02-16\"><Time>>08:00</Time></Date>"
                                   "</TimeList>"},
        {"greater-than in a value", "<TimeList><Date value=\"2009>02\"><Time>08:00</Time></Date>"
                                    "</TimeList>"},
        {"tab in a value",
         "<TimeList><Date value=\"2009-02-16\t\"><Time>08:00</Time></Date></TimeList>"},
        {"reference",
         "<TimeList><Date value=\"2009-02-16\"><Time>08&#58;00</Time></Date></TimeList>"},
        {"comment",
         "<TimeList><Date value=\"2009-02-16\"><!--12:00--><Time>08:00</Time></Date></TimeList>"},
        {"CDATA",
         "<TimeList><Date value=\"2009-02-16\"><Time>13<![CDATA[:1]]>5</Time></Date></TimeList>"},
        {"instruction", "<TimeList><?pi 12:00?></TimeList>"},
        {"non-ASCII",
         "<TimeList><Date value=\"2009-02-16\" note=\"\xC3\xBC\"><Time>08:00</Time></Date>"
         "</TimeList>"},
        {"byte order mark", "\xEF\xBB\xBF<TimeList/>"},
        {"namespace", "<t:TimeList xmlns:t=\"urn:x\"><Date value=\"2009-02-16\"/></t:TimeList>"},
        {"two roots", "<TimeList/><TimeList><Date value=\"2009-02-16\"><Time>08:00</Time></Date>"
                      "</TimeList>"},
        {"text before the root", "08:00<TimeList/>"},
        {"text after the root", "<TimeList/>08:00"},
        {"glued attributes", "<TimeList><Date value=\"2009-02-16\"note=\"x\"/></TimeList>"},
        {"unclosed", "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time>"},
        {"mismatched", "<TimeList><Date value=\"2009-02-16\"></Dat></TimeList>"},
        {"end tag prefix", "<TimeList><Date value=\"2009-02-16\"></Datex></TimeList>"},
        {"stray less-than", "<TimeList/><"},
        {"NUL", "<TimeList>\0</TimeList>"s},
        {"empty", ""},
        {"nesting at the plain bound", Nested(RawDocument::kMaxDepth)},
        {"nesting past the plain bound", Nested(RawDocument::kMaxDepth + 1)},
        {"long text", "<TimeList><Date value=\"2009-02-16\"><Time>" + std::string(300, '8') +
                          ":00</Time><Time>" + std::string(250, '0') +
                          "8:00</Time></Date></TimeList>"},
        {"generated", Generated(300, false, '\'')},
        {"generated, indented", Generated(120, true, '"')},
    };
}

std::vector<Case> FileCases()
{
    std::vector<Case> cases;
    for (const char* folder : {"", "/../fuzz/corpus"}) {
        // Takes the files directly in each folder and none from folders below, so the legacy day
        // files stay out. Files that cannot be opened are skipped, and a folder that does not
        // exist adds nothing, both without an error.
        QDirIterator it(QStringLiteral(CLOCKMARK_TEST_DATA) + QLatin1StringView(folder),
                        QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                cases.push_back({it.fileName().toStdString(), file.readAll().toStdString()});
        }
    }
    return cases;
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases = InlineCases();
    // The temporary vector lives until the loop ends, so its cases can be moved out one by one.
    for (Case& file : FileCases())
        cases.push_back(std::move(file));
    return cases;
}

TEST(PlainFormTest, bytesAndTreeReadAndChangeEveryFileAlike)
{
    int plainCount = 0;
    for (const Case& c : AllCases()) {
        SCOPED_TRACE(c.name);
        DataDocument bytes;
        DataDocument tree;
        const LoadResult result = Load(bytes, c.bytes, true);
        ASSERT_EQ(result, Load(tree, c.bytes, false));
        // If this document were plain too, the rest of the test would compare the bytes with
        // themselves and prove nothing.
        ASSERT_FALSE(tree.IsPlain());
        // Adds 1 for each document that took the plain form. Without this count the test would
        // still pass if no document ever did.
        plainCount += bytes.IsPlain();
        // For a file that cannot be loaded, agreeing on the result is all there is to compare.
        if (result != LoadResult::Ok)
            continue;
        ASSERT_EQ(Describe(bytes), Describe(tree));

        // Both documents are changed in the same way and must log the same return values and the
        // same readings halfway and at the end.
        const std::string log = Exercise(bytes);
        ASSERT_EQ(log, Exercise(tree));

        // What either writes reads back as what it held, whichever way it is read.
        for (const DataDocument* written : {&bytes, &tree}) {
            const std::string saved = written->Serialize();
            for (const bool plain : {true, false}) {
                DataDocument again;
                ASSERT_EQ(Load(again, saved, plain), LoadResult::Ok) << saved;
                EXPECT_EQ(Describe(again), Describe(*written)) << saved;
            }
        }

        EXPECT_EQ(ExerciseEscapes(bytes), ExerciseEscapes(tree));
        // With a day list the odd texts had to be stored, so the document must have left the plain
        // form. Without one nothing could be stored, and it may still be plain.
        EXPECT_FALSE(bytes.IsPlain() && bytes.HasDayList());
    }
    // The plain form is there to be used: most of the table takes it.
    EXPECT_GT(plainCount, 30);
}

// Long runs of changes in place: offsets shift, days come and go, the list
// empties and fills again. The bytes keep reading as the tree and stay plain.
TEST(PlainFormTest, longRunsOfChanges_keepTheBytesPlainAndAlikeWithTheTree)
{
    // The standard fixes the sequence of this generator, so a failure comes back in the same round
    // and step on every run.
    std::mt19937 random(42);
    const std::string starts[] = {
        "<TimeList/>",
        "<A><TimeList>\n <Date value='2009-01-01'>x<Time>08:00</Time></Date>\n</TimeList></A>",
        "<?xml version='1.0'?><TimeList a='1' />"};
    for (int round = 0; round < 60; ++round) {
        // Sixty rounds over three starts give each of them twenty: an empty list, an indented one
        // with text inside a day, and one with an attribute after a declaration.
        const std::string& start = starts[static_cast<std::size_t>(round) % std::size(starts)];
        DataDocument bytes;
        DataDocument tree;
        ASSERT_EQ(Load(bytes, start, true), LoadResult::Ok);
        ASSERT_EQ(Load(tree, start, false), LoadResult::Ok);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(std::to_string(round) + "/" + std::to_string(step));
            // Only six keys for sixty steps, so the same days are stored over, deleted and created
            // again many times in one round.
            const std::string key = "2009-01-0" + std::to_string(random() % 6);
            // Zero to two times, so days without any also come up.
            std::vector<std::string> clocks(random() % 3);
            for (std::string& clock : clocks)
                clock = std::to_string(10 + random() % 10) + ":0" + std::to_string(random() % 10);
            switch (random() % 3) {
            case 0:
                // Key and times were drawn before the switch; both documents therefore get the
                // very same change. Drawing inside the calls would give each its own.
                ASSERT_EQ(bytes.StoreDay(key, clocks), tree.StoreDay(key, clocks));
                break;
            case 1:
                ASSERT_EQ(bytes.AddTime(key, "07:07"), tree.AddTime(key, "07:07"));
                break;
            default:
                ASSERT_EQ(bytes.DeleteDay(key), tree.DeleteDay(key));
                break;
            }
            // Compared after each step, so the trace names the first change at which the two part.
            ASSERT_EQ(Describe(bytes), Describe(tree));
        }
        DataDocument again;
        // The text after sixty changes must still qualify for the plain form when loaded again; an
        // edit that left something odd in the bytes would show here.
        ASSERT_EQ(Load(again, bytes.Serialize(), true), LoadResult::Ok);
        EXPECT_TRUE(bytes.IsPlain() && again.IsPlain());
        EXPECT_EQ(Describe(again), Describe(tree));
    }
}

TEST(PlainFormTest, plainFormIsTakenOnlyWhereItReadsExactlyAsTheTree)
{
    // False means only that the bytes are not kept: a "comment" is read through the tree, while
    // "declaration, Shift_JIS" is refused outright. Either way IsPlain() is false.
    std::map<std::string, bool> expected = {
        {"empty list", true},
        {"spaced tags", true},
        {"text children", true},
        {"duplicates", true},
        {"value twice", true},
        {"quotes inside values", true},
        {"wrapped", true},
        {"declaration", true},
        {"declaration, Latin-1", true},
        {"CRLF between tags", true},
        {"tab in a text", true},
        {"generated", true},
        {"generated, indented", true},
        {"nesting at the plain bound", true},
        {"declaration, Shift_JIS", false},
        {"declaration glued", false},
        {"declaration empty", false},
        {"CR in a text", false},
        {"bracket in a text", false},
        {"greater-than in a text", false},
        {"greater-than in a value", false},
        {"tab in a value", false},
        {"reference", false},
        {"comment", false},
        {"CDATA", false},
        {"instruction", false},
        {"non-ASCII", false},
        {"byte order mark", false},
        {"namespace", false},
        {"two roots", false},
        {"text before the root", false},
        {"glued attributes", false},
        {"nesting past the plain bound", false},
        {"store-example.xml", true},
        {"store-tolerant.xml", false},
    };
    for (const Case& c : AllCases()) {
        const auto found = expected.find(c.name);
        // Cases that are not in the table are not judged here; the comparison of both forms covers
        // them.
        if (found == expected.end())
            continue;
        DataDocument document;
        Load(document, c.bytes, true);
        EXPECT_EQ(document.IsPlain(), found->second) << c.name;
        // Each name found is struck off, so whatever is left at the end was never seen: a renamed
        // case, or one of the two store files missing from the data folder.
        expected.erase(found);
    }
    EXPECT_TRUE(expected.empty());
}

TEST(PlainFormTest, daysCopyAlikeBetweenBytesAndTree)
{
    // The day mixes a bare text, a Time element and a time spread over nested elements, "12" and
    // ":30", so the copy has more to bring over than plain Time elements.
    const std::string source = "<TimeList><Date value=\"2009-02-16\">07:00<Time>08:00</Time>"
                               "<a> <b>12</b>:30</a></Date><Date value=\"2009-02-17\"/></TimeList>";
    // The comment keeps this source out of the plain form, so it is a tree even when `sourcePlain`
    // is true and the trace says "bytes".
    const std::string foreign = "<TimeList><Date value=\"2009-02-16\"><!--x--><Time>09:00</Time>"
                                "</Date></TimeList>";
    // Already holds the 17th but not the 16th. Copying the 16th therefore adds a day, copying the
    // 17th meets one that is there, and the 18th is in neither source.
    const std::string target = "<Archive><TimeList>\n <Date value=\"2009-02-17\"><Time>10:00</Time>"
                               "</Date>\n</TimeList></Archive>";
    for (const std::string* from : {&source, &foreign}) {
        // One reference for each source, since the second lacks the 17th and gives another log.
        std::string reference;
        for (const bool sourcePlain : {false, true}) {
            for (const bool targetPlain : {false, true}) {
                SCOPED_TRACE(*from + (sourcePlain ? " bytes to " : " tree to ") +
                             (targetPlain ? "bytes" : "tree"));
                DataDocument in;
                DataDocument out;
                ASSERT_EQ(Load(in, *from, sourcePlain), LoadResult::Ok);
                ASSERT_EQ(Load(out, target, targetPlain), LoadResult::Ok);
                std::string log = out.CopyDay("2009-02-16", in) ? "16 " : "no 16 ";
                log += out.CopyDay("2009-02-17", in) ? "17 " : "no 17 ";
                log += out.CopyDay("2009-02-18", in) ? "18\n" : "no 18\n";
                log += Describe(out);
                DataDocument again;
                // Read back as a tree whatever the target was, so bytes written by a plain target
                // are judged by the other reader.
                ASSERT_EQ(Load(again, out.Serialize(), false), LoadResult::Ok);
                EXPECT_EQ(Describe(again), Describe(out));
                // The tree to the tree comes first and is the reference.
                if (reference.empty())
                    reference = log;
                EXPECT_EQ(log, reference);
            }
        }
    }
}

class PlainFormHandlerTest : public StoreTest
{
protected:
    // Reads, changes, a save, another handler's save in between, and a fresh
    // handler's reading of the saved file.
    std::string Session(const std::string& bytes, bool plain)
    {
        // Stays in force for the whole session, so every handler opened below loads its file the
        // same way. The returned log is what the two sessions are compared by.
        const PlainForm mode(plain);
        // Each form has its own folder, so neither session finds files the other left.
        const QString folder =
            m_folder.File(plain ? QStringLiteral("bytes") : QStringLiteral("tree"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/ClockmarkData.xml");
        {
            // The inner block closes the file, which puts all bytes on disk before a handler opens
            // it.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                    static_cast<qint64>(bytes.size()))
                return "cannot write";
        }
        std::string log;
        const auto read = [&log](CXmlDataHandler& handler, const std::string& key) {
            log += key + ":";
            // A stored text that is no valid time can make the reading throw. The error's text
            // goes into the log, so both forms must fail at the same time and with the same words.
            try {
                Moment moment = 0;
                if (handler.GetFirstTime(key, moment)) {
                    log += " " + FormatClock(moment);
                    while (handler.GetNextTime(moment))
                        log += " " + FormatClock(moment);
                }
            } catch (const TimeError& error) {
                log += std::string(" error ") + error.what();
            }
            log += "\n";
        };
        const std::vector<std::string> keys = {"2009-02-16", "2009-02-17", "2009-2-16",
                                               "2099-01-01", "2099-01-02"};
        CXmlDataHandler handler(folder);
        for (const std::string& key : keys)
            read(handler, key);
        log += handler.IsDataFileUnreadable() ? "unreadable\n" : "readable\n";
        // These three changes are left unsaved while another handler saves the same file, so the
        // later reload has to bring both sets of changes together.
        log +=
            handler.StoreDay("2009-02-16", Times({"08:00", "12:00"})) ? "stored " : "not stored ";
        log += handler.AddTime("2099-01-01", ParseClock("07:00")) ? "added " : "not added ";
        log += handler.DeleteDay("2009-02-17") ? "deleted\n" : "not deleted\n";
        bool otherChanged = false;
        {
            CXmlDataHandler other(folder);
            otherChanged = other.StoreDay("2099-01-02", Times({"09:30"}));
            // The deletion stands on the left of || so that it is carried out in any case; the
            // other way round a successful store would skip it.
            otherChanged = other.DeleteDay("2009-2-16") || otherChanged;
            log += otherChanged ? "other changed " : "other did not change ";
            log += other.SaveFile() ? "saved\n" : "not saved\n";
        }
        // A save without changes writes the bytes back as they were, where
        // the tree writes its own form of them: only the tree's file then
        // holds other bytes, and only its reader reloads.
        const bool reloaded = handler.ReloadIfChanged();
        if (otherChanged)
            log += reloaded ? "reloaded\n" : "not reloaded\n";
        log += handler.AddTime("2099-01-01", ParseClock("16:00")) ? "added " : "not added ";
        log += handler.SaveFile() ? "saved\n" : "not saved\n";
        // Reads the file as saved, and the handler is read again after that: the log then shows
        // both what is on disk and what is in memory.
        CXmlDataHandler fresh(folder);
        for (const std::string& key : keys)
            read(fresh, key);
        for (const std::string& key : keys)
            read(handler, key);
        return log;
    }
};

TEST_F(PlainFormHandlerTest, savesAndMergesAlike)
{
    for (const Case& c : AllCases()) {
        SCOPED_TRACE(c.name);
        m_sink.messages.clear();
        const std::string tree = Session(c.bytes, false);
        // Copied before the list is cleared for the second session.
        const QStringList treeMessages = m_sink.messages;
        m_sink.messages.clear();
        EXPECT_EQ(Session(c.bytes, true), tree);
        // Only the number is compared, because messages can name the file and the two sessions
        // work in different folders.
        EXPECT_EQ(m_sink.messages.size(), treeMessages.size());
    }
}

TEST_F(PlainFormHandlerTest, writesTheStoresOwnFormInPlace)
{
    const QByteArray indented = "<?xml version=\"1.0\"?>\n<TimeList>\n  <Date value='2009-02-16'>\n"
                                "    <Time>08:00</Time>\n  </Date>\n  <Date value='2009-02-17'>\n"
                                "    <Time>09:00</Time>\n  </Date>\n</TimeList>\n";
    ASSERT_TRUE(WriteData(indented));
    CXmlDataHandler handler(m_folder.Path());
    // The day's start tag keeps its single quotes, but its content is written anew, so the
    // indentation inside it goes. The day added below has double quotes and stands right before
    // the closing tag.
    ASSERT_TRUE(handler.StoreDay("2009-02-16", Times({"08:00", "12:00"})));
    ASSERT_TRUE(handler.DeleteDay("2009-02-17"));
    ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"07:00"})));
    ASSERT_TRUE(handler.SaveFile());
    // Untouched bytes stay as they were; whitespace left by a removed day is
    // whitespace between tags, which reads as nothing.
    EXPECT_EQ(DataBytes(), "<?xml version=\"1.0\"?>\n<TimeList>\n  <Date value='2009-02-16'>"
                           "<Time>08:00</Time><Time>12:00</Time></Date>\n  \n"
                           "<Date value=\"2009-02-18\"><Time>07:00</Time></Date></TimeList>\n");

    // A list left without days is written as the tree writes it.
    ASSERT_TRUE(handler.DeleteDay("2009-02-16"));
    // With the last day the leftover whitespace goes as well, and the list shrinks to one empty
    // tag, while the declaration and the final line break stay. This is read from the handler's
    // memory; nothing is saved.
    ASSERT_TRUE(handler.DeleteDay("2009-02-18"));
    EXPECT_EQ(handler.SerializedDocument(), "<?xml version=\"1.0\"?>\n<TimeList/>\n");
}

// What the file held is fingerprinted late, from the document's own bytes, as
// they stood before the changes made since: the file rewritten with the same
// bytes must still count as unchanged, and the same size with other bytes as
// changed.
TEST_F(PlainFormHandlerTest, fileRewrittenAfterChanges_isComparedByContent)
{
    const QByteArray plain = Fixture("store-example.xml");
    // The comment added before the closing tag forces the tree and alters no day, so each change
    // below is run on both forms.
    const QByteArray tree = QByteArray(plain).replace("</TimeList>", "<!--x--></TimeList>");
    // Catches a fixture without that closing tag, where the replacement would do nothing and the
    // test would run the plain form twice.
    ASSERT_NE(plain, tree);
    enum class Change
    {
        // What the handler does between loading and the rewrite: nothing, a change that is saved,
        // an unsaved change to a later or to an earlier day, or a key with "&" that turns plain
        // bytes into a tree. In the last three the document in memory no longer matches the bytes
        // it was read from.
        None,
        Saved,
        LastDay,
        FirstDay,
        IntoTree
    };
    for (const QByteArray& bytes : {plain, tree}) {
        for (const Change change :
             {Change::None, Change::Saved, Change::LastDay, Change::FirstDay, Change::IntoTree}) {
            SCOPED_TRACE(bytes.toStdString() + " change " +
                         std::to_string(static_cast<int>(change)));
            ASSERT_TRUE(WriteData(bytes));
            CXmlDataHandler handler(m_folder.Path());
            switch (change) {
            case Change::None:
                break;
            case Change::Saved:
                ASSERT_TRUE(handler.AddTime("2009-02-17", ParseClock("12:00")));
                ASSERT_TRUE(handler.SaveFile());
                break;
            case Change::LastDay:
                ASSERT_TRUE(handler.AddTime("2009-02-17", ParseClock("12:00")));
                break;
            case Change::FirstDay:
                ASSERT_TRUE(handler.DeleteDay("2009-02-16"));
                break;
            case Change::IntoTree:
                ASSERT_TRUE(handler.AddTime("a&b", ParseClock("12:00")));
                break;
            }
            // Taken before the file is touched, as the state that the reload must keep or update.
            const Clocks shown = Day(handler, "2009-02-17");

            const QByteArray same = DataBytes();
            // Removing and writing again makes a new file with the old content, so only a
            // comparison of the content can tell that nothing changed.
            ASSERT_TRUE(QFile::remove(DataFile()));
            ASSERT_TRUE(WriteData(same));
            EXPECT_FALSE(handler.ReloadIfChanged());

            QByteArray other = same;
            ASSERT_TRUE(other.contains("07:58"));
            // One digit for another: the size stays the same, so a check by size alone would miss
            // it.
            other.replace("07:58", "07:59");
            ASSERT_TRUE(QFile::remove(DataFile()));
            ASSERT_TRUE(WriteData(other));
            EXPECT_TRUE(handler.ReloadIfChanged());
            // What this handler changed and did not save stays on top.
            Clocks expected = shown;
            // 07:58 is the first time of the 17th. The reload brings in 07:59 unless this handler
            // has an unsaved change to that day; then its own version of the whole day wins, old
            // first time included. In the Saved case the change is already in the file and nothing
            // is pending.
            if (change != Change::LastDay)
                expected.front() = "07:59";
            EXPECT_EQ(Day(handler, "2009-02-17"), expected);
            // The unsaved deletion survives the reload too, although the file on disk still has
            // the day.
            EXPECT_EQ(Day(handler, "2009-02-16").empty(), change == Change::FirstDay);
            // The reload must take over the new content as the state to compare with, or it would
            // report the same change again.
            EXPECT_FALSE(handler.ReloadIfChanged());
        }
    }
}

// Large files are read into pages mapped for them: the tree takes a copy it
// can own, and a document kept as bytes moves to the heap when it outgrows
// them.
TEST_F(PlainFormHandlerTest, largeFiles_growAndSaveBothWays)
{
    const std::string plain = Generated(4000, false, '\'');
    ASSERT_GT(plain.size(), 256u * 1024);
    // "</TimeList>" is 11 characters long, so the comment lands just before it and sends the file
    // through the tree.
    const std::string tree = std::string(plain).insert(plain.size() - 11, "<!--x-->");
    for (const std::string* bytes : {&plain, &tree}) {
        ASSERT_TRUE(WriteData(QByteArray::fromStdString(*bytes)));
        std::string first;
        {
            CXmlDataHandler handler(m_folder.Path());
            first = Joined(Day(handler, "2010-01-01"));
            ASSERT_FALSE(first.empty());
            // About thirty kilobytes more than was read.
            for (int day = 1; day <= 28; ++day) {
                // 28 days in 12 months are 336 new days. Each takes 86 bytes: 25 for the start
                // tag, three times 18 for the times and 7 for the end tag, which makes 28,896 in
                // all. Stopping at 28 keeps every date a real one.
                for (int month = 1; month <= 12; ++month) {
                    char key[16];
                    std::snprintf(key, sizeof key, "2098-%02d-%02d", month, day);
                    ASSERT_TRUE(handler.StoreDay(key, Times({"08:00", "12:00", "13:00"})));
                }
            }
            // Removes the very first day after the growth, so the edit falls at the far end of a
            // document that has just been enlarged.
            ASSERT_TRUE(handler.DeleteDay("2010-01-01"));
            ASSERT_TRUE(handler.SaveFile());
        }
        // Opened only after the first handler is gone, so it can know the days from the file
        // alone.
        CXmlDataHandler reader(m_folder.Path());
        EXPECT_EQ(Day(reader, "2010-01-01"), Clocks{});
        EXPECT_EQ(Day(reader, "2098-12-28"), (Clocks{"08:00", "12:00", "13:00"}));
        // The neighbour of the removed day must still have its times: the deletion may not reach
        // past the day's own end.
        EXPECT_EQ(Joined(Day(reader, "2010-01-02")).empty(), false);
        EXPECT_EQ(DataBytes().size() > static_cast<qsizetype>(bytes->size()), true);
    }
}

} // namespace
