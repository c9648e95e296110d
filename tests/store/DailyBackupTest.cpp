#include "DailyBackup.h"

#include "StoreTestSupport.h"

#include <QDate>
#include <QFileInfo>
#include <map>

namespace {

// A data folder, a backup folder of its own and the clock of StoreTest.
class DailyBackupTest : public StoreTest
{
protected:
    DailyBackupTest() { SetDailyBackupFolder(m_backups.Path()); }
    ~DailyBackupTest() override { SetDailyBackupFolder({}); }

    QStringList Copies() const
    {
        return QDir(m_backups.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QString Name(const QDate& date)
    {
        return QStringLiteral("ClockmarkData-%1.xml").arg(date.toString(Qt::ISODate));
    }

    TempFolder m_backups;
};

QDate D(const char* text)
{
    return QDate::fromString(QLatin1StringView(text), Qt::ISODate);
}

std::vector<QDate> Dates(std::initializer_list<const char*> texts)
{
    std::vector<QDate> dates;
    for (const char* text : texts)
        dates.push_back(D(text));
    return dates;
}

} // namespace

TEST(DailyBackupRotation, keepsTheNewestOfEachDayWeekAndMonth)
{
    struct Case
    {
        const char* name;
        const char* today;
        std::vector<QDate> dates;
        std::vector<QDate> kept;
    };
    const Case cases[] = {
        // 06-14 and 06-15 are among the last 14 days; 06-01 is the newest of
        // its week, 05-31 of May; 05-30 is neither.
        {"days, week and month", "2025-06-15",
         Dates({"2025-05-30", "2025-05-31", "2025-06-01", "2025-06-14", "2025-06-15"}),
         Dates({"2025-05-31", "2025-06-01", "2025-06-14", "2025-06-15"})},
        // The 14th day back is no longer a day of its own.
        {"fourteen days", "2025-06-17", Dates({"2025-06-03", "2025-06-04", "2025-06-05"}),
         Dates({"2025-06-04", "2025-06-05"})},
        // ISO weeks run Monday to Sunday, across the turn of the year.
        {"week across the year", "2026-01-04",
         Dates({"2025-12-15", "2025-12-20", "2025-12-21", "2025-12-22"}),
         Dates({"2025-12-21", "2025-12-22"})},
        // The ninth week back counts only as its month.
        {"eight weeks", "2025-06-15",
         Dates({"2025-04-12", "2025-04-13", "2025-04-20", "2025-04-21"}), Dates({"2025-04-21"})},
        // Twelve months, this one included; a copy dated after today stays.
        {"twelve months and the future", "2025-06-15",
         Dates({"2024-06-30", "2024-07-01", "2024-07-31", "2025-07-01"}),
         Dates({"2024-07-31", "2025-07-01"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptByRotation(c.dates, D(c.today)), c.kept) << c.name;
}

// A year of days with one punch each, saved twice a day: only the first
// save of a day keeps a copy, each copy holds the data as the day found it,
// and what is left at the end is exactly what the rotation keeps.
TEST_F(DailyBackupTest, aSimulatedYearKeepsTheRightCopies)
{
    ASSERT_TRUE(WriteData("<TimeList><Date value='2024-12-31'><Time>08:00</Time></Date>"
                          "</TimeList>"));
    const QDate first = D("2025-01-01");
    const QDate last = D("2025-12-31");
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        m_clock.Set(MakeMoment(day.year(), day.month(), day.day(), 8, 0, 0));
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.AddTime(FormatDayKey(m_clock.Now()), m_clock.Now()));
        const StoreResult saved = handler.SaveFile();
        ASSERT_TRUE(saved.ok);
        EXPECT_EQ(saved.messages, QStringList()) << day.toString(Qt::ISODate).toStdString();
        m_clock.Advance(3600);
        ASSERT_TRUE(handler.AddTime(FormatDayKey(m_clock.Now()), m_clock.Now()));
        ASSERT_TRUE(handler.SaveFile().ok);
    }

    QStringList expected;
    for (const char* date : {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30", "2025-05-31",
                             "2025-06-30", "2025-07-31", "2025-08-31", "2025-09-30", "2025-10-31",
                             "2025-11-16", "2025-11-23", "2025-11-30", "2025-12-07", "2025-12-14"})
        expected << Name(D(date));
    for (QDate day = D("2025-12-18"); day <= last; day = day.addDays(1))
        expected << Name(day);
    EXPECT_EQ(Copies(), expected);

    // The copy of a day holds every day before it, two punches each.
    for (const DailyBackupCopy& copy : ListDailyBackups(m_backups.Path())) {
        const int daysBefore = static_cast<int>(first.daysTo(copy.date));
        EXPECT_TRUE(copy.readable) << copy.path.toStdString();
        EXPECT_EQ(copy.days, 1 + daysBefore) << copy.path.toStdString();
        EXPECT_EQ(copy.punches, 1 + 2 * daysBefore) << copy.path.toStdString();
    }
}

TEST_F(DailyBackupTest, noDataFileNoCopyAndTheCopyIsTheOldBytes)
{
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.AddTime("2026-12-15", ParseClock("08:00")));
    ASSERT_TRUE(handler.SaveFile().ok);
    EXPECT_EQ(Copies(), QStringList()) << "nothing to keep before the first file";

    const QByteArray before = DataBytes();
    m_clock.Advance(kSecondsPerDay);
    ASSERT_TRUE(handler.AddTime("2026-12-16", m_clock.Now()));
    ASSERT_TRUE(handler.SaveFile().ok);
    EXPECT_EQ(m_backups.Read(Name(D("2026-12-16"))), before);
    EXPECT_NE(DataBytes(), before);
}

// Problems with the copy are told, and the save is made all the same.
TEST_F(DailyBackupTest, aCopyThatCannotBeMadeOrReadBackIsReported)
{
    ASSERT_TRUE(WriteData("<TimeList/>"));
    // The backup folder cannot be made below a plain file.
    ASSERT_TRUE(m_backups.Write(QStringLiteral("file"), "x"));
    SetDailyBackupFolder(m_backups.File(QStringLiteral("file/backups")));
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.AddTime("2026-12-15", ParseClock("08:00")));
    const StoreResult saved = handler.SaveFile();
    EXPECT_TRUE(saved.ok);
    ASSERT_EQ(saved.messages.size(), 1);
    EXPECT_TRUE(saved.messages.front().startsWith(QStringLiteral("The daily backup \"")))
        << saved.messages.front().toStdString();
    EXPECT_TRUE(DataBytes().contains("08:00"));

    // A file that is no data file is kept, fails to read back, and goes.
    SetDailyBackupFolder(m_backups.Path());
    ASSERT_TRUE(m_folder.Write(QStringLiteral("broken.xml"), "<TimeList>"));
    const QStringList messages =
        KeepDailyBackup(m_folder.File(QStringLiteral("broken.xml")), {}, D("2026-12-15"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("does not read back")))
        << messages.front().toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_backups.File(Name(D("2026-12-15")))));

    // The list tells a copy that cannot be read from one that can.
    ASSERT_TRUE(m_backups.Write(Name(D("2026-12-01")), "<TimeList><Date"));
    ASSERT_TRUE(m_backups.Write(Name(D("2026-12-02")),
                                "<TimeList><Date value='2026-12-01'><Time>8:00</Time>"
                                "<Time>9:00</Time></Date></TimeList>"));
    const std::vector<DailyBackupCopy> copies = ListDailyBackups(m_backups.Path());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(copies[0].readable);
    EXPECT_FALSE(copies[0].reason.isEmpty());
    EXPECT_TRUE(copies[1].readable);
    EXPECT_EQ(copies[1].days, 1);
    EXPECT_EQ(copies[1].punches, 2);
}
