/*
 * Runs the days-off store and the holiday calendar reader against real files. The days-off tests
 * make changes through ChangeDaysOff in a temporary folder, then check the marks it hands back,
 * the bytes on disk, or what LoadDaysOff reads into a fresh object. Two of them bring in a second
 * party, either another set of marks or forked processes, to show that a change builds on what the
 * file holds by then. The calendar tests read an .ics file for a range of dates and compare the
 * days found, or the wording of the error.
 */
#include "DaysOffFile.h"
#include "HolidayCalendar.h"
#include "StoreTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Text that is no valid ISO date gives a null QDate, not an error.
QDate Day(const char* text)
{
    return QDate::fromString(QLatin1String(text), Qt::ISODate);
}

class DaysOffFileTest : public ::testing::Test
{
protected:
    QString Folder() const { return m_folder.Path(); }
    QByteArray FileBytes() const { return m_folder.Read(QStringLiteral("ClockmarkDaysOff.xml")); }
    // Wraps one change as a span of length one. The pair is a local, so the span is good only
    // during the call; `marks` comes back with the merged result.
    StoreResult Mark(const char* day, DayOffKind kind, DaysOff& marks) const
    {
        const std::pair<QDate, DayOffKind> change{Day(day), kind};
        return ChangeDaysOff(Folder(), {&change, 1}, marks);
    }

    TempFolder m_folder;
};

TEST_F(DaysOffFileTest, marksAreWrittenReadBackAndRemoved)
{
    DaysOff marks;
    ASSERT_TRUE(LoadDaysOff(Folder(), marks)); // no file: no marks
    EXPECT_TRUE(marks.Marks().empty());
    ASSERT_TRUE(Mark("2026-12-24", DayOffKind::Holiday, marks));
    // The later date was marked first, so the bytes expected below also show that days are written
    // in date order, not in the order of marking.
    ASSERT_TRUE(Mark("2026-12-23", DayOffKind::InLieu, marks));
    EXPECT_EQ(FileBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<DaysOff>\n"
                                      "  <Day date=\"2026-12-23\" kind=\"in-lieu\" />\n"
                                      "  <Day date=\"2026-12-24\" kind=\"holiday\" />\n"
                                      "</DaysOff>\n"));
    // Marking a day as None takes its entry out.
    ASSERT_TRUE(Mark("2026-12-23", DayOffKind::None, marks));
    DaysOff read;
    ASSERT_TRUE(LoadDaysOff(Folder(), read));
    EXPECT_EQ(read, marks);
    EXPECT_EQ(read.Kind(Day("2026-12-24")), DayOffKind::Holiday);
    EXPECT_EQ(read.Kind(Day("2026-12-23")), DayOffKind::None);
}

// What another program marked since this one read the file is kept.
TEST_F(DaysOffFileTest, aChangeIsMergedIntoWhatAnotherProgramSaved)
{
    DaysOff mine;
    ASSERT_TRUE(Mark("2026-12-24", DayOffKind::Holiday, mine));
    DaysOff theirs;
    ASSERT_TRUE(Mark("2026-12-28", DayOffKind::Vacation, theirs));
    // `mine` has seen only the 24th so far. It can reach three marks only if this change reads the
    // file again and picks up the 28th.
    ASSERT_TRUE(Mark("2026-12-29", DayOffKind::Sick, mine));
    EXPECT_EQ(mine.Marks().size(), 3u);
    EXPECT_EQ(mine.Kind(Day("2026-12-28")), DayOffKind::Vacation);
}

// Two processes marking days at once lose none of them: the lock makes
// each re-read and write in turn.
TEST_F(DaysOffFileTest, twoProcessesMarkingAtOnceLoseNothing)
{
    // Must stay at 100 or less: the second child starts 100 days after the first, and overlapping
    // ranges would lower the final count. With 15, the children mark January 1 to 15 and April 11
    // to 25.
    constexpr int kEach = 15;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        // Output still buffered here would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        // The child reports its number of failed changes as its exit status. Leaving through _exit
        // skips destructors and exit handlers, so the fixture and the test run are wound up by the
        // parent alone.
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < kEach; ++i) {
                const std::pair<QDate, DayOffKind> change{
                    Day("2026-01-01").addDays(child * 100 + i), DayOffKind::Vacation};
                // Empty in each round, so earlier marks survive only through the file.
                DaysOff marks;
                failures += ChangeDaysOff(Folder(), {&change, 1}, marks) ? 0 : 1;
            }
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    // Both children must have ended before the file is counted.
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    DaysOff marks;
    ASSERT_TRUE(LoadDaysOff(Folder(), marks));
    EXPECT_EQ(marks.Marks().size(), 2u * kEach);
}

