/*
 * Drives the time-away offers from end to end: small services on private D-Bus buses report locks,
 * suspends and idleness, and the tests check the notice or window that follows and the punches
 * stored after the answer. A test writes its data and settings, sets the fixture's clock, then
 * calls Start(), which brings up the window and the activity sources. After that the clock is
 * moved first and the signal sent second, since the program stamps what it hears with that clock.
 * Signals arrive through the event loop, so Deliver() or a QTRY_ check must run before the clock
 * moves on.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ActivityMonitor.h"
#include "ActivitySources.h"
#include "AppCore.h"
#include "AwayOffers.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "DesktopNotifications.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "TestNotificationServer.h"
#include "TimeDlg.h"
#include "TimeText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {

// GetSession() hands out this path and Lock() sends from it. The two must agree, or a client that
// follows the session it was told of would hear nothing.
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

// A stand-in logind on the test's private system bus: it names the session
// and emits what logind emits around a lock and a suspend.
class TestLogin1 final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // A named connection is separate from the one QDBusConnection::systemBus() shares, so calls
    // and signals really cross the bus. The object is registered before the name is taken, so that
    // whoever sees the name appear can already call it.
    TestLogin1()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SystemBus,
                                              QStringLiteral("login1-standin")))
    {
        m_bus.registerObject(CActivitySources::kLogin1Path, this, QDBusConnection::ExportAllSlots);
        if (!m_bus.registerService(CActivitySources::kLogin1Service))
            qWarning("login1 stand-in: name not had");
    }
    ~TestLogin1() override
    {
        m_bus.unregisterService(CActivitySources::kLogin1Service);
        m_bus.unregisterObject(CActivitySources::kLogin1Path);
        QDBusConnection::disconnectFromBus(QStringLiteral("login1-standin"));
    }

    // As logind does, start is true just before the suspend and false after the resume, so a whole
    // night takes two calls with the clock moved between them.
    void Sleep(bool start)
    {
        Emit(CActivitySources::kLogin1Path, QStringLiteral("org.freedesktop.login1.Manager"),
             QStringLiteral("PrepareForSleep"), {start});
    }
    // Unlike PrepareForSleep this comes from the session's own object and carries no arguments;
    // the signal's name alone tells locking from unlocking.
    void Lock(bool lock)
    {
        Emit(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
             lock ? QStringLiteral("Lock") : QStringLiteral("Unlock"), {});
    }

public slots:
    // Callable over the bus because ExportAllSlots exports the slots of this object. The id is
    // ignored: whatever session is asked for, the same path comes back.
    QDBusObjectPath GetSession(const QString& /*id*/) { return QDBusObjectPath(kSessionPath); }

private:
    void Emit(const QString& path, const QString& interface, const QString& name,
              const QVariantList& arguments)
    {
        // The message is only queued here and nothing confirms its arrival, so callers have to let
        // the event loop run before they look for an effect.
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
};

// A stand-in screen saver on the private session bus.
class TestScreenSaver final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    TestScreenSaver()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("screensaver-standin")))
    {
        m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
        if (!m_bus.registerService(kName))
            qWarning("screen saver stand-in: name not had");
    }
    ~TestScreenSaver() override
    {
        m_bus.unregisterService(kName);
        m_bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("screensaver-standin"));
    }
    // The bool travels as a D-Bus boolean, the one argument ActiveChanged carries: true when the
    // saver starts, false when it ends.
    void Active(bool active)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kName, QStringLiteral("ActiveChanged"));
        signal.setArguments({active});
        m_bus.send(signal);
    }

public slots:
    // A client that asks at its start hears that the saver is off, so a test begins with the user
    // present.
    bool GetActive() { return false; }

private:
    // In this interface the service and the interface share one name, so kName serves for both
    // registering and emitting.
    inline static const QString kName = QStringLiteral("org.freedesktop.ScreenSaver");
    inline static const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
    QDBusConnection m_bus;
};

// A stand-in for GNOME's idle monitor: it hands out watches and fires them
// when the test says the user was idle, or active again.
class TestIdleMonitor final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

