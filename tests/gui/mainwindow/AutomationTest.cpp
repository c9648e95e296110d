#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "AutomationService.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Another program on the session bus: a connection of its own.
class Client
{
public:
    explicit Client(const QString& name) : m_name(name)
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, name));
    }
    ~Client() { Leave(); }

    bool Call(const QString& method) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            CAutomationService::kServiceName, CAutomationService::kObjectPath,
            CAutomationService::kServiceName, method);
        // The service answers from this very thread.
        return m_bus->call(call, QDBus::BlockWithGui, 5'000).type() == QDBusMessage::ReplyMessage;
    }
    void Leave()
    {
        if (!m_bus)
            return;
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_name);
    }
    const QDBusConnection& Bus() const { return *m_bus; }

private:
    QString m_name;
    std::unique_ptr<QDBusConnection> m_bus;
};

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

private:
    void Start(bool forClient)
    {
        m_window = m_fixture->StartWindow();
        m_service = std::make_unique<CAutomationService>(m_window.Desktop(), forClient);
        QVERIFY(m_service->Register());
    }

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
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 0);
    // Nothing else is offered.
    QVERIFY(!client.Call(QStringLiteral("Quit")));

    m_window.Desktop().Actions().Action(CCommandActions::Command::Exit)->trigger();
    QCOMPARE(finished.size(), 1);
}

void AutomationTest::release_endsAProgramStartedForAClient_butNotOneTheUserStarted()
{
    for (const bool forClient : {true, false}) {
        Start(forClient);
        QSignalSpy finished(&m_window.Desktop(), &CDesktop::Finished);
        Client first(QStringLiteral("first"));
        Client second(QStringLiteral("second"));
        QVERIFY(first.Call(QStringLiteral("Bind")));
        QVERIFY(second.Call(QStringLiteral("Bind")));
        QVERIFY(first.Call(QStringLiteral("Release")));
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
    QVERIFY(client.Call(QStringLiteral("Bind")));
    client.Leave();
    QTRY_COMPARE(finished.size(), 1);
}

void AutomationTest::secondStart_showsTheRunningWindow()
{
    Start(false);
    m_window->MinimizeToTray();
    QVERIFY(!m_window->isVisible());
    Client second(QStringLiteral("second-start"));
    QVERIFY(CAutomationService::AskRunningCopyToShow(second.Bus()));
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isMinimized());

    // dbus-send without --print-reply sends a signal, not a call.
    m_window->MinimizeToTray();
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
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(
        QStringLiteral(CLOCKMARK_EXECUTABLE),
        {QStringLiteral("-Automation"), QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(NameOnBus(), 20'000);
    const int sent = QProcess::execute(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=Clockmark.Application"), QStringLiteral("/Clockmark/Application"),
         QStringLiteral("Clockmark.Application.Bind")});
    QCOMPARE(sent, 0);
    QVERIFY(program.waitForFinished(20'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

QTEST_MAIN(AutomationTest)
#include "AutomationTest.moc"
