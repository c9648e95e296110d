/*
 * Tests how the settings record is loaded from and saved to a user store and a machine-wide store,
 * both ordinary files in a temporary folder. The fixture points the environment and QSettings at
 * that folder before each test; the tests then put values into a store by file path, let CSettings
 * load or save, and read the files back. FileWriteCounter watches the user's folder through
 * inotify to show how often a save touches the file. Between them the tests pin down the order of
 * the sources (user, machine, built-in default), the treatment of values out of range, and what
 * happens when a store cannot be written.
 */
#include "CSettings.h"
#include "Registry.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The tests open the stores by this name directly, so it must equal the file name the program's
// own QSettings arrives at.
const QString kStoreName = QStringLiteral("Clockmark.conf");

// Counts, through the kernel rather than QSettings, how often a file in a
// folder gets new content: a version created under its name or renamed onto
// it (as a safe writer does), or a run of writes in place. Opening the file
// for writing without writing to it does not count.
class FileWriteCounter
{
public:
    // Non-blocking, because Take reads until the queue is empty and would otherwise hang there.
    FileWriteCounter(const QString& folder, const QString& name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(QFile::encodeName(name))
    {
        // The folder is watched, not the file: a watch on a file stays with the old inode when a
        // new version is renamed over it, and the file may not exist yet. The folder itself must
        // exist.
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                           IN_CREATE | IN_MOVED_TO | IN_MODIFY) < 0) {
            close(m_fd);
            // Marks the counter as not watching and keeps the destructor from closing the
            // descriptor a second time.
            m_fd = -1;
        }
    }
    ~FileWriteCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor twice.
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    // Check this before relying on Take: without a descriptor its read fails at once and it
    // returns 0, which looks like no writes.
    bool Watching() const { return m_fd >= 0; }

    // The writes since the last call.
    int Take()
    {
        int writes = 0;
        // Starts afresh in each call, so a run of writes that spans two calls is counted in both.
        bool modifying = false;
        // Aligned because the events are read in place through a cast. The size holds at least one
        // event with the longest file name, without which read would fail.
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        // The kernel hands over whole events only, so none is split between two reads. An empty
        // queue makes read return -1 and ends the loop.
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events vary in length: len counts the name behind the header together with its
                // padding.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                // Events without a name concern the folder itself. Other files, such as a
                // temporary file before its rename, are passed over and do not interrupt a run of
                // writes.
                if (event->len == 0 || m_name != event->name)
                    continue;
                const bool modify = (event->mask & IN_MODIFY) != 0;
                // Successive modifications form one write, while a create or rename counts by
                // itself: MODIFY, MODIFY gives 1, but MOVED_TO, MODIFY, MODIFY gives 2.
                if (!(modify && modifying))
                    ++writes;
                modifying = modify;
            }
        }
        return writes;
    }

private:
    int m_fd;
    QByteArray m_name;
};

// Each test gets its own home, documents folder and user and machine stores.
// QSettings remembers its folders from first use, so they are set explicitly.
class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = m_root.File(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(m_home));
        qputenv("HOME", QFile::encodeName(m_home));
        // Set along with HOME because an inherited value would take precedence and lead to the
        // configuration of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home + QStringLiteral("/.config")));
        UseStores(m_root.File(QStringLiteral("user")), m_root.File(QStringLiteral("machine")));
    }

    // Changes process-wide state and affects only QSettings objects created afterwards, so call it
    // before loading or saving. It does not create the folders.
    void UseStores(const QString& userFolder, const QString& machineFolder)
    {
        m_userFolder = userFolder;
        m_machineFolder = machineFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machineFolder);
    }

    // Built from the current folders, so the path changes after another UseStores.
    QString UserStore() const { return m_userFolder + QLatin1Char('/') + kStoreName; }
    QString MachineStore() const { return m_machineFolder + QLatin1Char('/') + kStoreName; }

    static void Put(const QString& store, const char* name, const QVariant& value)
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue(QLatin1String(name), value);
        // Forces the value into the file now; only after that does status() tell whether the write
        // worked.
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    static QVariant Stored(const QString& store, const char* name)
    {
        // Gives an invalid QVariant when the name is not in that store, unlike a name stored with
        // an empty value.
        return QSettings(store, QSettings::IniFormat).value(QLatin1String(name));
    }

    TempFolder m_root;
    QString m_home;
    QString m_userFolder;
    QString m_machineFolder;
};

