/*
 * Checks that one user session keeps a single running copy of the desktop program, from the choice
 * of the lock file up to real processes on a real desktop. The small tests give InstanceLockPath
 * and CInstanceLock their inputs directly. The larger ones start the built program and judge it
 * from outside: by the punches in its data file, its exit status, the files mapped into its
 * process, its bus name and its window. XDisplay supplies one X server with a window manager, and
 * each Session adds a home, settings and bus of its own on that display. The display must be up
 * before a Session is built, and a Session must be configured before a copy starts in it.
 */
#include "InstanceLock.h"
#include "Registry.h"
#include "TestHome.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Waits until the file exists; the program under test writes it once it is up.
bool WaitForFile(const QString& path, int milliseconds)
{
    // The file is looked for before the clock is read, so a file that is already there gives true
    // whatever the limit. Only existence is checked: a file left by an earlier run ends the wait
    // at once, so callers need a fresh folder or must remove the old file first.
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path)) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The kernel's list of what a process has mapped, which names each shared library it has loaded. A
// process that is gone gives an empty array, so a check that a library is absent means something
// only next to a check that another one is present.
QByteArray MappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// A private X display with a window manager, as every user's desktop has:
// only a window manager iconifies a window and maps it again.
class XDisplay
{
public:
    // Brings up the server, then the window manager, and returns true only when both are ready for
    // windows. Each wait also ends when the process it waits for has died, so a failed start does
    // not use up the 30 seconds.
    bool Start()
    {
        // Xvfb picks a free display itself and names it once it listens:
        // a display chosen by looking at /tmp could be taken meanwhile.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted()) {
            qWarning("Xvfb did not start");
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        // The number can arrive in pieces, and only the line end shows that it is whole. Output of
        // "99" and a line end gives the name ":99"; stopping at the first piece could give ":9",
        // another display.
        while (!number.endsWith('\n')) {
            if (timer.elapsed() > 30'000 || m_server.state() == QProcess::NotRunning) {
                qWarning("Xvfb named no display");
                return false;
            }
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.start(QStringLiteral("openbox"), {});
        if (!m_windowManager.waitForStarted()) {
            qWarning("openbox did not start");
            return false;
        }
        timer.restart();
        // A started process does not yet manage windows. The window manager sets this property on
        // the root window when it takes over the display, and until then xprop reports it as not
        // found, without the words "window id".
        while (!Tool({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                     QStringLiteral("xprop"))
                    .contains("window id")) {
            if (timer.elapsed() > 30'000 || m_windowManager.state() == QProcess::NotRunning) {
                qWarning("openbox did not take %s: %s", qPrintable(m_name),
                         m_windowManager.readAllStandardError().constData());
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }
    ~XDisplay()
    {
        // The window manager goes first because it is a client of the server and needs the display
        // to end in an orderly way.
        for (QProcess* process : {&m_windowManager, &m_server}) {
            process->terminate();
            process->waitForFinished();
        }
    }
    QString Name() const { return m_name; }

    // Whether the program's main window is on screen: mapped, not iconified.
    bool WindowShown(qint64 pid) const
    {
        // xdotool prints one window number for each match, so empty output means no such window.
        // With --all a window must meet the process and the title conditions together; without it,
        // either one would do. A tool that fails also prints nothing and reads as "not shown".
        return !Tool({QStringLiteral("search"), QStringLiteral("--all"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(pid), QStringLiteral("--name"),
                      QStringLiteral("^Clockmark Application$")})
                    .trimmed()
                    .isEmpty();
    }

    // Iconifies the program's main window, as its title bar's button does.
    bool Minimize(qint64 pid) const
    {
        // The search leaves out --onlyvisible and must find exactly one window: a line break left
        // after trimming means several numbers, and none of them is picked. True says only that
        // the request was made, so the caller has to wait for WindowShown to turn false.
        const QString window = QString::fromUtf8(
            Tool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                  QString::number(pid), QStringLiteral("--name"),
                  QStringLiteral("^Clockmark Application$")})
                .trimmed());
        if (window.isEmpty() || window.contains(u'\n'))
            return false;
        Tool({QStringLiteral("windowminimize"), window});
        return true;
    }

private:
    // Runs one X tool against this display and blocks until it ends, for ten seconds at most.
    // Errors are not reported: a tool that cannot start gives empty output, which the callers take
    // as "nothing found".
    QByteArray Tool(const QStringList& arguments,
                    const QString& tool = QStringLiteral("xdotool")) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        process.waitForFinished(10'000);
        return process.readAllStandardOutput();
    }

    // Empty until Start has read the number from the server; Tool and the sessions depend on it.
    QString m_name;
    QProcess m_server;
    QProcess m_windowManager;
};

// One user session on the shared display: a home, a runtime folder and a
// session bus of its own, and its own settings and data.
class Session
{
public:
    // Builds the environment that Command and StartCopy hand to the program. The bus address goes
    // in last, because it is known only after the daemon has printed it.
    Session(const QString& display, const QString& name) : m_name(name)
    {
        QDir().mkpath(Runtime());
        // The XDG rules want the runtime folder to be open to its owner alone.
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), m_home.Path());
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                             m_home.File(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.File(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                             m_home.File(QStringLiteral("cache")));
        m_environment.insert(QStringLiteral("DISPLAY"), display);
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The X and D-Bus client libraries keep a few buffers to the end.
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        // With --nofork the daemon stays this object's own child, so the destructor can end it.
        // The 1 in --print-address is the descriptor for standard output, where the address is
        // read below.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        // If the daemon does not start or prints nothing within ten seconds, the address stays
        // empty and HasBus() returns false. The test asks that before it starts any copy.
        if (m_bus.waitForStarted() && m_bus.waitForReadyRead(10'000))
            m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    }
    ~Session()
    {
        // The copies go before the bus they are connected to. One that has already ended, such as
        // a refused second start, is passed over without a wait.
        for (const std::unique_ptr<QProcess>& copy : m_copies) {
            copy->kill();
            copy->waitForFinished();
        }
        // Drops the connection that NameOnBus opened under this name, while its daemon is still
        // running.
        QDBusConnection::disconnectFromBus(m_name);
        m_bus.kill();
        m_bus.waitForFinished();
    }

    bool HasBus() const { return !m_address.isEmpty(); }
    QString DataFile() const { return m_home.File(QStringLiteral("ClockmarkData.xml")); }
    int Punches() const { return m_home.Read(QStringLiteral("ClockmarkData.xml")).count("<Time>"); }

    // A command-line run of the program; its exit status.
    int Command(const QStringList& arguments) const
    {
        // An exit status on Linux lies between 0 and 255, so -1 can only mean that the run did not
        // start or did not end within 30 seconds.
        QProcess command;
        command.setProcessEnvironment(m_environment);
        command.start(QStringLiteral(CLOCKMARK_EXECUTABLE), arguments);
        return command.waitForFinished(30'000) ? command.exitCode() : -1;
    }
    // Every copy punches as it starts, so that a copy that really runs shows.
    bool Configure() const
    {
        // Each pair becomes one run of the "settings" command with the name and the value as
        // separate arguments, for example "settings", "Disable Sound", "1". The data path is the
        // home folder itself, which is where DataFile() and Punches() look.
        const QList<QStringList> settings{{QStringLiteral("Data Path"), m_home.Path()},
                                          {QStringLiteral("Auto IN Entry"), QStringLiteral("1")},
                                          {QStringLiteral("Disable Sound"), QStringLiteral("1")},
                                          {QStringLiteral("Enable Systray"), QStringLiteral("0")}};
        for (const QStringList& setting : settings) {
            if (Command(QStringList{QStringLiteral("settings")} + setting) != 0)
                return false;
        }
        return true;
    }
    // Starts the desktop program in the session; the session ends it.
    QProcess& StartCopy()
    {
        // The vector holds pointers so that the returned reference stays valid when later copies
        // make the vector grow: the test still uses the first copy after starting two more in that
        // session. The call does not wait for the start.
        m_copies.push_back(std::make_unique<QProcess>());
        QProcess& copy = *m_copies.back();
        copy.setProcessEnvironment(m_environment);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QStringLiteral(CLOCKMARK_EXECUTABLE), {});
        return copy;
    }
    bool NameOnBus()
    {
        // Qt keeps connections by name and returns the existing one when the name is known, so
        // repeated polling opens no new ones. For the same reason two sessions must not share a
        // name: the second would be asking the first one's bus.
        const QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_name);
        return bus.isConnected() &&
               bus.interface()->isServiceRegistered(QStringLiteral("Clockmark.Application"));
    }

private:
    QString Runtime() const { return m_home.File(QStringLiteral("runtime")); }

    QString m_name;
    TempFolder m_home;
    QProcess m_bus;
    QString m_address;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};

} // namespace

// The slots go from the path rules through the lock itself to whole processes, so the first
// failure points to the lowest layer that broke.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void lockPath_data();
    void lockPath();
    void lock_hasOneHolder_untilItLetsGo();
    void secondCopy_endsAtOnceWithoutTouchingAnything();
    void sessions_eachRunACopy_andASecondStartShowsTheFirst();

private:
    // A runtime folder that exists, for the table.
    TempFolder m_runtime;
};

// Each row gives the inputs and the path expected from them; the host name is "box" throughout,
// set in lockPath().
void SingleInstanceTest::lockPath_data()
{
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("expected");

    // This folder has to exist on disk, since a runtime folder that is missing is passed over, as
    // the "/gone" row shows.
    const QString run = m_runtime.Path();
    QTest::newRow("the session's runtime folder")
        << run << "/c"
        << "/h"
        << "clockmark" << run + QStringLiteral("/clockmark.lock");
    // The name is folded to lower case: "ClockMark" and "clockmark" both give clockmark.lock and
    // so exclude each other.
    QTest::newRow("other folder and letter case: the same program")
        << run << "/c"
        << "/h"
        << "ClockMark" << run + QStringLiteral("/clockmark.lock");
    QTest::newRow("another file name: another program")
        << run << "/c"
        << "/h"
        << "clockmark-2" << run + QStringLiteral("/clockmark-2.lock");
    QTest::newRow("own name unknown") << run << "/c"
                                      << "/h"
                                      << "" << run + QStringLiteral("/clockmark.lock");
    // Outside the runtime folder the host name becomes part of the file name, so two machines that
    // share one home folder do not block each other.
    QTest::newRow("no runtime folder: the cache, per machine") << ""
                                                               << "/c"
                                                               << "/h"
                                                               << "clockmark"
                                                               << "/c/Clockmark/clockmark-box.lock";
    QTest::newRow("runtime folder missing") << run + QStringLiteral("/gone") << "/c"
                                            << "/h"
                                            << "clockmark"
                                            << "/c/Clockmark/clockmark-box.lock";
    // Both "run" and "cache" are dropped for not being absolute, and the home folder's .cache
    // takes their place. A relative path would depend on the folder the program was started from.
    QTest::newRow("relative folders are ignored") << "run"
                                                  << "cache"
                                                  << "/h"
                                                  << "clockmark"
                                                  << "/h/.cache/Clockmark/clockmark-box.lock";
    // With nothing to build on the result is empty, and a CInstanceLock given an empty path
    // reports Unavailable.
    QTest::newRow("no folder at all") << ""
                                      << ""
                                      << ""
                                      << "clockmark"
                                      << "";
}

void SingleInstanceTest::lockPath()
{
    InstanceLockPlace place;
    QFETCH(QString, expected);
    QFETCH(QString, runtimeDir);
    QFETCH(QString, cacheHome);
    QFETCH(QString, home);
    QFETCH(QString, programName);
    place.runtimeDir = runtimeDir;
    place.cacheHome = cacheHome;
    place.home = home;
    place.programName = programName;
    place.hostName = QStringLiteral("box");
    QCOMPARE(InstanceLockPath(place), expected);
}

void SingleInstanceTest::lock_hasOneHolder_untilItLetsGo()
{
    TempFolder folder;
    // The cache's folder for the lock is made on the way.
    const QString path = folder.File(QStringLiteral("Clockmark/clockmark-box.lock"));
    {
        CInstanceLock first(path);
        QCOMPARE(first.GetState(), CInstanceLock::State::Held);
        // The kernel lock belongs to the open file, so even a second opening
        // in this process is refused.
        CInstanceLock second(path);
        QCOMPARE(second.GetState(), CInstanceLock::State::HeldByOther);
    }
    QVERIFY(QFile::exists(path));
    // The file outlives its holder and can be locked again, so its mere presence does not mean
    // that a copy is running.
    QCOMPARE(CInstanceLock(path).GetState(), CInstanceLock::State::Held);

    // A plain file stands where the lock's folder would have to be, so the folder cannot be made.
    // That is reported as Unavailable, distinct from HeldByOther.
    QVERIFY(folder.Write(QStringLiteral("file"), "x"));
    QCOMPARE(CInstanceLock(folder.File(QStringLiteral("file/clockmark.lock"))).GetState(),
             CInstanceLock::State::Unavailable);
    QCOMPARE(CInstanceLock(QString()).GetState(), CInstanceLock::State::Unavailable);
}

void SingleInstanceTest::secondCopy_endsAtOnceWithoutTouchingAnything()
{
    // A copy of the program, so that one under another name can go beside it.
    TempFolder bin;
    // The lock follows the file name, so an ordinary "clockmark" running in the same session does
    // not get in the way of this test.
    const QString name = QStringLiteral("clockmark-single");
    const QString program = bin.File(name);
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_EXECUTABLE), program));
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_DESKTOP_MODULE),
                        bin.File(QStringLiteral("libclockmark-desktop.so"))));
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_SOUND_MODULE),
                        bin.File(QStringLiteral("libclockmark-sound.so"))));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

    // Each copy that really starts punches at once.
    TempFolder data;
    // Cleared here as well as at the end, because a failed check leaves the test early and skips
    // the last line.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
    WriteRegString("Data Path", data.Path());
    WriteRegDword("Auto IN Entry", 1);
    const QString dataFile = data.File(QStringLiteral("ClockmarkData.xml"));

    QProcess first;
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    QVERIFY2(WaitForFile(dataFile, 30000), "the first copy did not start");
    // The whole content is kept, so the comparisons below notice any change to the file, not just
    // another punch.
    const QByteArray afterFirst = data.Read(QStringLiteral("ClockmarkData.xml"));
    QCOMPARE(afterFirst.count("<Time>"), 1);
    // The punch's sound brought the audio libraries in with the sound module.
    QTRY_VERIFY(MappedFiles(first.processId()).contains("/libclockmark-sound.so"));
    QVERIFY(MappedFiles(first.processId()).contains("/libQt6Multimedia.so"));

    // A start with either of these arguments has to give way just like a plain one: it ends
    // normally with status 0 and leaves the first copy running.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("/Automation")},
                                         QStringList{QStringLiteral("-Embedding")}}) {
        QProcess second;
        second.start(program, arguments);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(data.Read(QStringLiteral("ClockmarkData.xml")), afterFirst);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // The same program under another file name is another program.
    const QString other = bin.File(name + QStringLiteral("-other"));
    QVERIFY(QFile::copy(program, other));
    QFile::setPermissions(other, QFile::permissions(other) | QFile::ExeOwner);
    QProcess third;
    third.start(other, {});
    QVERIFY(third.waitForStarted());
    // Both programs write to the same data file, so the count goes from the first copy's 1 to 2
    // once the third process has punched.
    QTRY_COMPARE_WITH_TIMEOUT(data.Read(QStringLiteral("ClockmarkData.xml")).count("<Time>"), 2,
                              30000);
    QCOMPARE(third.state(), QProcess::Running);

    third.kill();
    first.kill();
    // The waits matter: until the first process is really gone it holds the lock, and the silent
    // run below, under the same name, would end at once.
    third.waitForFinished();
    first.waitForFinished();

    // A run that plays nothing never loads the audio libraries.
    QFile::remove(dataFile);
    WriteRegDword("Disable Sound", 1);
    QProcess silent;
    silent.start(program, {});
    QVERIFY2(WaitForFile(dataFile, 30000), "the program did not start");
    const QByteArray mapped = MappedFiles(silent.processId());
    // This check comes first because it proves that the list was read; an empty list would satisfy
    // the two checks after it.
    QVERIFY(mapped.contains("/libclockmark-desktop.so"));
    QVERIFY(!mapped.contains("/libclockmark-sound.so"));
    QVERIFY(!mapped.contains("/libQt6Multimedia.so"));
    silent.kill();
    silent.waitForFinished();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
}

