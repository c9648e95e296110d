#include "Salvage.h"
#include "StoreTestSupport.h"

#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clocks = std::vector<std::string>;

// Runs `body` in a child process, which ends with its result.
pid_t Spawn(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int result = 1;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    return pid;
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string DayKeyOf(int index)
{
    return FormatDayKey(MakeMoment(2000, 1, 1, 12, 0, 0) + index * kSecondsPerDay);
}

class SafeSaveTest : public StoreTest
{
protected:
    QString LockPath() const
    {
        return m_folder.File(QStringLiteral("~ClockmarkData.xml.lock.tmp"));
    }

    // A child process that takes the data file's lock as any program would
    // (flock) and stops, as a program does that is halted in a debugger.
    pid_t StoppedLockHolder() const
    {
        const QByteArray lockPath = QFile::encodeName(LockPath());
        const pid_t holder = Spawn([&lockPath] {
            const int fd = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return 1;
            ::raise(SIGSTOP);
            return 0;
        });
        int status = 0;
        if (holder <= 0 || ::waitpid(holder, &status, WUNTRACED) != holder || !WIFSTOPPED(status))
            return -1;
        return holder;
    }

    // A punch of another day with no patience for the lock: it works only
    // when nothing holds the lock at the moment.
    ::testing::AssertionResult SavesAtOnce() const
    {
        CXmlDataHandler handler(m_folder.Path());
        handler.SetLockTimeout(0ms);
        if (!handler.StoreDay("2030-01-02", Times({"10:00"})))
            return ::testing::AssertionFailure() << "StoreDay failed";
        const StoreResult saved = handler.SaveFile();
        if (!saved)
            return ::testing::AssertionFailure() << saved.messages.join(u' ').toStdString();
        return ::testing::AssertionSuccess();
    }

    QStringList Temporaries() const
    {
        return Leftovers().filter(QStringLiteral("~ClockmarkData.xml."));
    }
};

// ---- Atomic, durable replacement --------------------------------------------

TEST_F(SafeSaveTest, failingStep_leavesTheOldFileWholeAndALaterSaveWorks)
{
    using Step = AtomicFile::Step;
    for (const Step step : {Step::Open, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        SCOPED_TRACE(AtomicFile::StepName(step));
        ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"08:00"})));
        {
            const int error = step == Step::Write ? ENOSPC : EIO;
            const ScopedFault fault(step, error);
            const StoreResult saved = handler.SaveFile();
            EXPECT_FALSE(saved);
            // The system's reason, not only that it failed.
            EXPECT_EQ(saved.messages, QStringList{kFailure + QLatin1Char('\n') +
                                                  QLatin1StringView(AtomicFile::StepName(step)) +
                                                  QStringLiteral(": ") +
                                                  QString::fromLocal8Bit(std::strerror(error))});
        }
        EXPECT_EQ(DataBytes(), Fixture("store-example.xml"));
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
        EXPECT_EQ(Day(handler, "2009-02-18"), Clocks{"08:00"});

        EXPECT_TRUE(handler.SaveFile());
        CXmlDataHandler reader(m_folder.Path());
        EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
        EXPECT_EQ(Day(reader, "2009-02-17"), Clocks{"07:58"});
    }
}

// The folder flush comes after the rename, when the new file is in place:
// the save counts, with a word that it may not be durable yet, and saving
// again changes nothing (a retry after a reported failure punched twice).
TEST_F(SafeSaveTest, failingFolderFlush_countsTheSaveAndSaysItMayNotBeDurable)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"08:00"})));
    StoreResult saved;
    {
        const ScopedFault fault(AtomicFile::Step::FolderFlush, EIO);
        saved = handler.SaveFile();
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(saved.messages,
              QStringList{QStringLiteral("The change was saved, but may not be safe on the disk "
                                         "yet (folder flush: Input/output error).")});
    EXPECT_EQ(DataBytes(), QByteArray::fromStdString(handler.SerializedDocument()));
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
}

