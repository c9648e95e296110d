/*
 * Runs the command-line program as a child process and checks what it prints, how it exits and
 * what it leaves on disk. The fixture gives each test a temporary root with home, data and scratch
 * folders; its helpers write a data file, run commands under an environment built from `m_now`,
 * and read the folder back. Runs of one test share that root, so settings, backups and journals of
 * one command are seen by the next, and the order of steps counts. Expected statuses are 0 for
 * success, 1 for work refused, 2 for a wrong command line or settings trouble.
 */
#include "CliRunner.h"
#include "MalformedFiles.h"
#include "TestHome.h"
#include "TimeText.h"
#include "WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const char* const kWeekday = "2024-06-03"; // a Monday
// The folder of old .dat files for the import tests, which expect five dates to be found in it.
const std::string kLegacy = CLOCKMARK_TEST_DATA "/legacy-dat";

// Every run gets a home, settings stores and a data folder of its own, the
// Berlin time zone and a fixed "now": Monday 2024-06-03, 10:00:30.
class CliTest : public ::testing::Test
{
protected:
    // The folders must exist before the first run: RunClockmark opens `stdout` and `stderr` in the
    // scratch folder for the child, and the program does not create a data folder named by
    // --data-path.
    CliTest()
    {
        for (const QString& folder : {Home(), DataFolder(), Scratch()})
            QDir().mkpath(folder);
        // Members are initialised before this body runs, so `m_zone` is already in force when
        // MakeMoment turns 10:00:30 into a moment of Berlin time.
        m_now = MakeMoment(2024, 6, 3, 10, 0, 30);
    }

    QString Home() const { return m_root.File(QStringLiteral("home")); }
    QString DataFolder() const { return m_root.File(QStringLiteral("data")); }
    QString Scratch() const { return m_root.File(QStringLiteral("scratch")); }
    std::string DataPath() const { return DataFolder().toStdString(); }
    // The data file itself, a path below which nothing can be created.
    std::string ReadDataPath() const { return DataPath() + "/ClockmarkData.xml"; }

    // Built afresh for each run, so a test that changes `m_now` moves the clock of the runs that
    // follow.
    CliEnvironment Environment() const
    {
        return IsolatedEnvironment(m_root.Path().toStdString(), "Europe/Berlin",
                                   std::to_string(m_now));
    }
    CliRun Run(const std::vector<std::string>& arguments,
               std::map<std::string, std::string> extra = {}) const
    {
        // Entries of `extra` are assigned, not merely added, so they replace what the fixture set.
        // LANG, XDG_CONFIG_HOME and CLOCKMARK_FAKE_NOW are overridden this way below.
        std::map<std::string, std::string> environment = Environment();
        for (auto& [name, value] : extra)
            environment[name] = value;
        return RunClockmark(arguments, environment, Scratch().toStdString());
    }
    // The same with the data folder given on the command line.
    CliRun RunOnData(std::vector<std::string> arguments) const
    {
        // --data-path goes before the command, as in `--data-path DIR punch --at 08:00`, and
        // counts for this run only.
        arguments.insert(arguments.begin(), {"--data-path", DataPath()});
        return Run(arguments);
    }

    void WriteData(const std::string& xml) const
    {
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(
            m_root.Write(QStringLiteral("data/ClockmarkData.xml"), QByteArray::fromStdString(xml)));
    }
    std::string ReadData() const
    {
        return m_root.Read(QStringLiteral("data/ClockmarkData.xml")).toStdString();
    }
    QStringList DataFolderEntries() const
    {
        // Hidden entries count too. A save leaves its lock file in the folder, because SaveLock
        // never deletes it, so a list that holds nothing but the data file also shows that no save
        // had begun.
        return QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Said once: what is wrong and where, with the parser's words, then what
    // the user can do about it. Salvage is offered for a data file, not for a
    // folder in its place or for the older "data.xml".
    static void ExpectUnreadable(const std::string& err, const std::string& path,
                                 bool offersSalvage = true)
    {
        const std::string reason = "clockmark: The data file \"" + path + "\" cannot be read: ";
        // No daily backup here: only salvage is offered.
        const std::string refusal = "; nothing was changed\n" +
                                    std::string(offersSalvage ? "clockmark: \"clockmark salvage\" "
                                                                "tells which days can be recovered "
                                                                "from it\n"
                                                              : "");
        // rfind with position 0 looks only at the start of the text, so a result of 0 means that
        // `err` begins with `reason`. The tests below use the same prefix check.
        EXPECT_EQ(err.rfind(reason, 0), 0u) << err;
        // Longer than both ends together: the parser's own words have to stand between them.
        EXPECT_GT(err.size(), reason.size() + refusal.size()) << err;
        EXPECT_TRUE(err.ends_with(refusal)) << err;
        // One line for the error and a second where salvage is offered; a further warning would
        // fail here.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), offersSalvage ? 2 : 1) << err;
        // `reason` itself holds the phrase, so the search starts behind it. The message must not
        // wrap a second "cannot be read" around the parser's words.
        EXPECT_EQ(err.find("cannot be read", reason.size()), std::string::npos) << err;
    }

    ScopedTimeZone m_zone{"Europe/Berlin"};
    TempFolder m_root;
    Moment m_now = 0;
};

// Success includes a silent standard error, so a command that works but warns needs checks of its
// own. Standard error is compared first, which puts the program's explanation at the head of a
// failure report.
void ExpectSuccess(const CliRun& run, const std::string& out)
{
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.status, 0);
}

// Whether a punch is IN or OUT is not given on the command line: it follows from the number of
// entries the day already has.
TEST_F(CliTest, punchTwiceGivesInThenOutAndSavesTheDay)
{
    ExpectSuccess(RunOnData({"punch", "--at", "08:05"}), "2024-06-03 08:05 IN\n");
    // Without --at the punch takes the fixed clock, 10:00:30, and drops the seconds.
    ExpectSuccess(RunOnData({"punch"}), "2024-06-03 10:00 OUT\n");
    EXPECT_EQ(ReadData(), "<TimeList><Date value=\"2024-06-03\"><Time>08:05</Time>"
                          "<Time>10:00</Time></Date></TimeList>");

    // "7:30" is accepted and comes out as 07:30. The punch is an IN although today already has two
    // entries, because the count belongs to the day named by --day.
    ExpectSuccess(RunOnData({"punch", "--day", "2024-05-31", "--at", "7:30"}),
                  "2024-05-31 07:30 IN\n");
    // A lone IN on a past day has no end and counts as nothing: 0:00 worked less the target of
    // 8:00 gives -8:00, printed with the minus sign U+2212.
    ExpectSuccess(RunOnData({"show", "--day", "2024-05-31"}),
                  "07:30\tIN\nTotal time reported: 00:00\nDifference: \u22128:00 (target 8:00)\n");
}

TEST_F(CliTest, punchUsesTheDataPathSetting)
{
    // The setting is stored in the home of this test, so the next run, which names no folder,
    // finds it there.
    ExpectSuccess(Run({"settings", "Data Path", DataPath()}), "");
    ExpectSuccess(Run({"punch", "--at", "08:00"}), "2024-06-03 08:00 IN\n");
    EXPECT_NE(ReadData().find("<Time>08:00</Time>"), std::string::npos);
}

// A punch at 02:30 on the day the clocks skip from 02:00 to 03:00 still
// records 02:30: the ledger keeps clock times only.
TEST_F(CliTest, punchAtAClockTimeThatTodaySkipsKeepsThatTime)
{
    // 31 March 2024 is the day on which Berlin goes over to summer time. Now is noon, well after
    // the gap, so only the punched time lies in the skipped hour.
    m_now = MakeMoment(2024, 3, 31, 12, 0, 0);
    ExpectSuccess(RunOnData({"punch", "--at", "02:30"}), "2024-03-31 02:30 IN\n");
}

TEST_F(CliTest, showPrintsEntriesTotalAndBalance)
{
    // One day for each case: Saturday the 1st, today the 3rd, and tomorrow the 4th. Today's
    // entries run to 17:00 although the clock stands at 10:00; complete pairs count in full
    // whatever the time is.
    WriteData("<TimeList>"
              "<Date value='2024-06-01'><Time>08:00</Time><Time>08:10</Time></Date>"
              "<Date value='2024-06-03'><Time>08:00</Time><Time>12:00</Time>"
              "<Time>12:45</Time><Time>17:00</Time></Date>"
              "<Date value='2024-06-04'><Time>08:00</Time></Date>"
              "</TimeList>");
    const std::string week = "08:00\tIN\n12:00\tOUT\n12:45\tIN\n17:00\tOUT\n";

    // 08:00 to 12:00 is 4:00 and 12:45 to 17:00 is 4:15, together 8:15. Against the target of 8:00
    // that leaves 0:15 of overtime.
    ExpectSuccess(RunOnData({"show", "--day", kWeekday}),
                  week + "Total time reported: 08:15\nOvertime: 0 hour(s) and 15 minute(s)\n");
    // A day still to come owes nothing yet; an empty day shows no line.
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-04"}),
                  "08:00\tIN\nTotal time reported: 00:00\n");
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-05"}), "Total time reported: 00:00\n");

    // With 45 minutes of lunch the same day comes to 8:15 - 0:45 = 7:30. So 0:30 is still owed,
    // and as the day is closed with an OUT, the time to go home is reckoned from now: 10:00 + 0:30
    // = 10:30.
    ExpectSuccess(Run({"settings", "Enable Lunch", "1"}), "");
    ExpectSuccess(Run({"settings", "Lunch Time", "45"}), "");
    ExpectSuccess(RunOnData({"show"}), week + "Total time reported: 07:30\nusing 45 min. lunch\n"
                                              "There is 0 hour(s) and 30 minute(s) left of this "
                                              "day - Go Home 10:30 if you punch IN now\n");
    // No lunch at the weekend, and nothing owed: a past day tells what it
    // came to against its target, never a time to go home.
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-01"}),
                  "08:00\tIN\n08:10\tOUT\nTotal time reported: 00:10\n"
                  "Difference: +0:10 (target 0:00)\n");
}

// The day line, `balance` and the report read today's figures from one
// computation: the day's own target, days off, whole minutes.
TEST_F(CliTest, showAgreesWithTheBalanceOnTheDaysOwnTarget)
{
    // In since 13:00, at 18:36:40, makes 5:36 worked; the 40 seconds are dropped.
    m_now = MakeMoment(2024, 6, 4, 18, 36, 40); // a Tuesday
    WriteData("<TimeList><Date value='2024-06-03'><Time>08:00</Time><Time>16:00</Time></Date>"
              "<Date value='2024-06-04'><Time>13:00</Time></Date></TimeList>");
    // Each row keeps what the rows before it set up. Against 8:00 the 5:36 worked leave 2:24, so
    // home is 13:00 + 8:00 = 21:00. Against 4:00 they are 1:36 over. On the vacation day the
    // target is 0:00, although Target Tuesday still stands at 4:00, and the whole 5:36 is
    // overtime.
    const struct
    {
        const char* what;
        std::vector<std::string> setUp;
        const char* line;
        const char* today;
    } cases[] = {
        {"the working day",
         {},
         "There is 2 hour(s) and 24 minute(s) left of this day - Go Home 21:00!",
         "\u22122:24"},
        {"a target of 4:00",
         {"settings", "Target Tuesday", "4:00"},
         "Overtime: 1 hour(s) and 36 minute(s)",
         "+1:36"},
        {"a vacation day",
         {"dayoff", "--day", "2024-06-04", "--kind", "vacation"},
         "Overtime: 5 hour(s) and 36 minute(s)",
         "+5:36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.setUp.empty()) {
            const CliRun setUp = RunOnData(c.setUp);
            ASSERT_EQ(setUp.status, 0) << setUp.err;
        }
        // A day off is named under the total, as the window names it.
        const std::string dayOff = c.setUp.empty() || c.setUp[0] != "dayoff"
                                       ? std::string()
                                       : std::string("Day off: Vacation\n");
        // The open stretch since 13:00 is not part of the reported total, which stays at 00:00,
        // but it does count in the line about what is left or over.
        ExpectSuccess(RunOnData({"show"}), std::string("13:00\tIN\nTotal time reported: 00:00\n") +
                                               dayOff + c.line + "\n");
        // Only today's part is looked for: it must carry the same figure as the line of `show`,
        // written as a signed difference.
        const CliRun balance = RunOnData({"balance"});
        EXPECT_NE(balance.out.find(std::string("(today ") + c.today + ")"), std::string::npos)
            << balance.out;
    }
}

