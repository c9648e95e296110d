#include "AppCore.h"

#include "CXmlDataHandler.h"
#include "DaysOffFile.h"
#include "FakeClock.h"
#include "Registry.h"
#include "TestHome.h"
#include "TimeText.h"
#include "UndoChange.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the core's signals, as a view would see them.
struct Observer : QObject
{
    explicit Observer(AppCore& core)
    {
        connect(&core, &AppCore::DayChanged, this, [this] { ++dayChanged; });
        connect(&core, &AppCore::TodayChanged, this, [this] { ++todayChanged; });
        connect(&core, &AppCore::DataFileUnreadable, this,
                [this](const QString& reason) { unreadableFile << reason; });
    }
    int dayChanged = 0;
    int todayChanged = 0;
    QStringList unreadableFile;
};

class AppCoreTest : public ::testing::Test
{
protected:
    // Only points the core at the folder. Opening the data is left to the tests, so that they can
    // put a file of their own in place first.
    AppCoreTest()
    {
        CSettings settings;
        settings.dataPath = m_folder.Path();
        m_core.SetSettings(settings);
    }

    // Reads the day through a handler of its own, so the result shows what was saved and not what
    // the core holds in memory. A day without a first time gives an empty list, and seconds are
    // dropped: 23:59:59 comes back as "23:59".
    std::vector<std::string> Stored(const std::string& day) const
    {
        CXmlDataHandler handler(m_folder.Path());
        std::vector<std::string> clocks;
        Moment moment = 0;
        if (handler.GetFirstTime(day, moment)) {
            do
                clocks.push_back(FormatClock(moment));
            while (handler.GetNextTime(moment));
        }
        return clocks;
    }

    // The order of these members matters. The zone is set before the clock's first moment is
    // worked out, and the observer comes last because it connects to the core. Destruction runs
    // backwards, so the observer goes before the core it listens to.
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2024, 3, 13, 8, 0, 0)};
    TempFolder m_folder;
    AppCore m_core;
    Observer m_observer{m_core};
};

TEST_F(AppCoreTest, punchesGoToTheDayTheyNameAndAreSavedAtOnce)
{
    m_core.OpenData();
    EXPECT_EQ(m_core.TodayKey(), "2024-03-13");
    EXPECT_EQ(m_core.Today(), QDate(2024, 3, 13));

    EXPECT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    EXPECT_TRUE(m_core.Punch(QDate(2024, 3, 12), MakeMoment(2024, 3, 13, 17, 5, 0)));

    EXPECT_EQ(Stored("2024-03-13"), std::vector<std::string>{"08:00"});
    EXPECT_EQ(Stored("2024-03-12"), std::vector<std::string>{"17:05"});
    EXPECT_EQ(m_core.LedgerOf(QDate(2024, 3, 12)).NextEntryType(), EntryType::Out);
}

TEST_F(AppCoreTest, aNightWithTheProgramOpen_movesTodayAndTheNextPunchToTheNewDay)
{
    m_core.OpenData();
    m_clock.Set(MakeMoment(2024, 3, 13, 23, 59, 59));
    EXPECT_FALSE(m_core.CheckDayChange());
    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));

    m_clock.Set(MakeMoment(2024, 3, 14, 0, 0, 30));
    EXPECT_TRUE(m_core.CheckDayChange());
    EXPECT_EQ(m_observer.todayChanged, 1);
    EXPECT_EQ(m_core.TodayKey(), "2024-03-14");
    EXPECT_EQ(m_core.Today(), QDate(2024, 3, 14));
    EXPECT_FALSE(m_core.CheckDayChange());

    m_clock.Set(MakeMoment(2024, 3, 14, 7, 45, 0));
    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    EXPECT_EQ(Stored("2024-03-14"), std::vector<std::string>{"07:45"});
    EXPECT_EQ(Stored("2024-03-13"), std::vector<std::string>{"23:59"});
}