// What a save finds in the file's place before it writes. Every refusal
// leaves the thing there as it was; root (as the tests run) is refused too.
TEST_F(SafeSaveTest, targetThatIsNoPlainWritableFile_isRefusedAndLeftAsItWas)
{
    const QByteArray target = QFile::encodeName(m_folder.File(QStringLiteral("target")));
    struct Case
    {
        const char* what;
        std::function<void()> make;
        AtomicFile::Links links;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [&] { ::mkfifo(target.constData(), 0644); }, AtomicFile::Links::Follow,
         QStringLiteral("it is not a regular file")},
        {"a folder", [&] { ::mkdir(target.constData(), 0755); }, AtomicFile::Links::Follow,
         QStringLiteral("it is a folder")},
        {"a read-only file",
         [&] {
             ASSERT_TRUE(m_folder.Write(QStringLiteral("target"), "old"));
             ::chmod(target.constData(), 0444);
         },
         AtomicFile::Links::Follow, QStringLiteral("the file is read-only")},
        {"a link to nothing", [&] { ::symlink("nowhere", target.constData()); },
         AtomicFile::Links::Follow,
         QStringLiteral("it is a symbolic link to a file that does not exist")},
        {"a link where none is followed",
         [&] {
             ASSERT_TRUE(m_folder.Write(QStringLiteral("elsewhere"), "old"));
             ::symlink("elsewhere", target.constData());
         },
         AtomicFile::Links::Refuse,
         QStringLiteral("it is a symbolic link, which is never written through")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.make();
        struct stat before
        {};
        ASSERT_EQ(::lstat(target.constData(), &before), 0);
        QString error;
        EXPECT_FALSE(AtomicFile::Write(QFile::decodeName(target), "new", &error, test.links));
        EXPECT_EQ(error, test.reason);
        struct stat after
        {};
        ASSERT_EQ(::lstat(target.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(m_folder.Read(QStringLiteral("elsewhere")),
                  test.links == AtomicFile::Links::Refuse ? QByteArray("old") : QByteArray());
        QDir(m_folder.Path()).removeRecursively();
        QDir().mkpath(m_folder.Path());
    }
}

TEST_F(SafeSaveTest, save_keepsTheFilesPermissionsAndOwner)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    const QByteArray path = QFile::encodeName(DataFile());
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    // Another owner than the one saving, where the system lets us make one.
    const bool chowned = ::chown(path.constData(), 4321, 4321) == 0;
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"08:00"})));
    ASSERT_TRUE(handler.SaveFile());
    struct stat st
    {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (chowned) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4321u);
    }
}

// Salvaging writes over a damaged file: at every moment of that save (a kill
// stops it where a failing step does) there is a data file, the damaged one
// or the new one.
TEST_F(SafeSaveTest, salvageStoppedAtAnyStep_neverLeavesNoDataFile)
{
    using Step = AtomicFile::Step;
    for (const Step step : {Step::Open, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        SCOPED_TRACE(AtomicFile::StepName(step));
        QDir(m_folder.Path()).removeRecursively();
        QDir().mkpath(m_folder.Path());
        ASSERT_TRUE(WriteData("<TimeList><Date Date=\"2026-12-14\"><Time>08:00</Time>"
                              "</Date><Date Date=\"2026-12-15\"><Ti"));
        const QByteArray damaged = DataBytes();
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.IsDataFileUnreadable());
        SalvageResult salvaged = SalvageDataFile(DataFile());
        ASSERT_TRUE(handler.AdoptSalvaged(salvaged));
        {
            const ScopedFault fault(step, EIO);
            EXPECT_FALSE(handler.SaveFile());
        }
        EXPECT_EQ(DataBytes(), damaged);
    }
}