public:
    TestIdleMonitor()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("idle-standin")))
    {
        m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
        if (!m_bus.registerService(kName))
            qWarning("idle monitor stand-in: name not had");
    }
    ~TestIdleMonitor() override
    {
        m_bus.unregisterService(kName);
        m_bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("idle-standin"));
    }
    // The id has to be one handed out before: 1 and up for idle watches in the order they were
    // asked for, 100 for the user-active watch. It must stay a uint, because the D-Bus type is
    // taken from the QVariant's type.
    void Fire(uint id)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kName, QStringLiteral("WatchFired"));
        signal.setArguments({id});
        m_bus.send(signal);
    }

    // Intervals in milliseconds, in the order they were asked for. activeWatch stays 0 until
    // someone asks for a user-active watch, which is how a test can wait for that request.
    QList<qulonglong> idleWatches;
    uint activeWatch = 0;

public slots:
    uint AddIdleWatch(qulonglong interval)
    {
        // The new size is the id, so the first watch is 1 and the second 2; 0 is never handed out.
        idleWatches << interval;
        return static_cast<uint>(idleWatches.size());
    }
    uint AddUserActiveWatch()
    {
        // Far from the small ids of the idle watches, so that firing one kind cannot be taken for
        // the other.
        activeWatch = 100;
        return activeWatch;
    }
    // Removal leaves idleWatches as it was. The list is therefore a full history of requests,
    // which the last check of the idle test counts on.
    void RemoveWatch(uint /*id*/) {}

private:
    inline static const QString kName = QStringLiteral("org.gnome.Mutter.IdleMonitor");
    inline static const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
    QDBusConnection m_bus;
};

} // namespace

// Holds the bus services, the window and the activity sources of one test. The services live from
// init() to cleanup(), while the window and what hangs on it live from Start() to Stop(), so one
// test can run several cases.
class ActivityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lunchByLock_offersABreak_answeredThreeWays();
    void breakAnswer_punchesToday_whileThePreviousDayIsOnShow();
    void shortAwayOrThresholdOff_offersNothing();
    void nightOfSuspend_forgottenOutProposesTheSuspendTime();
    void offerWithdrawn_whenTheDayChangedOrAPunchCameFirst();
    void firstUnlockOfTheDay_offersTheIn();
    void withoutNotifications_theQuestionWindowOffers();
    void idleBeyondTheThreshold_isTimeAway();

private:
    // Without a server m_server stays null, and such a test must not touch it. The server is put
    // on the bus before the window starts, so that it is there when the program looks for one.
    void Start(bool withServer = true)
    {
        if (withServer)
            m_server = std::make_unique<TestNotificationServer>(kWithActions);
        m_window = m_fixture->StartWindow(true, [this](CDesktop& desktop) {
            m_notices = std::make_unique<CDesktopNotifications>(desktop);
        });
        // With the timers stopped the day change is noticed only when a test calls
        // CheckDayChange() itself, not at some moment in between.
        m_window.Core().StopTimers();
        // As the program does once its window is up.
        m_sources = std::make_unique<CActivitySources>(m_window.Desktop().Activity());
        // Set before Start(), so that the first idle watch already asks for the right interval.
        // The idle test expects exactly one request at this point.
        m_sources->SetIdleMinutes(m_window.Core().Settings().awayThreshold);
        // The spy has to exist before Start(), or a quick answer could be missed. Waiting for it
        // matters: a lock sent before the session is followed would be lost.
        QSignalSpy followed(m_sources.get(), &CActivitySources::SessionFollowed);
        m_sources->Start();
        QVERIFY(followed.wait());
    }
    // The sources go first because they feed the Activity() of the window's desktop, and the
    // notices go before the window too. Resetting an empty pointer does nothing, so cleanup() may
    // call this again after a test has.
    void Stop()
    {
        m_sources.reset();
        m_notices.reset();
        m_window.reset();
        m_server.reset();
    }
    // The bus delivers; nothing here waits on the program's clock.
    void Deliver() { QTest::qWait(50); }
    void At(Moment moment) { m_fixture->Clock().Set(moment); }
    QStringList Stored(const QString& day = kTestDay) const { return m_fixture->StoredTimes(day); }
    // Joins the journal's files in name order, so a journal spread over several files reads as one
    // text. It is empty when the folder does not exist yet.
    QByteArray Journal() const
    {
        QByteArray all;
        const QDir folder(CActivityJournal::DefaultFolder());
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<TestLogin1> m_login1;
    std::unique_ptr<TestScreenSaver> m_screenSaver;
    std::unique_ptr<TestNotificationServer> m_server;
    RunningWindow m_window;
    std::unique_ptr<CDesktopNotifications> m_notices;
    std::unique_ptr<CActivitySources> m_sources;
    // Messages of the question windows shown so far. Tests that expect a notice check that this
    // stays empty.
    QStringList m_questions;
};