TEST_F(SettingsStoreTest, noStoreGivesTheDefaultsAndCreatesTheDocumentsFolder)
{
    const QString documents = m_home + QStringLiteral("/Documents");
    ASSERT_FALSE(QFileInfo::exists(documents));

    CSettings settings;
    // Differs from the value a fresh record has, so it shows whether Load overwrites a field for
    // which no store has a value. The loop below skips it for that reason.
    settings.enableLunch = 1; // a read that fails must leave fields alone
    ASSERT_TRUE(settings.Load());

    for (const CSettings::Field& field : CSettings::Fields()) {
        if (std::string_view(field.name) == "Enable Lunch")
            continue;
        EXPECT_EQ(settings.*field.member, field.defaultValue) << field.name;
    }
    EXPECT_EQ(settings.enableLunch, 1);
    EXPECT_EQ(settings.workTime, 8);
    EXPECT_EQ(settings.workTime2, 0);
    EXPECT_EQ(settings.snoozeTime, 9);
    EXPECT_EQ(settings.lunchTime, 0);
    EXPECT_EQ(settings.dataPath, documents);
    EXPECT_TRUE(QFileInfo(documents).isDir());
    EXPECT_FALSE(QFileInfo::exists(UserStore())) << "loading must not create the store";
}

TEST_F(SettingsStoreTest, documentsFolderNamedByTheDesktopIsCreatedWhenMissing)
{
    // Opening a file does not create its folder.
    ASSERT_TRUE(QDir().mkpath(m_home + QStringLiteral("/.config")));
    QFile dirs(m_home + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The desktop's own format for naming user folders; $HOME stands for the home set in SetUp, so
    // the expected folder is Papers below it.
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    dirs.close();

    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.dataPath, m_home + QStringLiteral("/Papers"));
    EXPECT_TRUE(QFileInfo(settings.dataPath).isDir());
}

TEST_F(SettingsStoreTest, emptyDataPathIsReplacedAndWrittenBack_aChosenFolderIsNeverCreated)
{
    // An empty value is present in the store, unlike a missing one, yet it must lead to the same
    // default folder.
    Put(UserStore(), "Data Path", QString());
    CSettings settings;
    settings.Load();
    const QString documents = m_home + QStringLiteral("/Documents");
    EXPECT_EQ(settings.dataPath, documents);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored(UserStore(), "Data Path").toString(), documents);

    // Neither gone nor data exists. Load keeps such a path as it is, whereas it creates the
    // default documents folder.
    const QString chosen = m_root.File(QStringLiteral("gone/data"));
    Put(UserStore(), "Data Path", chosen);
    CSettings reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.dataPath, chosen);
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

TEST_F(SettingsStoreTest, lunchTimeAboveTheLimitLoadsAs480AndIsWrittenBackAtTheNextSave)
{
    // 600 is 120 above the limit. Load lowers it in the record alone, and the store follows only
    // with Save.
    Put(UserStore(), "Lunch Time", 600);
    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.lunchTime, 480);
    EXPECT_EQ(Stored(UserStore(), "Lunch Time").toInt(), 600) << "loading writes nothing";

    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored(UserStore(), "Lunch Time").toInt(), 480);
}