void SingleInstanceTest::sessions_eachRunACopy_andASecondStartShowsTheFirst()
{
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("needs Xvfb, openbox, xdotool, xprop and dbus-daemon");
    }
    // Declared before the sessions, so it is destroyed after them and the copies are gone before
    // their X server is.
    XDisplay display;
    QVERIFY2(display.Start(), "no X display with a window manager");
    // The very same program in both: only the session tells them apart.
    Session first(display.Name(), QStringLiteral("first-session"));
    Session second(display.Name(), QStringLiteral("second-session"));
    QVERIFY2(first.HasBus() && second.HasBus(), "no session bus");
    QVERIFY(first.Configure());
    QVERIFY(second.Configure());

    QProcess& firstCopy = first.StartCopy();
    QVERIFY2(WaitForFile(first.DataFile(), 30'000), "the first session's copy did not start");
    // The data file appears first on the way up; the bus name and the window may follow later, so
    // each has a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(first.NameOnBus(), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(display.WindowShown(firstCopy.processId()), 10'000);
    // Command-line runs are not copies and are not held back by one.
    QCOMPARE(first.Command({QStringLiteral("show")}), 0);

    QProcess& secondCopy = second.StartCopy();
    QVERIFY2(WaitForFile(second.DataFile(), 30'000),
             "the copy in another session ended: the first one kept it from running");
    QTRY_VERIFY_WITH_TIMEOUT(second.NameOnBus(), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(display.WindowShown(secondCopy.processId()), 10'000);
    QCOMPARE(firstCopy.state(), QProcess::Running);

    // The user minimizes the first session's window; a second start there
    // ends, without a punch, and brings that window back.
    QVERIFY(display.Minimize(firstCopy.processId()));
    // The window must be seen to vanish first. Otherwise the later check that it is shown could
    // pass on the state from before it was minimized.
    QTRY_VERIFY_WITH_TIMEOUT(!display.WindowShown(firstCopy.processId()), 10'000);
    QProcess& again = first.StartCopy();
    QVERIFY(again.waitForFinished(30'000));
    QCOMPARE(again.exitStatus(), QProcess::NormalExit);
    QCOMPARE(again.exitCode(), 0);
    // Each copy punches on starting, so a second start that really ran would have made this 2.
    QCOMPARE(first.Punches(), 1);
    // The process asked about is the first copy, not the one just started: the old window has to
    // come back, and a new one would not count.
    QTRY_VERIFY_WITH_TIMEOUT(display.WindowShown(firstCopy.processId()), 10'000);
    QCOMPARE(firstCopy.state(), QProcess::Running);
    QCOMPARE(secondCopy.state(), QProcess::Running);
    QCOMPARE(second.Punches(), 1);

    // A copy killed outright leaves no lock behind.
    firstCopy.kill();
    // The kernel frees the lock when the process ends, so the successor may start only after that.
    // Its own punch then raises the count from 1 to 2.
    QVERIFY(firstCopy.waitForFinished());
    QProcess& successor = first.StartCopy();
    QTRY_COMPARE_WITH_TIMEOUT(first.Punches(), 2, 30'000);
    QCOMPARE(successor.state(), QProcess::Running);
}

// This process needs an event loop for its waits but no display, since the windows belong to the
// programs it starts.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