// A time that puts an entry before the one before it, or after the one
// after it, is refused with nothing written, unless --force.
TEST_F(CliTest, punchAndEditRefuseTimesOutOfOrderUnlessForced)
{
    // IN 08:52, OUT 12:00, IN 12:30: the next punch of this day is an OUT, as the first refusal
    // says.
    const std::string day = "<TimeList><Date value=\"2024-06-03\"><Time>08:52</Time>"
                            "<Time>12:00</Time><Time>12:30</Time></Date></TimeList>";
    // Each refusal names the entry that stands in the way. A punch at 07:00 falls before the last
    // entry, 12:30; entry 2 at 13:00 passes entry 3; and entry 1 at 12:01 passes entry 2 by one
    // minute.
    const struct
    {
        std::vector<std::string> command;
        const char* refusal;
    } cases[] = {
        {{"punch", "--at", "07:00"},
         "clockmark: 2024-06-03: OUT 07:00 would come before IN 12:30, the entry before it; "
         "nothing was changed (--force keeps such a time)\n"},
        {{"edit", "--day", kWeekday, "--entry", "2", "--at", "13:00"},
         "clockmark: 2024-06-03: OUT 13:00 would come after IN 12:30, the entry after it; "
         "nothing was changed (--force keeps such a time)\n"},
        {{"edit", "--day", kWeekday, "--entry", "1", "--at", "12:01"},
         "clockmark: 2024-06-03: IN 12:01 would come after OUT 12:00, the entry after it; "
         "nothing was changed (--force keeps such a time)\n"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, because the forced run of the case before changed the file.
        WriteData(day);
        const CliRun refused = RunOnData(c.command);
        EXPECT_EQ(refused.err, c.refusal);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(ReadData(), day);
        std::vector<std::string> forced = c.command;
        forced.push_back("--force");
        const CliRun kept = RunOnData(forced);
        EXPECT_EQ(kept.status, 0) << kept.err;
        // Enough that --force got the time into the file; where it stands among the entries is not
        // checked here.
        EXPECT_NE(ReadData(), day);
    }
    // Equal times and times in order go through as before.
    WriteData(day);
    // 12:30 equals the last entry, and only an earlier time is out of order. The edit then moves
    // entry 2 to 12:10, which lies between its neighbours 08:52 and 12:30.
    ExpectSuccess(RunOnData({"punch", "--at", "12:30"}), "2024-06-03 12:30 OUT\n");
    ExpectSuccess(RunOnData({"edit", "--day", kWeekday, "--entry", "2", "--at", "12:10"}), "");
}

TEST_F(CliTest, editChangesOneEntryAndRemoveLastEmptiesTheDay)
{
    WriteData("<TimeList><Date value='2024-06-03'><Time>08:00</Time><Time>12:00</Time>"
              "</Date></TimeList>");
    // 07:00 to 12:00 is 5:00, which leaves 3:00 of the 8:00. The day is closed with an OUT, so the
    // time to go home is 10:00 + 3:00 = 13:00, on condition of punching IN now.
    ExpectSuccess(RunOnData({"edit", "--day", kWeekday, "--entry", "1", "--at", "07:00"}), "");
    ExpectSuccess(RunOnData({"show"}), "07:00\tIN\n12:00\tOUT\nTotal time reported: 05:00\n"
                                       "There is 3 hour(s) and 0 minute(s) left of this day - Go "
                                       "Home 13:00 if you punch IN now\n");

    // Without --day the last entry of today goes, the OUT at 12:00. The day is then open since
    // 07:00: 3:00 worked by 10:00, 5:00 left, and home at 15:00 without a condition.
    ExpectSuccess(RunOnData({"remove-last"}), "");
    ExpectSuccess(RunOnData({"show", "--day", kWeekday}),
                  "07:00\tIN\nTotal time reported: 00:00\n"
                  "There is 5 hour(s) and 0 minute(s) left of this day - Go Home 15:00!\n");
    // Taking the only entry left removes the day's element as well, so the file ends as an empty
    // list and not with an empty day in it.
    ExpectSuccess(RunOnData({"remove-last", "--day", kWeekday}), "");
    EXPECT_EQ(ReadData(), "<TimeList/>");
}

TEST_F(CliTest, settingsListGetAndSet)
{
    // With no Data Path set, the data folder is Documents below HOME, hence inside the root of
    // this test.
    const std::string documents = Home().toStdString() + "/Documents";
    // The whole list in the order in which it is printed, one `name = value` to a line. A new
    // setting or a changed default has to be entered here too. The weekday targets and "Balance
    // since" have nothing after the sign, which stands for their default.
    const std::string defaults = "Enable Countdown = 0\n"
                                 "Startup Minimized = 0\n"
                                 "Synch Halt = 0\n"
                                 "Enable Systray = 0\n"
                                 "OnTop = 0\n"
                                 "Disable Warnings = 0\n"
                                 "Out Reminder = 0\n"
                                 "Auto IN Entry = 0\n"
                                 "Auto OUT Entry = 0\n"
                                 "Autostart = 0\n"
                                 "Disable Sound = 0\n"
                                 "Enable Lunch = 0\n"
                                 "In Reminder = 0\n"
                                 "Reminders as notifications = 1\n"
                                 "Lunch Time = 0\n"
                                 "In Reminder Time = 0\n"
                                 "Work time = 8\n"
                                 "Work time 2 = 0\n"
                                 "Snooze time = 9\n"
                                 "Away threshold = 15\n"
                                 "Data Path = " +
                                 documents +
                                 "\n"
                                 "Target Monday = \n"
                                 "Target Tuesday = \n"
                                 "Target Wednesday = \n"
                                 "Target Thursday = \n"
                                 "Target Friday = \n"
                                 "Target Saturday = \n"
                                 "Target Sunday = \n"
                                 "Balance since = \n"
                                 "Break rule = 1\n"
                                 "Break after 1 = 360\n"
                                 "Break minutes 1 = 30\n"
                                 "Break after 2 = 540\n"
                                 "Break minutes 2 = 45\n"
                                 "Minimum break = 15\n"
                                 "Rounding = 0\n"
                                 "Rounding mode = 1\n"
                                 "Maximum per day = 600\n"
                                 "Minimum rest = 660\n";
    ExpectSuccess(Run({"settings"}), defaults);
    // The fixture made only the home folder, so it was the run above that created Documents in it.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(documents)).isDir());

    // 24, 59 and 480 are the highest values these settings take;
    // settingsRefuseValuesOutsideTheirRange tries the next number up for each.
    ExpectSuccess(Run({"settings", "Work time", "24"}), "");
    ExpectSuccess(Run({"settings", "work time 2", "59"}), ""); // letter case does not matter
    ExpectSuccess(Run({"settings", "Lunch Time", "480"}), "");
    ExpectSuccess(Run({"settings", "OnTop", "1"}), "");
    ExpectSuccess(Run({"settings", "Work time"}), "24\n");
    ExpectSuccess(Run({"settings", "Work time 2"}), "59\n");
    ExpectSuccess(Run({"settings", "Lunch Time"}), "480\n");
    ExpectSuccess(Run({"settings", "OnTop"}), "1\n");

    // The folder given for one run is shown for that run and never saved.
    ExpectSuccess(Run({"--data-path", "/elsewhere", "settings", "Data Path"}), "/elsewhere\n");
    // Without --data-path the default is back, until the folder is set by name and so kept.
    ExpectSuccess(Run({"settings", "Data Path"}), documents + "\n");
    ExpectSuccess(Run({"settings", "Data Path", DataPath()}), "");
    ExpectSuccess(Run({"settings", "Data Path"}), DataPath() + "\n");

    // Targets as H:MM or minutes, shown as H:MM; empty is the default again.
    ExpectSuccess(Run({"settings", "Target Monday", "7:30"}), "");
    // A bare number is minutes, so 90 reads back as 1:30. 24:00 is the upper end of the range and
    // still accepted.
    ExpectSuccess(Run({"settings", "target saturday", "90"}), "");
    ExpectSuccess(Run({"settings", "Target Sunday", "24:00"}), "");
    ExpectSuccess(Run({"settings", "Target Monday"}), "7:30\n");
    ExpectSuccess(Run({"settings", "Target Saturday"}), "1:30\n");
    ExpectSuccess(Run({"settings", "Target Sunday"}), "24:00\n");
    // The empty value clears the target, and asking for it then prints an empty line, not the
    // hours the default would give.
    ExpectSuccess(Run({"settings", "Target Sunday", ""}), "");
    ExpectSuccess(Run({"settings", "Target Sunday"}), "\n");
    ExpectSuccess(Run({"settings", "Balance since", "2026-01-05"}), "");
    ExpectSuccess(Run({"settings", "Balance since"}), "2026-01-05\n");
}

TEST_F(CliTest, settingsRefuseValuesOutsideTheirRange)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string err;
    };
    // Many rows stand one step outside a limit: 25 after 24, 60 after 59, and 24:01 or 1441 after
    // a full day of 1440 minutes. Others break the form: 7:5 has one digit for the minutes, 7.5 is
    // not H:MM, and 2026-02-30 looks like a date but is none. "Rounding" takes a fixed set of
    // values, so 7 is refused although it lies between two of them.
    const Case cases[] = {
        {{"settings", "Work time", "25"},
         "clockmark: \"Work time\" takes a whole number from 0 to 24, not \"25\"\n"},
        {{"settings", "Work time", "-1"},
         "clockmark: \"Work time\" takes a whole number from 0 to 24, not \"-1\"\n"},
        // The minutes of the working day run to 59, as in the settings sheet.
        {{"settings", "Work time 2", "60"},
         "clockmark: \"Work time 2\" takes a whole number from 0 to 59, not \"60\"\n"},
        {{"settings", "Snooze time", "61"},
         "clockmark: \"Snooze time\" takes a whole number from 0 to 60, not \"61\"\n"},
        {{"settings", "Lunch Time", "481"},
         "clockmark: \"Lunch Time\" takes a whole number from 0 to 480, not \"481\"\n"},
        {{"settings", "Lunch Time", "4x"},
         "clockmark: \"Lunch Time\" takes a whole number from 0 to 480, not \"4x\"\n"},
        {{"settings", "OnTop", "2"}, "clockmark: \"OnTop\" takes 0 or 1, not \"2\"\n"},
        {{"settings", "Colour", "1"}, "clockmark: unknown setting \"Colour\"\n"},
        {{"settings", "Target Monday", "24:01"},
         "clockmark: \"Target Monday\" takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 "
         "to 1440, or \"\" for the default, not \"24:01\"\n"},
        {{"settings", "Target Friday", "1441"},
         "clockmark: \"Target Friday\" takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 "
         "to 1440, or \"\" for the default, not \"1441\"\n"},
        {{"settings", "Target Friday", "7:5"},
         "clockmark: \"Target Friday\" takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 "
         "to 1440, or \"\" for the default, not \"7:5\"\n"},
        {{"settings", "Target Friday", "7.5"},
         "clockmark: \"Target Friday\" takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 "
         "to 1440, or \"\" for the default, not \"7.5\"\n"},
        {{"settings", "Balance since", "2026-02-30"},
         "clockmark: \"Balance since\" takes a date (YYYY-MM-DD), or \"\" for the first stored "
         "day, not \"2026-02-30\"\n"},
        {{"settings", "OnTop", "1", "2"}, "clockmark: unexpected argument \"2\"\n"},
        {{"settings", "Break rule", "4"},
         "clockmark: \"Break rule\" takes a whole number from 0 to 3, not \"4\"\n"},
        {{"settings", "Rounding", "7"},
         "clockmark: \"Rounding\" takes 0 (off), 5, 10, 15 or 30, not \"7\"\n"},
        {{"settings", "Rounding", "60"},
         "clockmark: \"Rounding\" takes 0 (off), 5, 10, 15 or 30, not \"60\"\n"},
        {{"settings", "Minimum rest", "1441"},
         "clockmark: \"Minimum rest\" takes a whole number from 0 to 1440, not \"1441\"\n"},
    };
    for (const Case& c : cases) {
        // The name of the setting tells the rows apart in a failure report; each row has at least
        // these two arguments.
        SCOPED_TRACE(c.arguments[1]);
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, 2);
    }
    // Looked at once, after all the rows: no run had a value to save, so the settings file must
    // not even have been created.
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/.config/Clockmark.conf")))
        << "nothing was saved";
}

TEST_F(CliTest, settingsThatCannotBeSavedAreAnError)
{
    // Nothing can be created below a regular file, not even by root, whom permission bits would
    // not stop. So the failure does not depend on who runs the tests.
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    const std::string below = m_root.File(QStringLiteral("plain-file")).toStdString();
    // Both the user's and the machine-wide settings folder are moved below the plain file, in
    // place of the fixture's own.
    const CliRun run = Run({"settings", "Work time", "7"},
                           {{"XDG_CONFIG_HOME", below + "/config"}, {"XDG_CONFIG_DIRS", below}});
    EXPECT_EQ(run.err, "clockmark: cannot save the settings to " + below +
                           "/config/Clockmark.conf: it cannot be written\n");
    // Settings that cannot be written give status 2, whereas a data file that cannot be written
    // gives 1.
    EXPECT_EQ(run.status, 2);
}