TEST_F(AppCoreTest, anotherProgramsPunch_isTakenInBeforeOurs)
{
    m_core.OpenData();
    ASSERT_TRUE(m_core.Punch(m_core.Today(), MakeMoment(2024, 3, 13, 8, 0, 0)));
    {
        CXmlDataHandler other(m_folder.Path());
        other.AddTime("2024-03-13", MakeMoment(2024, 3, 13, 12, 0, 0));
        ASSERT_TRUE(other.SaveFile());
    }
    const int before = m_observer.dayChanged;
    EXPECT_TRUE(m_core.SyncWithDataFile());
    EXPECT_GT(m_observer.dayChanged, before);
    EXPECT_EQ(m_core.LedgerOf(m_core.Today()).Count(), 2);

    // Punched before the core's next look at the file: it still comes after.
    {
        CXmlDataHandler other(m_folder.Path());
        other.AddTime("2024-03-13", MakeMoment(2024, 3, 13, 12, 30, 0));
        ASSERT_TRUE(other.SaveFile());
    }
    ASSERT_TRUE(m_core.Punch(m_core.Today(), MakeMoment(2024, 3, 13, 17, 0, 0)));
    EXPECT_EQ(Stored("2024-03-13"), (std::vector<std::string>{"08:00", "12:00", "12:30", "17:00"}));
    EXPECT_EQ(m_core.LedgerOf(m_core.Today()).NextEntryType(), EntryType::In);
}

// Damaged while the program runs: told once, with the reason; what was read
// stays on show and the file is not written.
TEST_F(AppCoreTest, aDataFileDamagedMeanwhile_isToldOnceWithTheReason)
{
    m_core.OpenData();
    ASSERT_TRUE(m_core.Punch(m_core.Today(), MakeMoment(2024, 3, 13, 8, 0, 0)));
    const QString path = m_folder.File(QStringLiteral("ClockmarkData.xml"));
    const QByteArray damaged = "<TimeList><Date value=\"2024-03-13\"><Time>08:0";
    ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml"), damaged));

    EXPECT_FALSE(m_core.SyncWithDataFile());
    ASSERT_EQ(m_observer.unreadableFile.size(), 1);
    EXPECT_TRUE(m_observer.unreadableFile.front().startsWith(
        QStringLiteral("The data file \"") + path + QStringLiteral("\" cannot be read: ")))
        << m_observer.unreadableFile.front().toStdString();
    EXPECT_EQ(m_core.LedgerOf(m_core.Today()).Count(), 1);

    EXPECT_FALSE(m_core.SyncWithDataFile());
    EXPECT_EQ(m_observer.unreadableFile.size(), 1);
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml")), damaged);
}

TEST_F(AppCoreTest, changesThatCannotBeMade_failWithTheReasonOrSayNothing)
{
    ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml"),
                               "<TimeList><Date value='2024-03-13'><Time>08:00</Time>"
                               "<Time>25:00</Time></Date></TimeList>"));
    m_core.OpenData();
    QString reason;
    EXPECT_FALSE(m_core.LedgerOf(m_core.Today(), &reason).IsReadable());
    EXPECT_TRUE(reason.contains(QStringLiteral("25:00"))) << reason.toStdString();
    const StoreResult refused = m_core.Punch(m_core.Today(), m_clock.Now());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.messages.isEmpty());
    EXPECT_FALSE(m_core.RemoveLastEntry(m_core.Today()));

    // A data folder below a regular file can never be written.
    TempFolder blocker;
    ASSERT_TRUE(blocker.Write(QStringLiteral("file"), "x"));
    CSettings settings = m_core.Settings();
    settings.dataPath = blocker.File(QStringLiteral("file"));
    AppCore core;
    core.SetSettings(settings);
    core.OpenData();
    const StoreResult failed = core.Punch(core.Today(), m_clock.Now());
    EXPECT_FALSE(failed);
    ASSERT_FALSE(failed.messages.isEmpty());
    EXPECT_EQ(failed.messages.front().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Failure storing time data"));
    // The punch stays in the day, to be saved by the next change that can be.
    EXPECT_EQ(core.LedgerOf(core.Today()).Count(), 1);
}

} // namespace