// The administrator's machine-wide values are defaults: what the user set
// comes first, value by value.
TEST_F(SettingsStoreTest, machineValuesServeAsDefaultsForWhatTheUserHasNotSet)
{
    // Covers each combination: Work time is in both stores and the user's 7 wins, Snooze time is
    // only in the machine's, and Lunch Time is in neither and stays 0.
    Put(UserStore(), "Work time", 7);
    Put(MachineStore(), "Work time", 5);
    Put(MachineStore(), "Snooze time", 20);
    Put(MachineStore(), "Data Path", QStringLiteral("/srv/clockmark"));

    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.workTime, 7);
    EXPECT_EQ(settings.snoozeTime, 20);
    EXPECT_EQ(settings.dataPath, QStringLiteral("/srv/clockmark"));
    EXPECT_EQ(settings.lunchTime, 0);
}

TEST_F(SettingsStoreTest, machineStoreIsUsedWhenTheUserStoreIsMissingOrUnreadable)
{
    Put(MachineStore(), "Work time", 6);
    Put(MachineStore(), "Enable Lunch", 1);
    Put(MachineStore(), "Data Path", QStringLiteral("/srv/clockmark"));

    struct Case
    {
        const char* what;
        bool userStoreIsAFolder;
    };
    // The missing store has to come first, because the folder made for the second case stays in
    // its place.
    for (const Case& c : {Case{"missing", false}, Case{"a folder", true}}) {
        SCOPED_TRACE(c.what);
        if (c.userStoreIsAFolder) {
            ASSERT_TRUE(QDir().mkpath(UserStore()));
        }
        // A new record each time: Load leaves fields without a stored value alone, so a reused one
        // could pass on values from the case before.
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.workTime, 6);
        EXPECT_EQ(settings.enableLunch, 1);
        EXPECT_EQ(settings.snoozeTime, 9);
        EXPECT_EQ(settings.dataPath, QStringLiteral("/srv/clockmark"));
    }
}

// Every field is given a value other than its default (the numbers all
// different), so a value that is not saved, or not loaded, or loaded into
// another field shows.
TEST_F(SettingsStoreTest, everyValueSavedReadsBackIntoAFreshRecord)
{
    CSettings settings;
    std::int32_t number = 1;
    for (const CSettings::Field& field : CSettings::Fields()) {
        std::int32_t& value = settings.*field.member;
        // Turns 0 into 1 and 1 into 0.
        if (field.kind == CSettings::Kind::Flag)
            value = 1 - field.defaultValue;
        else if (field.minimum < 0)
            value = -15; // kept as a signed 32-bit number
        else
            value = static_cast<std::int32_t>(field.maximum) - number++;
        // A field left at its default would read back correctly even if it were never saved.
        ASSERT_NE(value, field.defaultValue) << field.name;
    }
    settings.dataPath = QStringLiteral("/data/clock mark");
    // Monday comes first. The list mixes ordinary targets with the special ones: not set, 0 as a
    // real target, and 1440, the full 24 hours and the highest value allowed.
    settings.dayTargets = {450, CSettings::kDefaultTarget, 0, 1440, 480,
                           90,  CSettings::kDefaultTarget};
    settings.balanceSince = QStringLiteral("2026-01-05");
    ASSERT_TRUE(settings.Save());

    CSettings reloaded;
    reloaded.Load();
    for (const CSettings::Field& field : CSettings::Fields())
        EXPECT_EQ(reloaded.*field.member, settings.*field.member) << field.name;
    EXPECT_EQ(reloaded.dataPath, settings.dataPath);
    EXPECT_EQ(reloaded.dayTargets, settings.dayTargets);
    EXPECT_EQ(reloaded.balanceSince, settings.balanceSince);
    // A target not set is stored as an empty value beside the numbers.
    EXPECT_EQ(Stored(UserStore(), "Target Tuesday").toString(), QString());
    EXPECT_EQ(Stored(UserStore(), "Target Monday").toInt(), 450);
    // Read back as -15, not as 4294967281, the same 32 bits taken as unsigned.
    EXPECT_EQ(Stored(UserStore(), "In Reminder Time").toInt(), -15);
}

