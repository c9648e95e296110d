/*
 * Runs the main window with CDesktopNotifications attached against a fake notification server, and
 * checks which notices are sent, what pressing their buttons does to the stored times, and when
 * the notices are withdrawn. A test writes settings, times and the clock through the fixture,
 * calls Start(), provokes a reminder by a tick or a clock change, and waits for the effect to come
 * back over the bus. Message texts collected from question windows show whether the program asked
 * there instead. The define stands before the QTest include because that header reads it.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "ChangeJournal.h"
#include "Desktop.h"
#include "DesktopNotifications.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "Reminders.h"
#include "TestNotificationServer.h"
#include "TimeDlg.h"
#include "TimeText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {

// Eight hours is the time from 08:00 to 16:00, which the go-home tests set up. The same text is
// expected as a notice body and as the message of the question window.
const QString kGoHome =
    QStringLiteral("You have worked for 8 hour(s) and 0 minute(s)!\nTime to go home?");

} // namespace

// One fixture lasts for a whole test, while the program may be started several times on it.
// Settings and stored times therefore carry over from one Start() to the next unless the test
// writes them again.
class NotificationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test slot, even when a check failed and
    // the slot returned early. A test may therefore leave its last Stop() to cleanup().
    void init();
    void cleanup();

    void goHome_snoozeBringsItBack_replacingIt_andPunchOutPunches();
    void inReminder_answeredOrSettledInTheWindow();
    void answers_punchToday_whileThePreviousDayIsOnShow();
    void forgottenOut_fixOpensTheTimeDialog_orTheWindowMendsIt();
    void noActionsNoServerOrSettingOff_askInTheQuestionWindow();
    void maximum_toldOnceWhenReachedWhileIn_asANoticeOnly();

private:
    // Settings and times that a run should begin with are written before this call. Call Stop()
    // before starting again: with withServer false, m_server is not touched, so an earlier server
    // would stay in place.
    void Start(const QStringList& capabilities, bool withServer = true)
    {
        if (withServer)
            m_server = std::make_unique<TestNotificationServer>(capabilities);
        // The notices are built in the callback, on the desktop of the window being started, when
        // the server already exists.
        m_window = m_fixture->StartWindow(true, [this](CDesktop& desktop) {
            m_notices = std::make_unique<CDesktopNotifications>(desktop);
        });
        // From here on the balance and day change ticks come from the test, so a tick cannot slip
        // in and upset the counts. The IN reminder still follows the clock without them.
        m_window.Core().StopTimers();
    }
    // Ends the program and the server, for a test that starts again.
    void Stop()
    {
        // Goes in reverse order of Start(): the notices were built on the window's desktop, and
        // the server stays up until both are gone.
        m_notices.reset();
        m_window.reset();
        m_server.reset();
    }
    // Emits the timer's signal by hand, standing in for one tick of the stopped timer.
    void BalanceTick() { emit m_window.Core().Timers().BalanceTick(); }
    // Lets the IN reminder look at the clock and the bus deliver.
    void Poll() { QTest::qWait(30); }
    QStringList Stored() const { return m_fixture->StoredTimes(kTestDay); }

    // Members are destroyed in reverse order of declaration, which gives the same order as Stop()
    // followed by the fixture's reset in cleanup(). Keep it when adding members.
    std::unique_ptr<MainWindowFixture> m_fixture;
    std::unique_ptr<TestNotificationServer> m_server;
    RunningWindow m_window;
    std::unique_ptr<CDesktopNotifications> m_notices;
    // Messages of the question windows shown since the last clear. An empty list proves that
    // nothing was asked in a window.
    QStringList m_questions;
};

void NotificationTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    m_questions.clear();
    // Any question window is declined and noted.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_questions << dialog->Message();
        // Declining lets the test go on without a user. For the go-home question it counts as a
        // snooze, which the question window test checks.
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDCANCEL), Qt::LeftButton);
    });
}

// The hooks go first, since the one from init() captures this object. Stop() may find everything
// already reset when the test ended with its own call, and the fixture goes last because the
// window was started from it.
void NotificationTest::cleanup()
{
    CQuestionDlg::SetShownHook(nullptr);
    CTimeDlg::SetShownHook(nullptr);
    Stop();
    m_fixture.reset();
}

void NotificationTest::goHome_snoozeBringsItBack_replacingIt_andPunchOutPunches()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    MainWindowFixture::SetSetting("Snooze time", 9);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(16, 0));
    Start(kWithActions);
    CReminders& reminders = m_window.Desktop().Reminders();

    BalanceTick();
    QTRY_COMPARE(m_server->notified.size(), 1);
    // A copy, because the server's list grows later and a reference into it could become invalid.
    const TestNotificationServer::Notified first = m_server->notified.front();
    // Zero means a new notice in the notification protocol, and any other value names the notice
    // to be replaced.
    QCOMPARE(first.replacesId, 0U);
    QCOMPARE(first.summary, QStringLiteral("Time to go home?"));
    QCOMPARE(first.body, kGoHome);
    // Actions alternate between a key and its label. The key is what Press() sends back, and the 9
    // in the label comes from the snooze setting.
    QCOMPARE(first.actions, Strings({"punch", "Punch OUT", "snooze", "Snooze 9 min", "dismiss",
                                     "Dismiss for today"}));
    QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("clockmark"));
    QVERIFY(first.hints.contains(QStringLiteral("image-path")));
    // Unanswered, it is not shown again.
    BalanceTick();
    // A retrying check would pass at once here, as the count is already 1. The wait gives an
    // unwanted second notice time to arrive.
    Poll();
    QCOMPARE(m_server->notified.size(), 1);

    m_server->Press(first.id, QStringLiteral("snooze"));
    QTRY_VERIFY(reminders.SnoozeActive());
    // Answered, the notice is taken away, whatever the server does itself.
    QTRY_COMPARE(m_server->closed.count(first.id), 1);
    // Eight ticks must stay silent, and the ninth, sent after the loop, brings the notice back.
    // The test leaves the clock at 16:00 meanwhile, so the snooze is used up by ticks and not by
    // the time of day.
    for (int tick = 1; tick < 9; ++tick)
        BalanceTick();
    Poll();
    QCOMPARE(m_server->notified.size(), 1);
    BalanceTick();
    QTRY_COMPARE(m_server->notified.size(), 2);
    QCOMPARE(m_server->notified[1].replacesId, first.id);

    m_fixture->Clock().Set(OnTestDay(16, 9));
    // The notice that replaced the first keeps its id, so the first id still answers it. That is
    // also why the close count for this id reaches 2 below.
    m_server->Press(first.id, QStringLiteral("punch"));
    QTRY_COMPARE(Stored(), Strings({"08:00", "16:09"}));
    QTRY_COMPARE(m_server->closed.count(first.id), 2);
    // The newest journal entry must name the reminder as the way the punch came in.
    QCOMPARE(ChangeJournal::ReadAll(m_fixture->DataFolder()).back().path,
             QStringLiteral("reminder"));
    QVERIFY(reminders.GoHomeArmed());
    QVERIFY(m_questions.isEmpty());
}

void NotificationTest::inReminder_answeredOrSettledInTheWindow()
{
    MainWindowFixture::SetSetting("In Reminder", 1);
    MainWindowFixture::SetSetting("In Reminder Time", 30);
    enum class Do
    {
        PressPunch,
        PressDismiss,
        PunchInTheWindow
    };
    const struct
    {
        Do what;
        // Both buttons acknowledge the reminder. A punch in the window withdraws the notice
        // without acknowledging it.
        bool acknowledged;
        bool closedByUs;
    } cases[] = {
        // Answered by a button or settled in the window, the notice is
        // taken away: some servers leave an answered one on screen.
        {Do::PressPunch, true, true},
        {Do::PressDismiss, true, true},
        {Do::PunchInTheWindow, false, true},
    };
    for (const auto& c : cases) {
        m_fixture->WriteData({});
        // Starts before the reminder is due, so that its moment passes while the program is
        // running.
        m_fixture->Clock().Set(OnTestDay(7, 0));
        Start(kWithActions);
        CReminders& reminders = m_window.Desktop().Reminders();
        m_fixture->Clock().Set(OnTestDay(7, 30));
        QTRY_COMPARE(m_server->notified.size(), 1);
        const TestNotificationServer::Notified notice = m_server->notified.front();
        QCOMPARE(notice.summary, QStringLiteral("Punch in?"));
        QCOMPARE(notice.actions, Strings({"punch", "Punch IN", "snooze", "Snooze", "dismiss",
                                          "Dismiss for today"}));
        switch (c.what) {
        case Do::PressPunch:
            m_server->Press(notice.id, QStringLiteral("punch"));
            break;
        case Do::PressDismiss:
            m_server->Press(notice.id, QStringLiteral("dismiss"));
            break;
        case Do::PunchInTheWindow:
            m_window->Punch(OnTestDay(7, 30));
            break;
        }
        QTRY_COMPARE(reminders.InReminderAcknowledged(), c.acknowledged);
        // Compares the whole list, so a second close of the same notice would fail too. Each case
        // has a new server and begins with an empty list.
        QTRY_COMPARE(m_server->closed, c.closedByUs ? QList<uint>{notice.id} : QList<uint>{});
        // Dismissing stores nothing, while both ways of punching store the clock's 07:30.
        QCOMPARE(Stored(), c.what == Do::PressDismiss ? QStringList() : Strings({"07:30"}));
        // Nothing more to remind of today.
        m_fixture->Clock().Set(OnTestDay(9, 0));
        Poll();
        QCOMPARE(m_server->notified.size(), 1);
        QVERIFY(m_questions.isEmpty());
        Stop();
    }
}

void NotificationTest::answers_punchToday_whileThePreviousDayIsOnShow()
{
    // Yesterday left open: a punch there would close it instead.
    const QString yesterday = QStringLiteral("2024-03-12");
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    MainWindowFixture::SetSetting("In Reminder", 1);
    MainWindowFixture::SetSetting("In Reminder Time", 30);
    // The first pass answers the IN reminder on an empty day and expects 07:30. The second answers
    // the go-home reminder on a day begun at 08:00 and expects 08:00 and 16:00.
    for (const bool goHome : {false, true}) {
        m_fixture->WriteData({{yesterday, {QStringLiteral("08:00")}},
                              {kTestDay, goHome ? Strings({"08:00"}) : QStringList()}});
        m_fixture->Clock().Set(OnTestDay(goHome ? 16 : 7, 0));
        Start(kWithActions);
        QTest::mouseClick(Child<QPushButton>(m_window.get(), "prevDayButton"), Qt::LeftButton);
        QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
        // The go-home reminder needs a tick, the IN reminder only a clock that has reached its
        // time.
        if (goHome)
            BalanceTick();
        else
            m_fixture->Clock().Set(OnTestDay(7, 30));
        QTRY_COMPARE(m_server->notified.size(), 1);
        m_server->Press(m_server->notified.front().id, QStringLiteral("punch"));
        QTRY_COMPARE(Stored(), goHome ? Strings({"08:00", "16:00"}) : Strings({"07:30"}));
        QCOMPARE(m_fixture->StoredTimes(yesterday), Strings({"08:00"}));
        // The window stays on the day the user chose.
        QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
        Stop();
    }
}

void NotificationTest::forgottenOut_fixOpensTheTimeDialog_orTheWindowMendsIt()
{
    MainWindowFixture::SetSetting("Out Reminder", 1);
    const QString yesterday = QStringLiteral("2024-03-12");
    for (const bool inTheWindow : {false, true}) {
        // Written again for each pass, since the first one fills in the missing 17:00.
        m_fixture->WriteData({{yesterday, {QStringLiteral("08:00")}}});
        Start(kWithActions);
        // No tick is needed: the check for a forgotten punch-out comes with the start of the
        // program.
        QTRY_COMPARE(m_server->notified.size(), 1);
        const TestNotificationServer::Notified notice = m_server->notified.front();
        QCOMPARE(notice.body,
                 QStringLiteral("You forgot to punch out yesterday! Do you want to fix that now?"));
        QCOMPARE(notice.actions, (QStringList{QStringLiteral("fix"), QStringLiteral("Fix…")}));
        // The check asked again (as at a new day): the notice is replaced.
        m_window.Desktop().Reminders().CheckForgottenOut();
        QTRY_COMPARE(m_server->notified.size(), 2);
        QCOMPARE(m_server->notified[1].replacesId, notice.id);

        if (inTheWindow) {
            m_window->ShowDay(QDate(2024, 3, 12));
            m_window->Punch(MakeMoment(2024, 3, 12, 17, 0, 0));
            QTRY_COMPARE(m_server->closed, QList<uint>{notice.id});
        } else {
            // Set before the button is pressed, because the hook fills in and accepts the dialog
            // as it is shown.
            CTimeDlg::SetShownHook([](CTimeDlg* dialog) {
                dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->setTime(QTime(17, 0));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")),
                                  Qt::LeftButton);
            });
            m_server->Press(notice.id, QStringLiteral("fix"));
            QTRY_COMPARE(m_fixture->StoredTimes(yesterday), Strings({"08:00", "17:00"}));
            // Mending yesterday through the dialog leaves the window on the test day.
            QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 13));
        }
        QCOMPARE(m_fixture->StoredTimes(yesterday), Strings({"08:00", "17:00"}));
        QVERIFY(m_questions.isEmpty());
        Stop();
    }
}

void NotificationTest::noActionsNoServerOrSettingOff_askInTheQuestionWindow()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    const struct
    {
        const char* what;
        bool server;
        QStringList capabilities;
        int asNotifications;
    } cases[] = {
        {"no buttons", true, {QStringLiteral("body")}, 1},
        {"no server", false, {}, 1},
        {"setting off", true, kWithActions, 0},
    };
    for (const auto& c : cases) {
        MainWindowFixture::SetSetting("Reminders as notifications", c.asNotifications);
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        m_fixture->Clock().Set(OnTestDay(16, 0));
        // The list is shared by the cases, and the comparison below expects exactly one question.
        m_questions.clear();
        Start(c.capabilities, c.server);
        BalanceTick();
        QTRY_VERIFY2(m_questions == QStringList{kGoHome}, c.what);
        // Null in the case without a server.
        if (m_server)
            QVERIFY2(m_server->notified.isEmpty(), c.what);
        // Snoozed in the window: the snooze counts as before.
        QVERIFY2(m_window.Desktop().Reminders().SnoozeActive(), c.what);
        Stop();
    }
}

void NotificationTest::maximum_toldOnceWhenReachedWhileIn_asANoticeOnly()
{
    const QString told = QStringLiteral("You have worked 9:00 today, the most a day should hold "
                                        "(9:00).");
    // The limit is in minutes: 540 for 9:00. From 08:00, 16:59 makes 8:59 and stays silent, and
    // 17:00 makes 9:00 and is told, so reaching the limit is enough.
    MainWindowFixture::SetSetting("Maximum per day", 9 * 60);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(16, 59));
    Start(kWithActions);
    BalanceTick();
    Poll();
    QVERIFY(m_server->notified.isEmpty());

    m_fixture->Clock().Set(OnTestDay(17, 0));
    BalanceTick();
    QTRY_COMPARE(m_server->notified.size(), 1);
    QCOMPARE(m_server->notified.front().summary, QStringLiteral("Maximum working time reached"));
    QCOMPARE(m_server->notified.front().body, told);
    QCOMPARE(m_server->notified.front().actions, Strings({"dismiss", "OK"}));
    // Once a day: the next minutes say nothing more.
    m_fixture->Clock().Set(OnTestDay(17, 1));
    BalanceTick();
    Poll();
    QCOMPARE(m_server->notified.size(), 1);
    QVERIFY(m_questions.isEmpty());
    // The next morning it is no longer true of the day, and is taken away.
    const uint maximum = m_server->notified.front().id;
    // Moments count in seconds, so adding 24 * 3600 to 00:01 gives 00:01 on the following day.
    m_fixture->Clock().Set(OnTestDay(0, 1) + 24 * 3600);
    emit m_window.Core().Timers().DayChangeTick();
    QTRY_VERIFY(m_server->closed.contains(maximum));
    Stop();

    // A warning, not a reminder: a notice even when the reminders ask in
    // windows; without a notification server only the balance line says it.
    MainWindowFixture::SetSetting("Reminders as notifications", 0);
    m_fixture->Clock().Set(OnTestDay(17, 0));
    // A new run tells of the same day again, although the first run had already done so.
    Start(kWithActions);
    BalanceTick();
    QTRY_COMPARE(m_server->notified.size(), 1);
    QCOMPARE(m_server->notified.front().body, told);
    Stop();

    // One minute past the limit, 9:01 worked, and with no server to tell it to.
    m_fixture->Clock().Set(OnTestDay(17, 1));
    Start({}, false);
    BalanceTick();
    Poll();
    QVERIFY(m_questions.isEmpty());
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("balanceLabel"))
                ->text()
                .endsWith(QStringLiteral("\nWarning: more than the daily maximum worked")));
    Stop();

    // The time worked is told as the window and `status` count it, rounded.
    MainWindowFixture::SetSetting("Reminders as notifications", 1);
    MainWindowFixture::SetSetting("Rounding", 15);
    // The limit is 537 minutes, or 8:57, exactly the time from 08:00 to 16:57. Rounded to 15
    // minutes the work is told as 9:00, while the limit in brackets stays unrounded at 8:57.
    MainWindowFixture::SetSetting("Maximum per day", 8 * 60 + 57);
    m_fixture->Clock().Set(OnTestDay(16, 57));
    Start(kWithActions);
    BalanceTick();
    QTRY_COMPARE(m_server->notified.size(), 1);
    QCOMPARE(m_server->notified.front().body,
             QStringLiteral("You have worked 9:00 today, the most a day should hold (8:57)."));
}

// Supplies main() with an application object for the widgets. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(NotificationTest)
#include "NotificationTest.moc"