void ActivityTest::init()
{
    // Each test keeps a journal of its own.
    m_state = std::make_unique<QTemporaryDir>();
    // Set before any window starts, so that the journal lands in the temporary folder and not in
    // the state folder of whoever runs the tests.
    qputenv("XDG_STATE_HOME", m_state->path().toUtf8());
    m_fixture = std::make_unique<MainWindowFixture>();
    // Both services hold their names before a test can call Start(), so the sources find them on
    // the bus when they begin to look.
    m_login1 = std::make_unique<TestLogin1>();
    m_screenSaver = std::make_unique<TestScreenSaver>();
    m_questions.clear();
    // Any question window is declined and noted.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_questions << dialog->Message();
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDCANCEL), Qt::LeftButton);
    });
}

// Also runs after a check failed halfway through a case, when Stop() was not reached. The hooks
// are static and capture this object or a test's locals, so they go before anything else. The
// temporary state folder goes last, once nothing is left that could write to it.
void ActivityTest::cleanup()
{
    CQuestionDlg::SetShownHook(nullptr);
    CTimeDlg::SetShownHook(nullptr);
    Stop();
    m_screenSaver.reset();
    m_login1.reset();
    m_fixture.reset();
    m_state.reset();
}

void ActivityTest::lunchByLock_offersABreak_answeredThreeWays()
{
    // A break gives an OUT at 12:05 and an IN at 12:52, leaving for the day gives the OUT alone,
    // and work leaves the single punch of 08:00 as it was.
    const struct
    {
        const char* action;
        QStringList stored;
    } cases[] = {
        {"break", Strings({"08:00", "12:05", "12:52"})},
        {"work", Strings({"08:00"})},
        {"left", Strings({"08:00", "12:05"})},
    };
    for (const auto& c : cases) {
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        At(OnTestDay(12, 0));
        Start();
        // Starting up must offer nothing by itself, or the count of one further down would prove
        // nothing about the lock.
        QVERIFY(m_server->notified.isEmpty());
        // The screen saver and logind both tell of the lock and the unlock.
        At(OnTestDay(12, 5));
        m_screenSaver->Active(true);
        m_login1->Lock(true);
        Deliver();
        At(OnTestDay(12, 52));
        m_login1->Lock(false);
        m_screenSaver->Active(false);
        QTRY_COMPARE(m_server->notified.size(), 1);
        const TestNotificationServer::Notified notice = m_server->notified.front();
        QCOMPARE(notice.summary, QStringLiteral("Were you on a break?"));
        QCOMPARE(notice.body, QStringLiteral("Away from 12:05 to 12:52 (47 min)"));
        QCOMPARE(notice.actions, Strings({"break", "Break", "work", "Keep as work", "left",
                                          "I had left for the day"}));
        // Answered a little later: the break still ends when the user came back.
        At(OnTestDay(12, 55));
        // The server is given the action's key, not its label. The list checked above alternates
        // the two, as the notification protocol does.
        m_server->Press(notice.id, QString::fromUtf8(c.action));
        QTRY_COMPARE(Stored(), c.stored);
        // For "work" the comparison above passes at once, since nothing is to change. Waiting and
        // comparing again catches a punch that comes late.
        Deliver();
        QCOMPARE(Stored(), c.stored);
        QCOMPARE(m_server->notified.size(), 1);
        QVERIFY(m_questions.isEmpty());
        // Told twice, written once.
        QCOMPARE(Journal(), QByteArray("2024-03-13T12:05:00+01:00 lock\n"
                                       "2024-03-13T12:52:00+01:00 unlock\n"));
        // The program must be stopped before the folder is replaced, since replacing it deletes
        // the old one. The next case then starts with an empty journal and its two-line comparison
        // holds.
        Stop();
        m_state = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", m_state->path().toUtf8());
    }
}