TEST_F(DaysOffFileTest, aDamagedFileIsReportedAndNeverWrittenOver)
{
    // In turn: an element left open, a date that does not exist, an unknown kind, a foreign root
    // element and a document type declaration.
    for (const char* damaged : {"<DaysOff><Day date=\"2026-12-24\" kind=\"holiday\"></DaysOff>",
                                "<DaysOff><Day date=\"2026-02-30\" kind=\"holiday\"/></DaysOff>",
                                "<DaysOff><Day date=\"2026-12-24\" kind=\"party\"/></DaysOff>",
                                "<TimeList/>", "<!DOCTYPE x [<!ENTITY a \"b\">]><DaysOff/>"}) {
        ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkDaysOff.xml"), damaged));
        DaysOff marks;
        const StoreResult loaded = LoadDaysOff(Folder(), marks);
        EXPECT_FALSE(loaded) << damaged;
        ASSERT_FALSE(loaded.messages.isEmpty());
        EXPECT_TRUE(loaded.messages.front().startsWith(
            QStringLiteral("The days-off file \"%1\" cannot be read: ")
                .arg(DaysOffFilePath(Folder()))))
            << loaded.messages.front().toStdString();
        // A change has to read the file first, so it fails too, and the damaged bytes stay as they
        // were.
        EXPECT_FALSE(Mark("2026-12-25", DayOffKind::Holiday, marks)) << damaged;
        EXPECT_EQ(FileBytes(), QByteArray(damaged));
    }
}

TEST_F(DaysOffFileTest, aFolderThatCannotBeWrittenFailsWithAMessage)
{
    DaysOff marks;
    const std::pair<QDate, DayOffKind> change{Day("2026-12-24"), DayOffKind::Holiday};
    const StoreResult saved =
        ChangeDaysOff(Folder() + QStringLiteral("/missing"), {&change, 1}, marks);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.messages.isEmpty());
    // A mark that did not reach the disk must not show up in memory either.
    EXPECT_TRUE(marks.Marks().empty());
}

// The macro must expand to a string literal, as it is joined to the file name at compile time.
const QString kCalendar = QStringLiteral(CLOCKMARK_TEST_DATA "/holidays.ics");

TEST(HolidayCalendarTest, allDayMultiDayAndYearlyEventsWithinTheRange)
{
    const HolidayCalendar calendar =
        ReadHolidayCalendar(kCalendar, Day("2025-12-01"), Day("2027-06-30"));
    ASSERT_TRUE(calendar.ok) << calendar.error.toStdString();
    std::vector<std::pair<std::string, std::string>> days;
    for (const HolidayCalendar::Day& day : calendar.days)
        days.emplace_back(day.date.toString(Qt::ISODate).toStdString(), day.summary.toStdString());
    // The yearly rule starts in 2026; the timed event is no holiday.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2026-01-01", "New Year's Day"}, {"2026-04-03", "Easter"}, {"2026-04-04", "Easter"},
        {"2026-04-05", "Easter"},         {"2026-04-06", "Easter"}, {"2026-05-01", "Labour Day"},
        {"2027-01-01", "New Year's Day"}};
    EXPECT_EQ(days, expected);

    // The range opens in the middle of the four Easter days, so only April 5 and 6 remain; May 1
    // lies past its end.
    const HolidayCalendar part =
        ReadHolidayCalendar(kCalendar, Day("2026-04-05"), Day("2026-04-30"));
    ASSERT_EQ(part.days.size(), 2u);
    EXPECT_EQ(part.days.front().date, Day("2026-04-05"));
    EXPECT_EQ(
        ReadHolidayCalendar(kCalendar, Day("2040-01-01"), Day("2040-12-31")).days.front().date,
        Day("2040-01-01"));
}

TEST(HolidayCalendarTest, errorsNameTheFile)
{
    TempFolder folder;
    const QString missing = folder.File(QStringLiteral("missing.ics"));
    const HolidayCalendar none = ReadHolidayCalendar(missing, Day("2026-01-01"), Day("2026-12-31"));
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.error.contains(missing)) << none.error.toStdString();

    ASSERT_TRUE(folder.Write(QStringLiteral("notes.ics"), "just some words\n"));
    const HolidayCalendar words = ReadHolidayCalendar(folder.File(QStringLiteral("notes.ics")),
                                                      Day("2026-01-01"), Day("2026-12-31"));
    EXPECT_FALSE(words.ok);
    EXPECT_TRUE(words.error.startsWith(QStringLiteral("The calendar \"%1\" cannot be read: ")
                                           .arg(folder.File(QStringLiteral("notes.ics")))))
        << words.error.toStdString();

    // A rule that can give no date is named as such, not as a missing start.
    ASSERT_TRUE(folder.Write(QStringLiteral("feb30.ics"),
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:H\r\n"
                             "DTSTART;VALUE=DATE:20240101\r\n"
                             "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"
                             "END:VEVENT\r\nEND:VCALENDAR\r\n"));
    // No year has a February 30, so the rule is well formed but never yields a day.
    const HolidayCalendar never = ReadHolidayCalendar(folder.File(QStringLiteral("feb30.ics")),
                                                      Day("2026-01-01"), Day("2026-12-31"));
    EXPECT_FALSE(never.ok);
    // The file puts BYMONTH before BYMONTHDAY and the message has them the other way round: the
    // rule is written out anew, not copied from the file.
    EXPECT_TRUE(
        never.error.endsWith(QStringLiteral(": the event \"H\" repeats by a rule that gives no "
                                            "date: FREQ=YEARLY;BYMONTHDAY=30;BYMONTH=2")))
        << never.error.toStdString();
}

} // namespace
