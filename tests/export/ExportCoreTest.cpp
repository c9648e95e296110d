/*
 * Checks the export from picked range to written text, and the settings that choose its form.
 * ExportRange turns From and To into a run of days, ReadDayRange fills each day with its stored
 * entries, and the text writers turn those days into plain text or CSV on a device or as bytes.
 * WriteExportFile puts bytes on disk. Tests that make moments hold a fixed time zone meanwhile,
 * and files and settings live in temporary folders, so results don't depend on the machine.
 */
#include "CExportSettings.h"
#include "CXmlDataHandler.h"
#include "ExportRange.h"
#include "ExportTestSupport.h"
#include "FakeClock.h"
#include "ReadDayRange.h"
#include "TestHome.h"
#include "TextExport.h"

#include <QBuffer>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Expects a key such as "2009-03-02"; text that doesn't fit the pattern gives an invalid QDate,
// not an error.
QDate Date(const char* key)
{
    return QDate::fromString(QString::fromLatin1(key), QStringLiteral("yyyy-MM-dd"));
}

// The braces fill the range in the order from day, from clock, to day, to clock.
ExportRange Range(const char* from, const char* fromClock, const char* to, const char* toClock)
{
    const auto clock = [](const char* text) {
        return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm"));
    };
    return {Date(from), clock(fromClock), Date(to), clock(toClock)};
}

// Gives an empty list when DayCount() is zero or negative, as the loop then never runs.
std::vector<std::string> Keys(const ExportRange& range)
{
    std::vector<std::string> keys;
    for (std::int64_t i = 0; i < range.DayCount(); ++i)
        keys.push_back(DayKeyOf(range.Day(i)));
    return keys;
}

class ExportRangeTest : public ::testing::Test
{
protected:
    ScopedTimeZone m_zone{"Europe/Berlin"};
};

// The expected counts are the calendar days between the two dates, plus one when To's clock is not
// earlier than From's. From 2 to 4 March that is 2 at 08:59 against 09:00, and 3 at 09:00. A To
// before From gives a negative or smaller count by the same sum: -2 + 1 = -1.
TEST_F(ExportRangeTest, dayCountComparesTheClockTimesOfFromAndTo)
{
    struct Case
    {
        const char *from, *fromClock, *to, *toClock;
        std::int64_t count;
    };
    const Case cases[] = {
        {"2009-03-02", "09:00", "2009-03-04", "08:59", 2}, // Monday to Wednesday: not Wednesday
        {"2009-03-02", "09:00", "2009-03-04", "09:00", 3},
        {"2009-03-02", "09:00", "2009-03-02", "09:00", 1},
        {"2009-03-02", "09:00", "2009-03-02", "08:00", 0},
        {"2009-03-04", "09:00", "2009-03-02", "09:00", -1},
        {"2009-03-04", "10:00", "2009-03-01", "09:00", -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Range(c.from, c.fromClock, c.to, c.toClock).DayCount(), c.count)
            << c.from << ' ' << c.fromClock << " .. " << c.to << ' ' << c.toClock;
}

TEST_F(ExportRangeTest, rangesAcrossDaylightSavingChangesKeepEveryDayOnce)
{
    // Spring: 1 March to 30 April holds 61 days, the last of them 30 April.
    const ExportRange spring = Range("2024-03-01", "10:00", "2024-04-30", "10:00");
    // This has to stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(spring.DayCount(), 61);
    EXPECT_EQ(Keys(spring).back(), "2024-04-30");

    // From moments near midnight: stepping 86,400 s from 23:30 would jump
    // from 30 March to 1 April, and from 00:30 in autumn repeat 27 October.
    const std::vector<std::string> springKeys = {"2024-03-30", "2024-03-31", "2024-04-01"};
    // 31 March 2024 has only 23 hours in Berlin, yet it must appear once between its neighbours.
    EXPECT_EQ(Keys(ExportRange::FromMoments(MakeMoment(2024, 3, 30, 23, 30, 0),
                                            MakeMoment(2024, 4, 1, 23, 30, 0))),
              springKeys);
    const std::vector<std::string> autumnKeys = {"2024-10-26", "2024-10-27", "2024-10-28"};
    // 27 October 2024 lasts 25 hours, so a day's step from 00:30 has to move the date, not add 24
    // hours.
    EXPECT_EQ(Keys(ExportRange::FromMoments(MakeMoment(2024, 10, 26, 0, 30, 0),
                                            MakeMoment(2024, 10, 28, 0, 30, 0))),
              autumnKeys);
}

// The store is read through its public interface, one day after the other.
TEST(ReadDayRangeTest, readsEveryDayOfTheRangeWithItsEntriesInStoredOrder)
{
    ScopedTimeZone zone("Europe/Berlin");
    FakeClock clock(MakeMoment(2009, 3, 5, 10, 0, 0));
    TempFolder data;
    // The dates are out of order in the file, 3 March has no element, and 5 March lies outside the
    // range read below. "7:5" stands without leading zeros to show that it is accepted.
    ASSERT_TRUE(data.Write(QStringLiteral("ClockmarkData.xml"),
                           "<TimeList><Date value=\"2009-03-02\"><Time>7:5</Time>"
                           "<Time>12:00</Time></Date><Date value=\"2009-03-05\"><Time>08:00</Time>"
                           "</Date><Date value=\"2009-03-04\"><Time>16:40</Time></Date>"
                           "</TimeList>"));
    CXmlDataHandler store(data.Path());

    const std::vector<ExportDay> days =
        ReadDayRange(store, ExportRange::WholeDays(Date("2009-03-02"), Date("2009-03-04")));
    // The checks below index into the list, so a wrong size must end the test here.
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].key, "2009-03-02");
    ASSERT_EQ(days[0].entries.size(), 2u);
    EXPECT_EQ(FormatClock(days[0].entries[0]), "07:05");
    EXPECT_EQ(FormatClock(days[0].entries[1]), "12:00");
    // A day the store knows nothing of still gets its place, with its key and no entries.
    EXPECT_EQ(days[1].key, "2009-03-03");
    EXPECT_TRUE(days[1].entries.empty());
    EXPECT_EQ(days[2].key, "2009-03-04");
    EXPECT_EQ(days[2].entries.size(), 1u);

    // A To before From gives no days, rather than the same days in reverse.
    EXPECT_TRUE(ReadDayRange(store, ExportRange::WholeDays(Date("2009-03-04"), Date("2009-03-02")))
                    .empty());
}