void ActivityTest::breakAnswer_punchesToday_whileThePreviousDayIsOnShow()
{
    // Yesterday left open, where a punch would close it.
    const QString yesterday = QStringLiteral("2024-03-12");
    m_fixture->WriteData(
        {{yesterday, {QStringLiteral("08:00")}}, {kTestDay, {QStringLiteral("08:00")}}});
    At(OnTestDay(12, 0));
    Start();
    // From here the window shows 12 March while the clock stays on 13 March, so the day on show
    // and the day the answer belongs to differ.
    Child<QPushButton>(m_window.get(), "prevDayButton")->click();
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
    At(OnTestDay(12, 5));
    m_login1->Lock(true);
    Deliver();
    At(OnTestDay(12, 52));
    m_login1->Lock(false);
    QTRY_COMPARE(m_server->notified.size(), 1);
    m_server->Press(m_server->notified.front().id, QStringLiteral("break"));
    QTRY_COMPARE(Stored(), Strings({"08:00", "12:05", "12:52"}));
    // The other day keeps its open IN, and the view stays where the user put it.
    QCOMPARE(m_fixture->StoredTimes(yesterday), Strings({"08:00"}));
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
    QVERIFY(m_questions.isEmpty());
}

void ActivityTest::shortAwayOrThresholdOff_offersNothing()
{
    // Coming back at 12:15 makes 10 minutes and at 12:20 exactly 15. Both give nothing, so only an
    // absence longer than the threshold is offered. With 0 even 47 minutes are let pass.
    const struct
    {
        const char* what;
        int threshold;
        int backAtMinute;
    } cases[] = {
        {"ten minutes under 15", 15, 15},
        {"exactly the threshold", 15, 20},
        {"threshold off", 0, 52},
    };
    for (const auto& c : cases) {
        // Written before Start(), which hands the threshold to the sources as it was read from the
        // settings.
        MainWindowFixture::SetSetting("Away threshold", c.threshold);
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        At(OnTestDay(12, 0));
        Start();
        At(OnTestDay(12, 5));
        m_login1->Lock(true);
        Deliver();
        At(OnTestDay(12, c.backAtMinute));
        m_login1->Lock(false);
        // Waits twice, so that a notice wrongly raised by the unlock also has time to reach the
        // server before its absence is checked.
        Deliver();
        Deliver();
        QVERIFY2(m_server->notified.isEmpty(), c.what);
        QVERIFY2(m_questions.isEmpty(), c.what);
        QCOMPARE(Stored(), Strings({"08:00"}));
        Stop();
    }
}

