#include "CSettings.h"
#include "Registry.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

const QString kStoreName = QStringLiteral("Clockmark.conf");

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
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home + QStringLiteral("/.config")));
        UseStores(m_root.File(QStringLiteral("user")), m_root.File(QStringLiteral("machine")));
    }

    void UseStores(const QString& userFolder, const QString& machineFolder)
    {
        m_userFolder = userFolder;
        m_machineFolder = machineFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machineFolder);
    }

    QString UserStore() const { return m_userFolder + QLatin1Char('/') + kStoreName; }
    QString MachineStore() const { return m_machineFolder + QLatin1Char('/') + kStoreName; }

    static void Put(const QString& store, const char* name, const QVariant& value)
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue(QLatin1String(name), value);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    static QVariant Stored(const QString& store, const char* name)
    {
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
    ASSERT_TRUE(QDir().mkpath(m_home + QStringLiteral("/.config")));
    QFile dirs(m_home + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    dirs.close();

    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.dataPath, m_home + QStringLiteral("/Papers"));
    EXPECT_TRUE(QFileInfo(settings.dataPath).isDir());
}

TEST_F(SettingsStoreTest, emptyDataPathIsReplacedAndWrittenBack_aChosenFolderIsNeverCreated)
{
    Put(UserStore(), "Data Path", QString());
    CSettings settings;
    settings.Load();
    const QString documents = m_home + QStringLiteral("/Documents");
    EXPECT_EQ(settings.dataPath, documents);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored(UserStore(), "Data Path").toString(), documents);

    const QString chosen = m_root.File(QStringLiteral("gone/data"));
    Put(UserStore(), "Data Path", chosen);
    CSettings reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.dataPath, chosen);
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

TEST_F(SettingsStoreTest, lunchTimeAboveTheLimitLoadsAs480AndIsWrittenBackAtTheNextSave)
{
    Put(UserStore(), "Lunch Time", 600);
    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.lunchTime, 480);
    EXPECT_EQ(Stored(UserStore(), "Lunch Time").toInt(), 600) << "loading writes nothing";

    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored(UserStore(), "Lunch Time").toInt(), 480);
}

TEST_F(SettingsStoreTest, userStoreWithoutAValueUsesTheDefaultNotTheMachineValue)
{
    Put(UserStore(), "Work time", 7);
    Put(MachineStore(), "Work time", 5);
    Put(MachineStore(), "Snooze time", 20);
    Put(MachineStore(), "Data Path", QStringLiteral("/srv/clockmark"));

    CSettings settings;
    settings.Load();
    EXPECT_EQ(settings.workTime, 7);
    EXPECT_EQ(settings.snoozeTime, 9);
    EXPECT_EQ(settings.dataPath, m_home + QStringLiteral("/Documents"));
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
    for (const Case& c : {Case{"missing", false}, Case{"a folder", true}}) {
        SCOPED_TRACE(c.what);
        if (c.userStoreIsAFolder) {
            ASSERT_TRUE(QDir().mkpath(UserStore()));
        }
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.workTime, 6);
        EXPECT_EQ(settings.enableLunch, 1);
        EXPECT_EQ(settings.snoozeTime, 9);
        EXPECT_EQ(settings.dataPath, QStringLiteral("/srv/clockmark"));
    }
}

TEST_F(SettingsStoreTest, savedRecordReadsBackWhole)
{
    CSettings settings;
    settings.Load();
    settings.enableCountdown = 1;
    settings.lunchTime = 45;
    settings.workTime = 7;
    settings.workTime2 = 30;
    settings.inReminderTime = 15;
    settings.dataPath = QStringLiteral("/data/clock");
    ASSERT_TRUE(settings.Save());

    CSettings reloaded;
    reloaded.Load();
    for (const CSettings::Field& field : CSettings::Fields())
        EXPECT_EQ(reloaded.*field.member, settings.*field.member) << field.name;
    EXPECT_EQ(reloaded.dataPath, settings.dataPath);
}

// The user's store cannot be made below a regular file (permissions would not
// stop root): the values go to the machine store, and are read from there.
TEST_F(SettingsStoreTest, writesGoToTheMachineStoreWhenTheUserStoreCannotBeMade)
{
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    UseStores(m_root.File(QStringLiteral("plain-file/user")), m_machineFolder);
    CSettings settings;
    settings.workTime = 6;
    settings.dataPath = QStringLiteral("/data/clock");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Stored(MachineStore(), "Work time").toInt(), 6);

    CSettings reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.workTime, 6);
    EXPECT_EQ(reloaded.dataPath, QStringLiteral("/data/clock"));
}

TEST_F(SettingsStoreTest, saveStopsAtTheFirstValueThatCannotBeWritten)
{
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    UseStores(m_root.File(QStringLiteral("plain-file/user")),
              m_root.File(QStringLiteral("plain-file/machine")));
    CSettings settings;
    settings.lunchTime = 600;
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.lunchTime, 480) << "the record itself is clamped before writing";
    EXPECT_FALSE(WriteRegDword("Work time", 7));
    EXPECT_FALSE(WriteRegString("Data Path", QStringLiteral("/x")));
    std::uint32_t value = 42;
    EXPECT_FALSE(ReadRegDword("Work time", &value));
    EXPECT_EQ(value, 42u) << "a failed read leaves the destination alone";
}

} // namespace