// A saver killed at any moment, inside a save or out of it, holding the lock
// or not: the file holds the old content or a new one, and the next save
// takes the lock at once, whatever the killed process left behind.
TEST_F(SafeSaveTest, saverKilledAtAnyMoment_leavesAWholeFileAndNoLock)
{
    constexpr int kDays = 3000; // big enough that a kill often lands inside a write
    std::string days;
    for (int day = 0; day < kDays; ++day)
        days +=
            "<Date value=\"" + DayKeyOf(day) +
            "\"><Time>08:00</Time><Time>12:00</Time><Time>12:30</Time><Time>17:00</Time></Date>";
    const QByteArray original = QByteArray::fromStdString("<TimeList>" + days + "</TimeList>");
    // The child stores 2030-01-01 with one to forty entries of 09:00.
    std::vector<QByteArray> whole{original};
    for (int count = 1; count <= 40; ++count) {
        std::string day = "<Date value=\"2030-01-01\">";
        for (int i = 0; i < count; ++i)
            day += "<Time>09:00</Time>";
        whole.push_back(
            QByteArray::fromStdString("<TimeList>" + days + day + "</Date></TimeList>"));
    }
    const auto expectWholeAndUnlocked = [&](const std::string& moment) {
        SCOPED_TRACE(moment);
        const QByteArray bytes = DataBytes();
        EXPECT_NE(std::find(whole.begin(), whole.end(), bytes), whole.end())
            << bytes.size() << " bytes";
        EXPECT_TRUE(SavesAtOnce());
        ASSERT_TRUE(WriteData(original));
    };
    ASSERT_TRUE(WriteData(original));

    // Stopped at each step of a save, lock in hand, and killed there.
    using Step = AtomicFile::Step;
    for (const Step step :
         {Step::Open, Step::Write, Step::Flush, Step::Close, Step::Rename, Step::FolderFlush}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t saver = Spawn([&] {
            AtomicFile::SetFaultHook([&](Step at) {
                if (at == step) {
                    (void)!::write(ready[1], "x", 1);
                    for (;;)
                        ::pause();
                }
                return 0;
            });
            CXmlDataHandler handler(m_folder.Path());
            handler.StoreDay("2030-01-01", Times({"09:00"}));
            handler.SaveFile();
            return 0;
        });
        ASSERT_GT(saver, 0);
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        expectWholeAndUnlocked(std::string("killed at ") + AtomicFile::StepName(step));
    }

    // Killed right after making the lock file, before anything was in it.
    const QByteArray lockPath = QFile::encodeName(LockPath());
    ASSERT_TRUE(QFile::remove(LockPath()));
    const pid_t maker = Spawn([&lockPath] {
        ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        ::raise(SIGKILL);
        return 0;
    });
    ASSERT_GT(maker, 0);
    ::waitpid(maker, nullptr, 0);
    ASSERT_TRUE(QFile::exists(LockPath()));
    expectWholeAndUnlocked("killed after making the lock file");

    // Killed at random moments of saving over and over.
    std::mt19937 random(20261215);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = Spawn([this] {
            CXmlDataHandler handler(m_folder.Path());
            for (std::size_t count = 1;; count = count % 40 + 1) {
                handler.StoreDay("2030-01-01", std::vector<Moment>(count, ParseClock("09:00")));
                handler.SaveFile();
            }
            return 0;
        });
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        expectWholeAndUnlocked("round " + std::to_string(round));
    }
    // The next start clears what the kills left behind.
    const CXmlDataHandler next(m_folder.Path());
    EXPECT_TRUE(Temporaries().isEmpty()) << Temporaries().join(u' ').toStdString();
}

// ---- Unreadable files are kept ------------------------------------------------

TEST_F(SafeSaveTest, unparsableFile_isKeptUnderANewNameBeforeTheFirstSave)
{
    const QByteArray broken = "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time>";
    ASSERT_TRUE(WriteData(broken));
    CXmlDataHandler handler(m_folder.Path());
    EXPECT_EQ(Day(handler, "2009-02-16"), Clocks{});
    EXPECT_TRUE(handler.IsDataFileUnreadable());
    EXPECT_EQ(DataBytes(), broken); // reading alone changes nothing

    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    const StoreResult saved = handler.SaveFile();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(handler.IsDataFileUnreadable());
    const QString kept = DataFile() + QStringLiteral(".unreadable-20261215-081500");
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), broken);
    ASSERT_EQ(saved.messages.size(), 1);
    EXPECT_TRUE(saved.messages[0].contains(kept)) << saved.messages[0].toStdString();

    // Once kept, later saves move nothing.
    ASSERT_TRUE(handler.AddTime("2026-12-15", ParseClock("12:00")));
    const StoreResult again = handler.SaveFile();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.messages.isEmpty());

    // Another broken file in the same second does not replace the first.
    ASSERT_TRUE(WriteData("<TimeList>second"));
    CXmlDataHandler next(m_folder.Path());
    ASSERT_TRUE(next.StoreDay("2026-12-15", Times({"08:15"})));
    ASSERT_TRUE(next.SaveFile());
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")),
              broken);
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500-2")),
              "<TimeList>second");
    EXPECT_EQ(Leftovers().size(), 2);
}