void ActivityTest::nightOfSuspend_forgottenOutProposesTheSuspendTime()
{
    MainWindowFixture::SetSetting("Out Reminder", 1);
    // With a threshold the proposal is the time of the suspend, 17:32. Without one it is worked
    // out from the day: 08:00 plus eight hours gives 16:00. told says whether the prompt names the
    // time of last use.
    const struct
    {
        int threshold;
        QTime proposed;
        bool told;
    } cases[] = {
        {15, QTime(17, 32), true},
        // Off: the last IN and what was left of the day's eight hours.
        {0, QTime(16, 0), false},
    };
    for (const auto& c : cases) {
        MainWindowFixture::SetSetting("Away threshold", c.threshold);
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        At(OnTestDay(16, 0));
        Start();
        At(OnTestDay(17, 32));
        m_login1->Sleep(true);
        Deliver();
        const QString tomorrow = QStringLiteral("2024-03-14");
        At(MakeMoment(2024, 3, 14, 7, 55, 0));
        m_login1->Sleep(false);
        Deliver();
        // Not a break: the day changed while away.
        QVERIFY(m_server->notified.isEmpty());

        QTime proposed;
        QString prompt;
        // Must be in place before the answer is pressed, because that is what opens the time
        // window. It notes the proposed time and accepts it unchanged, so the stored OUT has to
        // equal the proposal. It captures locals of this round, which is why it is taken away at
        // the end of the loop body.
        CTimeDlg::SetShownHook([&proposed, &prompt](CTimeDlg* dialog) {
            proposed = dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->time();
            prompt = dialog->Prompt();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        });
        // Stands in for the stopped timer. The forgotten OUT is told at this call, so the notice
        // that follows is the first of the round.
        QVERIFY(m_window.Core().CheckDayChange());
        QTRY_COMPARE(m_server->notified.size(), 1);
        const TestNotificationServer::Notified notice = m_server->notified.front();
        QCOMPARE(notice.actions, (QStringList{QStringLiteral("fix"), QStringLiteral("Fix…")}));
        m_server->Press(notice.id, QStringLiteral("fix"));
        QTRY_COMPARE(Stored(),
                     (QStringList{QStringLiteral("08:00"), c.proposed.toString(u"HH:mm")}));
        QCOMPARE(proposed, c.proposed);
        QCOMPARE(prompt.endsWith(QStringLiteral("This computer was last in use at 17:32.")),
                 c.told);
        // The OUT belongs to the day that was left open; the new day must not gain a punch from
        // it.
        QCOMPARE(Stored(tomorrow), QStringList());
        QVERIFY(m_questions.isEmpty());
        CTimeDlg::SetShownHook(nullptr);
        Stop();
    }
}

void ActivityTest::offerWithdrawn_whenTheDayChangedOrAPunchCameFirst()
{
    // The absence is 30 minutes, from 23:20 to 23:50, and no threshold is set here, so the test
    // rests on the default being shorter than that.
    const struct
    {
        const char* what;
        bool newDay;
        QStringList stored;
    } cases[] = {
        {"a new day", true, Strings({"20:00"})},
        {"an OUT punched by hand", false, Strings({"20:00", "23:51"})},
    };
    for (const auto& c : cases) {
        m_fixture->WriteData({{kTestDay, {QStringLiteral("20:00")}}});
        At(OnTestDay(23, 0));
        Start();
        At(OnTestDay(23, 20));
        m_login1->Lock(true);
        Deliver();
        At(OnTestDay(23, 50));
        m_login1->Lock(false);
        QTRY_COMPARE(m_server->notified.size(), 1);
        const uint id = m_server->notified.front().id;

        if (c.newDay) {
            At(MakeMoment(2024, 3, 14, 0, 5, 0));
            QVERIFY(m_window.Core().CheckDayChange());
        } else {
            At(OnTestDay(23, 51));
            // An OUT by hand at 23:51 ends the open pair the offer was about. Were "break" still
            // taken, it would add times to a day already closed.
            m_window->Punch(OnTestDay(23, 51));
        }
        // Compares the whole list, so the notice must be withdrawn exactly once and no other
        // closed with it.
        QTRY_COMPARE(m_server->closed, QList<uint>{id});
        // An answer that comes all the same changes nothing.
        m_server->Press(id, QStringLiteral("break"));
        Deliver();
        QVERIFY2(Stored() == c.stored, c.what);
        QCOMPARE(Stored(QStringLiteral("2024-03-14")), QStringList());
        Stop();
    }
}

