// A day's figures as the command line tells them: each day measured on its
// own date whenever it is looked at, and the commands never contradicting
// each other about the same day.
#include "CliRunner.h"
#include "TestHome.h"
#include "TimeText.h"
#include "WorkbookReader.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A wall-clock reading with no zone of its own: FiguresCli gives it meaning by reading it in the
// zone it was built with, so the same numbers are different moments in Berlin and New York.
struct Now
{
    int year, month, day, hour, minute;
};

// Runs the command line against one temporary folder, in one zone and at one fixed moment. What
// one call stores in the data folder is there for the next call on the same object, so settings
// and days off have to be entered before the command whose output is compared. A new object starts
// from an empty folder.
class FiguresCli
{
public:
    explicit FiguresCli(std::string zone) : m_zone(std::move(zone))
    {
        QDir().mkpath(m_root.File(QStringLiteral("data")));
        QDir().mkpath(m_root.File(QStringLiteral("scratch")));
    }

    // Has to be called before the first Run: until then m_now is 0, and that is the moment the
    // command would be told.
    void SetNow(const Now& now)
    {
        // The zone object needs a name so that it lives until the end of the function. As an
        // unnamed temporary it would be gone before MakeMoment reads the wall-clock time.
        ScopedTimeZone zone{m_zone.c_str()};
        m_now = MakeMoment(now.year, now.month, now.day, now.hour, now.minute, 0);
    }

    // Takes the arguments by value because it puts the data path in front of them: {"status"} is
    // run as --data-path, the data folder, status. A non-zero exit is left for the caller to
    // judge.
    CliRun Run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(),
                         {"--data-path", m_root.File(QStringLiteral("data")).toStdString()});
        return RunClockmark(
            arguments,
            IsolatedEnvironment(m_root.Path().toStdString(), m_zone, std::to_string(m_now)),
            m_root.File(QStringLiteral("scratch")).toStdString());
    }

    // For commands that must succeed without a word on the error stream. The checks are EXPECT,
    // since ASSERT cannot be used in a function that returns a value; after a failure the output
    // is still returned and the test goes on.
    std::string Out(std::vector<std::string> arguments) const
    {
        const CliRun run = Run(std::move(arguments));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return run.out;
    }

    QString Scratch() const { return m_root.File(QStringLiteral("scratch")); }

    // Takes ready-made <Date> elements and wraps them in the root element without escaping
    // anything. ASSERT_TRUE leaves only this function when the write fails, so the calling test
    // still continues.
    void WriteData(const std::string& days) const
    {
        ASSERT_TRUE(m_root.Write(QStringLiteral("data/ClockmarkData.xml"),
                                 QByteArray::fromStdString("<TimeList>" + days + "</TimeList>")));
    }

private:
    std::string m_zone;
    TempFolder m_root;
    // The moment handed to each run as decimal text, so a run does not depend on when the test is
    // started.
    Moment m_now = 0;
};

// One row of the table below: the stored days, the rules entered through the command line, the
// moment of looking, and the command with its expected output.
struct Case
{
    const char* name;
    const char* zone;
    const char* days; // the data file's <Date> elements
    // Name and value pairs, entered in this order by one settings command each.
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::pair<std::string, std::string>> daysOff; // day, kind
    Now now;
    std::vector<std::string> command;
    // The whole standard output, compared exactly, down to the last newline.
    std::string out;
};