// A hand-edited store may hold anything: what a target or "Balance since"
// cannot hold counts as not set.
TEST_F(SettingsStoreTest, targetsAndBalanceSinceOutsideTheirRangeLoadAsNotSet)
{
    // One minute more than the 1440 of a whole day.
    Put(UserStore(), "Target Monday", 1441);
    Put(UserStore(), "Target Tuesday", QStringLiteral("7:30"));
    Put(UserStore(), "Target Wednesday", -5);
    Put(UserStore(), "Target Thursday", 0);
    // Well formed, but there is no such day, so checking the pattern alone would not be enough.
    Put(UserStore(), "Balance since", QStringLiteral("2026-02-30"));
    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.dayTargets[0], CSettings::kDefaultTarget);
    EXPECT_EQ(settings.dayTargets[1], CSettings::kDefaultTarget);
    EXPECT_EQ(settings.dayTargets[2], CSettings::kDefaultTarget);
    // Zero is a target in its own right and must not be taken for one that is not set.
    EXPECT_EQ(settings.dayTargets[3], 0);
    EXPECT_EQ(settings.balanceSince, QString());
    EXPECT_FALSE(settings.BalanceSinceDate().isValid());
}

// What `clockmark settings NAME VALUE` does: load, change one value, save.
TEST_F(SettingsStoreTest, savingTheRecordWritesTheStoreOnce)
{
    // The watch can only be placed on a folder that exists, and nothing has created this one yet.
    ASSERT_TRUE(QDir().mkpath(m_userFolder));
    FileWriteCounter writes(m_userFolder, kStoreName);
    ASSERT_TRUE(writes.Watching());

    CSettings settings;
    settings.Load();
    // Also empties the queue, so the next count covers the save alone.
    EXPECT_EQ(writes.Take(), 0);
    settings.workTime = 7;
    ASSERT_TRUE(settings.Save());
    // A file created empty under its name and then filled would count as two, so a single write
    // means the content arrives together with the name.
    EXPECT_EQ(writes.Take(), 1);

    CSettings again;
    again.Load();
    again.snoozeTime = 5;
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(writes.Take(), 1);
    EXPECT_TRUE(WriteRegDword("Work time", 6));
    EXPECT_EQ(writes.Take(), 1);
    // Writing one value by itself has to keep the others already in the store.
    EXPECT_EQ(Stored(UserStore(), "Snooze time").toInt(), 5);
}

// A user's store that cannot be written fails the save; nothing goes to the
// machine store, which every other user reads. Below a regular file is a
// place nothing can be made (permissions would not stop root); a folder, or
// a file QSettings cannot parse, would be lost by a rewrite and is left alone.
TEST_F(SettingsStoreTest, aUserStoreThatCannotBeWrittenFails_andTheMachineStoreIsNeverWritten)
{
    Put(MachineStore(), "Snooze time", 20);
    // Kept byte for byte, to be compared after every failed save.
    const QByteArray machine = m_root.Read(QStringLiteral("machine/Clockmark.conf"));
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    const QByteArray junk("\x01\x02[[[\n=\n\xff\xfe");
    const struct
    {
        const char* what;
        // Runs after the loop has cleared the user's store, and leaves it in the state the case is
        // about.
        std::function<void()> make;
        RegistryProblem problem;
    } cases[] = {
        {"below a regular file",
         [&] { UseStores(m_root.File(QStringLiteral("plain-file/user")), m_machineFolder); },
         RegistryProblem::NotWritable},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(UserStore())); }, RegistryProblem::Folder},
        {"not a settings file",
         [&] { ASSERT_TRUE(m_root.Write(QStringLiteral("user/Clockmark.conf"), junk)); },
         RegistryProblem::NotReadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the case before: the first one redirects the user's store, the second leaves a
        // folder under its name, and both would carry over into the next.
        UseStores(m_root.File(QStringLiteral("user")), m_machineFolder);
        QDir(UserStore()).removeRecursively();
        QFile::remove(UserStore());
        c.make();
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.snoozeTime, 20) << "the machine's defaults are still read";
        settings.workTime = 6;
        // Three ways to write are tried, the whole record, chosen values and a single value, since
        // each must refuse.
        EXPECT_FALSE(settings.Save());
        EXPECT_FALSE(settings.SaveValues({QStringLiteral("Work time")}));
        EXPECT_FALSE(WriteRegDword("Work time", 6));
        EXPECT_EQ(UserStoreProblem(), c.problem);
        EXPECT_EQ(m_root.Read(QStringLiteral("machine/Clockmark.conf")), machine);
        // Only this case puts a file in the user's place, so only here is there content to
        // preserve.
        if (c.problem == RegistryProblem::NotReadable) {
            EXPECT_EQ(m_root.Read(QStringLiteral("user/Clockmark.conf")), junk);
        }
    }
}