namespace {

constexpr Duration kHour = 3600;

// Monday 2024-03-11 worked 08:00-17:00, Tuesday nothing; now Wednesday 08:00.
class AppCoreBalanceTest : public AppCoreTest
{
protected:
    // The base constructor has already set the data path. The file must be written before
    // OpenData, or the core would start without Monday. The fixture is no QObject, so the core
    // itself serves as context of the connection.
    AppCoreBalanceTest()
    {
        m_folder.Write(QStringLiteral("ClockmarkData.xml"),
                       "<TimeList><Date value=\"2024-03-11\"><Time>08:00</Time>"
                       "<Time>17:00</Time></Date></TimeList>");
        QObject::connect(&m_core, &AppCore::DaysOffChanged, &m_core,
                         [this] { ++m_daysOffChanged; });
        m_core.OpenData();
    }
    int m_daysOffChanged = 0;
};

TEST_F(AppCoreBalanceTest, theBalanceFollowsPunchesDaysOffSettingsAndMidnight)
{
    BalanceSummary balance = m_core.RunningBalance();
    ASSERT_TRUE(balance.valid);
    EXPECT_EQ(balance.since, QDate(2024, 3, 11));
    EXPECT_EQ(balance.balance, 1 * kHour - 8 * kHour);
    EXPECT_EQ(balance.today, -8 * kHour);

    // A tick works out today's part again: punched in at 08:00, now 10:00.
    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    m_clock.Set(MakeMoment(2024, 3, 13, 10, 0, 0));
    balance = m_core.RunningBalance();
    EXPECT_EQ(balance.balance, -7 * kHour);
    EXPECT_EQ(balance.todayWorked, 2 * kHour);
    EXPECT_TRUE(balance.todayOpen);

    // A punch on a past day.
    ASSERT_TRUE(m_core.Punch(QDate(2024, 3, 12), MakeMoment(2024, 3, 13, 9, 0, 0)));
    ASSERT_TRUE(m_core.Punch(QDate(2024, 3, 12), MakeMoment(2024, 3, 13, 13, 0, 0)));
    EXPECT_EQ(m_core.RunningBalance().balance, -3 * kHour);

    // A day off, saved beside the data file.
    ASSERT_TRUE(m_core.SetDayOff(QDate(2024, 3, 12), DayOffKind::Vacation));
    EXPECT_EQ(m_daysOffChanged, 1);
    EXPECT_TRUE(QFile::exists(m_folder.File(QStringLiteral("ClockmarkDaysOff.xml"))));
    EXPECT_EQ(m_core.RunningBalance().balance, 5 * kHour);

    // The settings: a working day of 7 hours.
    CSettings settings = m_core.Settings();
    settings.workTime = 7;
    m_core.SetSettings(settings);
    EXPECT_EQ(m_core.RunningBalance().balance, 6 * kHour);

    // Midnight: Wednesday, left open, is a past day now and counts its
    // closed pairs only.
    m_clock.Set(MakeMoment(2024, 3, 14, 0, 0, 30));
    ASSERT_TRUE(m_core.CheckDayChange());
    balance = m_core.RunningBalance();
    EXPECT_EQ(balance.balance, 6 * kHour - 7 * kHour);
    EXPECT_EQ(balance.today, -7 * kHour);
    EXPECT_FALSE(balance.todayOpen);
}

TEST_F(AppCoreBalanceTest, daysOffMarkedByAnotherProgramAreTakenIn_aDamagedFileRefusesChanges)
{
    EXPECT_EQ(m_core.RunningBalance().balance, -7 * kHour);
    DaysOff elsewhere;
    const std::pair<QDate, DayOffKind> change{QDate(2024, 3, 12), DayOffKind::Sick};
    ASSERT_TRUE(ChangeDaysOff(m_folder.Path(), {&change, 1}, elsewhere));
    m_core.SyncWithDataFile();
    EXPECT_EQ(m_daysOffChanged, 1);
    EXPECT_EQ(m_core.DaysOffMarks().Kind(QDate(2024, 3, 12)), DayOffKind::Sick);
    EXPECT_EQ(m_core.RunningBalance().balance, 1 * kHour);

    m_folder.Write(QStringLiteral("ClockmarkDaysOff.xml"), "<DaysOff><Day");
    m_core.SyncWithDataFile();
    const StoreResult refused = m_core.SetDayOff(QDate(2024, 3, 13), DayOffKind::Holiday);
    EXPECT_FALSE(refused);
    ASSERT_FALSE(refused.messages.isEmpty());
    EXPECT_TRUE(refused.messages.front().contains(QStringLiteral("cannot be read")));
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkDaysOff.xml")), QByteArray("<DaysOff><Day"));
    // What was read last stays in force, and punching goes on.
    EXPECT_EQ(m_core.DaysOffMarks().Kind(QDate(2024, 3, 12)), DayOffKind::Sick);
    EXPECT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
}

TEST_F(AppCoreBalanceTest, changesNameTheirDay_whateverDayIsOnShow)
{
    // "Now" is Wednesday 08:00; Monday is stored.
    const int shown = m_observer.dayChanged;
    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    EXPECT_EQ(Stored("2024-03-13"), std::vector<std::string>{"08:00"});
    EXPECT_EQ(Stored("2024-03-11"), (std::vector<std::string>{"08:00", "17:00"}));
    EXPECT_EQ(m_core.LedgerOf(QDate(2024, 3, 11)).Count(), 2);
    // The views are told: today's figures changed.
    EXPECT_GT(m_observer.dayChanged, shown);
    EXPECT_TRUE(m_core.FiguresOf(m_core.Today()).open);
    EXPECT_TRUE(m_core.LedgerOf(m_core.Today()).IsOpen());

    // A past day not on show: Tuesday, and the balance counts it at once.
    ASSERT_TRUE(m_core.Punch(QDate(2024, 3, 12), MakeMoment(2024, 3, 13, 9, 0, 0)));
    ASSERT_TRUE(m_core.Punch(QDate(2024, 3, 12), MakeMoment(2024, 3, 13, 13, 0, 0)));
    EXPECT_EQ(m_core.RunningBalance().balance, -3 * kHour);
    ASSERT_TRUE(m_core.SetEntryTime(QDate(2024, 3, 12), 1, MakeMoment(2024, 3, 13, 14, 0, 0)));
    EXPECT_EQ(Stored("2024-03-12"), (std::vector<std::string>{"09:00", "14:00"}));
    EXPECT_EQ(m_core.RunningBalance().balance, -2 * kHour);
    ASSERT_TRUE(m_core.RemoveLastEntry(QDate(2024, 3, 12)));
    EXPECT_EQ(Stored("2024-03-12"), std::vector<std::string>{"09:00"});
    EXPECT_EQ(m_core.LedgerOf(QDate(2024, 3, 11)).Count(), 2);

    // Ending the program closes today, not the open Tuesday.
    ASSERT_TRUE(m_core.PunchOutAtEnd(MakeMoment(2024, 3, 13, 12, 0, 0)));
    EXPECT_EQ(Stored("2024-03-13"), (std::vector<std::string>{"08:00", "12:00"}));
    EXPECT_EQ(Stored("2024-03-12"), std::vector<std::string>{"09:00"});
}

TEST_F(AppCoreTest, undo_followsTheJournal_whoeverTookAChangeBack)
{
    m_core.OpenData();
    int undoChanged = 0;
    QObject::connect(&m_core, &AppCore::UndoChanged, &m_core, [&] { ++undoChanged; });
    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    ASSERT_TRUE(m_core.Punch(m_core.Today(), MakeMoment(2024, 3, 13, 12, 0, 0)));
    EXPECT_EQ(m_core.UndoName(), QStringLiteral("Punch 12:00 on 13 Mar"));

    // Another program (`clockmark undo`) takes the OUT back.
    {
        const ChangeJournal::PathScope path(ChangeJournal::Path::CommandLine);
        CXmlDataHandler other(m_folder.Path());
        const ChangeJournal::UndoStacks stacks = ChangeJournal::MachineStacks(m_folder.Path());
        std::vector<ChangeJournal::Record> journalled;
        ASSERT_TRUE(ReverseChange(other, stacks.done.back(), QStringLiteral("undo"), journalled));
    }
    const int before = undoChanged;
    m_core.SyncWithDataFile();
    EXPECT_GT(undoChanged, before);
    EXPECT_EQ(m_core.UndoName(), QStringLiteral("Punch 08:00 on 13 Mar"));
    EXPECT_EQ(m_core.RedoName(), QStringLiteral("Punch 12:00 on 13 Mar"));

    // Another machine changes the day: the undo is refused, and the stack
    // keeps what it held.
    qputenv("CLOCKMARK_MACHINE", "laptop");
    {
        CXmlDataHandler other(m_folder.Path());
        ASSERT_TRUE(other.StoreDayClocks("2024-03-13", {"07:00"}));
        ASSERT_TRUE(other.SaveFile());
    }
    qunsetenv("CLOCKMARK_MACHINE");
    const StoreResult refused = m_core.Undo();
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.messages.isEmpty());
    EXPECT_EQ(Stored("2024-03-13"), std::vector<std::string>{"07:00"});
    EXPECT_EQ(m_core.UndoName(), QStringLiteral("Punch 08:00 on 13 Mar"));
    EXPECT_EQ(m_core.RedoName(), QStringLiteral("Punch 12:00 on 13 Mar"));
}

} // namespace