// Whatever is wrong, the one line on standard error says what, the status
// tells a wrong command line (2) from a refusal of the data (1), and the data
// folder is left exactly as it was.
TEST_F(CliTest, badInputLeavesTheDataFileUntouched)
{
    // The 3rd is sound and has one entry; the 4th holds 25:00, which cannot be read as a time.
    // Commands on the 3rd, or on the 5th, which is not in the file, fail for reasons of their own,
    // while punch and show on the 4th fail on the stored time.
    const std::string original = "<TimeList><Date value='2024-06-03'><Time>08:00</Time></Date>"
                                 "<Date value='2024-06-04'><Time>25:00</Time></Date></TimeList>";
    // No row creates this file: the rows that restore or import from it count on its absence.
    const std::string backup = Scratch().toStdString() + "/backup.xml";
    const std::string broken = Scratch().toStdString() + "/broken.xml";
    // "<TimeList " is ten characters long, so the second "<" stands in column 11, the place that
    // the row with `broken` expects. Columns are counted from one here, as CheckXml reports them.
    ASSERT_TRUE(m_root.Write(QStringLiteral("scratch/broken.xml"), "<TimeList <Date/>"));
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    // The last row is refused because a run has /dev/null for its standard input by default, where
    // no question can be answered. The row that backs up onto the data file itself has to be
    // refused, or the copy would be written over its own source.
    const Case cases[] = {
        {{"frobnicate"}, 2, "clockmark: unknown command \"frobnicate\" (see clockmark --help)\n"},
        {{"punch", "--now"}, 2, "clockmark: unknown option \"--now\"\n"},
        {{"punch", "-x"}, 2, "clockmark: unknown option \"-x\"\n"},
        {{"punch", "extra"}, 2, "clockmark: unexpected argument \"extra\"\n"},
        {{"show", "--at", "08:00"}, 2, "clockmark: show does not take the option --at\n"},
        {{"punch", "--day"}, 2, "clockmark: option --day needs a value\n"},
        {{"punch", "--day", "2009-2-3"}, 2, "clockmark: \"2009-2-3\" is not a date (YYYY-MM-DD)\n"},
        {{"punch", "--day", "2009-02-30"},
         2,
         "clockmark: \"2009-02-30\" is not a date (YYYY-MM-DD)\n"},
        {{"punch", "--day=2024-13-01"},
         2,
         "clockmark: \"2024-13-01\" is not a date (YYYY-MM-DD)\n"},
        {{"punch", "--at", "25:00"},
         2,
         "clockmark: \"25:00\" is not a clock time (HH:MM, 00:00 to 23:59)\n"},
        {{"punch", "--at", "12:60"},
         2,
         "clockmark: \"12:60\" is not a clock time (HH:MM, 00:00 to 23:59)\n"},
        {{"punch", "--at", "7:5"},
         2,
         "clockmark: \"7:5\" is not a clock time (HH:MM, 00:00 to 23:59)\n"},
        {{"punch", "--at", "08:00", "--at", "09:00"}, 2, "clockmark: option --at is given twice\n"},
        {{"edit", "--entry", "1", "--at", "09:00"}, 2, "clockmark: edit needs the option --day\n"},
        {{"edit", "--day", kWeekday, "--entry", "0", "--at", "09:00"},
         2,
         "clockmark: \"0\" is not an entry number (1 is the first)\n"},
        {{"edit", "--day", kWeekday, "--entry", "2", "--at", "09:00"},
         1,
         "clockmark: 2024-06-03 has no entry 2 (its entries are 1 to 1)\n"},
        {{"edit", "--day", "2024-06-05", "--entry", "1", "--at", "09:00"},
         1,
         "clockmark: 2024-06-05 has no entries\n"},
        {{"remove-last", "--day", "2024-06-05"},
         1,
         "clockmark: 2024-06-05 has no entries to remove\n"},
        {{"punch", "--day", "2024-06-04"},
         1,
         "clockmark: cannot read 2024-06-04: the time \"25:00\" stored for 2024-06-04 cannot be "
         "read\n"},
        {{"show", "--day", "2024-06-04"},
         1,
         "clockmark: cannot read 2024-06-04: the time \"25:00\" stored for 2024-06-04 cannot be "
         "read\n"},
        {{}, 2, "clockmark: no command given (see clockmark --help)\n"},
        {{"backup"}, 2, "clockmark: backup needs a file\n"},
        {{"backup", "--yes", backup}, 2, "clockmark: backup does not take the option --yes\n"},
        {{"restore", backup, "more.xml"}, 2, "clockmark: unexpected argument \"more.xml\"\n"},
        {{"import-dat"}, 2, "clockmark: import-dat needs a folder\n"},
        {{"import-dat", "--yes=1", kLegacy}, 2, "clockmark: option --yes takes no value\n"},
        {{"backup", ReadDataPath()},
         1,
         "clockmark: " + ReadDataPath() +
             " is the data file itself; choose another file for the backup\n"},
        {{"restore", backup}, 1, "clockmark: the file " + backup + " does not exist\n"},
        {{"restore", broken},
         1,
         "clockmark: " + broken +
             " cannot be read: not well-formed (invalid token) at line 1, column 11\n"},
        {{"import-dat", Scratch().toStdString()}, 1, "clockmark: Found nothing to import!\n"},
        {{"import-dat", backup}, 1, "clockmark: " + backup + " is not a folder\n"},
        {{"import-dat", kLegacy},
         1,
         "clockmark: found 5 dates to import; give --yes to import them (standard input is not "
         "a terminal)\n"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The arguments are joined into one text for the trace, since the rows differ in length,
        // down to the one with no argument at all.
        for (const std::string& argument : c.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        // Written anew, so that a row which did change the file would not disturb the rows after
        // it.
        WriteData(original);
        const CliRun run = RunOnData(c.arguments);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(ReadData(), original);
        // One entry and no more: no temporary file, no lock file and no kept copy may be left in
        // the folder.
        EXPECT_EQ(DataFolderEntries(), QStringList{QStringLiteral("ClockmarkData.xml")});
    }
}

TEST_F(CliTest, unreadableDataFileIsReportedAndKept)
{
    // The day and the list are both left open, so the text ends where a conforming parser still
    // expects the end tags.
    const QByteArray broken = "<TimeList><Date value='2024-06-03'><Time>08:00</Time>";
    struct Case
    {
        const char* name; // what lies in the data folder
        bool isFolder;
    };
    // Three things that can lie where the data is sought: a file cut short, a folder under the
    // data file's name, and the older data.xml, alone in the folder.
    for (const Case c : {Case{"ClockmarkData.xml", false}, Case{"ClockmarkData.xml", true},
                         Case{"data.xml", false}}) {
        for (const char* command : {"punch", "show", "remove-last"}) {
            SCOPED_TRACE(std::string(c.name) + (c.isFolder ? " (a folder) " : " ") + command);
            // The whole folder is cleared between the cases: a file and a folder cannot share one
            // name, and a leftover ClockmarkData.xml would stand beside data.xml.
            QDir(DataFolder()).removeRecursively();
            QDir().mkpath(DataFolder());
            const QString path = DataFolder() + QLatin1Char('/') + QLatin1String(c.name);
            if (c.isFolder)
                ASSERT_TRUE(QDir().mkpath(path));
            else
                ASSERT_TRUE(m_root.Write(QStringLiteral("data/") + QLatin1String(c.name), broken));

            const CliRun run = RunOnData({command});
            // Salvage is expected only for a file called ClockmarkData.xml. With a std::string on
            // one side the characters are compared; two plain pointers would compare addresses.
            ExpectUnreadable(run.err, path.toStdString(),
                             !c.isFolder && c.name != std::string("data.xml"));
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.status, 1);
            // For data.xml this also shows that no new ClockmarkData.xml was started beside the
            // older file that could not be read.
            EXPECT_EQ(DataFolderEntries(), QStringList{QLatin1String(c.name)});
            if (!c.isFolder) {
                EXPECT_EQ(m_root.Read(QStringLiteral("data/") + QLatin1String(c.name)), broken);
            }
        }
    }
}

TEST_F(CliTest, salvageTellsWhatItRecoversAndWritesOnlyWhenAsked)
{
    // Without a data file there is nothing to fail on: the run ends with status 0 and a line on
    // standard output, and even --write creates nothing.
    CliRun missing = RunOnData({"salvage", "--write"});
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.out,
              "there is no data file " + ReadDataPath() + "; there is nothing to salvage\n");
    EXPECT_TRUE(DataFolderEntries().isEmpty());

    // The Friday is complete; the Monday breaks off inside its first time, at "08:0". A day cut
    // short is given up as a whole, so one day of the two is recovered.
    const std::string damaged = "<TimeList><Date value=\"2024-05-31\"><Time>08:00</Time>"
                                "<Time>16:00</Time></Date><Date value=\"2024-06-03\"><Time>08:0";
    WriteData(damaged);
    const std::string path = ReadDataPath();

    // Without --write this is a trial run: the summary goes to standard output, while the parser's
    // complaint and the hint at --write go to standard error.
    CliRun run = RunOnData({"salvage"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 of 2 days recovered; 2024-06-03 was cut short\n");
    EXPECT_EQ(run.err.rfind("clockmark: The data file \"" + path + "\" cannot be read: ", 0), 0u)
        << run.err;
    EXPECT_TRUE(run.err.ends_with(
        "\nclockmark: nothing was written; give --write to start from the recovered days\n"))
        << run.err;
    EXPECT_EQ(ReadData(), damaged);
    EXPECT_EQ(DataFolderEntries(), QStringList{QStringLiteral("ClockmarkData.xml")});

    run = RunOnData({"salvage", "--write"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 of 2 days recovered; 2024-06-03 was cut short\n");
    // The stamp in the name is the fixed now, 2024-06-03 10:00:30, so the test can tell the name
    // beforehand.
    const std::string kept = path + ".unreadable-20240603-100030";
    EXPECT_TRUE(run.err.ends_with("clockmark: The damaged data file \"" + path +
                                  "\" was kept as \"" + kept +
                                  "\".\nclockmark: the data file now holds the 1 day recovered\n"))
        << run.err;
    // The damaged bytes must survive in full under the new name, as they still hold the piece of
    // the 3rd that was not recovered.
    EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkData.xml.unreadable-20240603-100030"))
                  .toStdString(),
              damaged);
    // An ordinary command can read the new data file, and the recovered day has both its entries.
    run = RunOnData({"show", "--day", "2024-05-31"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("08:00\tIN\n16:00\tOUT\n", 0), 0u) << run.out;

    // Repeated on the file just written, salvage finds it readable, says so and ends with status 0
    // and a silent standard error.
    run = RunOnData({"salvage"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "the data file " + path + " can be read; there is nothing to salvage\n");
    EXPECT_EQ(run.err, "");
}

// With a daily backup, the recovered days are laid over the backup's: the
// days cut off come from the backup, the days punched since from the file.
TEST_F(CliTest, salvageWithADailyBackupKeepsItsDaysWithTheRecoveredOnes)
{
    // Two whole days, stored before today's first punch. This is the file that the daily backup
    // will hold, so the backup knows nothing of the 3rd.
    WriteData("<TimeList><Date value=\"2024-05-30\"><Time>08:00</Time><Time>16:00</Time></Date>"
              "<Date value=\"2024-05-31\"><Time>08:00</Time><Time>16:00</Time></Date>"
              "</TimeList>");
    // The first save of the day keeps the daily backup of both days.
    ExpectSuccess(RunOnData({"punch", "--at", "08:00"}), "2024-06-03 08:00 IN\n");
    // The inner find goes to the 31st, the outer one to the first <Time> after it, and + 6 steps
    // over that tag, so one byte 0x01 lands in front of 08:00. XML 1.0 does not allow that
    // character, which breaks the file in its middle, with a sound day on either side.
    std::string damaged = ReadData();
    damaged.insert(damaged.find("<Time>", damaged.find("2024-05-31")) + 6, 1, '\x01');
    WriteData(damaged);
    const std::string path = ReadDataPath();
    // The file has three days, of which the 30th and the 3rd are recovered. The backup holds the
    // 30th and the 31st, but for the 30th the recovered day is taken, so the backup supplies only
    // the 31st: 1 + 2 = 3 days.
    const std::string summary =
        "2 of 3 days recovered; 2024-05-31 was cut short\n"
        "with the latest good backup, 3 days: 1 from the backup of 2024-06-03 and 2 recovered\n";

    CliRun run = RunOnData({"salvage"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, summary);
    EXPECT_TRUE(run.err.ends_with(
        "\nclockmark: nothing was written; give --write to start from these 3 days\n"))
        << run.err;
    EXPECT_EQ(ReadData(), damaged);

    run = RunOnData({"salvage", "--write"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, summary);
    EXPECT_TRUE(run.err.ends_with("clockmark: The damaged data file \"" + path +
                                  "\" was kept as \"" + path +
                                  ".unreadable-20240603-100030\".\nclockmark: the data file now "
                                  "holds 3 days: 1 from the backup of 2024-06-03 and 2 "
                                  "recovered\n"))
        << run.err;
    // The three days read as they did before the damage. The 3rd has only its IN, so the total
    // follows at once; the other two have both their entries.
    for (const char* day : {"2024-05-30", "2024-05-31", "2024-06-03"}) {
        run = RunOnData({"show", "--day", day});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(day == std::string("2024-06-03") ? "08:00\tIN\nTotal"
                                                                 : "08:00\tIN\n16:00\tOUT\n",
                                0),
                  0u)
            << day << ": " << run.out;
    }
}

TEST_F(CliTest, malformedDataFileIsRefusedUnchanged)
{
    const std::string path = DataPath() + "/ClockmarkData.xml";
    // Each of the files meets a command that writes and one that only reads. Both have to stop at
    // the load: a punch into a file that was only partly understood would save the loss of the
    // rest.
    for (const MalformedFile& file : MalformedFiles()) {
        for (const char* command : {"punch", "show"}) {
            SCOPED_TRACE(std::string(file.what) + " " + command);
            ASSERT_TRUE(m_root.Write(QStringLiteral("data/ClockmarkData.xml"), file.bytes));
            const CliRun run = RunOnData({command, "--day", "2009-02-16"});
            ExpectUnreadable(run.err, path);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkData.xml")), file.bytes);
            EXPECT_EQ(DataFolderEntries(), QStringList{QStringLiteral("ClockmarkData.xml")});
        }
    }
}

TEST_F(CliTest, dataFolderThatCannotBeWrittenIsAnError)
{
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    // The data folder would lie below a regular file. Opening the lock file there fails, and
    // SaveLock::FailureReason then finds neither a folder nor anything else at that path, which
    // gives the words "it does not exist".
    const std::string below = m_root.File(QStringLiteral("plain-file/data")).toStdString();
    const CliRun run = Run({"--data-path", below, "punch", "--at", "08:00"});
    EXPECT_EQ(run.err, "clockmark: cannot save 2024-06-03: Failure storing time "
                       "data The folder \"" +
                           below + "\" cannot be written: it does not exist\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);

    // Here the parent is a real folder and the data folder could be made, but the program does not
    // make it. So a mistyped path ends in an error and not in a new, empty ledger.
    const std::string missing = DataPath() + "/not-made";
    EXPECT_EQ(Run({"--data-path", missing, "punch"}).status, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing))) << "never created";
}

TEST_F(CliTest, backupThenRestoreGivesBackTheBackedUpDaysAndKeepsTheReplacedFile)
{
    const std::string backup = Scratch().toStdString() + "/backup.xml";
    ExpectSuccess(RunOnData({"punch", "--at", "08:00"}), "2024-06-03 08:00 IN\n");
    ExpectSuccess(RunOnData({"backup", backup}), "");
    const std::string backedUp = ReadData();
    // The backup has the same bytes as the data file at this point, with the first punch only.
    EXPECT_EQ(m_root.Read(QStringLiteral("scratch/backup.xml")).toStdString(), backedUp);

    ExpectSuccess(RunOnData({"punch", "--at", "12:00"}), "2024-06-03 12:00 OUT\n");
    // Held for the last check: the file that the restore pushes aside must still have the 12:00
    // punch that the backup lacks.
    const std::string replaced = ReadData();
    const std::string kept = ReadDataPath() + ".before-restore-20240603-100030";
    // What the backup lacks is told: the day's OUT punched since.
    ExpectSuccess(RunOnData({"restore", backup}),
                  "The data file holds 1 day; " + backup +
                      " holds 1 day. It holds 1 day of the data file with other times.\n"
                      "Data successfully imported!\nThe data file it replaced was kept as " +
                      kept + ".\n");
    // The exchange is checked from both sides: the data file has the backup's bytes, and the kept
    // copy, named with the stamp of the fixed clock, has those it replaced.
    EXPECT_EQ(ReadData(), backedUp);
    EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkData.xml.before-restore-20240603-100030"))
                  .toStdString(),
              replaced);
}

// The first save of a day keeps the data file as it was among this
// computer's daily backups, which are listed and restored by their date.
TEST_F(CliTest, dailyBackupsAreListedAndRestoredByDate)
{
    // IsolatedEnvironment sets no XDG_DATA_HOME, so the backups are in the default place,
    // .local/share below HOME, and not in the data folder.
    const std::string backups = Home().toStdString() + "/.local/share/Clockmark/backups";
    ExpectSuccess(Run({"backups"}), "No daily backups in " + backups + ".\n");
    // There was no data file before this save and so nothing to keep: the list further down has no
    // backup of the 3rd.
    ExpectSuccess(RunOnData({"punch", "--at", "08:00"}), "2024-06-03 08:00 IN\n");
    // One day later, 2024-06-04 10:00:30. The first punch of that day copies the file as it was,
    // with the single punch of the 3rd; the second punch leaves that copy alone, so the list still
    // says one day and one punch.
    m_now += kSecondsPerDay;
    ExpectSuccess(RunOnData({"punch", "--at", "08:00"}), "2024-06-04 08:00 IN\n");
    ExpectSuccess(RunOnData({"punch", "--at", "09:00"}), "2024-06-04 09:00 OUT\n");
    ExpectSuccess(Run({"backups"}), "2024-06-04  1 day(s)  1 punch(es)\n");

    const std::string copy = backups + "/ClockmarkData-2024-06-04.xml";
    const std::string kept = ReadDataPath() + ".before-restore-20240604-100030";
    // The data file has the 3rd and the 4th, the backup only the 3rd, so one day is reported as
    // lacking. The date given is the day on which the backup was made, not a day that it holds.
    ExpectSuccess(RunOnData({"restore", "--backup", "2024-06-04"}),
                  "The data file holds 2 days; " + copy +
                      " holds 1 day. It lacks 1 day of the data file.\n"
                      "Data successfully imported!\nThe data file it replaced was kept as " +
                      kept + ".\n");
    QFile file(QString::fromStdString(copy));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadData(), file.readAll().toStdString());

    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    // A date without a backup has the right form and fails as a file that does not exist, with
    // status 1. A word in place of a date, or a file in addition to the date, is a wrong command
    // line, with status 2.
    const Case cases[] = {
        {{"restore", "--backup", "June"}, 2, "clockmark: \"June\" is not a date (YYYY-MM-DD)\n"},
        {{"restore", "--backup", "2024-06-01"},
         1,
         "clockmark: the file " + backups + "/ClockmarkData-2024-06-01.xml does not exist\n"},
        {{"restore", "--backup", "2024-06-04", "x.xml"},
         2,
         "clockmark: unexpected argument \"x.xml\"\n"},
        {{"backups", "x"}, 2, "clockmark: unexpected argument \"x\"\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunOnData(c.arguments);
        EXPECT_EQ(run.err, c.err) << c.arguments.front();
        EXPECT_EQ(run.status, c.status) << c.arguments.front();
    }

    // A damaged data file points to the latest backup that reads.
    WriteData("<TimeList><Date value=\"2024-06-04\"><Ti");
    // The data file now breaks off inside a tag, while the backup of the 4th is sound. The hint
    // names both ways out on one line, so that with the error itself there are two lines, as
    // counted below.
    const CliRun damaged = RunOnData({"show"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.err.ends_with(
        "; nothing was changed\nclockmark: \"clockmark salvage\" tells which days can be "
        "recovered from it; \"clockmark restore --backup 2024-06-04\" goes back to the latest "
        "good backup, of 2024-06-04, with 1 day(s)\n"))
        << damaged.err;
    EXPECT_EQ(std::count(damaged.err.begin(), damaged.err.end(), '\n'), 2) << damaged.err;
}

// The question is answered at a terminal; "n" writes nothing, "y" or --yes
// imports, and a second import adds every entry again.
TEST_F(CliTest, importDatAsksFirstAndReportsWhatItSkipped)
{
    const std::string question =
        "Found 5 dates to import.\nDo you want to continue with import? [y/N] ";
    // The question counts what the folder offers, the report what came of it: five dates found,
    // three days filled, and what was left out named by its file and line.
    const std::string report = "Imported 12 entry(ies) into 3 day(s).\n"
                               "Skipped 4 line(s) that hold no clock time.\n"
                               "Not imported: 2005-03-15.dat, line 2\n"
                               "Not imported: 2005-03-15.dat, line 3\n"
                               "Not imported: 2005-03-15.dat, line 4\n"
                               "Not imported: 2005-03-16.dat, line 1\n"
                               "Not imported: 2005-3-4.d.dat: not a date (YYYY-MM-DD)\n";
    const std::vector<std::string> command = {"--data-path", DataPath(), "import-dat", kLegacy};

    // Standard input is a pseudo-terminal with the answer typed ahead. Its echo goes back to the
    // terminal and not to the file that catches standard output, so `out` holds the question
    // alone.
    CliRun run = RunClockmark(command, Environment(), Scratch().toStdString(), {"n\n", true});
    EXPECT_EQ(run.out, question);
    EXPECT_EQ(run.err, "clockmark: nothing was imported\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(DataFolderEntries().isEmpty());

    // The same "y" from a file is no consent: standard input is not a terminal then, so the
    // question is not even printed and nothing is imported.
    run = RunClockmark(command, Environment(), Scratch().toStdString(), {"y\n", false});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(DataFolderEntries().isEmpty());

    run = RunClockmark(command, Environment(), Scratch().toStdString(), {"y\n", true});
    ExpectSuccess(run, question + report);
    // --yes stands in for the answer, so only the report appears. The import adds to what is
    // there: the stretch from 08:02 to 13:00, 4:58 long, is now held twice, which makes 9:56, or
    // 1:56 over the target of 8:00.
    ExpectSuccess(RunOnData({"import-dat", kLegacy, "--yes"}), report);
    ExpectSuccess(RunOnData({"show", "--day", "2005-03-15"}),
                  "08:02\tIN\n13:00\tOUT\n08:02\tIN\n13:00\tOUT\nTotal time reported: 09:56\n"
                  "Difference: +1:56 (target 8:00)\n");
}

TEST_F(CliTest, helpVersionAndTheFakeClock)
{
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.out.rfind("Usage: clockmark [--data-path DIR] COMMAND [OPTIONS]\n", 0), 0u);
    EXPECT_EQ(help.status, 0);
    // -h after a command gives the same general help, not a text about that command.
    EXPECT_EQ(Run({"show", "-h"}).out, help.out);
    ExpectSuccess(Run({"--version"}), "clockmark " CLOCKMARK_VERSION "\n");

    // This replaces the fixture's number of seconds with a word. The run stops with status 2
    // instead of falling back to the real time, which would make a test depend on the day it runs.
    const CliRun bad = Run({"show"}, {{"CLOCKMARK_FAKE_NOW", "soon"}});
    EXPECT_EQ(bad.err, "clockmark: CLOCKMARK_FAKE_NOW is not a number of seconds\n");
    EXPECT_EQ(bad.status, 2);
}

// The export command end to end: the days from --from to --to, both included,
// the writers' exact bytes, and lunch taken from the settings.
TEST_F(CliTest, exportWritesTextCsvAndWorkbookOfTheWholeDays)
{
    // The 3rd of March has no entries and the 5th lies after the range. "7:58" is stored with one
    // digit for the hour, to show that the exports write two.
    WriteData("<TimeList><Date value='2009-03-02'><Time>08:01</Time><Time>12:00</Time>"
              "<Time>12:30</Time><Time>17:05</Time></Date>"
              "<Date value='2009-03-04'><Time>7:58</Time><Time>16:40</Time></Date>"
              "<Date value='2009-03-05'><Time>09:00</Time></Date></TimeList>");
    // Kept for the last line of the test: the exports must leave the data file as it was, down to
    // the "7:58" as stored.
    const std::string data = ReadData();
    const auto out = [&](const char* name) {
        return Scratch().toStdString() + "/" + name;
    };
    const std::vector<std::string> range = {"export", "--from", "2009-03-02", "--to", "2009-03-04"};
    // Adds one export's own options to a copy of the shared range, so `range` stays as it is for
    // the next export.
    const auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments = range;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunOnData(arguments);
    };

    ExpectSuccess(with({"--format", "text", "--output", out("days.txt")}), "");
    EXPECT_EQ(m_root.Read(QStringLiteral("scratch/days.txt")).toStdString(),
              "Exported clockmarks from 2009-03-02 to 2009-03-04\n" + std::string(53, '-') +
                  "\n2009-03-02\t08:01\t12:00\t12:30\t17:05\n2009-03-04\t07:58\t16:40\n");
    // This run also tries the form with an equals sign, --format=csv. As in the text export, a day
    // without entries gets no line.
    ExpectSuccess(with({"--format=csv", "--output", out("days.csv")}), "");
    EXPECT_EQ(m_root.Read(QStringLiteral("scratch/days.csv")).toStdString(),
              "2009-03-02,08:01,12:00,12:30,17:05\n2009-03-04,07:58,16:40\n");

    // Lunch is taken off each day's sum in the workbook. The 2nd has 3:59 + 4:35 = 8:34, less 0:30
    // is 08:04; the 4th has 8:42, less 0:30 is 08:12.
    ExpectSuccess(Run({"settings", "Enable Lunch", "1"}), "");
    ExpectSuccess(Run({"settings", "Lunch Time", "30"}), "");
    ExpectSuccess(with({"--format", "xlsx", "--layout", "column", "--timespan", "--output",
                        out("days.xlsx")}),
                  "");
    const std::string book = ReadWorkbookBack(QString::fromStdString(out("days.xlsx")));
    EXPECT_NE(book.find("A1 text 'Timereporting from 2009-03-02 to 2009-03-04' size=20"),
              std::string::npos)
        << book;
    // The days begin in row 3 and the empty 3rd keeps its place: the 2nd is row 3 and the 4th is
    // row 5. Row 6 would be the 5th, which must not appear.
    EXPECT_NE(book.find("U3 text '08:04'"), std::string::npos) << book;
    EXPECT_NE(book.find("U5 text '08:12'"), std::string::npos) << book;
    EXPECT_EQ(book.find("B6 "), std::string::npos) << "2009-03-05 is not in the range";
    EXPECT_EQ(ReadData(), data);
}

// The same day punched and exported in English, German and French: the
// command line speaks the user's language, while the data file and the
// exports, which other programs read, are the same byte for byte.
TEST_F(CliTest, speaksTheUsersLanguage_whileTheFilesStayTheSame)
{
    struct Language
    {
        const char* lang;
        const char* helpWord; // a word of the translated help
        const char* dayLine;  // the day's overtime, with its plurals
    };
    // 08:00 to 12:00 and 12:30 to 17:05 are 4:00 + 4:35 = 8:35, so 0:35 is over. The lines also
    // show the plural rules: after 0 German takes the plural, Stunden, and French the singular,
    // heure.
    const Language languages[] = {
        {"C", "Commands:", "Overtime: 0 hour(s) and 35 minute(s)\n"},
        {"de_DE.UTF-8", "Befehle:", "Überstunden: 0 Stunden und 35 Minuten\n"},
        {"fr_FR.UTF-8", "Commandes", "Heures supplémentaires\u00a0: 0 heure et 35 minutes\n"},
    };
    std::vector<std::string> dataFiles, texts, csvs;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.lang);
        // A folder for each language, so that no round sees the punches of another and the
        // finished files can be compared.
        const std::string folder =
            m_root.File(QStringLiteral("data-%1").arg(QLatin1String(language.lang))).toStdString();
        QDir().mkpath(QString::fromStdString(folder));
        const auto run = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), {"--data-path", folder});
            return Run(arguments, {{"LANG", language.lang}});
        };
        for (const char* at : {"08:00", "12:00", "12:30", "17:05"})
            ASSERT_EQ(run({"punch", "--day", kWeekday, "--at", at}).status, 0);
        // The name of the format serves as the ending of the file, hence export.text and
        // export.csv below.
        for (const char* format : {"text", "csv"})
            ASSERT_EQ(run({"export", "--from", kWeekday, "--to", kWeekday, "--format", format,
                           "--output", folder + "/export." + format})
                          .status,
                      0);
        // A file that cannot be opened reads as an empty string. The search for 17:05 at the end
        // of the test therefore makes sure that the data files found equal are not equal for being
        // empty.
        const auto read = [](const std::string& path) {
            QFile file(QString::fromStdString(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        };
        dataFiles.push_back(read(folder + "/ClockmarkData.xml"));
        texts.push_back(read(folder + "/export.text"));
        csvs.push_back(read(folder + "/export.csv"));

        const CliRun help = run({"--help"});
        EXPECT_NE(help.out.find(language.helpWord), std::string::npos) << help.out;
        const CliRun show = run({"show", "--day", kWeekday});
        EXPECT_EQ(show.status, 0);
        EXPECT_NE(show.out.find(language.dayLine), std::string::npos) << show.out;
        // The entries stay as scripts read them.
        EXPECT_NE(show.out.find("08:00\tIN\n"), std::string::npos) << show.out;
    }
    // The rounds are compared with the first one, C; what equals that one is also equal among
    // themselves.
    for (std::size_t i = 1; i < std::size(languages); ++i) {
        EXPECT_EQ(dataFiles[i], dataFiles[0]) << languages[i].lang;
        EXPECT_EQ(texts[i], texts[0]) << languages[i].lang;
        EXPECT_EQ(csvs[i], csvs[0]) << languages[i].lang;
    }
    EXPECT_NE(dataFiles[0].find("<Time>17:05</Time>"), std::string::npos);
}

// What people read is written as their language writes it: dates in
// sentences, weekday names, the table's columns apart however long their
// words, and the window's words for IN and OUT.
TEST_F(CliTest, datesAndWordsReadAsTheLanguageWritesThem)
{
    struct Language
    {
        const char* lang;
        std::vector<std::string> lines;
    };
    // In since 08:00 makes 2:00 worked by now; the balance is 0:00 because no day before today
    // counts yet. The first three lines come from the report, the fourth from `balance` and the
    // fifth from `status`. The columns follow the words: the weekday takes three characters for
    // Mon and Mo. but four for lun., and the longer headings Gearbeitet and Travaillé widen the
    // worked column.
    const Language languages[] = {
        {"C",
         {"Report 2024-06-01 to 2024-06-30\n", "Date       Day    Worked   Target",
          "\n2024-06-03 Mon      2:00", "Balance: 0:00 since 2024-06-03 (today",
          "IN since 08:00 \u00b7"}},
        {"de_DE.UTF-8",
         {"Bericht 1. Juni 2024 bis 30. Juni 2024\n", "Datum      Tag  Gearbeitet ",
          "\n2024-06-03 Mo.        2:00", "Saldo: 0:00 seit 3. Juni 2024 (heute\u00a0",
          "Kommen seit 08:00 \u00b7"}},
        {"fr_FR.UTF-8",
         {"Rapport du 1 juin 2024 au 30 juin 2024\n", "Date       Jour  Travaill\u00e9 ",
          "\n2024-06-03 lun.       2:00",
          "Solde\u00a0: 0:00 depuis le 3 juin 2024 (aujourd'hui\u00a0",
          "Arriv\u00e9e depuis 08:00 \u00b7"}},
    };
    ExpectSuccess(RunOnData({"punch", "--day", kWeekday, "--at", "08:00"}),
                  "2024-06-03 08:00 IN\n");
    for (const Language& language : languages) {
        SCOPED_TRACE(language.lang);
        const auto run = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), {"--data-path", DataPath()});
            const CliRun result = Run(arguments, {{"LANG", language.lang}});
            // EXPECT and not ASSERT: a fatal check returns without a value, which does not compile
            // in a lambda that returns the output.
            EXPECT_EQ(result.status, 0) << result.err;
            return result.out;
        };
        // The three outputs are joined, so that each expected line can be sought in one text
        // whichever command prints it.
        const std::string out =
            run({"report", "--month", "2024-06"}) + run({"balance"}) + run({"status"});
        for (const std::string& line : language.lines)
            EXPECT_NE(out.find(line), std::string::npos) << line << "\nin:\n" << out;
    }
}

