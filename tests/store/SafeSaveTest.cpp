#include "DataDocument.h"
#include "StoreTestSupport.h"

#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <random>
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
    QString LockPath() const { return DataFile() + QStringLiteral(".lock"); }

    // A child process that takes the data file's lock and stops, as a
    // program does that is halted in a debugger. With `leaveFileOnly` it
    // lets go of the lock but leaves the lock file naming it, as a process
    // that got the same id after a restart would seem to hold it.
    pid_t StoppedLockHolder(bool leaveFileOnly = false) const
    {
        const QString lockPath = LockPath();
        const pid_t holder = Spawn([&lockPath, leaveFileOnly] {
            QLockFile lock(lockPath);
            if (!lock.tryLock(0ms))
                return 1;
            if (leaveFileOnly) {
                QFile file(lockPath);
                if (!file.open(QIODevice::ReadOnly))
                    return 1;
                const QByteArray content = file.readAll();
                file.close();
                lock.unlock();
                if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                    return 1;
                file.close();
            }
            ::raise(SIGSTOP);
            return 0;
        });
        int status = 0;
        if (holder <= 0 || ::waitpid(holder, &status, WUNTRACED) != holder || !WIFSTOPPED(status))
            return -1;
        return holder;
    }

    QStringList Temporaries() const { return Leftovers().filter(QStringLiteral(".tmp-")); }
};

// ---- Atomic, durable replacement --------------------------------------------

TEST_F(SafeSaveTest, failingStep_leavesTheOldFileWholeAndALaterSaveWorks)
{
    using Step = AtomicFile::Step;
    for (const Step step :
         {Step::Open, Step::Write, Step::Flush, Step::Close, Step::Rename, Step::FolderFlush}) {
        SCOPED_TRACE(AtomicFile::StepName(step));
        m_sink.messages.clear();
        ASSERT_TRUE(WriteData(Fixture("store-example.xml")));
        CXmlDataHandler handler(m_folder.Path());
        ASSERT_TRUE(handler.StoreDay("2009-02-18", Times({"08:00"})));
        {
            const ScopedFault fault(step, step == Step::Write ? ENOSPC : EIO);
            EXPECT_FALSE(handler.SaveFile());
        }
        EXPECT_EQ(m_sink.messages, QStringList{kFailure});
        // Up to the rename the old file is untouched; a failing folder flush
        // comes after it, when the new file is in place, whole.
        EXPECT_EQ(DataBytes(), step == Step::FolderFlush
                                   ? QByteArray::fromStdString(handler.SerializedDocument())
                                   : Fixture("store-example.xml"));
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(u' ').toStdString();
        EXPECT_EQ(Day(handler, "2009-02-18"), Clocks{"08:00"});

        EXPECT_TRUE(handler.SaveFile());
        CXmlDataHandler reader(m_folder.Path());
        EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
        EXPECT_EQ(Day(reader, "2009-02-17"), Clocks{"07:58"});
    }
}