// Members are built in the order declared, so the time zone is in force before the clock's moment
// is made. Keep m_zone first.
class TextExportTest : public ::testing::Test
{
protected:
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2009, 3, 5, 10, 0, 0)};
    // Both clocks are 10:00, so 4 March still counts and the range holds three days.
    const ExportRange m_example = Range("2009-03-02", "10:00", "2009-03-04", "10:00");
};

TEST_F(TextExportTest, workedExampleComesOutByteForByte)
{
    const std::vector<ExportDay> days = ExampleDays();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportPlainText(buffer, m_example, days).ok);
    // 3 March has no entries and therefore no line. The heading is 49 characters long and the rule
    // under it 53, so the rule's length is not taken from the heading.
    EXPECT_EQ(buffer.data().toStdString(),
              "Exported clockmarks from 2009-03-02 to 2009-03-04\n" + std::string(53, '-') +
                  "\n2009-03-02\t08:01\t12:00\t12:30\t17:05\n2009-03-04\t07:58\t16:40\n");

    // The CSV has no heading, so its writer takes only the days and not the range.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportCsv(csv, days).ok);
    EXPECT_EQ(csv.data().toStdString(),
              "2009-03-02,08:01,12:00,12:30,17:05\n2009-03-04,07:58,16:40\n");
}

TEST_F(TextExportTest, rangesWithoutEntriesGiveTheHeadingOnlyAndAnEmptyCsv)
{
    const std::string heading =
        "Exported clockmarks from 2009-03-02 to 2009-03-04\n" + std::string(53, '-') + "\n";
    // The days stop at 3 March while the heading says 4 March: its dates come from the range, not
    // from the days passed in.
    const std::vector<ExportDay> emptyDays = {Day("2009-03-02"), Day("2009-03-03")};
    EXPECT_EQ(PlainTextContent(m_example, emptyDays).toStdString(), heading);
    EXPECT_TRUE(CsvContent(emptyDays).isEmpty());

    // To before From: the heading names the days as picked.
    const ExportRange backwards = Range("2009-03-04", "10:00", "2009-03-02", "10:00");
    EXPECT_EQ(PlainTextContent(backwards, {}).toStdString(),
              "Exported clockmarks from 2009-03-04 to 2009-03-02\n" + std::string(53, '-') + "\n");
    EXPECT_TRUE(CsvContent({}).isEmpty());

    // An open IN alone is a line of its own.
    EXPECT_EQ(CsvContent(std::vector{Day("2009-03-02", {"7:5"})}).toStdString(),
              "2009-03-02,07:05\n");
}

