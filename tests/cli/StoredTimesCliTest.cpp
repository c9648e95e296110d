#include "CliRunner.h"
#include "TestHome.h"
#include "TimeText.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The commands run on a data folder of their own, with "now" set per run:
// a stored day is changed or shown on another date than its own, on the
// days the clocks change.
class StoredTimesCliTest : public ::testing::Test
{
protected:
    StoredTimesCliTest()
    {
        for (const char* folder : {"home", "data", "scratch"})
            QDir().mkpath(m_root.File(QString::fromLatin1(folder)));
    }

    CliRun RunAt(const char* zone, Moment now, std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(),
                         {"--data-path", m_root.File(QStringLiteral("data")).toStdString()});
        return RunClockmark(
            arguments, IsolatedEnvironment(m_root.Path().toStdString(), zone, std::to_string(now)),
            m_root.File(QStringLiteral("scratch")).toStdString());
    }
    void WriteData(const std::string& xml) const
    {
        ASSERT_TRUE(
            m_root.Write(QStringLiteral("data/ClockmarkData.xml"), QByteArray::fromStdString(xml)));
    }
    std::string ReadData() const
    {
        return m_root.Read(QStringLiteral("data/ClockmarkData.xml")).toStdString();
    }
    std::string ReadScratch(const char* name) const
    {
        return m_root.Read(QStringLiteral("scratch/") + QString::fromLatin1(name)).toStdString();
    }

    TempFolder m_root;
};

// Berlin skips 02:00-03:00 on 2026-03-29. An edit of another day made on
// that date changes the entry edited, and nothing else.
TEST_F(StoredTimesCliTest, anEditOnTheDayTheClocksChangeLeavesTheOtherEntryAlone)
{
    ScopedTimeZone zone("Europe/Berlin");
    const Moment punchedOn = MakeMoment(2026, 3, 20, 12, 0, 0);
    const Moment springForward = MakeMoment(2026, 3, 29, 12, 0, 0);
    for (const char* at : {"02:30", "05:00"}) {
        const CliRun run =
            RunAt("Europe/Berlin", punchedOn, {"punch", "--day", "2026-03-20", "--at", at});
        ASSERT_EQ(run.status, 0) << run.err;
    }

    const CliRun edit = RunAt("Europe/Berlin", springForward,
                              {"edit", "--day", "2026-03-20", "--entry", "2", "--at", "06:00"});
    ASSERT_EQ(edit.status, 0) << edit.err;
    EXPECT_EQ(ReadData(), "<TimeList><Date value=\"2026-03-20\"><Time>02:30</Time>"
                          "<Time>06:00</Time></Date></TimeList>");

    const CliRun history =
        RunAt("Europe/Berlin", springForward, {"history", "--day", "2026-03-20"});
    ASSERT_EQ(history.status, 0) << history.err;
    const std::string newest = history.out.substr(0, history.out.find('\n') + 1);
    EXPECT_NE(newest.find("  edit  command-line  "), std::string::npos) << history.out;
    EXPECT_TRUE(newest.ends_with("  02:30 05:00 -> 02:30 06:00\n")) << history.out;

    // Shown as stored, and counted on its own date: 02:30 to 06:00 is 3:30.
    const CliRun show = RunAt("Europe/Berlin", springForward, {"show", "--day", "2026-03-20"});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_TRUE(show.out.starts_with("02:30\tIN\n06:00\tOUT\nTotal time reported: 03:30\n"))
        << show.out;
}