TEST_F(SafeSaveTest, writerKilledMidSave_leavesAWholeFile)
{
    constexpr int kDays = 3000; // big enough that a kill often lands inside a write
    std::string file = "<TimeList>";
    for (int day = 0; day < kDays; ++day)
        file +=
            "<Date value=\"" + DayKeyOf(day) +
            "\"><Time>08:00</Time><Time>12:00</Time><Time>12:30</Time><Time>17:00</Time></Date>";
    ASSERT_TRUE(WriteData(QByteArray::fromStdString(file + "</TimeList>")));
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

        const QByteArray bytes = DataBytes();
        DataDocument document;
        ASSERT_EQ(document.Load(
                      ParseBuffer::Copy(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                  DataDocument::LoadResult::Ok)
            << "round " << round << ", " << bytes.size() << " bytes";
        EXPECT_EQ(document.ReadDay(DayKeyOf(kDays - 1))->size(), 4u);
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
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_FALSE(handler.IsDataFileUnreadable());
    const QString kept = DataFile() + QStringLiteral(".unreadable-20261215-081500");
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), broken);
    ASSERT_EQ(m_sink.messages.size(), 1);
    EXPECT_TRUE(m_sink.messages[0].contains(kept)) << m_sink.messages[0].toStdString();

    // Once kept, later saves move nothing.
    m_sink.messages.clear();
    ASSERT_TRUE(handler.AddTime("2026-12-15", ParseClock("12:00")));
    ASSERT_TRUE(handler.SaveFile());
    EXPECT_TRUE(m_sink.messages.isEmpty());

    // Another broken file in the same second does not replace the first.
    ASSERT_TRUE(WriteData("<TimeList>second"));
    CXmlDataHandler again(m_folder.Path());
    ASSERT_TRUE(again.StoreDay("2026-12-15", Times({"08:15"})));
    ASSERT_TRUE(again.SaveFile());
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
    ASSERT_TRUE(first.StoreDay("2009-02-20", Times({"10:00"})));
    ASSERT_TRUE(second.AddTime("2009-02-16", ParseClock("17:30")));
    ASSERT_TRUE(second.StoreDay("2009-02-19", Times({"09:00"})));
    ASSERT_TRUE(second.StoreDay("2009-02-20", Times({"11:00"})));
    ASSERT_TRUE(second.SaveFile());
    ASSERT_TRUE(first.SaveFile());

    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2009-02-16"), (Clocks{"08:02", "12:00", "12:31", "16:47", "17:30"}));
    EXPECT_EQ(Day(reader, "2009-02-17"), Clocks{});
    EXPECT_EQ(Day(reader, "2009-02-18"), Clocks{"08:00"});
    EXPECT_EQ(Day(reader, "2009-02-19"), Clocks{"09:00"});
    // A day both changed holds the version saved last.
    EXPECT_EQ(Day(reader, "2009-02-20"), Clocks{"10:00"});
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
    EXPECT_FALSE(handler.SaveFile());
    ASSERT_EQ(m_sink.messages.size(), 1);
    EXPECT_TRUE(m_sink.messages[0].startsWith(kFailure));
    EXPECT_TRUE(m_sink.messages[0].contains(QString::number(holder)))
        << m_sink.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(DataFile()));

    // The lock of a process that has ended is taken over.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ASSERT_TRUE(QFile::exists(LockPath()));
    EXPECT_TRUE(handler.SaveFile());
    CXmlDataHandler reader(m_folder.Path());
    EXPECT_EQ(Day(reader, "2026-12-15"), Clocks{"08:15"});
    EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(SafeSaveTest, lockFromBeforeTheSystemStarted_isTakenOverThoughItsProcessIdLives)
{
    const pid_t holder = StoppedLockHolder(true);
    ASSERT_GT(holder, 0);
    {
        // Without the restart the lock counts as held.
        CXmlDataHandler handler(m_folder.Path());
        handler.SetLockTimeout(10ms);
        ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
        EXPECT_FALSE(handler.SaveFile());
    }
    const struct timespec longAgo[2] = {{1'000'000, 0}, {1'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(LockPath()).constData(), longAgo, 0), 0);

    CXmlDataHandler handler(m_folder.Path());
    handler.SetLockTimeout(30ms);
    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    EXPECT_TRUE(handler.SaveFile());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

TEST_F(SafeSaveTest, lockNamingThisProcess_isTakenOver)
{
    QByteArray ours;
    {
        QLockFile lock(LockPath());
        ASSERT_TRUE(lock.tryLock(0ms));
        QFile file(LockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ours = file.readAll();
    }
    ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml.lock"), ours));

    CXmlDataHandler handler(m_folder.Path());
    handler.SetLockTimeout(30ms);
    ASSERT_TRUE(handler.StoreDay("2026-12-15", Times({"08:15"})));
    EXPECT_TRUE(handler.SaveFile());
    EXPECT_TRUE(m_sink.messages.isEmpty());
}

} // namespace