// A device that takes nothing, as a full disk would.
class FullDevice final : public QIODevice
{
public:
    // QIODevice::write() turns down a device that isn't open before it reaches writeData(), so the
    // device opens itself. The reason is set in advance because writeData() only returns -1.
    FullDevice()
    {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("No space left on device"));
    }

protected:
    // Pure virtual in QIODevice, so it has to be defined although the device is only written to.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST_F(TextExportTest, aDeviceThatRefusesTheTextIsAFailureWithItsReason)
{
    FullDevice device;
    // The error must be the device's own text, passed on unchanged.
    const ExportResult result = ExportPlainText(device, m_example, ExampleDays());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("No space left on device"));
    EXPECT_FALSE(ExportCsv(device, ExampleDays()).ok);
}

TEST_F(TextExportTest, anExportFileIsReplacedWholeOrNotAtAll)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Write(QStringLiteral("out.txt"), "old content"));
    ASSERT_TRUE(WriteExportFile(folder.File(QStringLiteral("out.txt")), "new\n").ok);
    EXPECT_EQ(folder.Read(QStringLiteral("out.txt")), QByteArray("new\n"));

    // Below a regular file nothing can be created, even as root.
    const QString unwritable = folder.File(QStringLiteral("out.txt/inner.txt"));
    const ExportResult result = WriteExportFile(unwritable, "text");
    EXPECT_FALSE(result.ok);
    // Only the start of the message is pinned down; what follows the path is left open.
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("cannot write ") + unwritable))
        << result.error.toStdString();
    // The failed write must leave the file in its way as the first write left it.
    EXPECT_EQ(folder.Read(QStringLiteral("out.txt")), QByteArray("new\n"));
}

class ExportSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // setPath() affects only QSettings objects made afterwards, so each test creates its
        // CExportSettings in its body, after SetUp() has run. The user path must be the folder
        // where Put() and Stored() look for Clockmark.conf.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root.Path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           m_root.File(QStringLiteral("machine")));
    }
    void Put(const char* name, const QVariant& value)
    {
        // The local QSettings writes its changes out when it is destroyed, so the value is in the
        // file once Put() returns.
        QSettings store(m_root.File(QStringLiteral("Clockmark.conf")), QSettings::IniFormat);
        store.setValue(QLatin1String(name), value);
    }
    QVariant Stored(const char* name) const
    {
        return QSettings(m_root.File(QStringLiteral("Clockmark.conf")), QSettings::IniFormat)
            .value(QLatin1String(name));
    }

    TempFolder m_root;
};

TEST_F(ExportSettingsTest, missingValuesGiveWorkbookRowLayoutWithoutTimespans)
{
    CExportSettings settings;
    // Having nothing stored is not a failure: Load() returns true and the defaults stand.
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.Type(), ExportType::Workbook);
    EXPECT_TRUE(settings.RowLayout());
    EXPECT_FALSE(settings.Timespan());
}

TEST_F(ExportSettingsTest, storedValuesAreReadAndAnUnknownTargetReadsAsTheDefault)
{
    struct Case
    {
        int stored;
        ExportType read;
    };
    // Of the numbers tried, 1 and 2 name a target of their own; those below 0 or above 2 fall back
    // to the workbook.
    for (const Case c :
         {Case{1, ExportType::Csv}, Case{2, ExportType::PlainText}, Case{-1, ExportType::Workbook},
          Case{3, ExportType::Workbook}, Case{70000, ExportType::Workbook}}) {
        Put("Export type", c.stored);
        // Both values are the opposite of the defaults, so the checks below can't pass on defaults
        // alone.
        Put("Row export", 0);
        Put("Timespan export", 1);
        CExportSettings settings;
        settings.Load();
        EXPECT_EQ(settings.Type(), c.read) << c.stored;
        EXPECT_FALSE(settings.RowLayout());
        EXPECT_TRUE(settings.Timespan());
    }
    // Whatever is not 0 is the Row layout, as the settings page shows it.
    Put("Row export", 5);
    CExportSettings settings;
    settings.Load();
    EXPECT_TRUE(settings.RowLayout());
}

TEST_F(ExportSettingsTest, saveWritesTheThreeValues)
{
    // The numbers are set directly and looked up in the file by key, so this also fixes the key
    // names that Load() depends on.
    CExportSettings settings;
    settings.exportType = 2;
    settings.rowExport = 0;
    settings.timespanExport = 1;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored("Export type").toInt(), 2);
    EXPECT_EQ(Stored("Row export").toInt(), 0);
    EXPECT_EQ(Stored("Timespan export").toInt(), 1);
}

} // namespace