const Case kCases[] = {
    {"the spring-forward day looked at weeks later counts the hours that passed",
     "Europe/Berlin",
     "<Date value='2026-03-29'><Time>01:00</Time><Time>05:00</Time></Date>",
     {},
     {},
     {2026, 4, 15, 12, 0},
     {"show", "--day", "2026-03-29"},
     "01:00\tIN\n05:00\tOUT\nTotal time reported: 03:00\nDifference: +3:00 (target 0:00)\n"},
    {"an ordinary day looked at on the spring-forward day",
     "Europe/Berlin",
     "<Date value='2026-03-20'><Time>02:00</Time><Time>03:00</Time></Date>",
     {},
     {},
     {2026, 3, 29, 12, 0},
     {"show", "--day", "2026-03-20"},
     "02:00\tIN\n03:00\tOUT\nTotal time reported: 01:00\nDifference: \u22127:00 (target 8:00)\n"},
    {"a time of the skipped hour on another day is shown as stored",
     "Europe/Berlin",
     "<Date value='2024-03-29'><Time>02:30</Time><Time>04:00</Time></Date>",
     {},
     {},
     {2024, 3, 31, 12, 0},
     {"show", "--day", "2024-03-29"},
     "02:30\tIN\n04:00\tOUT\nTotal time reported: 01:30\nDifference: \u22126:30 (target 8:00)\n"},
    {"the fall-back day's total is the real time, as its difference",
     "Europe/Berlin",
     "<Date value='2023-10-29'><Time>00:30</Time><Time>06:00</Time></Date>",
     {},
     {},
     {2023, 11, 1, 12, 0},
     {"show", "--day", "2023-10-29"},
     "00:30\tIN\n06:00\tOUT\nTotal time reported: 06:30\nDifference: +6:30 (target 0:00)\n"},
    {"the maximum is told of the day that really passed it",
     "America/New_York",
     "<Date value='2024-11-03'><Time>00:00</Time><Time>09:01</Time></Date>",
     {},
     {},
     {2024, 11, 5, 12, 0},
     {"show", "--day", "2024-11-03"},
     "00:00\tIN\n09:01\tOUT\nTotal time reported: 10:01\nDifference: +10:01 (target 0:00)\n"
     "Warning: more than the daily maximum worked\n"},
    {"New York's spring-forward day counts the hour it lost",
     "America/New_York",
     "<Date value='2024-03-10'><Time>01:30</Time><Time>03:30</Time></Date>",
     {},
     {},
     {2024, 3, 12, 9, 0},
     {"show", "--day", "2024-03-10"},
     "01:30\tIN\n03:30\tOUT\nTotal time reported: 01:00\nDifference: +1:00 (target 0:00)\n"},
    {"an open IN on the spring-forward day counts the hours that passed up to now",
     "Europe/Berlin",
     "<Date value='2026-03-29'><Time>01:00</Time></Date>",
     {{"Target Sunday", "8:00"}},
     {},
     {2026, 3, 29, 5, 0},
     {"status"},
     "IN since 01:00 \u00b7 3:00 worked \u00b7 go home 10:00 \u00b7 balance 0:00\n"},
    {"a sick day owes nothing: no time is left",
     "Europe/Berlin",
     "<Date value='2024-06-03'><Time>21:01</Time><Time>21:01</Time></Date>",
     {{"Enable Lunch", "1"}, {"Lunch Time", "30"}},
     {{"2024-06-03", "sick"}},
     {2024, 6, 3, 21, 5},
     {"status"},
     "Sick \u00b7 0:00 worked \u00b7 balance 0:00\n"},
    {"a target of 0 with lunch not yet covered leaves nothing to work",
     "Europe/Berlin",
     "<Date value='2024-06-03'><Time>08:00</Time></Date>",
     {{"Enable Lunch", "1"}, {"Lunch Time", "30"}, {"Target Monday", "0:00"}},
     {},
     {2024, 6, 3, 8, 10},
     {"status", "--format", "json"},
     R"({"balanceMinutes":0,"balanceSince":"2024-06-03","dayOff":null,"goHome":null,)"
     R"("leftMinutes":0,"overtimeMinutes":0,"since":"08:00","state":"in",)"
     R"("targetMinutes":0,"workedMinutes":0})"
     "\n"},
    {"a backwards pair: worked and left add up, and OUT has no time to go home",
     "Europe/Berlin",
     "<Date value='2024-06-03'><Time>14:00</Time><Time>13:00</Time></Date>",
     {},
     {},
     {2024, 6, 3, 12, 0},
     {"show"},
     "14:00\tIN\n13:00\tOUT\nTotal time reported: 00:00\n"
     "There is 8 hour(s) and 0 minute(s) left of this day - Go Home 20:00 if you punch IN now\n"},
    {"a backwards pair in status",
     "Europe/Berlin",
     "<Date value='2024-06-03'><Time>14:00</Time><Time>13:00</Time></Date>",
     {},
     {},
     {2024, 6, 3, 12, 0},
     {"status", "--format", "json"},
     R"({"balanceMinutes":0,"balanceSince":"2024-06-03","dayOff":null,"goHome":null,)"
     R"("leftMinutes":480,"overtimeMinutes":0,"since":"13:00","state":"out",)"
     R"("targetMinutes":480,"workedMinutes":0})"
     "\n"},
    {"before \"Balance since\" today's worked time is still told",
     "Europe/Berlin",
     "<Date value='2024-06-03'><Time>08:00</Time><Time>12:09</Time></Date>",
     {{"Balance since", "2024-06-10"}},
     {},
     {2024, 6, 3, 13, 0},
     {"balance"},
     "Balance starts on 2024-06-10\nToday: 4:09 worked of 8:00\n"},
};

