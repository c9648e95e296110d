#include "Autostart.h"

#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Points the XDG folders at temporary ones for the test's lifetime, so the
// real user's and machine's autostart folders are never touched.
class AutostartTest : public ::testing::Test
{
protected:
    AutostartTest()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user.Path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_machine.Path()) + ":/nonexistent");
        SetAutostartProgramFolder(QStringLiteral("/opt/My \"Time\" $Tools"));
    }
    ~AutostartTest() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
        SetAutostartProgramFolder({});
    }

    QString UserEntry() const { return m_user.File(QStringLiteral("autostart/clockmark.desktop")); }
    QString MachineEntry() const
    {
        return m_machine.File(QStringLiteral("autostart/clockmark.desktop"));
    }
    void PutMachineEntry() const
    {
        QDir(m_machine.Path()).mkpath(QStringLiteral("autostart"));
        QFile file(MachineEntry());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nExec=clockmark\n");
    }

    TempFolder m_user;
    TempFolder m_machine;
};

TEST_F(AutostartTest, on_writesAnEntryNamingTheProgramsExecutable_andTakesTheMachinesAway)
{
    PutMachineEntry();
    EXPECT_EQ(UserAutostartEntry(), UserEntry());
    ASSERT_TRUE(SetAutostart(true));

    QFile entry(UserEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n")) << text.constData();
    // Quoted, with the characters the format reserves inside quotes escaped
    // (and each escaping backslash written twice, as every backslash is).
    EXPECT_TRUE(text.contains("\nExec=\"/opt/My \\\\\"Time\\\\\" \\\\$Tools/clockmark\"\n"))
        << text.constData();
    EXPECT_FALSE(QFile::exists(MachineEntry()));

    // Written again on every apply, so it follows the program when it moves.
    SetAutostartProgramFolder(QStringLiteral("/usr/bin"));
    ASSERT_TRUE(SetAutostart(true));
    entry.close();
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("\nExec=\"/usr/bin/clockmark\"\n"));
}

TEST_F(AutostartTest, off_removesTheEntry_andFailsWithoutTouchingAnythingWhenThereIsNone)
{
    ASSERT_TRUE(SetAutostart(true));
    PutMachineEntry();
    EXPECT_TRUE(SetAutostart(false));
    EXPECT_FALSE(QFile::exists(UserEntry()));
    EXPECT_FALSE(QFile::exists(MachineEntry()));

    PutMachineEntry();
    EXPECT_FALSE(SetAutostart(false));
    EXPECT_TRUE(QFile::exists(MachineEntry()));
}

TEST_F(AutostartTest, aUserFolderThatCannotBeMade_isAFailure)
{
    ASSERT_TRUE(m_user.Write(QStringLiteral("autostart"), "a file where the folder goes"));
    EXPECT_FALSE(SetAutostart(true));
}

} // namespace
