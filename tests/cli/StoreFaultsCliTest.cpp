// What the store does when the disk or the data folder is not what it should
// be: a FIFO, a device, a link planted by a sync engine, a read-only or full
// file system. Never a false success, never a lost day, never a hang, and
// nothing written outside the data folder.
#include "CliRunner.h"
#include "TestHome.h"
#include "TimeText.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string kDay =
    "<TimeList><Date value=\"2024-06-03\"><Time>08:00</Time></Date></TimeList>";

class StoreFaultsCliTest : public ::testing::Test
{
protected:
    StoreFaultsCliTest()
    {
        for (const QString& folder : {Home(), Data(), Outside()})
            QDir().mkpath(folder);
    }

    QString Home() const { return m_root.File(QStringLiteral("home")); }
    QString Data() const { return m_root.File(QStringLiteral("data")); }
    // Where a planted link points: nothing may change there.
    QString Outside() const { return m_root.File(QStringLiteral("outside")); }
    std::string InData(const char* name) const
    {
        return QString(Data() + u'/' + QLatin1StringView(name)).toStdString();
    }
    std::string InOutside(const char* name) const
    {
        return QString(Outside() + u'/' + QLatin1StringView(name)).toStdString();
    }

    CliEnvironment Environment() const
    {
        CliEnvironment environment =
            IsolatedEnvironment(m_root.Path().toStdString(), "Europe/Berlin",
                                std::to_string(MakeMoment(2024, 6, 3, 10, 0, 30)));
        environment["CLOCKMARK_MACHINE"] = "desk";
        return environment;
    }
    CliRun Run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"--data-path", Data().toStdString()});
        return RunClockmark(arguments, Environment(), Home().toStdString());
    }
    // Runs a command that might block on a FIFO: its exit status, or -1 when
    // it did not end within five seconds (it is killed then).
    int RunBounded(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"--data-path", Data().toStdString()});
        std::map<std::string, std::string> environment = Environment();
        CliChild child(arguments, environment);
        const int status = child.Stop(0, 5000);
        if (status < 0)
            child.Stop(SIGKILL, 5000);
        return status;
    }

    static mode_t TypeOf(const std::string& path)
    {
        struct stat st
        {};
        return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
    static QByteArray Read(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    TempFolder m_root;
};

// backup and export replaced a FIFO or a device by a regular file and
// exited 0; as root even /dev/full. The device here is one of our own (the
// same as /dev/full), so that a failing test never harms the system's.
TEST_F(StoreFaultsCliTest, outputThatIsNoRegularFile_isRefusedAndLeftAsItWas)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string fifo = InOutside("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string device = InOutside("full");
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    const std::string range[] = {"--from", "2024-06-03", "--to", "2024-06-03"};
    const std::vector<std::vector<std::string>> commands = {
        {"backup", fifo},
        {"export", range[0], range[1], range[2], range[3], "--format", "text", "--output", fifo},
        {"export", range[0], range[1], range[2], range[3], "--format", "csv", "--output", fifo},
        {"export", range[0], range[1], range[2], range[3], "--format", "xlsx", "--output", fifo},
        {"backup", device},
    };
    for (const auto& command : commands) {
        const std::string target = command.back();
        SCOPED_TRACE(command.front() + " " + target);
        if (target == device && !haveDevice)
            continue;
        const CliRun run = Run(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("cannot write " + target + ": it is not a regular file"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(TypeOf(target), target == fifo ? S_IFIFO : S_IFCHR);
    }
}

// A full disk: the export says why, and the file that was there stays whole.
TEST_F(StoreFaultsCliTest, exportToAFullDisk_keepsTheFileThatWasThereAndSaysWhy)
{
    const QString disk = m_root.File(QStringLiteral("small"));
    QDir().mkpath(disk);
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount
    {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(disk)};

    std::string days = "<TimeList>";
    for (int d = 0; d < 3000; ++d)
        days +=
            "<Date value=\"" + FormatDayKey(MakeMoment(2010, 1, 1, 12, 0, 0) + d * kSecondsPerDay) +
            "\"><Time>08:00</Time><Time>12:00</Time><Time>12:30</Time><Time>17:00</Time></Date>";
    Write(InData("ClockmarkData.xml"), days + "</TimeList>");
    for (const char* format : {"text", "xlsx"}) {
        SCOPED_TRACE(format);
        const std::string target =
            QString(disk + QStringLiteral("/days.") + QLatin1StringView(format)).toStdString();
        Write(target, "the export of last week");
        const CliRun run = Run({"export", "--from", "2010-01-01", "--to", "2018-03-01", "--format",
                                format, "--output", target});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("cannot write " + target + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
        EXPECT_EQ(Read(target), "the export of last week");
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("days.") + QLatin1StringView(format)});
        QFile::remove(QString::fromStdString(target));
    }
}

// The history file and both lock files planted as links or FIFOs: nothing
// is written outside, nothing is swallowed, and it is said.
TEST_F(StoreFaultsCliTest, plantedHelperFiles_areNeverWrittenThrough)
{
    const std::string history = InData("ClockmarkHistory-desk-2024.jsonl");
    const std::string target = InOutside("notes.txt");
    Write(target, "mine\n");

    ASSERT_EQ(::symlink(target.c_str(), history.c_str()), 0);
    CliRun run = Run({"punch", "--at", "08:00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "clockmark: The change was saved, but the change history could not be "
                       "written: \"" +
                           history +
                           "\": it is a symbolic link, which is never "
                           "written through\n");
    EXPECT_EQ(Read(target), "mine\n");

    ASSERT_EQ(::unlink(history.c_str()), 0);
    ASSERT_EQ(::mkfifo(history.c_str(), 0644), 0);
    run = Run({"punch", "--at", "12:00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "clockmark: The change was saved, but the change history could not be "
                       "written: \"" +
                           history + "\": it is not a regular file\n");

    const std::vector<std::pair<const char*, std::vector<std::string>>> locks = {
        {"~ClockmarkData.xml.lock.tmp", {"punch", "--at", "13:00"}},
        {"~ClockmarkDaysOff.xml.lock.tmp", {"dayoff", "--day", "2024-06-04", "--kind", "vacation"}},
    };
    for (const auto& [lock, command] : locks) {
        SCOPED_TRACE(lock);
        ::unlink(InData(lock).c_str());
        const std::string planted = InOutside("planted.lock");
        ASSERT_EQ(::symlink(planted.c_str(), InData(lock).c_str()), 0);
        run = Run(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("it is a symbolic link, which is never written through"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(TypeOf(planted), 0u);
    }
}

// A days-off file that is a FIFO hung every command that reads it; one that
// could not be looked at (here a link to itself) read as no days off, and
// dayoff then wrote the one new mark over every other.
TEST_F(StoreFaultsCliTest, daysOffFileThatCannotBeRead_isRefusedAtOnceAndKept)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string daysOff = InData("ClockmarkDaysOff.xml");
    ASSERT_EQ(::mkfifo(daysOff.c_str(), 0644), 0);
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"show"}, {"status"}, {"dayoff", "--day", "2024-06-04", "--kind", "vacation"}}) {
        SCOPED_TRACE(command.front());
        const int status = RunBounded(command);
        ASSERT_NE(status, -1) << "did not end";
        if (command.front() == "dayoff") {
            EXPECT_EQ(status, 1);
        }
        EXPECT_EQ(TypeOf(daysOff), S_IFIFO);
    }
    const CliRun run = Run({"dayoff", "--day", "2024-06-04", "--kind", "vacation"});
    EXPECT_NE(run.err.find("it is not a regular file"), std::string::npos) << run.err;

    ASSERT_EQ(::unlink(daysOff.c_str()), 0);
    ASSERT_EQ(::symlink(daysOff.c_str(), daysOff.c_str()), 0);
    const CliRun looped = Run({"dayoff", "--day", "2024-06-04", "--kind", "vacation"});
    EXPECT_EQ(looped.status, 1);
    EXPECT_NE(looped.err.find("Too many levels of symbolic links"), std::string::npos)
        << looped.err;
    EXPECT_EQ(TypeOf(daysOff), S_IFLNK);

    const std::string calendar = InOutside("holidays.ics");
    ASSERT_EQ(::mkfifo(calendar.c_str(), 0644), 0);
    EXPECT_EQ(RunBounded({"holidays", "--import", calendar}), 1);
}

// The data file keeps the permissions it has; a read-only one and a link to
// nothing are refused, not replaced.
TEST_F(StoreFaultsCliTest, dataFilesModeIsKeptAndAReadOnlyFileOrALinkToNothingIsRefused)
{
    const std::string data = InData("ClockmarkData.xml");
    Write(data, kDay);
    ASSERT_EQ(::chmod(data.c_str(), 0600), 0);
    EXPECT_EQ(Run({"punch", "--at", "12:00"}).status, 0);
    struct stat st
    {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    ASSERT_EQ(::chmod(data.c_str(), 0444), 0);
    const QByteArray before = Read(data);
    CliRun run = Run({"punch", "--at", "13:00"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the file is read-only"), std::string::npos) << run.err;
    EXPECT_EQ(Read(data), before);

    ASSERT_EQ(::unlink(data.c_str()), 0);
    ASSERT_EQ(::symlink(InOutside("gone.xml").c_str(), data.c_str()), 0);
    run = Run({"punch", "--at", "13:00"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("it is a symbolic link to a file that does not exist"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(TypeOf(data), S_IFLNK);
    EXPECT_EQ(TypeOf(InOutside("gone.xml")), 0u);
}

} // namespace

namespace {

// Well-formed XML that is no data file showed an empty day and exited 0;
// backup then wrote an empty store.
TEST_F(StoreFaultsCliTest, dataFileWithoutTimeList_isAnErrorForEveryReader)
{
    const std::string data = InData("ClockmarkData.xml");
    const std::string foreign =
        "<Other><Date value=\"2024-06-03\"><Time>08:00</Time></Date></Other>";
    Write(data, foreign);
    const std::string backup = InOutside("backup.xml");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"show"}, {"backup", backup}, {"report", "--week", "2024-W23"}}) {
        SCOPED_TRACE(command.front());
        const CliRun run = Run(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(command.front() == "backup" ? "cannot be read; no backup was written"
                                                           : "it holds no \"TimeList\" element"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(Read(data), QByteArray::fromStdString(foreign));
        EXPECT_EQ(TypeOf(backup), 0u);
    }
}

} // namespace

namespace {

const std::string kCopyDay =
    "<TimeList><Date value=\"2024-05-31\"><Time>08:00</Time></Date></TimeList>";

// Links a sync engine carried over from another machine: a linked copy is
// reported and never merged, and neither the merged folder nor the note of
// merged days is written through a link.
TEST_F(StoreFaultsCliTest, plantedLinksAmongTheConflictCopies_changeNothingOutside)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string outsideCopy = InOutside("other.xml");
    Write(outsideCopy, kCopyDay);
    const std::string linked = InData("ClockmarkData (laptop's conflicted copy 2024-06-01).xml");
    ASSERT_EQ(::symlink(outsideCopy.c_str(), linked.c_str()), 0);
    CliRun run = Run({"sync-status"});
    EXPECT_EQ(run.out,
              "ClockmarkData (laptop's conflicted copy 2024-06-01).xml: cannot be read: it "
              "is a symbolic link; linked copies are never merged; kept as it is\n");
    EXPECT_EQ(Run({"punch", "--at", "12:00"}).status, 0);
    EXPECT_EQ(Read(InData("ClockmarkData.xml")).contains("2024-05-31"), false);
    ASSERT_EQ(::unlink(linked.c_str()), 0);

    // A copy all merged goes into the merged folder: never one that is a link.
    const std::string copy = InData("ClockmarkData (desk's conflicted copy 2024-06-02).xml");
    Write(copy, kCopyDay);
    ASSERT_EQ(::symlink(Outside().toStdString().c_str(), InData("ClockmarkData.merged").c_str()),
              0);
    run = Run({"punch", "--at", "13:00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("is merged but could not be moved"), std::string::npos) << run.err;
    EXPECT_EQ(TypeOf(copy), S_IFREG);
    EXPECT_EQ(QDir(Outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("other.xml")});
    ASSERT_EQ(::unlink(InData("ClockmarkData.merged").c_str()), 0);
    ASSERT_EQ(::unlink(copy.c_str()), 0);

    // A copy with a conflict left: its merged days are noted beside it,
    // never through a link.
    const std::string conflicting = InData("ClockmarkData (den's conflicted copy 2024-06-02).xml");
    Write(conflicting, "<TimeList><Date value=\"2024-06-03\"><Time>07:00</Time></Date>"
                       "<Date value=\"2024-05-30\"><Time>08:00</Time></Date></TimeList>");
    ASSERT_EQ(::symlink(outsideCopy.c_str(), (conflicting + ".merged-days").c_str()), 0);
    run = Run({"punch", "--day", "2024-06-04", "--at", "08:00"});
    EXPECT_NE(run.err.find("Could not note the merged days"), std::string::npos) << run.err;
    EXPECT_EQ(Read(outsideCopy), QByteArray::fromStdString(kCopyDay));
}

// Names from another machine are shown, not obeyed: control characters
// come out as \xNN, and a name that is no valid UTF-8 is reported rather
// than passed over.
TEST_F(StoreFaultsCliTest, oddCopyNames_areShownSafelyAndNeverPassedOver)
{
    Write(InData("ClockmarkData.xml"), kDay);
    Write(InData("ClockmarkData (lap\x1b[2Jtop\n's conflicted copy 2024-06-01).xml"), kCopyDay);
    CliRun run = Run({"sync-status"});
    EXPECT_EQ(run.out, "ClockmarkData (lap\\x1b[2Jtop\\x0a's conflicted copy 2024-06-01).xml: no "
                       "conflicting days; merged at the next change\n");
    ASSERT_EQ(
        ::unlink(
            InData("ClockmarkData (lap\x1b[2Jtop\n's conflicted copy 2024-06-01).xml").c_str()),
        0);

    // Made byte for byte: Qt would make the name valid UTF-8 on the way.
    const std::string latin1 =
        Data().toStdString() + "/ClockmarkData (lap\xe9top's conflicted copy 2024-06-01).xml";
    const int fd = ::open(latin1.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kCopyDay.data(), kCopyDay.size()), static_cast<ssize_t>(kCopyDay.size()));
    ::close(fd);
    run = Run({"sync-status"});
    EXPECT_EQ(run.out, "ClockmarkData (lap\\xe9top's conflicted copy 2024-06-01).xml: cannot be "
                       "read: the name is not valid UTF-8; kept as it is\n");
}

} // namespace

namespace {

// Day files that are links (which may reach anywhere) are skipped and
// named, and a FIFO is never opened; a long day file imports in
// linear time (30,000 lines took most of a minute).
TEST_F(StoreFaultsCliTest, importDat_skipsLinksAndFifosAndTakesLongFilesInStride)
{
    const QString folder = m_root.File(QStringLiteral("dat"));
    QDir().mkpath(folder);
    const std::string dat = folder.toStdString();
    std::string lines;
    for (int i = 0; i < 30000; ++i)
        lines += FormatClock(MakeMoment(2024, 6, 3, i / 60 % 24, i % 60, 0)) + '\n';
    Write(dat + "/2024-06-03.dat", lines);
    Write(InOutside("secret.txt"), "08:00\n");
    ASSERT_EQ(::symlink(InOutside("secret.txt").c_str(), (dat + "/2024-06-04.dat").c_str()), 0);
    ASSERT_EQ(::mkfifo((dat + "/2024-06-05.dat").c_str(), 0644), 0);

    const auto start = std::chrono::steady_clock::now();
    const CliRun run = Run({"import-dat", dat, "--yes"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Not imported: 2024-06-04.dat: a symbolic link, skipped\n"),
              std::string::npos)
        << run.out;
    const QByteArray data = Read(InData("ClockmarkData.xml"));
    EXPECT_EQ(data.count("<Time>"), 30000);
    EXPECT_FALSE(data.contains("2024-06-04"));
}

} // namespace

namespace {

// A journal grown without end (or written by something else) is read from
// its newest lines only, at once, and the command says so.
TEST_F(StoreFaultsCliTest, oversizedJournals_areReadQuicklyFromTheirNewestLines)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string record =
        "{\"action\":\"punch\",\"after\":[\"08:00\"],\"before\":null,\"day\":\"2023-06-03\","
        "\"id\":\"8c779997-581e-4416-849b-4cd61c3f5119\",\"kind\":\"entries\",\"machine\":"
        "\"desk\",\"path\":\"command-line\",\"time\":\"2023-06-03T06:00:00Z\",\"v\":1}\n";
    std::string history;
    for (int i = 0; i < 300000; ++i)
        history += record;
    const std::string historyPath = InData("ClockmarkHistory-desk-2023.jsonl");
    Write(historyPath, history);
    auto start = std::chrono::steady_clock::now();
    CliRun run = Run({"history"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "clockmark: The history file \"" + historyPath +
                           "\" is larger than 4 MiB; only its newest records are read.\n");

    const QString activity = Home() + QStringLiteral("/.local/state/Clockmark/activity");
    QDir().mkpath(activity);
    std::string events;
    for (int i = 0; i < 2000000; ++i)
        events += "2024-06-02T09:00:00+02:00 lock\n";
    events += "2024-06-03T09:00:00+02:00 lock\n2024-06-03T09:30:00+02:00 unlock\n";
    const std::string month = activity.toStdString() + "/activity-2024-06.log";
    Write(month, events);
    start = std::chrono::steady_clock::now();
    run = Run({"away", "--day", "2024-06-03"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("09:00 - 09:30"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "clockmark: the activity journal " + month +
                           " is larger than 1 MiB; only its newest events were read\n");
}

} // namespace

namespace {

// A settings file of 60 MB cost seconds at each read and write; it is now
// left unread and unwritten, and said so once.
TEST_F(StoreFaultsCliTest, oversizedSettingsFile_isLeftAloneAndSaidSo)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const QString config = Home() + QStringLiteral("/.config");
    QDir().mkpath(config);
    const std::string settingsFile = config.toStdString() + "/Clockmark.conf";
    std::string settings = "[General]\nLunch%20Time=45\n";
    for (int i = 0; settings.size() < 60u << 20; ++i)
        settings += "Filler" + std::to_string(i) + "=" + std::string(200, 'x') + "\n";
    Write(settingsFile, settings);
    const std::string tooLarge = "clockmark: The settings file " + settingsFile +
                                 " is larger than 1 MiB and is not read; the defaults apply, "
                                 "and settings are not saved.\n";
    auto start = std::chrono::steady_clock::now();
    CliRun run = Run({"settings", "Lunch Time"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "0\n");
    EXPECT_EQ(run.err, tooLarge);

    start = std::chrono::steady_clock::now();
    run = Run({"settings", "Lunch Time", "30"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, tooLarge + "clockmark: cannot save the settings to " + settingsFile +
                           ": it is larger than 1 MiB, and is left as it is\n");
    EXPECT_EQ(Read(settingsFile).size(), static_cast<qsizetype>(settings.size()));

    start = std::chrono::steady_clock::now();
    run = Run({"show", "--day", "2024-06-03"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 9), "08:00\tIN\n");
    EXPECT_EQ(run.err, tooLarge);
}

// A hand-edited "@Variant(...)" of a type Qt does not know had Qt's own
// "QVariant::load: unknown user type" on standard error; the program now
// names the value once, and its default applies.
TEST_F(StoreFaultsCliTest, settingThatCannotBeRead_isNamedOnceWithoutQtsNoise)
{
    const QString config = Home() + QStringLiteral("/.config");
    QDir().mkpath(config);
    const std::string settingsFile = config.toStdString() + "/Clockmark.conf";
    Write(settingsFile, "[General]\nLunch%20Time=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4Junk\\0)\n"
                        "Work%20time=7\n");
    const std::string unreadable = "clockmark: The setting \"Lunch Time\" in " + settingsFile +
                                   " cannot be read; its default applies.\n";
    CliRun run = Run({"settings"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Lunch Time = 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Work time = 7\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, unreadable);
    run = Run({"settings", "Work time", "6"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, unreadable);
    EXPECT_EQ(Run({"settings", "Work time"}).out, "6\n");
}

} // namespace

namespace {

// Two "Date" elements of one day: only the first was shown and punched, and
// the second was kept unseen, without a word. Each load now names the day,
// sync-status shows both, and resolve settles it as it settles a copy's day.
TEST_F(StoreFaultsCliTest, dayStoredTwice_isToldAtEveryLoadAndSettledByResolve)
{
    const std::string twice =
        "<TimeList><Date value=\"2024-06-03\"><Time>08:00</Time><Time>12:00</Time></Date>"
        "<Date value=\"2024-06-04\"><Time>09:00</Time></Date>"
        "<Date value=\"2024-06-03\"><Time>13:00</Time><Time>17:00</Time></Date></TimeList>";
    const std::string told =
        "clockmark: the data file holds 2024-06-03 twice; only the first is shown and changed "
        "(see clockmark sync-status, settled by clockmark resolve)\n";
    const struct
    {
        const char* take;
        std::string kept;
    } cases[] = {
        {"main", "<Time>08:00</Time><Time>12:00</Time>"},
        {"copy", "<Time>13:00</Time><Time>17:00</Time>"},
        {"both", "<Time>08:00</Time><Time>12:00</Time><Time>13:00</Time><Time>17:00</Time>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.take);
        Write(InData("ClockmarkData.xml"), twice);
        CliRun run = Run({"show", "--day", "2024-06-03"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.substr(0, 19), "08:00\tIN\n12:00\tOUT\n");
        EXPECT_EQ(run.out.find("13:00"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, told);
        // A punch lands on the first; the second stays as it was.
        run = Run({"punch", "--day", "2024-06-03", "--at", "12:30"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, told);
        EXPECT_EQ(Read(InData("ClockmarkData.xml")).count("<Time>13:00</Time><Time>17:00</Time>"),
                  1);
        EXPECT_EQ(Run({"remove-last", "--day", "2024-06-03"}).status, 0);
        EXPECT_EQ(Read(InData("ClockmarkData.xml")).toStdString(), twice);

        run = Run({"sync-status"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "ClockmarkData.xml: 1 day(s) stored twice\n"
                           "  2024-06-03  first: 08:00 12:00  second: 13:00 17:00\n"
                           "No conflict copies wait.\n");
        run = Run({"resolve", "--day", "2024-06-03", "--take", c.take});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Read(InData("ClockmarkData.xml")).toStdString(),
                  "<TimeList><Date value=\"2024-06-03\">" + c.kept +
                      "</Date><Date value=\"2024-06-04\"><Time>09:00</Time></Date></TimeList>");
        run = Run({"sync-status"});
        EXPECT_EQ(run.out, "No conflict copies wait.\n");
        EXPECT_EQ(Run({"show", "--day", "2024-06-03"}).err, "");
        EXPECT_EQ(Run({"resolve", "--day", "2024-06-03", "--take", c.take}).status, 1);
    }
}

} // namespace

namespace {

// A restore whose history record cannot be written says so on standard
// error, as punch does; its own outcome stays on standard output.
TEST_F(StoreFaultsCliTest, restoreTellsAnUnwrittenHistoryOnStandardError)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string backup = InOutside("backup.xml");
    Write(backup, kCopyDay);
    const std::string history = InData("ClockmarkHistory-desk-2024.jsonl");
    ASSERT_EQ(::mkfifo(history.c_str(), 0644), 0);
    const CliRun run = Run({"restore", backup});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("could not be written"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Data successfully imported!\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "clockmark: The change was saved, but the change history could not be "
                       "written: \"" +
                           history + "\": it is not a regular file\n");
}

} // namespace

namespace {

// The recovering parser's own complaints ("encoding error : ...") came
// ahead of the program's line.
TEST_F(StoreFaultsCliTest, salvageSaysOnlyItsOwnWordsOnStandardError)
{
    Write(InData("ClockmarkData.xml"),
          "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><TimeList><Date value=\"2024-06-03\">"
          "<Time>08:00</Time></Date><Date value=\"2024-06-04\"><Time>\xff\xfe"
          "08:00</Time></Date><Date value=\"2024-06-05\"><Ti");
    const CliRun run = Run({"salvage"});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.err.empty());
    for (const QString& line : QString::fromStdString(run.err).split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("clockmark: "))) << line.toStdString();
}

} // namespace

namespace {

// Kills at random moments, a short soak in every build (CLOCKMARK_SOAK_ROUNDS
// runs a long one by hand): a salvage or a restore stopped anywhere leaves a data file, the
// one before or the one after, whole.
TEST_F(StoreFaultsCliTest, salvageAndRestoreKilledAtAnyMoment_alwaysLeaveAWholeDataFile)
{
    std::string days = "<TimeList>";
    for (int d = 0; d < 3000; ++d)
        days += "<Date value=\"" +
                FormatDayKey(MakeMoment(2010, 1, 1, 12, 0, 0) + d * kSecondsPerDay) +
                "\"><Time>08:00</Time><Time>17:00</Time></Date>";
    const std::string damaged = days + "<Date value=\"2024-06-03\"><Ti";
    const std::string backup = InOutside("backup.xml");
    Write(backup, days + "</TimeList>");
    std::mt19937 random(30);
    const char* rounds = std::getenv("CLOCKMARK_SOAK_ROUNDS");
    const int total = rounds ? std::max(2, std::atoi(rounds)) : 24;
    for (int round = 0; round < total; ++round) {
        const bool salvage = round % 2 == 0;
        SCOPED_TRACE((salvage ? "salvage, round " : "restore, round ") + std::to_string(round));
        QDir(Data()).removeRecursively();
        QDir().mkpath(Data());
        const std::string before = salvage ? damaged : kDay;
        Write(InData("ClockmarkData.xml"), before);
        {
            CliChild child(salvage ? std::vector<std::string>{"--data-path", Data().toStdString(),
                                                              "salvage", "--write"}
                                   : std::vector<std::string>{"--data-path", Data().toStdString(),
                                                              "restore", backup},
                           Environment());
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 120)(random)));
            child.Stop(SIGKILL, 5000);
        }
        const QByteArray now = Read(InData("ClockmarkData.xml"));
        EXPECT_TRUE(now == QByteArray::fromStdString(before) ||
                    (now.startsWith("<TimeList>") && now.endsWith("</TimeList>")))
            << now.left(80).toStdString() << "..." << now.right(40).toStdString();
        // And no lock is left to block the next command.
        EXPECT_NE(RunBounded({"show", "--day", "2010-01-01"}), -1);
    }
}

} // namespace

namespace {

// Every writing command killed at random moments, a short soak in every
// build (CLOCKMARK_SOAK_ROUNDS rounds per command run a long one, see
// scripts/kill-soak.sh): the data file, the days-off file and the history
// are each left as the command found them or as it leaves them, and no lock
// blocks the next command.
TEST_F(StoreFaultsCliTest, everyWritingCommandKilledAtAnyMoment_leavesEachFileBeforeOrAfter)
{
    // Big enough that a kill often lands inside a write.
    std::string days = "<TimeList>";
    for (int d = 0; d < 3000; ++d)
        days += "<Date value=\"" +
                FormatDayKey(MakeMoment(2010, 1, 1, 12, 0, 0) + d * kSecondsPerDay) +
                "\"><Time>08:00</Time><Time>17:00</Time></Date>";
    const std::string data =
        days + "<Date value=\"2024-06-03\"><Time>08:00</Time></Date></TimeList>";
    const std::string backup = InOutside("backup.xml");
    Write(backup, days + "</TimeList>");
    const std::string dat = InOutside("dat");
    QDir().mkpath(QString::fromStdString(dat));
    Write(dat + "/2024-06-04.dat", "09:00\n17:00\n");
    const auto setUp = [&](const std::string& command) {
        QDir(Data()).removeRecursively();
        QDir().mkpath(Data());
        Write(InData("ClockmarkData.xml"), data);
        // Something to undo, and marks to keep.
        ASSERT_EQ(Run({"punch", "--day", "2024-06-03", "--at", "12:00"}).status, 0);
        ASSERT_EQ(Run({"dayoff", "--day", "2024-06-04", "--kind", "vacation"}).status, 0);
        if (command == "salvage")
            Write(InData("ClockmarkData.xml"), days + "<Date value=\"2024-06-03\"><Ti");
        if (command == "resolve")
            Write(InData("ClockmarkData.sync-conflict-20240603-100000-ABCDEFG.xml"),
                  "<TimeList><Date value=\"2024-06-03\"><Time>09:00</Time></Date></TimeList>");
    };
    const std::vector<std::vector<std::string>> commands = {
        {"punch", "--day", "2024-06-03", "--at", "13:00"},
        {"edit", "--day", "2024-06-03", "--entry", "1", "--at", "07:30"},
        {"remove-last", "--day", "2024-06-03"},
        {"dayoff", "--day", "2024-06-05", "--kind", "sick"},
        {"undo"},
        {"restore", backup},
        {"salvage", "--write"},
        {"import-dat", dat, "--yes"},
        {"resolve", "--day", "2024-06-03", "--take", "both"},
    };
    struct Files
    {
        QByteArray data;
        QByteArray daysOff;
        QByteArray history;
    };
    const auto take = [this] {
        return Files{Read(InData("ClockmarkData.xml")), Read(InData("ClockmarkDaysOff.xml")),
                     Read(InData("ClockmarkHistory-desk-2024.jsonl"))};
    };
    // The history only grows, by whole records: what a kill leaves is the
    // history before, with none, some or all of the command's records.
    const auto historyWhole = [](const QByteArray& now, const QByteArray& before) {
        if (!now.startsWith(before) || !(now.size() == before.size() || now.endsWith('\n')))
            return false;
        const QList<QByteArray> added = now.mid(before.size()).split('\n');
        return std::all_of(added.begin(), added.end(), [](const QByteArray& line) {
            return line.isEmpty() || (line.startsWith('{') && line.endsWith('}'));
        });
    };
    std::mt19937 random(17);
    const char* rounds = std::getenv("CLOCKMARK_SOAK_ROUNDS");
    const int perCommand = rounds ? std::max(1, std::atoi(rounds)) : 3;
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        setUp(command.front());
        const Files before = take();
        std::vector<std::string> arguments{"--data-path", Data().toStdString()};
        arguments.insert(arguments.end(), command.begin(), command.end());
        const auto start = std::chrono::steady_clock::now();
        const CliRun whole = RunClockmark(arguments, Environment(), Home().toStdString());
        const int lasted = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
        ASSERT_EQ(whole.status, 0) << whole.err;
        const Files after = take();
        ASSERT_TRUE(after.data != before.data || after.daysOff != before.daysOff);
        for (int round = 0; round < perCommand; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            setUp(command.front());
            // Its records name themselves anew each time.
            const QByteArray historyBefore = Read(InData("ClockmarkHistory-desk-2024.jsonl"));
            {
                CliChild child(arguments, Environment());
                std::this_thread::sleep_for(std::chrono::milliseconds(
                    std::uniform_int_distribution<int>(0, lasted + lasted / 4)(random)));
                child.Stop(SIGKILL, 5000);
            }
            const Files now = take();
            EXPECT_TRUE(now.data == before.data || now.data == after.data)
                << now.data.left(60).toStdString() << "..." << now.data.right(60).toStdString();
            EXPECT_TRUE(now.daysOff == before.daysOff || now.daysOff == after.daysOff)
                << now.daysOff.toStdString();
            EXPECT_TRUE(historyWhole(now.history, historyBefore)) << now.history.toStdString();
            EXPECT_NE(RunBounded({"show", "--day", "2010-01-01"}), -1);
        }
    }
}

} // namespace

namespace {

// The workbook library's own "[ERROR]" lines came ahead of the program's.
TEST_F(StoreFaultsCliTest, workbookThatCannotBeWritten_saysOnlyTheProgramsLine)
{
    Write(InData("ClockmarkData.xml"), kDay);
    const std::string target = InOutside("missing/days.xlsx");
    const CliRun run = Run({"export", "--from", "2024-06-03", "--to", "2024-06-03", "--format",
                            "xlsx", "--output", target});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "clockmark: cannot write " + target + ": open: No such file or directory\n");
}

} // namespace

namespace {

// A data path that names a file (--data-path /etc/passwd) gave a backup of
// an empty store and an empty export, both as a success.
TEST_F(StoreFaultsCliTest, dataPathThatIsAFile_isRefusedByBackupAndExport)
{
    const std::string file = InOutside("passwd");
    Write(file, "root:x:0:0:root:/root:/bin/bash\n");
    const std::string backup = InOutside("backup.xml");
    CliRun run =
        RunClockmark({"--data-path", file, "backup", backup}, Environment(), Home().toStdString());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "clockmark: the data folder " + file + " is not a folder; no backup was written\n");
    EXPECT_EQ(TypeOf(backup), 0u);
    run = RunClockmark({"--data-path", file, "export", "--from", "2024-06-03", "--to", "2024-06-03",
                        "--format", "csv", "--output", backup},
                       Environment(), Home().toStdString());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "clockmark: the data folder " + file + " is not a folder; nothing was exported\n");
    EXPECT_EQ(TypeOf(backup), 0u);
}

} // namespace

namespace {

// The readers took a data path that names a file for an empty store: show
// gave an empty day, report and balance counted nothing, all with status 0.
TEST_F(StoreFaultsCliTest, dataPathThatIsAFile_isRefusedByEveryReader)
{
    const std::string file = InOutside("passwd");
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n";
    Write(file, passwd);
    const struct
    {
        std::vector<std::string> command;
        std::string nothingDone;
    } cases[] = {
        {{"show"}, "nothing was changed"},
        {{"show", "--day", "2024-06-03"}, "nothing was changed"},
        {{"punch", "--at", "09:00"}, "nothing was changed"},
        {{"report"}, "nothing was counted"},
        {{"balance"}, "nothing was counted"},
        {{"status"}, "nothing was counted"},
        {{"sync-status"}, "nothing was changed"},
        {{"resolve", "--day", "2024-06-03", "--take", "both"}, "nothing was changed"},
        {{"history"}, "nothing was changed"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"--data-path", file};
        arguments.insert(arguments.end(), c.command.begin(), c.command.end());
        const CliRun run = RunClockmark(arguments, Environment(), Home().toStdString());
        SCOPED_TRACE(c.command.front());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "clockmark: the data folder " + file + " is not a folder; " +
                               c.nothingDone + "\n");
    }
    EXPECT_EQ(Read(file).toStdString(), passwd);
}

} // namespace
