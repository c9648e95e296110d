/*
 * Runs the D-Bus automation service inside the test process and talks to it as outside programs
 * would: over extra bus connections, through gdbus and dbus-send, and once against the real
 * executable. init() gives each test a new fixture. Most tests then write data and settings, call
 * Start() for a window with its service, and compare properties, signals, stored times and the
 * window's own texts. Service, window and fixture depend on each other, so they are torn down in
 * that order. The in-process service answers from the test's thread, so whatever waits for it has
 * to keep the event loop running.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "AutomationService.h"
#include "CClockmarkDlg.h"
#include "ChangeJournal.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "Registry.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Another program on the session bus: a connection of its own.
class Client
{
public:
    // The name is the key under which Qt keeps the connection. Clients alive at the same time need
    // different names, or connectToBus() would hand both the same connection and the service would
    // see one caller.
    explicit Client(const QString& name) : m_name(name)
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, name));
    }
    ~Client() { Leave(); }

    // True only for a proper reply; an error reply or five seconds without an answer both give
    // false. That is how a test can show that a method does not exist.
    bool Call(const QString& method) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            CAutomationService::kServiceName, CAutomationService::kObjectPath,
            CAutomationService::kServiceName, method);
        // The service answers from this very thread.
        return m_bus->call(call, QDBus::BlockWithGui, 5'000).type() == QDBusMessage::ReplyMessage;
    }
    // Can be called twice: the destructor runs it again after an explicit Leave(), and the null
    // check makes that a no-op.
    void Leave()
    {
        if (!m_bus)
            return;
        // Qt closes a connection only when its last QDBusConnection object is gone, so the own
        // handle is dropped before the name is disconnected.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_name);
    }
    // Valid only until Leave(), which empties the pointer.
    const QDBusConnection& Bus() const { return *m_bus; }

private:
    QString m_name;
    std::unique_ptr<QDBusConnection> m_bus;
};

// gdbus on the object, as a script would use it. The service answers from
// this very thread, so the test's loop runs while gdbus waits.
QString Gdbus(const QStringList& arguments)
{
    // The first argument is the full method name, the rest its parameters. The result is what
    // gdbus printed, output and errors together, so a failed call shows its message in the
    // caller's comparison.
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                            QStringLiteral("--dest"), CAutomationService::kServiceName,
                            QStringLiteral("--object-path"), CAutomationService::kObjectPath,
                            QStringLiteral("--method")} +
                    arguments);
    if (!gdbus.waitForStarted())
        return QStringLiteral("gdbus did not start");
    // waitForFinished() here would block the thread that has to answer, and gdbus would never get
    // its reply. qWaitFor() keeps handling events meanwhile.
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 10'000)) {
        gdbus.kill();
        // Lets the killed process end before the QProcess is destroyed.
        gdbus.waitForFinished();
        return QStringLiteral("gdbus did not end");
    }
    return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError())
        .trimmed();
}

// Gives the properties as one line of GVariant text, which callers compare whole or search by
// name.
QString GetAll()
{
    return Gdbus({QStringLiteral("org.freedesktop.DBus.Properties.GetAll"),
                  CAutomationService::kServiceName});
}

// PropertiesChanged as another program on the bus receives it.
class ChangeRecorder : public QObject
{
    Q_OBJECT

public:
    // The subscription sits on the client's own connection, so a change has to travel over the bus
    // to be recorded. It arrives only when events are handled, hence the QTRY checks in the tests.
    explicit ChangeRecorder(const QDBusConnection& bus)
    {
        // connect() is not const, so it is called on a copy; copies share the same underlying
        // connection.
        QDBusConnection(bus).connect(
            CAutomationService::kServiceName, CAutomationService::kObjectPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
            this, SLOT(Changed(QString, QVariantMap, QStringList)));
    }
    // One map per signal, in order of arrival. Tests check the number of maps as well as their
    // content, so a superfluous signal is noticed too.
    QList<QVariantMap> changes;

private slots:
    void Changed(const QString& interface, const QVariantMap& changed,
                 const QStringList& invalidated)
    {
        // A signal that lists a property as invalidated, without its new value, is not recorded; a
        // test waiting for it would run into its timeout.
        if (interface == CAutomationService::kServiceName && invalidated.isEmpty())
            changes << changed;
    }
};

// Asks the bus itself, so it works for a service in another process too.
bool NameOnBus()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        CAutomationService::kServiceName);
}

} // namespace

class AutomationTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs under dbus-run-session");
        m_fixture = std::make_unique<MainWindowFixture>();
    }
    // The service was given a reference to the window's desktop, so it goes first, and the fixture
    // that started the window goes last. Pointers already reset by a test do no harm.
    void cleanup()
    {
        m_service.reset();
        m_window.reset();
        m_fixture.reset();
    }

    void bound_closeOnlyHides_andExitStillEnds();
    void release_endsAProgramStartedForAClient_butNotOneTheUserStarted();
    void aClientLeavingTheBus_countsAsARelease();
    void secondStart_showsTheRunningWindow();
    void realProgram_startedForAClient_endsWhenItsClientLeaves();
    void properties_readByGdbus_andToldWhenTheyChange();
    void punch_asksAboutATimeOutOfOrder_asTheTrayDoes();
    void punch_landsOnToday_whateverDayTheWindowShows();
    void state_inWhileTodayIsOpen_offOnADayOff();
    void properties_trayTipAndDayLine_agreeWithTheCommandLine_overRandomDays();

private:
    // With forClient true the service behaves as in a program launched for a client, which ends at
    // the last release; with false, as in one the user started. Before a second call in the same
    // test, the service must be reset ahead of the window, since assigning m_window destroys the
    // desktop the old service refers to.
    void Start(bool forClient)
    {
        m_window = m_fixture->StartWindow();
        m_service = std::make_unique<CAutomationService>(m_window.Desktop(), forClient);
        QVERIFY(m_service->Register());
    }

    // Declared in order of dependence: members are destroyed in reverse, which gives the same
    // order as cleanup().
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
    std::unique_ptr<CAutomationService> m_service;
};

void AutomationTest::bound_closeOnlyHides_andExitStillEnds()
{
    Start(false);
    Client client(QStringLiteral("client"));
    QVERIFY(client.Call(QStringLiteral("Bind")));
    QVERIFY(m_service->IsHeld());
    QSignalSpy finished(&m_window.Desktop(), &CDesktop::Finished);
    m_window->close();
    QVERIFY(!m_window->isVisible());
    // Escape goes to the window that is already hidden; it must not end the program either.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 0);
    // Nothing else is offered.
    QVERIFY(!client.Call(QStringLiteral("Quit")));

    // Exit is the user's explicit wish and wins over the client that is still bound.
    m_window.Desktop().Actions().Action(CCommandActions::Command::Exit)->trigger();
    QCOMPARE(finished.size(), 1);
}

void AutomationTest::release_endsAProgramStartedForAClient_butNotOneTheUserStarted()
{
    // Both kinds of start run through the same steps; only the count of Finished at the end
    // differs.
    for (const bool forClient : {true, false}) {
        Start(forClient);
        QSignalSpy finished(&m_window.Desktop(), &CDesktop::Finished);
        Client first(QStringLiteral("first"));
        Client second(QStringLiteral("second"));
        QVERIFY(first.Call(QStringLiteral("Bind")));
        QVERIFY(second.Call(QStringLiteral("Bind")));
        QVERIFY(first.Call(QStringLiteral("Release")));
        // One of two clients is still bound, so nothing may end yet, even in a program started for
        // a client.
        QVERIFY(m_service->IsHeld());
        QCOMPARE(finished.size(), 0);
        QVERIFY(second.Call(QStringLiteral("Release")));
        QVERIFY(!m_service->IsHeld());
        QCOMPARE(finished.size(), forClient ? 1 : 0);
        m_service.reset();
        m_window.reset();
    }
}

void AutomationTest::aClientLeavingTheBus_countsAsARelease()
{
    Start(true);
    QSignalSpy finished(&m_window.Desktop(), &CDesktop::Finished);
    Client client(QStringLiteral("leaving"));
    QVERIFY(client.Call(QStringLiteral("Bind")));
    // Bound twice on purpose: leaving the bus has to undo both binds, as this client will not send
    // a Release for either.
    QVERIFY(client.Call(QStringLiteral("Bind")));
    client.Leave();
    // The bus reports the departure later, through the event loop, so the result is waited for.
    QTRY_COMPARE(finished.size(), 1);
}

void AutomationTest::secondStart_showsTheRunningWindow()
{
    Start(false);
    m_window->MinimizeToTray();
    QVERIFY(!m_window->isVisible());
    Client second(QStringLiteral("second-start"));
    // The answer comes only after the window is shown, so visibility is checked at once, without
    // waiting.
    QVERIFY(CAutomationService::AskRunningCopyToShow(second.Bus()));
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isMinimized());

    // Started by a Wayland launcher, the second start hands its activation
    // token on.
    m_window->MinimizeToTray();
    qputenv("XDG_ACTIVATION_TOKEN", "token-of-the-launcher");
    // The result is kept and checked after the variable is removed: a failing QVERIFY returns at
    // once and would leave the token set for the tests that follow.
    const bool asked = CAutomationService::AskRunningCopyToShow(second.Bus());
    qunsetenv("XDG_ACTIVATION_TOKEN");
    QVERIFY(asked);
    QVERIFY(m_window->isVisible());

    // dbus-send without --print-reply sends a signal, not a call.
    m_window->MinimizeToTray();
    // send() only queues the message and no reply comes back, so the window is waited for.
    QVERIFY(second.Bus().send(QDBusMessage::createTargetedSignal(
        CAutomationService::kServiceName, CAutomationService::kObjectPath,
        CAutomationService::kServiceName, QStringLiteral("ShowWindow"))));
    QTRY_VERIFY(m_window->isVisible());
}

void AutomationTest::realProgram_startedForAClient_endsWhenItsClientLeaves()
{
    // The real program, as D-Bus activation starts it; dbus-send binds and
    // leaves the bus at once.
    QProcess program;
    // Passes the program's output on to the test log, where a failed start can be read.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(
        QStringLiteral(CLOCKMARK_EXECUTABLE),
        {QStringLiteral("-Automation"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForStarted());
    // Start() is not called in this test; the name is expected from the child process, and Bind
    // can reach it only once the name is taken.
    QTRY_VERIFY_WITH_TIMEOUT(NameOnBus(), 20'000);
    // Blocking is fine here, unlike in Gdbus(), because the service answers from another process.
    // With --print-reply, dbus-send waits for the reply, so exit code 0 means that Bind was
    // answered.
    const int sent = QProcess::execute(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=Clockmark.Application"), QStringLiteral("/Clockmark/Application"),
         QStringLiteral("Clockmark.Application.Bind")});
    QCOMPARE(sent, 0);
    QVERIFY(program.waitForFinished(20'000));
    // Rules out a crash, which would also have finished the process.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

void AutomationTest::properties_readByGdbus_andToldWhenTheyChange()
{
    // Yesterday 1:30 over the 8 hours; today nothing yet at 09:00.
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-12"), {QStringLiteral("08:00"), QStringLiteral("17:30")}}});
    // 08:00 to 17:30 is 570 minutes; less the target of 480 that leaves the balance of 90 expected
    // below.
    Start(false);
    // The balance is the balance line's figure: up to yesterday. Before the
    // first punch the whole target is still to work.
    QCOMPARE(GetAll(), QStringLiteral("({'Balance': <90>, 'GoHome': <''>, 'LeftToday': <480>, "
                                      "'State': <'out'>, 'WorkedToday': <0>},)"));
    Client client(QStringLiteral("follower"));
    ChangeRecorder recorder(client.Bus());

    QCOMPARE(Gdbus({QStringLiteral("Clockmark.Application.Punch")}), QStringLiteral("()"));
    // The reply may arrive before the time is stored, so the stored times are polled.
    QTRY_COMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("09:00")});
    // The change history says it came over D-Bus.
    QCOMPARE(ChangeJournal::ReadAll(m_fixture->DataFolder()).back().path, QStringLiteral("dbus"));
    // Only what changed: the balance stays where it was at the punch.
    const QVariantMap punched{{QStringLiteral("State"), QStringLiteral("in")},
                              {QStringLiteral("GoHome"), QStringLiteral("17:00")}};
    // 09:00 plus 480 minutes gives 17:00. WorkedToday is still 0 and LeftToday still 480 at this
    // moment, so neither belongs in the signal.
    QTRY_COMPARE(recorder.changes, QList<QVariantMap>{punched});
    // The window shows the same moment to go home.
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("balanceLabel"))
                ->text()
                .contains(QStringLiteral("17:00")));

    // The clock goes on: worked and left follow, nothing else.
    m_fixture->Clock().Advance(61 * 60);
    // 61 minutes after the punch, 480 - 61 = 419 are left. GoHome stays at 17:00, since worked
    // time and clock move on together.
    const QVariantMap later{{QStringLiteral("WorkedToday"), 61},
                            {QStringLiteral("LeftToday"), 419}};
    QTRY_COMPARE(recorder.changes.size(), 2);
    QCOMPARE(recorder.changes.last(), later);
    QCOMPARE(Gdbus({QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    CAutomationService::kServiceName, QStringLiteral("GoHome")}),
             QStringLiteral("(<'17:00'>,)"));

    // Punched out, there is no moment to go home until the user comes back:
    // it would only run on with the clock.
    QCOMPARE(Gdbus({QStringLiteral("Clockmark.Application.Punch")}), QStringLiteral("()"));
    QTRY_COMPARE(recorder.changes.size(), 3);
    QCOMPARE(recorder.changes.last().value(QStringLiteral("State")),
             QVariant(QStringLiteral("out")));
    QCOMPARE(recorder.changes.last().value(QStringLiteral("GoHome")), QVariant(QString()));
    m_fixture->Clock().Advance(60);
    QCOMPARE(Gdbus({QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    CAutomationService::kServiceName, QStringLiteral("GoHome")}),
             QStringLiteral("(<''>,)"));
}

void AutomationTest::punch_asksAboutATimeOutOfOrder_asTheTrayDoes()
{
    // An IN at 10:00 already; the clock says 09:00.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("10:00")}}});
    Start(false);
    // Refusing comes first: it leaves the single 10:00, and keeping then makes two times. The
    // other way round, the count of 1 could not be met.
    for (const bool keep : {false, true}) {
        QString question;
        // Set before the punch, because the dialog can open while Gdbus() is still waiting. The
        // hook answers it with a click; otherwise the question would stay open.
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            question = dialog->Message();
            QTest::mouseClick(dialog->Button(keep ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL),
                              Qt::LeftButton);
        });
        QCOMPARE(Gdbus({QStringLiteral("Clockmark.Application.Punch")}), QStringLiteral("()"));
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY2(question.endsWith(QStringLiteral("Keep this time anyway?")), qPrintable(question));
        QTRY_COMPARE(m_fixture->StoredTimes(kTestDay).size(), keep ? 2 : 1);
    }
    // The hook refers to variables of the loop and must not outlive them.
    CQuestionDlg::SetShownHook(nullptr);
    // Two times make a closed pair, so the day is no longer open.
    QCOMPARE(m_service->State(), QStringLiteral("out"));
}

void AutomationTest::punch_landsOnToday_whateverDayTheWindowShows()
{
    // Yesterday left open; the properties speak of today, and so does the
    // punch.
    m_fixture->WriteData({{QStringLiteral("2024-03-12"), {QStringLiteral("08:00")}}});
    Start(false);
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("prevDayButton")),
                      Qt::LeftButton);
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
    QCOMPARE(Gdbus({QStringLiteral("Clockmark.Application.Punch")}), QStringLiteral("()"));
    // Had the punch gone to the day on show, 09:00 would have closed yesterday's 08:00 and today
    // would have stayed empty.
    QTRY_COMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("09:00")});
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")),
             QStringList{QStringLiteral("08:00")});
    QTRY_COMPARE(m_service->State(), QStringLiteral("in"));
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
}

void AutomationTest::state_inWhileTodayIsOpen_offOnADayOff()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    // A balance that only begins tomorrow does not hide today's open IN.
    WriteRegString("Balance since", QStringLiteral("2024-03-14"));
    Start(false);
    QCOMPARE(m_service->State(), QStringLiteral("in"));
    Client client(QStringLiteral("follower"));
    ChangeRecorder recorder(client.Bus());
    // Punched in counts first, as `clockmark status` counts it, also on a
    // day off; punched out on a day off is "off".
    QVERIFY(m_window.Core().SetDayOff(m_window->DayOnShow(), DayOffKind::Vacation));
    QCOMPARE(m_service->State(), QStringLiteral("in"));
    // Punches through the core, past D-Bus: the service has to tell followers about changes made
    // elsewhere in the program too.
    QVERIFY(m_window.Core().Punch(m_window->DayOnShow(), m_fixture->Clock().Now()));
    // Setting the day off may already have sent signals of its own, so the wait is for one that
    // carries State, not for a certain count.
    QTRY_VERIFY(!recorder.changes.isEmpty() &&
                recorder.changes.last().contains(QStringLiteral("State")));
    QCOMPARE(recorder.changes.last().value(QStringLiteral("State")),
             QVariant(QStringLiteral("off")));
    QCOMPARE(Gdbus({QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    CAutomationService::kServiceName, QStringLiteral("State")}),
             QStringLiteral("(<'off'>,)"));
}

QTEST_MAIN(AutomationTest)
#include "AutomationTest.moc"

void AutomationTest::properties_trayTipAndDayLine_agreeWithTheCommandLine_overRandomDays()
{
    // The running program and `clockmark` in another process, on the same
    // files at the same moment, tell the same figures of today.
    const auto cli = [this](const QStringList& arguments) {
        // The child gets the fixture's clock through its environment, so both processes calculate
        // for the same minute. Only standard output is returned; a failed run gives an empty
        // string.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CLOCKMARK_FAKE_NOW"),
                           QString::number(m_fixture->Clock().Now()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CLOCKMARK_EXECUTABLE),
                      QStringList{QStringLiteral("--data-path"), m_fixture->DataFolder()} +
                          arguments);
        process.waitForFinished(30'000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    const auto property = [](const QString& all, const char* name) {
        // The quotes are optional in the pattern, so <90> gives 90 and <''> gives an empty text. A
        // missing property also gives an empty text.
        const QRegularExpression pattern(
            QStringLiteral("'%1': <'?([^'>]*)'?>").arg(QLatin1String(name)));
        return pattern.match(all).captured(1);
    };
    // A fixed seed draws the same days in every run, so a failing round can be repeated.
    QRandomGenerator random(20240313);
    CTrayIcon::SetAvailableForTesting(1);
    for (int round = 0; round < 6; ++round) {
        QList<std::pair<QString, QStringList>> days;
        for (QDate date(2024, 3, 4); date <= QDate(2024, 3, 13); date = date.addDays(1)) {
            QStringList times;
            // Zero to four times a day, drawn once as the loop starts. They are neither sorted nor
            // kept distinct, and an odd number leaves a day open. Minute 605, for example, becomes
            // 10:05.
            for (int e = random.bounded(5); e > 0; --e) {
                const int minute = random.bounded(24 * 60);
                times << QStringLiteral("%1:%2")
                             .arg(minute / 60, 2, 10, QLatin1Char('0'))
                             .arg(minute % 60, 2, 10, QLatin1Char('0'));
            }
            if (!times.isEmpty())
                days.append({date.toString(Qt::ISODate), times});
        }
        m_fixture->WriteData(days);
        MainWindowFixture::SetSetting("Enable Systray", 1);
        MainWindowFixture::SetSetting("Enable Lunch", static_cast<int>(random.bounded(2)));
        MainWindowFixture::SetSetting("Lunch Time", static_cast<int>(random.bounded(61)));
        MainWindowFixture::SetSetting("Break rule", static_cast<int>(random.bounded(3)));
        MainWindowFixture::SetSetting("Rounding", random.bounded(2) ? 15 : 0);
        // The clock may stand before some of today's times; both sides have to treat those alike.
        m_fixture->Clock().Set(OnTestDay(random.bounded(24), random.bounded(60)));
        Start(false);

        const QString context = QStringLiteral("round %1").arg(round);
        const QJsonObject status =
            QJsonDocument::fromJson(
                cli({QStringLiteral("status"), QStringLiteral("--format"), QStringLiteral("json")})
                    .toUtf8())
                .object();
        const QString all = GetAll();
        // Checked before the figures: missing JSON keys read as 0 or empty text and could agree
        // with the properties by chance.
        QVERIFY2(!status.isEmpty(), qPrintable(context));
        QCOMPARE(property(all, "WorkedToday").toInt(),
                 status.value(QStringLiteral("workedMinutes")).toInt());
        QCOMPARE(property(all, "LeftToday").toInt(),
                 status.value(QStringLiteral("leftMinutes")).toInt());
        QCOMPARE(property(all, "GoHome"), status.value(QStringLiteral("goHome")).toString());
        QCOMPARE(property(all, "State"), status.value(QStringLiteral("state")).toString());
        QCOMPARE(property(all, "Balance").toInt(),
                 status.value(QStringLiteral("balanceMinutes")).toInt());
        // The tray tip carries the balance line, as `balance` prints it.
        const QString balance = cli({QStringLiteral("balance")}).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(m_window.Desktop().Tray().Tip().endsWith(balance),
                 qPrintable(m_window.Desktop().Tray().Tip() + QStringLiteral(" / ") + balance));
        // The day line and `show` of today.
        const QString show = cli({QStringLiteral("show")});
        const QString dayLine =
            m_window->findChild<QLabel*>(QStringLiteral("balanceLabel"))->text();
        QVERIFY2(show.endsWith(dayLine), qPrintable(show + QStringLiteral(" / ") + dayLine));
        QVERIFY2(show.contains(m_window->findChild<QLabel*>(QStringLiteral("totalLabel"))->text()),
                 qPrintable(show));
        // QtTest calls these two only around the whole test, so each round does it by hand to
        // start with a new fixture and no running service. The last init() leaves a fixture for
        // QtTest's own cleanup().
        cleanup();
        init();
    }
    CTrayIcon::SetAvailableForTesting(-1);
}