TEST_F(CliTest, exportRefusesBadInputWithStatusTwoAndAnUnwritableFileWithOne)
{
    // The only stored day holds a time that cannot be read. The rows with status 2 are refused for
    // their command line although their ranges take in that day, and the row meant to fail on its
    // output file starts at the 3rd to stay clear of it.
    WriteData("<TimeList><Date value='2009-03-02'><Time>25:00</Time></Date></TimeList>");
    const std::string file = Scratch().toStdString() + "/out.txt";
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    // An output path below the data file lies below a regular file, where nothing can be created.
    // The last row has the 2nd in its range and so meets the stored 25:00.
    const Case cases[] = {
        {{"--from", "2009-02-30", "--to", "2009-03-04", "--format", "text", "--output", file},
         2,
         "clockmark: \"2009-02-30\" is not a date (YYYY-MM-DD)\n"},
        {{"--from", "2009-03-02", "--to", "4.3.2009", "--format", "text", "--output", file},
         2,
         "clockmark: \"4.3.2009\" is not a date (YYYY-MM-DD)\n"},
        {{"--from", "2009-03-02", "--to", "2009-03-04", "--format", "pdf", "--output", file},
         2,
         "clockmark: \"pdf\" is not an export format (text, csv or xlsx)\n"},
        {{"--from", "2009-03-02", "--to", "2009-03-04", "--format", "xlsx", "--layout", "diagonal",
          "--output", file},
         2,
         "clockmark: \"diagonal\" is not a layout (row or column)\n"},
        {{"--from", "2009-03-02", "--to", "2009-03-04", "--format", "csv", "--timespan", "--output",
          file},
         2,
         "clockmark: --layout and --timespan apply to --format xlsx only\n"},
        {{"--from", "2009-03-02", "--to", "2009-03-04", "--format", "xlsx", "--timespan=1",
          "--output", file},
         2,
         "clockmark: option --timespan takes no value\n"},
        {{"--from", "2009-03-02", "--format", "text", "--output", file},
         2,
         "clockmark: export needs the option --to\n"},
        {{"--from", "2009-03-02", "--to", "2009-03-04", "--format", "text", "--output", ""},
         2,
         "clockmark: option --output needs a file\n"},
        {{"--from", "2009-03-03", "--to", "2009-03-04", "--format", "text", "--output",
          ReadDataPath() + "/below.txt"},
         1,
         "clockmark: cannot write " + ReadDataPath() + "/below.txt: "},
        {{"--from", "2009-03-01", "--to", "2009-03-04", "--format", "text", "--output", file},
         1,
         "clockmark: cannot export: the time \"25:00\" stored for 2009-03-02 cannot be read\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"export"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunOnData(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Only the beginning is compared, because the message about the file that cannot be
        // written goes on with the reason for the failure.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(run.out, "");
        // No row may leave an output file. For the last one this means that a day which cannot be
        // read does not leave a half-written export.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file))) << run.err;
    }
}

// The command line must start without the GUI libraries: the dynamic loader
// lists every library it loads, dlopen included.
// The week of 2024-05-27 to 2024-06-02 and today, Monday 2024-06-03 at 10:00:30.
const char* const kBalanceWeek =
    "<TimeList>"
    "<Date value=\"2024-05-27\"><Time>08:00</Time><Time>17:00</Time></Date>"
    "<Date value=\"2024-05-28\"><Time>08:00</Time><Time>16:00</Time></Date>"
    "<Date value=\"2024-06-01\"><Time>10:00</Time><Time>12:00</Time></Date>"
    "<Date value=\"2024-06-03\"><Time>08:00</Time></Date>"
    "</TimeList>";

TEST_F(CliTest, reportAndBalanceOfAWeekWithDaysOff)
{
    WriteData(kBalanceWeek);
    // Vacation and sickness bring the target of the day down to 0:00. Time off in lieu keeps it at
    // 8:00 and so takes those hours out of the balance.
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-05-29", "--kind", "vacation"}),
                  "2024-05-29 vacation\n");
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-05-30", "--kind", "in-lieu"}),
                  "2024-05-30 in-lieu\n");
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-05-31", "--kind", "sick"}),
                  "2024-05-31 sick\n");
    // Mon +1:00, Tue 0:00, Wed vacation, Thu in lieu -8:00, Fri sick, Sat +2:00.
    ExpectSuccess(RunOnData({"balance"}),
                  "Balance: \u22125:00 since 2024-05-27 (today \u22126:00)\n"
                  "Today: 2:00 worked of 8:00 (punched in)\n");
    // Worked adds up to 9:00 + 8:00 + 2:00 = 19:00. The target is three times 8:00, for Monday,
    // Tuesday and the day in lieu, so 24:00. The week therefore ends at -5:00, the same figure
    // that `balance` gives above.
    ExpectSuccess(
        RunOnData({"report", "--week", "2024-W22"}),
        "Report 2024-05-27 to 2024-06-02\n"
        "Brought forward: 0:00\n"
        "Date       Day    Worked   Target    Diff.  Balance  Day off / note\n"
        "2024-05-27 Mon      9:00     8:00    +1:00    +1:00\n"
        "2024-05-28 Tue      8:00     8:00     0:00    +1:00\n"
        "2024-05-29 Wed      0:00     0:00     0:00    +1:00  Vacation\n"
        "2024-05-30 Thu      0:00     8:00    \u22128:00    \u22127:00  Time off in lieu\n"
        "2024-05-31 Fri      0:00     0:00     0:00    \u22127:00  Sick\n"
        "2024-06-01 Sat      2:00     0:00    +2:00    \u22125:00\n"
        "2024-06-02 Sun      0:00     0:00     0:00    \u22125:00\n"
        "Total              19:00    24:00    \u22125:00    \u22125:00\n");
    // Tomorrow owes nothing yet: no target, difference or balance.
    ExpectSuccess(
        RunOnData({"report", "--from", "2024-06-02", "--to", "2024-06-04", "--format", "csv"}),
        "Date,Weekday,Worked,Target,Difference,Balance,Day off,Note\r\n"
        "2024-06-02,Sun,0:00,0:00,0:00,-5:00,,\r\n"
        "2024-06-03,Mon,2:00,8:00,-6:00,-11:00,,open\r\n"
        "2024-06-04,Tue,0:00,,,,,\r\n"
        "Total,,2:00,8:00,-6:00,-11:00,,totals of 2024-06-02 to 2024-06-03\r\n");
    // Brought forward is the balance at the end of 31 May: +1:00 - 8:00 = -7:00, or -420 minutes.
    // The 2:00 of Saturday 1 June belong to the month itself.
    const CliRun json = RunOnData({"report", "--month", "2024-06", "--format", "json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out.rfind("{\n    \"broughtForward\": {\n        \"minutes\": -420,\n", 0), 0u)
        << json.out;
    // "Balance since" moves the start; days before it show their worked time
    // and target but no difference or balance, and the totals add up the
    // days that count, which the total's line names.
    ExpectSuccess(Run({"settings", "Balance since", "2024-06-01"}), "");
    // From 1 June on, only Saturday's 2:00 lie before today, so the balance is +2:00. Today's
    // -6:00 stays apart from it in the brackets.
    ExpectSuccess(RunOnData({"balance"}), "Balance: +2:00 since 2024-06-01 (today \u22126:00)\n"
                                          "Today: 2:00 worked of 8:00 (punched in)\n");
    // The total takes the days from 1 to 3 June: worked 2:00 + 2:00 = 4:00, target 0:00 + 8:00,
    // difference -4:00. The five days before the start, and tomorrow, are listed but not added up.
    ExpectSuccess(RunOnData({"report", "--from", "2024-05-27", "--to", "2024-06-04"}),
                  "Report 2024-05-27 to 2024-06-04\n"
                  "Brought forward: 0:00\n"
                  "Date       Day    Worked   Target    Diff.  Balance  Day off / note\n"
                  "2024-05-27 Mon      9:00     8:00\n"
                  "2024-05-28 Tue      8:00     8:00\n"
                  "2024-05-29 Wed      0:00     0:00                    Vacation\n"
                  "2024-05-30 Thu      0:00     8:00                    Time off in lieu\n"
                  "2024-05-31 Fri      0:00     0:00                    Sick\n"
                  "2024-06-01 Sat      2:00     0:00    +2:00    +2:00\n"
                  "2024-06-02 Sun      0:00     0:00     0:00    +2:00\n"
                  "2024-06-03 Mon      2:00     8:00    \u22126:00    \u22124:00  open\n"
                  "2024-06-04 Tue      0:00\n"
                  "Total               4:00     8:00    \u22124:00    \u22124:00  totals of "
                  "2024-06-01 to 2024-06-03\n");
    // The same range as JSON, where a figure that does not apply must not appear as an object, so
    // that a reading program can tell it from a true 0:00.
    const CliRun since =
        RunOnData({"report", "--from", "2024-05-27", "--to", "2024-06-04", "--format", "json"});
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(since.out)).object();
    const QJsonArray days = root.value(QStringLiteral("days")).toArray();
    // 27 May to 4 June are nine days, so index 0 is the 27th, index 5 is Saturday 1 June and index
    // 8 is tomorrow. A fatal check, as the indexes below need all nine.
    ASSERT_EQ(days.size(), 9) << since.out;
    struct Shown
    {
        int day;
        bool target, difference, balance;
    };
    // One day of each sort: before the start, with a target only; counted, with all three figures;
    // and still to come, with none.
    for (const Shown& shown : {Shown{0, true, false, false}, Shown{5, true, true, true},
                               Shown{8, false, false, false}}) {
        const QJsonObject day = days[shown.day].toObject();
        EXPECT_EQ(day.value(QStringLiteral("target")).isObject(), shown.target) << shown.day;
        EXPECT_EQ(day.value(QStringLiteral("difference")).isObject(), shown.difference)
            << shown.day;
        EXPECT_EQ(day.value(QStringLiteral("balance")).isObject(), shown.balance) << shown.day;
    }
    // -240 minutes are the -4:00 in the total of the table above.
    EXPECT_EQ(root.value(QStringLiteral("total"))
                  .toObject()
                  .value(QStringLiteral("difference"))
                  .toObject()
                  .value(QStringLiteral("minutes"))
                  .toInt(),
              -240);
}