// A day written by another program keeps its texts through a punch, an
// edit and a removal of other entries, looked at on either change of the
// clocks in both zones; the entries changed get the program's own form.
TEST_F(StoredTimesCliTest, textsWrittenByAnotherProgramSurviveChangesOfOtherEntries)
{
    struct Case
    {
        const char* zone;
        Moment now;
    };
    ScopedTimeZone berlin("Europe/Berlin");
    const Moment berlinSpring = MakeMoment(2026, 3, 29, 12, 0, 0);
    const Moment berlinAutumn = MakeMoment(2026, 10, 25, 12, 0, 0);
    Moment newYorkSpring = 0;
    Moment newYorkAutumn = 0;
    {
        ScopedTimeZone newYork("America/New_York");
        newYorkSpring = MakeMoment(2026, 3, 8, 12, 0, 0);
        newYorkAutumn = MakeMoment(2026, 11, 1, 12, 0, 0);
    }
    const Case cases[] = {{"Europe/Berlin", berlinSpring},
                          {"Europe/Berlin", berlinAutumn},
                          {"America/New_York", newYorkSpring},
                          {"America/New_York", newYorkAutumn}};
    const std::string other = "<Date value=\"2026-03-08\"><Time>02:30</Time></Date>"
                              "<Date value=\"2026-03-29\"><Time>02:30</Time></Date>"
                              "<Date value=\"2026-10-25\"><Time>2:30</Time></Date>";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.now));
        WriteData("<TimeList><Date value=\"2026-02-02\"><Time>7:5</Time><Time> 12:00</Time>"
                  "<Time>12:30 </Time></Date>" +
                  other + "</TimeList>");
        CliRun run = RunAt(c.zone, c.now, {"punch", "--day", "2026-02-02", "--at", "16:00"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "2026-02-02 16:00 OUT\n");
        run =
            RunAt(c.zone, c.now, {"edit", "--day", "2026-02-02", "--entry", "3", "--at", "12:45"});
        ASSERT_EQ(run.status, 0) << run.err;
        run = RunAt(c.zone, c.now, {"remove-last", "--day", "2026-02-02"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadData(), "<TimeList><Date value=\"2026-02-02\"><Time>7:5</Time>"
                              "<Time> 12:00</Time><Time>12:45</Time></Date>" +
                                  other + "</TimeList>");

        // Shown in the program's form; the skipped 02:30 as it was punched.
        run = RunAt(c.zone, c.now, {"show", "--day", "2026-02-02"});
        EXPECT_TRUE(run.out.starts_with("07:05\tIN\n12:00\tOUT\n12:45\tIN\n")) << run.out;
        run = RunAt(c.zone, c.now,
                    {"export", "--from", "2026-03-08", "--to", "2026-10-25", "--format", "csv",
                     "--output", m_root.File(QStringLiteral("scratch/days.csv")).toStdString()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadScratch("days.csv"),
                  "2026-03-08,02:30\n2026-03-29,02:30\n2026-10-25,02:30\n");
    }
}

// A past day shows and totals the same whatever the date it is looked at,
// the days the clocks change included.
TEST_F(StoredTimesCliTest, aPastDayShowsItsTimesAndTotalAsOnItsOwnDate)
{
    struct Case
    {
        const char* day;
        const char* texts;
        int year, month, date; // looked at then, at noon
        const char* shown;
    };
    const Case cases[] = {
        // Berlin skipped 02:00-03:00 on 2024-03-31 and on 2026-03-29.
        {"2024-03-29", "<Time>02:30</Time><Time>04:00</Time>", 2024, 3, 31,
         "02:30\tIN\n04:00\tOUT\nTotal time reported: 01:30\n"},
        {"2026-03-29", "<Time>01:00</Time><Time>05:00</Time>", 2026, 4, 15,
         "01:00\tIN\n05:00\tOUT\nTotal time reported: 03:00\n"},
        {"2026-03-20", "<Time>02:00</Time><Time>03:00</Time>", 2026, 3, 25,
         "02:00\tIN\n03:00\tOUT\nTotal time reported: 01:00\n"},
        {"2026-03-20", "<Time>02:00</Time><Time>03:00</Time>", 2026, 3, 29,
         "02:00\tIN\n03:00\tOUT\nTotal time reported: 01:00\n"},
        // Berlin repeated 02:00-03:00 on 2026-10-25: 02:30 is the first one.
        {"2026-10-25", "<Time>02:30</Time><Time>03:30</Time>", 2026, 3, 29,
         "02:30\tIN\n03:30\tOUT\nTotal time reported: 02:00\n"},
    };
    ScopedTimeZone zone("Europe/Berlin");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " on " + std::to_string(c.month) + "-" +
                     std::to_string(c.date));
        WriteData(std::string("<TimeList><Date value=\"") + c.day + "\">" + c.texts +
                  "</Date></TimeList>");
        const CliRun show = RunAt("Europe/Berlin", MakeMoment(c.year, c.month, c.date, 12, 0, 0),
                                  {"show", "--day", c.day});
        ASSERT_EQ(show.status, 0) << show.err;
        EXPECT_TRUE(show.out.starts_with(c.shown)) << show.out;
    }
}

} // namespace