TEST_F(SafeSaveTest, fileThatCannotBeOpened_isKeptAsWell)
{
    // A folder where the data file should be: it cannot be read as a file.
    ASSERT_TRUE(QDir(m_folder.Path()).mkpath(QStringLiteral("ClockmarkData.xml")));
    ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml/inside"), "x"));
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500/inside")),
              "x");
    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2026-12-15"), Clocks{"08:15"});
}

TEST_F(SafeSaveTest, fileBrokenAfterTheLoad_isKeptAndTheMemoryIsSaved)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler handler(m_folder.Path());
    ASSERT_TRUE(WriteData("garbage"));
    EXPECT_FALSE(handler.ReloadIfChanged());
    EXPECT_EQ(Day(handler, "2009-02-17"), Clocks{"07:58"});

    ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"08:00"})));
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_EQ(m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")),
              "garbage");
    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2009-02-17"), Clocks{"07:58"});
    EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
}

// ---- Nothing another handler saved is lost ----------------------------------

TEST_F(SafeSaveTest, saveOfAnotherHandlerInBetween_isKept)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler first(m_folder.Path());
    CXmlDataHandler second(m_folder.Path());

    ASSERT_TRUE(first.StoreDay("2009-02-18", Times({"08:00"})));
    ASSERT_TRUE(first.DeleteDay("2009-02-17"));
    ASSERT_TRUE(first.StoreDay("2009-02-20", Times({"10:00", "12:00"})));
    ASSERT_TRUE(first.StoreDay("2009-02-21", Times({"10:00"})));
    ASSERT_TRUE(second.AddTime("2009-02-16", ParseClock("17:30")));
    ASSERT_TRUE(second.StoreDay("2009-02-19", Times({"09:00"})));
    ASSERT_TRUE(second.StoreDay("2009-02-20", Times({"11:00"})));
    ASSERT_TRUE(second.StoreDay("2009-02-21", Times({"11:00"})));
    ASSERT_TRUE(second.SaveFile());
    ASSERT_TRUE(first.SaveFile());

    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2009-02-16"), (Clocks{"08:02", "12:00", "12:31", "16:47", "17:30"}));
    EXPECT_EQ(Day(reader, "2009-02-17"), Clocks{});
    EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
    EXPECT_EQ(Day(reader, "2009-02-19"), Clocks{"09:00"});
    // A day both changed as a whole holds the version saved last; one
    // entry punched on it is punched on what the other saved.
    EXPECT_EQ(Day(reader, "2009-02-20"), (Clocks{"10:00", "12:00"}));
    EXPECT_EQ(Day(reader, "2009-02-21"), (Clocks{"11:00", "10:00"}));
    // The first handler now shows the merged file as well.
    EXPECT_EQ(Day(first, "2009-02-19"), Clocks{"09:00"});
}

TEST_F(SafeSaveTest, reloadIfChanged_picksUpOtherSavesAndKeepsUnsavedDays)
{
    ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
    CXmlDataHandler watcher(m_folder.Path());
    EXPECT_FALSE(watcher.ReloadIfChanged());

    CXmlDataHandler other(m_folder.Path());
    ASSERT_TRUE(other.StoreDay("2009-02-18", Times({"07:00"})));
    ASSERT_TRUE(other.SaveFile());
    EXPECT_TRUE(watcher.ReloadIfChanged());
    EXPECT_EQ(Day(watcher, "2009-02-18"), Clocks{"07:00"});
    EXPECT_FALSE(watcher.ReloadIfChanged());

    // The same bytes written anew are no change.
    const QByteArray same = DataBytes();
    ASSERT_TRUE(QFile::remove(DataFile()));
    ASSERT_TRUE(WriteData(same));
    EXPECT_FALSE(watcher.ReloadIfChanged());

    // A change this handler could not save yet stays on top of a reload.
    ASSERT_TRUE(watcher.StoreDay("2009-02-19", Times({"10:00"})));
    {
        const ScopedFault fault(AtomicFile::Step::Rename, EIO);
        EXPECT_FALSE(watcher.SaveFile());
    }
    ASSERT_TRUE(other.StoreDay("2009-02-20", Times({"11:00"})));
    ASSERT_TRUE(other.SaveFile());
    EXPECT_TRUE(watcher.ReloadIfChanged());
    EXPECT_EQ(Day(watcher, "2009-02-19"), Clocks{"10:00"});
    EXPECT_EQ(Day(watcher, "2009-02-20"), Clocks{"11:00"});
    ASSERT_TRUE(watcher.SaveFile());

    CXmlDataHandler reader(m_folder.Path());
    for (const char* key : {"2009-02-17", "2009-02-18", "2009-02-19", "2009-02-20"})
        EXPECT_EQ(Day(reader, key).size(), 1u) << key;
}