class FiguresCliTest : public ::testing::TestWithParam<Case>
{};

// The clock is set and the data written before any command runs, so the settings and day-off
// commands already see the case's own moment.
TEST_P(FiguresCliTest, tellsTheDayOnItsOwnDate)
{
    const Case& c = GetParam();
    FiguresCli cli(c.zone);
    cli.SetNow(c.now);
    cli.WriteData(c.days);
    for (const auto& [name, value] : c.settings)
        cli.Out({"settings", name, value});
    for (const auto& [day, kind] : c.daysOff)
        cli.Out({"dayoff", "--day", day, "--kind", kind});
    EXPECT_EQ(cli.Out(c.command), c.out);
}

// GoogleTest wants test names of letters, digits and underscores, each different within the suite.
// Two case names that differ only in punctuation would therefore collide.
INSTANTIATE_TEST_SUITE_P(Days, FiguresCliTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.name;
                             // Replaces one character by one underscore, so "nothing: no" becomes
                             // "nothing__no". The cast is needed because isalnum is undefined for
                             // negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Minutes of an "H:MM" or "−H:MM" text.
int MinutesOf(QString text)
{
    // The command line writes U+2212 for minus; turning it into a plain hyphen leaves one sign to
    // test for.
    text.replace(QChar(0x2212), QLatin1Char('-'));
    // The sign is kept apart from the digits, because "-0:30" read as numbers would give an hour
    // of 0 and lose it.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // value() gives an empty string for a missing part, which toInt reads as 0, so text without a
    // colon does not crash. "−7:00" gives 7 * 60 + 0, returned as -420.
    const QStringList parts = text.split(QLatin1Char(':'));
    const int minutes = parts.value(0).toInt() * 60 + parts.value(1).toInt();
    return negative ? -minutes : minutes;
}

// A random month of punches under random rules, looked at from a random
// moment: every figure that two commands show of a day is the same number.
TEST(FiguresAgreementTest, everyCommandTellsTheSameFiguresOfEachDay)
{
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        SCOPED_TRACE(zone);
        // The seed is fixed, so a failure repeats on the next run, and the name lengths 13 and 16
        // give the zones different months. Adding, removing or reordering a draw changes all the
        // data that follows it.
        QRandomGenerator random(0xC10C + static_cast<quint32>(std::string(zone).size()));
        // March holds the spring-forward day in both zones.
        const QDate first(2026, 3, 1);
        std::string days;
        for (QDate date = first; date.month() == 3; date = date.addDays(1)) {
            // Zero to five entries: an odd number leaves the day's last pair open, and zero leaves
            // the day out of the file altogether.
            const int entries = random.bounded(6);
            if (entries == 0)
                continue;
            days += "<Date value='" + date.toString(Qt::ISODate).toStdString() + "'>";
            for (int e = 0; e < entries; ++e) {
                // Mostly in order, now and then a time edited backwards.
                const int minute = random.bounded(24 * 60);
                days += QStringLiteral("<Time>%1:%2</Time>")
                            .arg(minute / 60, 2, 10, QLatin1Char('0'))
                            .arg(minute % 60, 2, 10, QLatin1Char('0'))
                            .toStdString();
            }
            days += "</Date>";
        }
        FiguresCli cli(zone);
        const int today = 1 + random.bounded(31);
        // Braces evaluate their items from left to right, so the hour is always drawn before the
        // minute; function arguments would have no such order.
        cli.SetNow({2026, 3, today, random.bounded(24), random.bounded(60)});
        cli.WriteData(days);
        cli.Out({"settings", "Enable Lunch", random.bounded(2) ? "1" : "0"});
        cli.Out({"settings", "Lunch Time", std::to_string(random.bounded(61))});
        cli.Out({"settings", "Break rule", std::to_string(random.bounded(3))});
        cli.Out({"settings", "Rounding", random.bounded(2) ? "15" : "0"});
        cli.Out({"settings", "Target Friday", random.bounded(2) ? "6:30" : ""});
        // One digit after "2026-03-1" gives a day from the 10th to the 19th, which may well have
        // punches too.
        cli.Out({"dayoff", "--day", "2026-03-1" + std::to_string(random.bounded(10)), "--kind",
                 "vacation"});

        // The workbook's "Total:" of each day, from its column layout: a row a
        // day, its key first.
        const QString book = cli.Scratch() + QStringLiteral("/month.xlsx");
        cli.Out({"export", "--from", "2026-03-01", "--to", "2026-03-31", "--format", "xlsx",
                 "--layout", "column", "--timespan", "--output", book.toStdString()});
        // Text cells by row number, in the order the read-back lists them.
        std::map<int, QStringList> rows;
        // A line such as "B12 text '08:00'" yields row 12 and the text 08:00. The multiline option
        // lets ^ match at each line, not just at the start of the dump.
        const QRegularExpression cell(QStringLiteral("^[A-Z]+(\\d+) text '([^']*)'"),
                                      QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match :
             cell.globalMatch(QString::fromStdString(ReadWorkbookBack(book))))
            rows[match.captured(1).toInt()] << match.captured(2);
        std::map<QString, QString> bookTotals;
        // The position must be above 0, which rules out both -1 for a row without a total and a
        // total with no day key before it. The total's value is the next text in the row.
        for (const auto& [row, texts] : rows)
            if (const qsizetype at = texts.indexOf(QStringLiteral("Total:")); at > 0)
                bookTotals[texts.front()] = texts.value(at + 1);

        const QJsonObject report =
            QJsonDocument::fromJson(QByteArray::fromStdString(cli.Out(
                                        {"report", "--month", "2026-03", "--format", "json"})))
                .object();
        const QJsonArray reportDays = report.value(QStringLiteral("days")).toArray();
        // Days without entries are reported too. The lookup of yesterday's balance by index
        // further down relies on this.
        ASSERT_EQ(reportDays.size(), 31);
        for (const QJsonValue value : reportDays) {
            const QJsonObject day = value.toObject();
            const QString date = day.value(QStringLiteral("date")).toString();
            SCOPED_TRACE(date.toStdString());
            const int worked = day.value(QStringLiteral("worked"))
                                   .toObject()
                                   .value(QStringLiteral("minutes"))
                                   .toInt();
            const int target = day.value(QStringLiteral("target"))
                                   .toObject()
                                   .value(QStringLiteral("minutes"))
                                   .toInt();
            const QString show =
                QString::fromStdString(cli.Out({"show", "--day", date.toStdString()}));
            const bool isToday = QDate::fromString(date, Qt::ISODate).day() == today;
            // Left out is only today with an open pair, where the report's worked time may include
            // time still running. An open day in the past still has its total compared with the
            // workbook.
            if (!day.value(QStringLiteral("open")).toBool() || !isToday) {
                // The total line counts the closed pairs: the report's worked
                // time of a day without a running pair.
                const qsizetype at = show.indexOf(QStringLiteral("Total time reported: "));
                ASSERT_GE(at, 0) << show.toStdString();
                if (!day.value(QStringLiteral("open")).toBool()) {
                    // 21 is the length of "Total time reported: ", and five characters hold HH:MM.
                    // Overlapping pairs can exceed a day: 01:00 to 20:00 and 02:00 to 23:00 make
                    // 40 hours. Both sides are taken modulo 24 hours, so 2400 minutes compares as
                    // 960.
                    EXPECT_EQ(MinutesOf(show.mid(at + 21, 5)) % (24 * 60), worked % (24 * 60))
                        << show.toStdString();
                }
                if (day.value(QStringLiteral("entries")).toInt() > 0) {
                    // Compared as text, so the workbook and the command must also agree on the
                    // format. A day missing from the map reads as an empty string and fails.
                    EXPECT_EQ(bookTotals[date], show.mid(at + 21, 5)) << show.toStdString();
                }
            }
            // Strictly before today, since the difference line is expected of finished days;
            // today's output may tell the time left instead.
            if (QDate::fromString(date, Qt::ISODate).day() < today &&
                day.value(QStringLiteral("entries")).toInt() > 0) {
                const qsizetype at = show.indexOf(QStringLiteral("Difference: "));
                ASSERT_GE(at, 0) << show.toStdString();
                // 12 is the length of "Difference: ", and the section ends at the first space:
                // "−7:00 (target 8:00)" gives "−7:00". With 60 minutes worked of 480, that is the
                // -420 expected below.
                const QString difference = show.mid(at + 12).section(QLatin1Char(' '), 0, 0);
                EXPECT_EQ(MinutesOf(difference), worked - target) << show.toStdString();
                // Hours are not padded but minutes are: 390 must appear as "(target 6:30)" and 480
                // as "(target 8:00)".
                EXPECT_TRUE(show.contains(QStringLiteral("(target %1:%2)")
                                              .arg(target / 60)
                                              .arg(target % 60, 2, 10, QLatin1Char('0'))))
                    << show.toStdString();
            }
            if (isToday) {
                const QJsonObject status =
                    QJsonDocument::fromJson(
                        QByteArray::fromStdString(cli.Out({"status", "--format", "json"})))
                        .object();
                // Unlike the total line above, these are compared even while a pair is running,
                // because status and report are run at the same fixed moment.
                EXPECT_EQ(status.value(QStringLiteral("workedMinutes")).toInt(), worked);
                EXPECT_EQ(status.value(QStringLiteral("targetMinutes")).toInt(), target);
                const QString balance = QString::fromStdString(cli.Out({"balance"}));
                EXPECT_TRUE(balance.contains(QStringLiteral("Today: %1:%2 worked of %3:%4")
                                                 .arg(worked / 60)
                                                 .arg(worked % 60, 2, 10, QLatin1Char('0'))
                                                 .arg(target / 60)
                                                 .arg(target % 60, 2, 10, QLatin1Char('0'))))
                    << balance.toStdString();
                // The running balance up to yesterday is the report's balance
                // of the day before.
                const int before = today > 1 ? reportDays.at(today - 2)
                                                   .toObject()
                                                   .value(QStringLiteral("balance"))
                                                   .toObject()
                                                   .value(QStringLiteral("minutes"))
                                                   .toInt()
                                             : 0;
                // The array starts at 0 for the 1st, so with today the 10th, yesterday is at index
                // 8. On the 1st there is no earlier day in the data and the balance has to be 0.
                EXPECT_EQ(status.value(QStringLiteral("balanceMinutes")).toInt(), before);
            }
        }
    }
}

} // namespace