void ActivityTest::firstUnlockOfTheDay_offersTheIn()
{
    MainWindowFixture::SetSetting("In Reminder", 1);
    MainWindowFixture::SetSetting("In Reminder Time", 180);
    // No punches at all, so the unlock at 08:02 is the start of the day's work and not the end of
    // a break.
    m_fixture->WriteData({});
    At(OnTestDay(7, 0));
    Start();
    m_login1->Lock(true);
    Deliver();
    At(OnTestDay(8, 2));
    m_login1->Lock(false);
    QTRY_COMPARE(m_server->notified.size(), 1);
    const TestNotificationServer::Notified notice = m_server->notified.front();
    QCOMPARE(notice.summary, QStringLiteral("Punch in?"));
    QCOMPARE(notice.body, QStringLiteral("Punch IN at 08:02?"));
    QCOMPARE(notice.actions, Strings({"punch", "Punch IN", "no", "Not now"}));
    At(OnTestDay(8, 5));
    // Answered at 08:05, yet the IN is stored at 08:02: the punch takes the time the offer named,
    // not the time of the click.
    m_server->Press(notice.id, QStringLiteral("punch"));
    QTRY_COMPARE(Stored(), Strings({"08:02"}));

    // Once a day: a later short lock offers nothing more.
    At(OnTestDay(9, 0));
    m_login1->Lock(true);
    Deliver();
    At(OnTestDay(9, 3));
    m_login1->Lock(false);
    Deliver();
    QCOMPARE(m_server->notified.size(), 1);
    QVERIFY(m_questions.isEmpty());
}

void ActivityTest::withoutNotifications_theQuestionWindowOffers()
{
    MainWindowFixture::SetSetting("Reminders as notifications", 0);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    At(OnTestDay(12, 0));
    Start(false);
    // Replaces the hook from init(), which would have declined. Here the third button is pressed,
    // the one for having left, and cleanup() takes the hook away.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_questions << dialog->Message();
        QCOMPARE(dialog->Button(CQuestionDlg::IDOK)->text(), QStringLiteral("Break"));
        QCOMPARE(dialog->Button(CQuestionDlg::IDCANCEL)->text(), QStringLiteral("Keep as work"));
        QPushButton* left = dialog->Button(3);
        QVERIFY(left);
        QCOMPARE(left->text(), QStringLiteral("I had left for the day"));
        QTest::mouseClick(left, Qt::LeftButton);
    });
    At(OnTestDay(12, 5));
    // No logind signal is sent in this test, so the screen saver alone has to be enough to count
    // as being away.
    m_screenSaver->Active(true);
    Deliver();
    At(OnTestDay(13, 10));
    m_screenSaver->Active(false);
    // Only the OUT at 12:05 is added. The return at 13:10 shows in the message, as 65 minutes, but
    // not in the stored times.
    QTRY_COMPARE(Stored(), Strings({"08:00", "12:05"}));
    QCOMPARE(m_questions, QStringList{QStringLiteral("Away from 12:05 to 13:10 (65 min)\n\n"
                                                     "You were punched IN. How should this time "
                                                     "count?")});
}

void ActivityTest::idleBeyondTheThreshold_isTimeAway()
{
    MainWindowFixture::SetSetting("Away threshold", 20);
    // Has to be on the bus before Start(), so that the sources find it and ask for their watch.
    TestIdleMonitor idle;
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    At(OnTestDay(12, 0));
    Start();
    // The interval goes over the bus in milliseconds: 20 minutes are 1,200,000.
    QTRY_COMPARE(idle.idleWatches, QList<qulonglong>{20 * 60'000});
    // Twenty minutes without input: idle since 12:05.
    At(OnTestDay(12, 25));
    idle.Fire(1);
    // The user-active watch is asked for only after the idle one fired. Firing 100 before that
    // request has arrived would reach nobody.
    QTRY_COMPARE(idle.activeWatch, 100U);
    At(OnTestDay(12, 52));
    idle.Fire(100);
    QTRY_COMPARE(m_server->notified.size(), 1);
    QCOMPARE(m_server->notified.front().body, QStringLiteral("Away from 12:05 to 12:52 (47 min)"));
    // The journal holds the time the idleness began, 12:25 less 20 minutes, and not the time the
    // watch fired.
    QCOMPARE(Journal(), QByteArray("2024-03-13T12:05:00+01:00 idle\n"
                                   "2024-03-13T12:52:00+01:00 active\n"));
    // A new threshold asks for a new watch.
    m_sources->SetIdleMinutes(30);
    QTRY_COMPARE(idle.idleWatches, (QList<qulonglong>{20 * 60'000, 30 * 60'000}));
}

// The macro supplies main() with an application object and runs the private slots. The .moc file
// is included because the classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(ActivityTest)
#include "ActivityTest.moc"