TEST_F(SafeSaveTest, processesPunchingAtOnce_loseNothing)
{
    constexpr int kProcesses = 4;
    constexpr int kPunches = 15;
    const auto key = [](int process, int punch) {
        return "2031-" + std::to_string(10 + process) + "-" + std::to_string(10 + punch);
    };
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        children.push_back(Spawn([&, process] {
            // One handler for the process's life, like the main window's,
            // reading the file again now and then.
            CXmlDataHandler handler(m_folder.Path());
            for (int punch = 0; punch < kPunches; ++punch) {
                if (punch % 3 == 2)
                    handler.LoadFile();
                if (!handler.StoreDay(key(process, punch), Times({"08:00"})) || !handler.SaveFile())
                    return 1;
            }
            return 0;
        }));
        ASSERT_GT(children.back(), 0);
    }
    for (const pid_t child : children)
        EXPECT_EQ(WaitForExit(child), 0);

    CXmlDataHandler reader(m_folder.Path());
    for (int process = 0; process < kProcesses; ++process) {
        for (int punch = 0; punch < kPunches; ++punch)
            EXPECT_EQ(Day(reader, key(process, punch)), Clocks{"08:00"}) << key(process, punch);
    }
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
}

TEST_F(SafeSaveTest, lockOfAStoppedProcess_failsTheSaveUntilThatProcessEnds)
{
    const pid_t holder = StoppedLockHolder();
    ASSERT_GT(holder, 0);

    CXmlDataHandler handler(m_folder.Path());
    handler.SetLockTimeout(30ms);
    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    const StoreResult saved = handler.SaveFile();
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.messages,
              QStringList{kFailure + QStringLiteral("\nThe data file is locked by another program "
                                                    "that does not finish its work. The change "
                                                    "was not saved.")});
    EXPECT_FALSE(QFile::exists(DataFile()));
    EXPECT_EQ(Day(handler, "2026-12-15"), Clocks{"08:15"});

    // The kernel drops the lock of a process that has ended: no waiting.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    handler.SetLockTimeout(0ms);
    EXPECT_TRUE(handler.SaveFile());
    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2026-12-15"), Clocks{"08:15"});
    EXPECT_TRUE(QFile::exists(LockPath())) << "a lock file is never deleted";
}

// What a lock file holds means nothing, and files beside it are not looked at.
TEST_F(SafeSaveTest, leftoverLockFiles_areHarmless)
{
    struct Case
    {
        const char* name;
        QByteArray lock;
        QByteArray rmlock; // none when null
    };
    const QByteArray thisProcess = QByteArray::number(::getpid()) + "\nclockmark\n" +
                                   QSysInfo::machineHostName().toUtf8() + "\n";
    const Case cases[] = {
        {"empty, as a kill between making and filling it leaves it", "", {}},
        {"naming another host, as a folder-sync tool carries it",
         "4242\nclockmark\nanother-host\n",
         {}},
        {"beside a leftover .rmlock", "1\nclockmark\n\n", ""},
        {"naming this process", thisProcess, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_folder.Write(QStringLiteral("~ClockmarkData.xml.lock.tmp"), c.lock));
        if (!c.rmlock.isNull()) {
            ASSERT_TRUE(
                m_folder.Write(QStringLiteral("~ClockmarkData.xml.lock.tmp.rmlock"), c.rmlock));
        }
        EXPECT_TRUE(SavesAtOnce());
        EXPECT_TRUE(QFile::exists(LockPath()));
    }
}

} // namespace