namespace {

// The settings file as another program writes it, with the core watching:
// an event loop of its own, and stores of its own below the test's folder.
class AppCoreSettingsTest : public ::testing::Test
{
protected:
    AppCoreSettingsTest()
    {
        // A new user's configuration folder does not exist until the first save.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_root.File(QStringLiteral("config/not-yet")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           m_root.File(QStringLiteral("machine")));
        QSettings machine(m_root.File(QStringLiteral("machine/Clockmark.conf")),
                          QSettings::IniFormat);
        machine.setValue(QStringLiteral("Data Path"), m_data.Path());
        machine.sync();
        QObject::connect(&m_core, &AppCore::SettingsChanged, &m_core,
                         [this](const QStringList& keys) { m_changes << keys; });
    }

    // Runs the event loop until `done` holds, for as long as the file
    // system may take to tell.
    static bool Until(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    static CMainTimers::Periods FastSettle()
    {
        CMainTimers::Periods periods;
        periods.settingsSettle = std::chrono::milliseconds(10);
        return periods;
    }

    int m_argc = 1;
    char m_name[16] = "core_tests";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_application{m_argc, m_argv};
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2024, 3, 13, 8, 0, 0)};
    TempFolder m_root;
    TempFolder m_data;
    AppCore m_core{FastSettle()};
    QList<QStringList> m_changes;
};

