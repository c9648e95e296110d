// `clockmark settings` and the two stores it meets: the user's own file,
// the only one it writes, and the machine-wide file of the administrator,
// whose values are defaults for what the user has not set.
#include "CliRunner.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

class SettingsCliTest : public ::testing::Test
{
protected:
    SettingsCliTest()
    {
        QDir().mkpath(Home());
        QDir().mkpath(Scratch());
        QDir().mkpath(m_root.File(QStringLiteral("xdg")));
        QSettings machine(MachineStore(), QSettings::IniFormat);
        machine.setValue(QStringLiteral("Work time"), 6);
        machine.setValue(QStringLiteral("Snooze time"), 20);
        machine.setValue(QStringLiteral("Data Path"), QStringLiteral("/srv/clockmark"));
        machine.sync();
        m_machine = m_root.Read(QStringLiteral("xdg/Clockmark.conf"));
    }

    QString Home() const { return m_root.File(QStringLiteral("home")); }
    QString Scratch() const { return m_root.File(QStringLiteral("scratch")); }
    QString UserStore() const { return Home() + QStringLiteral("/.config/Clockmark.conf"); }
    QString MachineStore() const { return m_root.File(QStringLiteral("xdg/Clockmark.conf")); }

    CliRun Run(const std::vector<std::string>& arguments, const std::string& configHome = {}) const
    {
        CliEnvironment environment =
            IsolatedEnvironment(m_root.Path().toStdString(), "Europe/Berlin", {});
        if (!configHome.empty())
            environment["XDG_CONFIG_HOME"] = configHome;
        return RunClockmark(arguments, environment, Scratch().toStdString());
    }

    TempFolder m_root;
    QByteArray m_machine;
};

TEST_F(SettingsCliTest, aFreshHome_readsTheMachineDefaults_andWritesOnlyTheValueSet)
{
    EXPECT_EQ(Run({"settings", "Work time"}).out, "6\n");
    EXPECT_EQ(Run({"settings", "Data Path"}).out, "/srv/clockmark\n");

    const CliRun set = Run({"settings", "Enable Lunch", "1"});
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(QSettings(UserStore(), QSettings::IniFormat).allKeys(),
              QStringList{QStringLiteral("Enable Lunch")});
    EXPECT_EQ(m_root.Read(QStringLiteral("xdg/Clockmark.conf")), m_machine);

    // The user's own value first; the machine's for the rest, still.
    EXPECT_EQ(Run({"settings", "Enable Lunch"}).out, "1\n");
    EXPECT_EQ(Run({"settings", "Snooze time"}).out, "20\n");
    EXPECT_EQ(Run({"settings", "Work time", "7"}).status, 0);
    EXPECT_EQ(Run({"settings", "Work time"}).out, "7\n");
    EXPECT_EQ(m_root.Read(QStringLiteral("xdg/Clockmark.conf")), m_machine);
}

// Run as root, permissions would let the machine-wide file be written: a
// user's settings that cannot be saved are refused, and nothing is written
// anywhere else in their place.
TEST_F(SettingsCliTest, aUserStoreThatCannotBeWritten_isAnError_andNothingGoesMachineWide)
{
    ASSERT_TRUE(m_root.Write(QStringLiteral("plain-file"), "x"));
    const std::string below = m_root.File(QStringLiteral("plain-file/config")).toStdString();
    const QByteArray junk("\x01\x02[[[\n=\n\xff\xfe");
    const struct
    {
        const char* what;
        std::string configHome;
        std::string reason;
    } cases[] = {
        {"below a regular file", below, "it cannot be written"},
        {"a folder", {}, "it is a folder"},
        {"not a settings file",
         {},
         "it is not a settings file Clockmark can read, and is left "
         "as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Home()).removeRecursively();
        QDir().mkpath(Home() + QStringLiteral("/.config"));
        if (c.reason == "it is a folder") {
            ASSERT_TRUE(QDir().mkpath(UserStore()));
        }
        if (c.reason.starts_with("it is not")) {
            ASSERT_TRUE(m_root.Write(QStringLiteral("home/.config/Clockmark.conf"), junk));
        }
        const std::string file =
            (c.configHome.empty() ? UserStore().toStdString() : c.configHome + "/Clockmark.conf");

        const CliRun run = Run({"settings", "OnTop", "1"}, c.configHome);
        EXPECT_EQ(run.err,
                  "clockmark: cannot save the settings to " + file + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(m_root.Read(QStringLiteral("xdg/Clockmark.conf")), m_machine);
        if (c.reason.starts_with("it is not")) {
            EXPECT_EQ(m_root.Read(QStringLiteral("home/.config/Clockmark.conf")), junk);
        }
        // Another HOME reads what the administrator set, and nothing of this one's.
        EXPECT_EQ(
            Run({"settings", "OnTop"}, m_root.File(QStringLiteral("other")).toStdString()).out,
            "0\n");
    }
}

} // namespace