// What `clockmark settings NAME VALUE` writes: that value alone, so the
// machine's defaults for the others keep applying; and a change of the
// record names exactly the values that differ.
TEST_F(SettingsStoreTest, savingChosenValuesWritesOnlyThem_changedNamesSayWhatDiffers)
{
    Put(MachineStore(), "Work time", 6);
    Put(MachineStore(), "Data Path", QStringLiteral("/srv/clockmark"));
    CSettings settings;
    settings.Load();
    settings.enableLunch = 1;
    // The record now also holds the machine's Work time and Data Path. A full Save would copy them
    // into the user's store, where they would hide later changes by the administrator.
    ASSERT_TRUE(settings.SaveValues({QStringLiteral("Enable Lunch")}));
    EXPECT_EQ(QSettings(UserStore(), QSettings::IniFormat).allKeys(),
              QStringList{QStringLiteral("Enable Lunch")});
    EXPECT_FALSE(Stored(MachineStore(), "Enable Lunch").isValid());

    CSettings changed = settings;
    EXPECT_EQ(settings.ChangedNames(changed), QStringList());
    changed.onTop = 1;
    changed.dayTargets[2] = 300;
    changed.dataPath = QStringLiteral("/elsewhere");
    changed.lunchTime = 10;
    // The names come in the record's order, not in the order of the changes above, and index 2 of
    // the targets is Wednesday.
    EXPECT_EQ(settings.ChangedNames(changed),
              (QStringList{QStringLiteral("Lunch Time"), QStringLiteral("OnTop"),
                           QStringLiteral("Data Path"), QStringLiteral("Target Wednesday")}));
    EXPECT_TRUE(CSettings::ConcernFigures(settings.ChangedNames(changed)));
    // OnTop and Data Path do not affect the figures, so one relevant name among the four was
    // enough for the check above.
    EXPECT_FALSE(CSettings::ConcernFigures({QStringLiteral("OnTop"), QStringLiteral("Data Path")}));
    const QStringList names = CSettings::Names();
    EXPECT_TRUE(names.contains(QStringLiteral("Balance since")));
    EXPECT_TRUE(names.contains(QStringLiteral("Target Sunday")));
    // The numeric fields and flags, plus the data path, the seven daily targets and "Balance
    // since".
    EXPECT_EQ(names.size(), static_cast<qsizetype>(CSettings::Fields().size()) + 1 + 7 + 1);
}

TEST_F(SettingsStoreTest, saveFailsWhenNoStoreCanBeWritten)
{
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    // Both stores lie below a regular file, where no folder can be made, not even by root.
    UseStores(m_root.File(QStringLiteral("plain-file/user")),
              m_root.File(QStringLiteral("plain-file/machine")));
    CSettings settings;
    settings.lunchTime = 600;
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.lunchTime, 480) << "the record itself is clamped before writing";
    EXPECT_FALSE(WriteRegDword("Work time", 7));
    EXPECT_FALSE(WriteRegString("Data Path", QStringLiteral("/x")));
    // A value no store supplies, so that a write to it by the failed read would show.
    std::uint32_t value = 42;
    EXPECT_FALSE(ReadRegDword("Work time", &value));
    EXPECT_EQ(value, 42u) << "a failed read leaves the destination alone";
}

} // namespace