// The work rules shape every figure of a day the command line prints: the
// total with its break and the time before rounding, the warnings, and the
// report's minutes.
TEST_F(CliTest, workRulesShapeShowBalanceAndReport)
{
    m_now = MakeMoment(2024, 6, 5, 12, 0, 0); // a Wednesday
    // The 3rd has 6:31 between its punches and the 4th has 13:00. The 5th is today, in since
    // 06:00, with the clock at noon.
    WriteData("<TimeList>"
              "<Date value='2024-06-03'><Time>08:00</Time><Time>14:31</Time></Date>"
              "<Date value='2024-06-04'><Time>07:00</Time><Time>20:00</Time></Date>"
              "<Date value='2024-06-05'><Time>06:00</Time></Date>"
              "</TimeList>");
    // The limits are the defaults listed in settingsListGetAndSet: 30 minutes of break after 360
    // minutes, 45 after 540. The 391 minutes of the 3rd lose 30 and leave 361, or 6:01, which is
    // 1:59 short of 8:00.
    ExpectSuccess(Run({"settings", "Break rule", "2"}), "");
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-03"}),
                  "08:00\tIN\n14:31\tOUT\nTotal time reported: 06:01\nless 30 min. break\n"
                  "Difference: \u22121:59 (target 8:00)\n");
    // Steps of 15 minutes, which mode 2 rounds up: 6:01 becomes 6:15. The difference is taken from
    // the rounded figure, 6:15 - 8:00 = -1:45, and the figure before rounding is shown only where
    // it differs.
    ExpectSuccess(Run({"settings", "Rounding", "15"}), "");
    ExpectSuccess(Run({"settings", "Rounding mode", "2"}), "");
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-03"}),
                  "08:00\tIN\n14:31\tOUT\n"
                  "Total time reported: 06:15 (06:01 before rounding)\nless 30 min. break\n"
                  "Difference: \u22121:45 (target 8:00)\n");
    // 13 hours less 45 minutes of break is still over ten; ten hours of
    // rest before today's 06:00.
    ExpectSuccess(RunOnData({"show", "--day", "2024-06-04"}),
                  "07:00\tIN\n20:00\tOUT\n"
                  "Total time reported: 12:15\nless 45 min. break\n"
                  "Difference: +4:15 (target 8:00)\n"
                  "Warning: more than the daily maximum worked\n");
    // Today, in since 06:00 with no break: 6:00 worked. The go-home time
    // holds the 30 minutes still owed, less the quarter rounding up gives:
    // 8:16 at work are 7:46 after the break, which rounds up to 8:00.
    ExpectSuccess(RunOnData({"show"}),
                  "06:00\tIN\nTotal time reported: 00:00\n"
                  "There is 2 hour(s) and 16 minute(s) left of this day - Go Home 14:16!\n"
                  "Warning: only 10:00 rest since the day before\n");
    // The balance goes from -1:45 by +4:15 to +2:30 and by today's -2:00 to +0:30; worked is 6:15
    // + 12:15 + 6:00 = 24:30. The notes match the warnings of `show`: 12:15 is more than the
    // maximum of 600 minutes, and 20:00 to 06:00 is 10:00 of rest where 660 minutes are asked for.
    ExpectSuccess(
        RunOnData({"report", "--from", "2024-06-03", "--to", "2024-06-05", "--format", "csv"}),
        "Date,Weekday,Worked,Target,Difference,Balance,Day off,Note\r\n"
        "2024-06-03,Mon,6:15,8:00,-1:45,-1:45,,\r\n"
        "2024-06-04,Tue,12:15,8:00,+4:15,+2:30,,over the daily maximum\r\n"
        "2024-06-05,Wed,6:00,8:00,-2:00,+0:30,,open; short rest before\r\n"
        "Total,,24:30,24:00,+0:30,+0:30,,\r\n");
    // One day alone, to follow its minutes through the stages: 391 between the punches, less 30 of
    // break is 361, rounded up is 375, which is below the daily maximum of 600.
    const CliRun json =
        RunOnData({"report", "--from", "2024-06-03", "--to", "2024-06-03", "--format", "json"});
    const QJsonObject day = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                .object()
                                .value(QStringLiteral("days"))
                                .toArray()
                                .first()
                                .toObject();
    EXPECT_EQ(day.value(QStringLiteral("rawMinutes")).toInt(), 391) << json.out;
    EXPECT_EQ(day.value(QStringLiteral("breakMinutes")).toInt(), 30);
    EXPECT_EQ(day.value(QStringLiteral("unroundedMinutes")).toInt(), 361);
    EXPECT_EQ(day.value(QStringLiteral("roundedMinutes")).toInt(), 375);
    EXPECT_FALSE(day.value(QStringLiteral("overMaximum")).toBool());
    // The balance stops at yesterday's +2:30 and gives today's -2:00 in the brackets, while the
    // report's last day has already added it to reach +0:30.
    ExpectSuccess(RunOnData({"balance"}), "Balance: +2:30 since 2024-06-03 (today \u22122:00)\n"
                                          "Today: 6:00 worked of 8:00 (punched in)\n");
}