TEST_F(AppCoreSettingsTest, aChangeOfTheFileElsewhere_isTakenInAndNamesTheKeysThatChanged)
{
    m_core.LoadSettings();
    ASSERT_EQ(m_changes.size(), 1);
    EXPECT_EQ(m_changes.front(), CSettings::Names()) << "at start-up, every value is new";
    m_core.OpenData();

    // The first save makes the folder and the file; later saves replace the
    // file by renaming a new one onto it. Each is noticed, once.
    ASSERT_TRUE(WriteRegDword("OnTop", 1));
    ASSERT_TRUE(Until([this] { return m_changes.size() == 2; }));
    EXPECT_EQ(m_changes[1], QStringList{QStringLiteral("OnTop")});
    EXPECT_EQ(m_core.Settings().onTop, 1);
    for (const int hours : {7, 6}) {
        const RegistryValue values[] = {{"Work time", QVariant(hours)},
                                        {"Lunch Time", QVariant(hours * 5)}};
        ASSERT_TRUE(WriteRegValues(values));
        const qsizetype before = m_changes.size();
        ASSERT_TRUE(Until([&] { return m_changes.size() == before + 1; })) << hours;
        EXPECT_EQ(m_changes.back(),
                  (QStringList{QStringLiteral("Lunch Time"), QStringLiteral("Work time")}));
        EXPECT_EQ(m_core.Settings().workTime, hours);
    }
    // A value taken out of the file is the default again.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark"))
        .remove(QStringLiteral("Work time"));
    ASSERT_TRUE(Until([this] { return m_core.Settings().workTime == 8; }));
    EXPECT_EQ(m_changes.back(), QStringList{QStringLiteral("Work time")});
}

// A new "Data Path" is in the settings at once, but the running core keeps
// the folder it opened for everything until the next start: punches, days
// off and their history never split between two folders.
TEST_F(AppCoreSettingsTest, aNewDataPath_countsFromTheNextStart_everythingStaysInTheOpenedFolder)
{
    m_core.LoadSettings();
    m_core.OpenData();
    TempFolder moved;
    ASSERT_TRUE(WriteRegString("Data Path", moved.Path()));
    ASSERT_TRUE(Until([this] { return m_changes.size() == 2; }));
    EXPECT_EQ(m_changes[1], QStringList{QStringLiteral("Data Path")});
    EXPECT_EQ(m_core.Settings().dataPath, moved.Path());
    EXPECT_EQ(m_core.DataFolder(), m_data.Path());

    ASSERT_TRUE(m_core.Punch(m_core.Today(), m_clock.Now()));
    ASSERT_TRUE(m_core.SetDayOff(QDate(2024, 3, 14), DayOffKind::Vacation));
    EXPECT_EQ(m_core.DaysOffMarks().Kind(QDate(2024, 3, 14)), DayOffKind::Vacation);
    EXPECT_EQ(m_core.DayHistory(QDate(2024, 3, 14)).size(), 1u);
    EXPECT_TRUE(QFile::exists(m_data.File(QStringLiteral("ClockmarkData.xml"))));
    EXPECT_TRUE(QFile::exists(m_data.File(QStringLiteral("ClockmarkDaysOff.xml"))));
    EXPECT_TRUE(QDir(moved.Path()).isEmpty())
        << QDir(moved.Path()).entryList().join(u' ').toStdString();

    // The next start opens the new folder.
    AppCore next;
    next.LoadSettings();
    next.OpenData();
    EXPECT_EQ(next.DataFolder(), moved.Path());
    EXPECT_EQ(next.LedgerOf(next.Today()).Count(), 0);
}

} // namespace