TEST_F(CliTest, balanceListsADayThatCannotBeRead)
{
    // The Friday's first time is 25:00. The Saturday has 2:00 worked against no target and alone
    // makes up the +2:00, yet the balance still names the Friday as its start, being the first
    // stored day.
    WriteData("<TimeList><Date value=\"2024-05-31\"><Time>25:00</Time><Time>17:00</Time></Date>"
              "<Date value=\"2024-06-01\"><Time>10:00</Time><Time>12:00</Time></Date></TimeList>");
    const CliRun run = RunOnData({"balance"});
    EXPECT_EQ(run.out, "Balance: +2:00 since 2024-05-31 (today \u22128:00)\n"
                       "Today: 0:00 worked of 8:00\n");
    // The figures go to standard output and the day left out is named on standard error, with
    // status 0: a script still gets its numbers, and a person learns what they leave out.
    EXPECT_EQ(run.err,
              "clockmark: 2024-05-31 is not counted: a time stored for it cannot be read\n");
    EXPECT_EQ(run.status, 0);
    // In the report such a day has a ? for the time worked, its target, no difference, and a
    // balance carried on unchanged at 0:00. A further line tells how many such days there are.
    const CliRun report = RunOnData({"report", "--from", "2024-05-31", "--to", "2024-05-31"});
    EXPECT_NE(report.out.find("2024-05-31 Fri         ?     8:00              0:00  a stored time "
                              "cannot be read; not counted\n"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("1 day(s) with a stored time that cannot be read were not counted."),
              std::string::npos);
}

TEST_F(CliTest, holidaysAreImportedWithoutOverwritingTheUsersOwnMarks)
{
    WriteData(kBalanceWeek);
    // Marked by hand before the import, on a day that the calendar will name as well.
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-05-01", "--kind", "vacation"}),
                  "2024-05-01 vacation\n");
    const std::string ics = m_root.File(QStringLiteral("scratch/holidays.ics")).toStdString();
    // Two events. The first recurs each year from 1 May 2020. The second spans two days, because
    // DTEND names the first day that is no longer part of it: 25 to 27 December means the 25th and
    // the 26th.
    ASSERT_TRUE(m_root.Write(QStringLiteral("scratch/holidays.ics"),
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
                             "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20200101T000000Z\r\n"
                             "DTSTART;VALUE=DATE:20200501\r\nRRULE:FREQ=YEARLY\r\n"
                             "SUMMARY:Labour Day\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20200101T000000Z\r\n"
                             "DTSTART;VALUE=DATE:20241225\r\nDTEND;VALUE=DATE:20241227\r\n"
                             "SUMMARY:Christmas\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
    // The import covers 2024 and 2025 here, which takes in two dates of the yearly event and both
    // days of Christmas 2024. Of these four days, 1 May 2024 keeps its vacation mark and three are
    // newly marked.
    ExpectSuccess(RunOnData({"holidays", "--import", ics}),
                  "2024-05-01  Labour Day: kept as Vacation\n"
                  "2024-12-25  Christmas\n"
                  "2024-12-26  Christmas\n"
                  "2025-05-01  Labour Day\n"
                  "Marked 3 day(s) from 2024-01-01 to 2025-12-31 as public holidays; 0 already "
                  "marked, 1 kept as marked before.\n");
    // The file itself must agree with the summary: the user's mark is still a vacation, and the
    // second day of Christmas is stored as a day of its own.
    const QByteArray marks = m_root.Read(QStringLiteral("data/ClockmarkDaysOff.xml"));
    EXPECT_TRUE(marks.contains("<Day date=\"2024-05-01\" kind=\"vacation\" />"));
    EXPECT_TRUE(marks.contains("<Day date=\"2024-12-26\" kind=\"holiday\" />"));
    // The kind "none" takes a mark away, an imported one included, and the day then goes from the
    // file altogether.
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-12-26", "--kind", "none"}),
                  "2024-12-26 none\n");
    EXPECT_FALSE(m_root.Read(QStringLiteral("data/ClockmarkDaysOff.xml")).contains("2024-12-26"));
}

// A copy of the program with no modules beside it, as an installation that
// lost them: importing holidays and salvaging say which module is missing,
// and change nothing.
TEST_F(CliTest, holidaysAndSalvageWithoutTheirModulesSayWhatIsMissing)
{
    // The copy lies alone in a folder below the scratch folder. The readers for calendars and for
    // salvage are separate files, named in StoreModules, which are not beside it there.
    const QString copy = Scratch() + QStringLiteral("/bin/clockmark");
    ASSERT_TRUE(QDir().mkpath(Scratch() + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CLOCKMARK_EXE), copy));
    // The same damage as in the salvage test above, where one day of the two can be recovered.
    // What differs here is the module.
    const std::string damaged = "<TimeList><Date value=\"2024-05-31\"><Time>08:00</Time>"
                                "<Time>16:00</Time></Date><Date value=\"2024-06-03\"><Time>08:0";
    WriteData(damaged);
    // The calendar has to exist, or the import would be refused for the file and not for the
    // module.
    ASSERT_TRUE(m_root.Write(QStringLiteral("scratch/holidays.ics"),
                             "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20241225\r\n"
                             "SUMMARY:Christmas\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
    const std::string ics = Scratch().toStdString() + "/holidays.ics";
    // As RunOnData, but it starts the copy by passing it as `executable`.
    const auto runCopy = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--data-path", DataPath()});
        return RunClockmark(arguments, Environment(), Scratch().toStdString(), {},
                            copy.toStdString());
    };

    CliRun run = runCopy({"holidays", "--import", ics});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "clockmark: cannot read calendars: libclockmark-calendar.so was not found\n");

    // With --write, the form that may replace the data file: as no day can be recovered, the
    // damaged file has to stay in its place.
    run = runCopy({"salvage", "--write"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("clockmark: cannot salvage " + ReadDataPath() +
                           ": no day can be recovered: libclockmark-salvage.so was not found\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadData(), damaged);
    // There is no copy under an .unreadable- name either: with no recovered days to put in its
    // place, the file is not set aside.
    EXPECT_EQ(DataFolderEntries(), QStringList{QStringLiteral("ClockmarkData.xml")});
}

// Bad input is refused with status 2, a refusal of a file with status 1, and
// neither writes anything.
TEST_F(CliTest, reportDayoffAndHolidaysRefuseBadInputAndChangeNothing)
{
    WriteData(kBalanceWeek);
    // A mark already in place, so that the end of the test can show that the refused `dayoff` rows
    // left this file alone too.
    ASSERT_TRUE(m_root.Write(QStringLiteral("data/ClockmarkDaysOff.xml"),
                             "<DaysOff><Day date=\"2024-05-29\" kind=\"vacation\"/></DaysOff>"));
    const std::string missingIcs = Scratch().toStdString() + "/missing.ics";
    struct Case
    {
        std::vector<std::string> arguments;
        std::string err;
        int status;
    };
    // Several values have the right form but do not exist: no year has a week 54 or a month 13,
    // and June has no 31st. Only the last row gives status 1, because its command line is right
    // and the calendar file is what fails.
    const Case cases[] = {
        {{"report", "--week", "2024-W54"}, "clockmark: \"2024-W54\" is not a week (YYYY-Www)\n", 2},
        {{"report", "--month", "2024-13"}, "clockmark: \"2024-13\" is not a month (YYYY-MM)\n", 2},
        {{"report", "--year", "24"}, "clockmark: \"24\" is not a year (YYYY)\n", 2},
        {{"report", "--week", "2024-W22", "--year", "2024"},
         "clockmark: report takes one of --week, --month, --year or --from with --to\n",
         2},
        {{"report", "--from", "2024-06-01"}, "clockmark: report needs both --from and --to\n", 2},
        {{"report", "--from", "2024-06-02", "--to", "2024-06-01"},
         "clockmark: --from 2024-06-02 is after --to 2024-06-01\n",
         2},
        {{"report", "--format", "xml"},
         "clockmark: \"xml\" is not a report format (table, csv or json)\n",
         2},
        {{"balance", "--day", "2024-06-01"},
         "clockmark: balance does not take the option --day\n",
         2},
        {{"dayoff", "--day", "2024-06-01"}, "clockmark: dayoff needs the option --kind\n", 2},
        {{"dayoff", "--day", "2024-06-31", "--kind", "sick"},
         "clockmark: \"2024-06-31\" is not a date (YYYY-MM-DD)\n",
         2},
        {{"dayoff", "--day", "2024-06-03", "--kind", "party"},
         "clockmark: \"party\" is not a kind of day off (vacation, sick, holiday, in-lieu or "
         "none)\n",
         2},
        {{"holidays"}, "clockmark: holidays needs the option --import\n", 2},
        {{"holidays", "--import", missingIcs},
         "clockmark: The calendar \"" + missingIcs +
             "\" cannot be read: No such file or directory\n",
         1},
    };
    const QByteArray marks = m_root.Read(QStringLiteral("data/ClockmarkDaysOff.xml"));
    for (const Case& c : cases) {
        // The third argument is added only when there is one; a row such as `holidays` alone has
        // nothing at that index.
        SCOPED_TRACE(c.arguments.front() + " " + (c.arguments.size() > 2 ? c.arguments[2] : ""));
        const CliRun run = RunOnData(c.arguments);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, c.status);
    }
    // Compared once for all the rows: none of them may have written to either file.
    EXPECT_EQ(ReadData(), kBalanceWeek);
    EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkDaysOff.xml")), marks);

    // A days-off file that cannot be read is never written over, and the
    // balance refuses to count without it; the data file keeps working.
    ASSERT_TRUE(m_root.Write(QStringLiteral("data/ClockmarkDaysOff.xml"), "<DaysOff><Day"));
    const std::string path = DataPath() + "/ClockmarkDaysOff.xml";
    // The marks cannot be parsed, so a new list written now would drop whatever the file still
    // holds. The command refuses instead and tells the user what to do with the file.
    const CliRun dayoff = RunOnData({"dayoff", "--day", "2024-06-03", "--kind", "sick"});
    EXPECT_EQ(dayoff.status, 1);
    EXPECT_EQ(dayoff.err.rfind("clockmark: The days-off file \"" + path + "\" cannot be read: ", 0),
              0u)
        << dayoff.err;
    EXPECT_TRUE(
        dayoff.err.ends_with(" Nothing was changed; repair or remove the file to mark days off.\n"))
        << dayoff.err;
    // Without the marks a vacation day would count as 8:00 owed, so `balance` fails rather than
    // print a wrong figure.
    EXPECT_EQ(RunOnData({"balance"}).status, 1);
    EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkDaysOff.xml")),
              QByteArray("<DaysOff><Day"));
    // A punch does not depend on the marks, so the damaged file does not stop it.
    EXPECT_EQ(RunOnData({"punch", "--at", "12:00"}).status, 0);
}

// The status line reads the figures every other view shows: the day's own
// target, the go-home time, the balance up to yesterday and the day-off mark.
TEST_F(CliTest, statusGivesTodayAsTextJsonAndWaybar)
{
    // A Friday with 9:00 worked against 8:00, which makes the balance before today +1:00, or 60
    // minutes, in each row.
    const std::string before =
        "<Date value='2024-05-31'><Time>08:00</Time><Time>17:00</Time></Date>";
    // On the open day 08:02 to 10:00 is 118 minutes, so 480 - 118 = 362 are left and home is at
    // 16:02. On the closed day 90 minutes leave 390; `goHome` is null then, and only the tooltip
    // gives 10:00 + 6:30 = 16:30, on condition of punching IN now. On the vacation the target is
    // 0, so nothing is left.
    const struct
    {
        const char* what;
        std::string today;
        bool vacation;
        const char* text;
        const char* json;
        const char* waybar;
    } cases[] = {
        {"an open day", "<Date value='2024-06-03'><Time>08:02</Time></Date>", false,
         "IN since 08:02 \u00b7 1:58 worked \u00b7 go home 16:02 \u00b7 balance +1:00",
         R"({"balanceMinutes":60,"balanceSince":"2024-05-31","dayOff":null,"goHome":"16:02",)"
         R"("leftMinutes":362,"overtimeMinutes":0,"since":"08:02","state":"in",)"
         R"("targetMinutes":480,"workedMinutes":118})",
         "{\"class\":\"in\",\"text\":\"IN since 08:02 \u00b7 1:58 worked \u00b7 go home 16:02 "
         "\u00b7 balance +1:00\",\"tooltip\":\"There is 6 hour(s) and 2 minute(s) left of this "
         "day - Go Home 16:02!\\nBalance: +1:00 since 2024-05-31 (today \u22126:02)\"}"},
        {"a closed day", "<Date value='2024-06-03'><Time>08:00</Time><Time>09:30</Time></Date>",
         false, "OUT since 09:30 \u00b7 1:30 worked \u00b7 6:30 left \u00b7 balance +1:00",
         R"({"balanceMinutes":60,"balanceSince":"2024-05-31","dayOff":null,"goHome":null,)"
         R"("leftMinutes":390,"overtimeMinutes":0,"since":"09:30","state":"out",)"
         R"("targetMinutes":480,"workedMinutes":90})",
         "{\"class\":\"out\",\"text\":\"OUT since 09:30 \u00b7 1:30 worked \u00b7 6:30 left "
         "\u00b7 balance +1:00\",\"tooltip\":\"There is 6 hour(s) and 30 minute(s) left of this "
         "day - Go Home 16:30 if you punch IN now\\nBalance: +1:00 since 2024-05-31 (today "
         "\u22126:30)\"}"},
        {"a day off", "", true, "Vacation \u00b7 balance +1:00",
         R"({"balanceMinutes":60,"balanceSince":"2024-05-31","dayOff":"vacation","goHome":null,)"
         R"("leftMinutes":0,"overtimeMinutes":0,"since":null,"state":"off",)"
         R"("targetMinutes":0,"workedMinutes":0})",
         "{\"class\":\"off\",\"text\":\"Vacation \u00b7 balance +1:00\",\"tooltip\":"
         "\"Vacation\\nBalance: +1:00 since 2024-05-31 (today 0:00)\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the file and the mark are set again for each row. "none" is accepted for a day that
        // has no mark, so a row need not know what the one before it left.
        WriteData("<TimeList>" + before + c.today + "</TimeList>");
        ExpectSuccess(
            RunOnData({"dayoff", "--day", kWeekday, "--kind", c.vacation ? "vacation" : "none"}),
            std::string(kWeekday) + (c.vacation ? " vacation\n" : " none\n"));
        // Text is the default format, so this run and the next, which names it, have to print the
        // same.
        ExpectSuccess(RunOnData({"status"}), c.text + std::string("\n"));
        ExpectSuccess(RunOnData({"status", "--format", "text"}), c.text + std::string("\n"));
        ExpectSuccess(RunOnData({"status", "--format", "json"}), c.json + std::string("\n"));
        ExpectSuccess(RunOnData({"status", "--format", "waybar"}), c.waybar + std::string("\n"));
        // Comparing strings would not notice a slip in the escaping of the expected texts
        // themselves. The parser makes sure that both are valid JSON.
        for (const char* json : {c.json, c.waybar}) {
            QJsonParseError error;
            QJsonDocument::fromJson(json, &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
        }
    }

    const CliRun bad = RunOnData({"status", "--format", "xml"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "clockmark: --format takes text, json or waybar, not \"xml\"\n");
    // --follow is a switch; a value given to it is a wrong command line.
    EXPECT_EQ(RunOnData({"status", "--follow=yes"}).status, 2);
}

// A punch made by another process shows within a second; SIGTERM ends the
// follower cleanly. The fixed "now" never reaches a new minute, so every
// line here comes from the data file.
TEST_F(CliTest, statusFollowPrintsEachChangeUntilTerminated)
{
    // 9:00 worked on the Friday makes the balance of +1:00 that the lines below carry. Today has
    // no entry yet, so the first line says OUT without a "since".
    WriteData("<TimeList><Date value='2024-05-31'><Time>08:00</Time><Time>17:00</Time></Date>"
              "</TimeList>");
    std::map<std::string, std::string> environment = Environment();
    CliChild follower({"--data-path", DataPath(), "status", "--follow"}, environment);
    // Read before anything is punched: it shows that the follower is running, and a line after it
    // has to answer a change. The five seconds leave time for the start.
    EXPECT_EQ(follower.ReadLine(5000),
              "OUT \u00b7 0:00 worked \u00b7 8:00 left \u00b7 balance +1:00");

    ExpectSuccess(RunOnData({"punch", "--at", "08:02"}), "2024-06-03 08:02 IN\n");
    // The punch has already ended when this wait begins, so the second covers only the time the
    // follower takes to notice it.
    EXPECT_EQ(follower.ReadLine(1000),
              "IN since 08:02 \u00b7 1:58 worked \u00b7 go home 16:02 \u00b7 balance +1:00");
    // 08:02 to 09:30 is 1:28, which leaves 6:32 of the 8:00.
    ExpectSuccess(RunOnData({"punch", "--at", "09:30"}), "2024-06-03 09:30 OUT\n");
    EXPECT_EQ(follower.ReadLine(1000),
              "OUT since 09:30 \u00b7 1:28 worked \u00b7 6:32 left \u00b7 balance +1:00");
    // A change that leaves the line as it was prints nothing.
    ExpectSuccess(RunOnData({"dayoff", "--day", "2024-06-10", "--kind", "vacation"}),
                  "2024-06-10 vacation\n");
    // ReadLine gives an empty string when no line comes in time. As silence is the expected
    // result, this wait runs its full 300 ms.
    EXPECT_EQ(follower.ReadLine(300), "");

    // Status 0 means that the follower dealt with SIGTERM and left by itself; a process killed by
    // the signal would give -1.
    EXPECT_EQ(follower.Stop(SIGTERM, 5000), 0);

    // A bar that quits closes the pipe: the follower ends by itself.
    CliChild orphan({"--data-path", DataPath(), "status", "--follow"}, environment);
    EXPECT_EQ(orphan.ReadLine(5000),
              "OUT since 09:30 \u00b7 1:28 worked \u00b7 6:32 left \u00b7 balance +1:00");
    // Signal 0 sends nothing, so the end has to come from the closed pipe alone. The data does not
    // change either, so the follower must notice without a new line to print. Death by SIGPIPE
    // would show as -1.
    orphan.CloseOutput();
    EXPECT_EQ(orphan.Stop(0, 5000), 0);
}

TEST_F(CliTest, commandLineNeverLoadsTheGuiLibraries)
{
    // LD_DEBUG=files makes the dynamic loader of glibc report on standard error which files it
    // handles. Finding libQt6Core proves that the report was made; without that check the searches
    // for what must be absent would pass on an empty text.
    const CliRun run = Run({"--data-path", DataPath(), "show"}, {{"LD_DEBUG", "files"}});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("libQt6Core"), std::string::npos) << "LD_DEBUG had no effect";
    EXPECT_EQ(run.err.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(run.err.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(run.err.find("clockmark-desktop"), std::string::npos);
}

} // namespace

namespace {

// Adds a conflict copy of the data file to the data folder of the fixture.
class CliSyncTest : public CliTest
{
protected:
    // The name of the data file with ".sync-conflict-", a date, a time and an identifier put in
    // before its ending, the way a folder sync sets aside a version that lost.
    const QString kCopy = QStringLiteral("ClockmarkData.sync-conflict-20240603-083012-ABCDEFG.xml");
    void WriteCopy(const std::string& xml) const
    {
        ASSERT_TRUE(m_root.Write(QStringLiteral("data/") + kCopy, QByteArray::fromStdString(xml)));
    }
};

TEST_F(CliSyncTest, syncStatusListsWhatWaitsAndResolveSettlesOneDayAtATime)
{
    // Held against the copy below, the days cover each case. The 30th is in the copy alone and
    // needs no choice. The 31st has 12:00 against 12:30, and the 3rd has 08:00 against 07:45, so
    // these two are in conflict.
    WriteData("<TimeList><Date value='2024-05-31'><Time>08:00</Time><Time>12:00</Time></Date>"
              "<Date value='2024-06-03'><Time>08:00</Time></Date></TimeList>");
    WriteCopy("<TimeList><Date value='2024-05-30'><Time>09:00</Time></Date>"
              "<Date value='2024-05-31'><Time>08:00</Time><Time>12:30</Time></Date>"
              "<Date value='2024-06-03'><Time>07:45</Time></Date></TimeList>");

    CliRun run = RunOnData({"sync-status"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kCopy.toStdString() +
                           ": 2 conflicting day(s)\n"
                           "  2024-05-31  data file: 08:00 12:00  copy: 08:00 12:30\n"
                           "  2024-06-03  data file: 08:00  copy: 07:45\n");
    EXPECT_EQ(run.err, "");

    // Reading shows what the copy adds, and tells that copies wait.
    run = RunOnData({"show", "--day", "2024-05-30"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("09:00\tIN\n", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "clockmark: 1 conflict copy(ies) of the data file wait, with 2 "
                       "conflicting day(s); see clockmark sync-status\n");

    // Taken before the refusals, none of which may change the data file.
    const std::string before = ReadData();
    // The last row names the day that only the copy has. There is nothing to choose between, so
    // `resolve` refuses with status 1; the other rows are wrong command lines and give 2.
    const struct
    {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } refused[] = {
        {{"resolve", "--day", "2024-05-31"}, 2, "clockmark: resolve needs the option --take\n"},
        {{"resolve", "--take", "main"}, 2, "clockmark: resolve needs the option --day\n"},
        {{"resolve", "--day", "2024-05-31", "--take", "mine"},
         2,
         "clockmark: --take takes main, copy or both, not \"mine\"\n"},
        {{"resolve", "--day", "2024-5-31", "--take", "main"},
         2,
         "clockmark: \"2024-5-31\" is not a date (YYYY-MM-DD)\n"},
        {{"resolve", "--day", "2024-05-30", "--take", "copy"},
         1,
         "clockmark: no conflict copy disagrees on 2024-05-30, and the data file holds it once "
         "(see clockmark sync-status)\n"},
    };
    for (const auto& c : refused) {
        run = RunOnData(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadData(), before);

    // "both" unites the times of the two sides and keeps a shared one once: 08:00 12:00 and 08:00
    // 12:30 become 08:00 12:00 12:30.
    run = RunOnData({"resolve", "--day", "2024-05-31", "--take", "both"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2024-05-31  08:00 12:00 12:30\n");
    // The settled day is no longer listed, although the copy still has 08:00 12:30 for it and so
    // differs from the data file.
    run = RunOnData({"sync-status"});
    EXPECT_EQ(run.out, kCopy.toStdString() + ": 1 conflicting day(s)\n"
                                             "  2024-06-03  data file: 08:00  copy: 07:45\n");

    // The punch merges what needs no choice; the day in conflict still waits.
    run = RunOnData({"punch", "--day", "2024-06-04", "--at", "08:00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "clockmark: 1 conflict copy(ies) of the data file wait, with 1 "
                       "conflicting day(s); see clockmark sync-status\n");

    // With "main" the data file's 08:00 stays and the copy's 07:45 is dropped. That was the last
    // conflict, so nothing waits any more, and the copy is found in ClockmarkData.merged instead
    // of being deleted.
    run = RunOnData({"resolve", "--day", "2024-06-03", "--take", "main"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2024-06-03  08:00\n");
    run = RunOnData({"sync-status"});
    EXPECT_EQ(run.out, "No conflict copies wait.\n");
    EXPECT_EQ(m_root.Read(QStringLiteral("data/ClockmarkData.merged/") + kCopy).isEmpty(), false);
    // The outcome day by day: the 30th came from the copy, the 31st is united, with its third
    // entry counted as an IN, and the 3rd is the data file's own. Standard error is silent again,
    // as no copy waits.
    for (const auto& [day, entries] : std::vector<std::pair<std::string, std::string>>{
             {"2024-05-30", "09:00\tIN\n"},
             {"2024-05-31", "08:00\tIN\n12:00\tOUT\n12:30\tIN\n"},
             {"2024-06-03", "08:00\tIN\n"}}) {
        run = RunOnData({"show", "--day", day});
        EXPECT_EQ(run.out.rfind(entries, 0), 0u) << day << ": " << run.out;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(CliSyncTest, syncStatusReportsAnUnreadableCopyAndRefusesAnUnreadableDataFile)
{
    // The data file is a sound, empty list, so only the copy can cause trouble here.
    WriteData("<TimeList/>");
    WriteCopy("<TimeList><Date value='2024-05-30'><Time>09:00");
    CliRun run = RunOnData({"sync-status"});
    // A copy that cannot be read is a finding and not a failure: the status is 0, the line gives
    // the reason, and the copy is kept.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(kCopy.toStdString() + ": cannot be read: ", 0), 0u) << run.out;
    EXPECT_TRUE(run.out.ends_with("; kept as it is\n")) << run.out;

    // Now the data file itself is cut short. Without it there is nothing to hold the copy against,
    // so the command is refused with the same message as `punch` or `show`.
    WriteData("<TimeList");
    run = RunOnData({"sync-status"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    ExpectUnreadable(run.err, ReadDataPath());
}

// The change journal through the command line, as machine "alpha" unless a
// test says otherwise.
class CliHistoryTest : public CliTest
{
protected:
    // CLOCKMARK_MACHINE sets the name under which a run journals its changes, so one test can play
    // several machines. An empty `folder` stands for the data folder of the fixture.
    CliRun RunAs(const std::string& machine, std::vector<std::string> arguments,
                 const std::string& folder = {}) const
    {
        arguments.insert(arguments.begin(), {"--data-path", folder.empty() ? DataPath() : folder});
        return Run(arguments, {{"CLOCKMARK_MACHINE", machine}});
    }
    // Hides the function of the same name in CliTest, so the tests of this fixture run as alpha
    // without saying so.
    CliRun RunOnData(std::vector<std::string> arguments) const
    {
        return RunAs("alpha", std::move(arguments));
    }
    QString JournalFile(const QString& machine = QStringLiteral("alpha")) const
    {
        // Relative to the root, as `m_root` takes its paths. The name has the machine and the year
        // of the fixed clock in it: alpha and beta append to different files, and a sync has no
        // single journal to fight over.
        return QStringLiteral("data/ClockmarkHistory-%1-2024.jsonl").arg(machine);
    }
};

TEST_F(CliHistoryTest, undoAndRedoGiveBackEachEarlierFileByteForByte)
{
    WriteData("<TimeList><Date value=\"2024-05-31\"><Time>08:00</Time></Date></TimeList>");
    // The bytes of the data file after each step: states[0] is the start, and 1 to 4 follow the
    // four changes.
    std::vector<std::string> states{ReadData()};
    // Through these the day goes from 08:00 to 08:00 12:00, then to 08:00 12:10, and with the last
    // entry removed back to 08:00.
    const std::vector<std::vector<std::string>> changes = {
        {"punch", "--at", "08:00"},
        {"punch", "--at", "12:00"},
        {"edit", "--day", kWeekday, "--entry", "2", "--at", "12:10"},
        {"remove-last"},
    };
    for (const auto& change : changes) {
        const CliRun run = RunOnData(change);
        ASSERT_EQ(run.status, 0) << run.err;
        states.push_back(ReadData());
    }
    // Remove, edit and the second punch taken back: the file as it was after
    // the first punch, then after the second again.
    const std::pair<const char*, std::string> steps[] = {
        {"undo", "Undone: Remove 12:10 on 3 Jun\n2024-06-03 08:00 12:10\n"},
        {"undo", "Undone: Edit 12:00 to 12:10 on 3 Jun\n2024-06-03 08:00 12:00\n"},
        {"undo", "Undone: Punch 12:00 on 3 Jun\n2024-06-03 08:00\n"},
        {"redo", "Redone: Punch 12:00 on 3 Jun\n2024-06-03 08:00 12:00\n"},
    };
    // Indexes into `states`. Three undos walk back from 4 to 3, 2 and 1, and the redo goes forward
    // to 2. So a second undo takes back the change before, and not the undo just made.
    const std::size_t expected[] = {3, 2, 1, 2};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ExpectSuccess(RunOnData({steps[i].first}), steps[i].second);
        EXPECT_EQ(ReadData(), states[expected[i]]) << "step " << i;
    }
    // Each undo and the redo are changes of their own, newest first.
    const CliRun history = RunOnData({"history", "--day", kWeekday});
    EXPECT_EQ(history.status, 0);
    // The clock stands still, so all eight records bear the same time and their order has to come
    // from the order of writing. Each line gives the day before and after the arrow, and an undo
    // has the two sides of its change the other way round.
    EXPECT_EQ(history.out,
              "2024-06-03 10:00:30  2024-06-03  redo  command-line  alpha  08:00 -> 08:00 12:00\n"
              "2024-06-03 10:00:30  2024-06-03  undo  command-line  alpha  08:00 12:00 -> 08:00\n"
              "2024-06-03 10:00:30  2024-06-03  undo  command-line  alpha  08:00 12:10 -> 08:00 "
              "12:00\n"
              "2024-06-03 10:00:30  2024-06-03  undo  command-line  alpha  08:00 -> 08:00 12:10\n"
              "2024-06-03 10:00:30  2024-06-03  remove  command-line  alpha  08:00 12:10 -> 08:00\n"
              "2024-06-03 10:00:30  2024-06-03  edit  command-line  alpha  08:00 12:00 -> 08:00 "
              "12:10\n"
              "2024-06-03 10:00:30  2024-06-03  punch  command-line  alpha  08:00 -> 08:00 12:00\n"
              "2024-06-03 10:00:30  2024-06-03  punch  command-line  alpha  no entries -> 08:00\n");
    // The day before was never touched, and is not listed.
    EXPECT_EQ(RunOnData({"history", "--day", "2024-05-31"}).out, "");
}

TEST_F(CliHistoryTest, staleUndoIsRefusedNamingWhatDiffersAndChangesNothing)
{
    ASSERT_EQ(RunOnData({"punch", "--at", "08:00"}).status, 0);
    // Another machine, through the synced folder, punches the same day.
    ASSERT_EQ(RunAs("beta", {"punch", "--at", "09:00"}).status, 0);
    // Both machines write to the one data file but to journals of their own. The last record of
    // alpha still says that it left the day at 08:00.
    const std::string before = ReadData();
    const QByteArray journal = m_root.Read(JournalFile());

    // ReverseChange compares the day as it is, 08:00 09:00, with what alpha's record left there,
    // 08:00. They differ, and giving back the state before alpha's punch would take beta's punch
    // away too.
    const CliRun run = RunOnData({"undo"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "clockmark: Nothing was changed: 2024-06-03 was changed since; it now "
                       "holds 08:00 09:00, not 08:00.\n");
    EXPECT_EQ(ReadData(), before);
    // A refused undo changes nothing and so leaves no record of its own.
    EXPECT_EQ(m_root.Read(JournalFile()), journal);

    // Nothing of this machine's to take back in a new folder; a redo with no
    // undo before it neither.
    EXPECT_EQ(RunAs("gamma", {"undo"}).err, "clockmark: nothing to undo\n");
    // alpha has a punch in its journal but no undo, and a redo takes back undos only.
    EXPECT_EQ(RunOnData({"redo"}).err, "clockmark: nothing to redo\n");
}

TEST_F(CliHistoryTest, historyMergesTwoMachinesJournalsNewestFirst)
{
    // Two machines, each with its own data folder, punch; then the sync
    // brings beta's journal into alpha's folder.
    const QString betaFolder = m_root.File(QStringLiteral("beta"));
    QDir().mkpath(betaFolder);
    ASSERT_EQ(RunAs("alpha", {"punch", "--at", "08:00"}).status, 0);
    // A minute between the punches gives the three records different times: 10:00:30, 10:01:30 and
    // 10:02:30.
    m_now += 60;
    ASSERT_EQ(
        RunAs("beta", {"punch", "--day", "2024-05-31", "--at", "07:00"}, betaFolder.toStdString())
            .status,
        0);
    m_now += 60;
    ASSERT_EQ(RunAs("alpha", {"punch", "--at", "12:00"}).status, 0);
    // Only the journal is brought over, not beta's data file. The history comes from the journals,
    // so it lists a punch that alpha's data file does not hold.
    ASSERT_TRUE(QFile::copy(betaFolder + QStringLiteral("/ClockmarkHistory-beta-2024.jsonl"),
                            m_root.File(JournalFile(QStringLiteral("beta")))));

    CliRun run = RunOnData({"history", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The JSON form prints one object to a line, not one array, so each line is parsed by itself.
    QStringList lines =
        QString::fromStdString(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Newest first across both files: beta's record, the middle one by time, stands between the
    // two of alpha. The +02:00 in the times is Berlin's summer time.
    const char* const machines[] = {"alpha", "beta", "alpha"};
    const char* const days[] = {"2024-06-03", "2024-05-31", "2024-06-03"};
    const char* const times[] = {"2024-06-03T10:02:30+02:00", "2024-06-03T10:01:30+02:00",
                                 "2024-06-03T10:00:30+02:00"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject record = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        EXPECT_EQ(record.value(QStringLiteral("machine")).toString(), QLatin1String(machines[i]));
        EXPECT_EQ(record.value(QStringLiteral("day")).toString(), QLatin1String(days[i]));
        EXPECT_EQ(record.value(QStringLiteral("time")).toString(), QLatin1String(times[i]));
        EXPECT_EQ(record.value(QStringLiteral("path")).toString(), QStringLiteral("command-line"));
    }
    // A range keeps to its days; a wrong format or date is a usage error.
    run = RunOnData({"history", "--from", "2024-05-01", "--to", "2024-05-31"});
    // The range goes by the day that was changed and not by the time of the change: beta's record
    // was made on 3 June for 31 May.
    EXPECT_EQ(run.out, "2024-06-03 10:01:30  2024-05-31  punch  command-line  beta  no entries -> "
                       "07:00\n");
    EXPECT_EQ(RunOnData({"history", "--format", "xml"}).status, 2);
    EXPECT_EQ(RunOnData({"history", "--day", "2024-02-30"}).status, 2);
    // Undo on alpha takes back alpha's own last punch, not beta's.
    ExpectSuccess(RunOnData({"undo"}), "Undone: Punch 12:00 on 3 Jun\n2024-06-03 08:00\n");
}

TEST_F(CliHistoryTest, tornLastLineIsSkippedAndTheNextRecordStartsALineOfItsOwn)
{
    ASSERT_EQ(RunOnData({"punch", "--at", "08:00"}).status, 0);
    QFile journal(m_root.File(JournalFile()));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    // A record broken off in its middle and without a newline, as a crash during the writing could
    // leave it.
    journal.write("{\"v\":1,\"id\":\"cut-sh");
    journal.close();

    // The torn line is passed over in silence: ExpectSuccess also asks for an empty standard
    // error.
    ExpectSuccess(RunOnData({"history"}),
                  "2024-06-03 10:00:30  2024-06-03  punch  command-line  alpha  no entries -> "
                  "08:00\n");
    ExpectSuccess(RunOnData({"punch", "--at", "12:00"}), "2024-06-03 12:00 OUT\n");
    // Split at the newlines, the file gives four parts: the first punch, the torn line, the second
    // punch, and the empty rest after the last newline. Had the new record been put straight
    // behind the torn text, the two would form one line that nobody can read.
    const QList<QByteArray> lines = m_root.Read(JournalFile()).split('\n');
    ASSERT_EQ(lines.size(), 4) << m_root.Read(JournalFile()).constData();
    EXPECT_EQ(lines[1], "{\"v\":1,\"id\":\"cut-sh");
    EXPECT_TRUE(lines[2].contains("\"after\":[\"08:00\",\"12:00\"]")) << lines[2].constData();
    // The undo finds the record written behind the torn line and gives the day back its 08:00.
    ExpectSuccess(RunOnData({"undo"}), "Undone: Punch 12:00 on 3 Jun\n2024-06-03 08:00\n");
}

TEST_F(CliHistoryTest, journalThatCannotBeWrittenIsToldAndThePunchIsSaved)
{
    // A folder where the journal file would be: no file can be opened there.
    ASSERT_TRUE(QDir().mkpath(m_root.File(JournalFile())));
    // The data comes before its history: the punch is saved and reported with status 0, and only
    // standard error tells that its record was not written.
    const CliRun run = RunOnData({"punch", "--at", "08:00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2024-06-03 08:00 IN\n");
    const std::string told = "clockmark: The change was saved, but the change history could not "
                             "be written: \"" +
                             m_root.File(JournalFile()).toStdString() + "\": Is a directory\n";
    EXPECT_EQ(run.err, told);
    EXPECT_EQ(ReadData(),
              "<TimeList><Date value=\"2024-06-03\"><Time>08:00</Time></Date></TimeList>");

    // A day-off mark is stored in another file but journalled in the same one, so it gives the
    // same message word for word.
    const CliRun dayOff = RunOnData({"dayoff", "--day", "2024-06-04", "--kind", "vacation"});
    EXPECT_EQ(dayOff.status, 0);
    EXPECT_EQ(dayOff.err, told);
}

} // namespace

TEST_F(CliTest, awayListsThePeriodsAwayOfADayAndWhatTheyWouldMean)
{
    // IsolatedEnvironment sets no XDG_STATE_HOME, so the activity logs are sought in the default
    // place, .local/state below HOME. There is one file for each month.
    const QString folder = Home() + QStringLiteral("/.local/state/Clockmark/activity");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto write = [&folder](const char* name, const QByteArray& text) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Lock, suspend, resume and unlock form one absence, from the first at 12:05 to the last at
    // 12:52, which is 47 minutes. The line "garbage" is skipped. The suspend at 17:32 has no end
    // in this file.
    write("activity-2024-05.log", "2024-05-31T12:05:00+02:00 lock\n"
                                  "2024-05-31T12:06:00+02:00 suspend\n"
                                  "2024-05-31T12:50:00+02:00 resume\n"
                                  "2024-05-31T12:52:00+02:00 unlock\n"
                                  "garbage\n"
                                  "2024-05-31T17:32:00+02:00 suspend\n");
    // The resume ends the suspend of 31 May, so a period has to be followed across the two files.
    // The idle at 09:40 has no end yet and lasts until now.
    write("activity-2024-06.log", "2024-06-03T07:55:00+02:00 resume\n"
                                  "2024-06-03T09:40:00+02:00 idle\n");
    // A period is told from the side of the day asked for. The absence from Friday 17:32 to Monday
    // 07:55 is a leaving on the 31st, an arrival on the 3rd, and on the 1st, which lies wholly
    // inside it, a day away. An end that falls on another day is shown with its date.
    const struct
    {
        std::vector<std::string> arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"away", "--day", "2024-05-31"},
         0,
         "12:05 - 12:52 (47 min), lock to unlock: a break is OUT 12:05 and IN 12:52; left for "
         "the day, OUT 12:05\n"
         "17:32 - 2024-06-03 07:55, suspend to resume: left for the day, OUT 17:32\n",
         ""},
        {{"away"},
         0,
         "2024-05-31 17:32 - 07:55, suspend to resume: the day began, IN 07:55\n"
         "09:40 - now, idle: left for the day, OUT 09:40\n",
         ""},
        {{"away", "--day", "2024-06-01"},
         0,
         "2024-05-31 17:32 - 2024-06-03 07:55, suspend to resume: away all day\n",
         ""},
        {{"away", "--day", "2024-05-01"}, 0, "No time away recorded on 2024-05-01.\n", ""},
        {{"away", "--day", "31.05.2024"},
         2,
         "",
         "clockmark: \"31.05.2024\" is not a date (YYYY-MM-DD)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
        EXPECT_EQ(run.err, c.err) << c.arguments.back();
    }
}
