/*
 * Runs the window, the tray icon with its menu, and the reminders against a clock that the test
 * sets, and checks what is shown, asked and stored. A test writes its settings and days through
 * the fixture first, then starts the window, stops the core's timers and sends the ticks itself.
 * Questions are answered by hooks that run while a dialog is on show; these are static, so they
 * outlive a test unless they are taken off. The define stands above the includes because the QTest
 * header looks at it when it is read.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "Desktop.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "Reminders.h"
#include "TimeDlg.h"
#include "TimeText.h"
#include "TrayIcon.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Answers every question with OK (or Snooze) and counts them.
struct Answers
{
    // The hook keeps a pointer to this object and there is one hook for all dialogs, so only one
    // Answers may be alive at a time: the end of one takes off the hook of another.
    explicit Answers(bool confirming = true) : confirm(confirming)
    {
        CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
            // Noted before whileOpen runs, so Count() already includes the question that is open.
            messages << dialog->Message();
            // Runs before confirm is read, so it can still choose the answer to this very
            // question.
            if (whileOpen)
                whileOpen();
            QTest::mouseClick(dialog->Button(confirm ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL),
                              Qt::LeftButton);
        });
    }
    ~Answers() { CQuestionDlg::SetShownHook(nullptr); }
    int Count() const { return static_cast<int>(messages.size()); }

    // True clicks OK, false clicks the cancel button, which is Snooze in the reminders' questions.
    bool confirm;
    QStringList messages;
    std::function<void()> whileOpen;
};

// Holds the figures of a working day that has just been filled, 08:00 to 16:00; the tests that
// compare this text ask at exactly 16:00.
const QString kGoHome =
    QStringLiteral("You have worked for 8 hour(s) and 0 minute(s)!\nTime to go home?");
const QString kNotIn = QStringLiteral("You have not punched in today!");
const QString kForgotOut =
    QStringLiteral("You forgot to punch out yesterday! Do you want to fix that now?");

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowPaths_withAndWithoutTheTray();
    void trayMenu_hasTheCommands_andBringsTheWindowBack();
    void trayMenu_punchesToday_whateverDayTheWindowShows();
    void noNotificationArea_atStart_iconWaitsAMinute_thenTheUserIsToldOnce();
    void autoOutEntry_atExit_closesOnlyTodaysOpenDay();
    void goHome_snoozeCountsBalanceTicks();
    void goHome_isAskedOfToday_whileThePreviousDayIsOnShow();
    void goHome_okHoldsUntilTheNextDay_andPunchingOutSilencesIt();
    void goHome_questionOpen_furtherTicksDoNotStack_andTheWindowComesBackForIt();
    void inReminder_waitsAsksSnoozesAndPauses();
    void forgottenOut_atMidnightWithYesterdayOpen();

private:
    // Ticks come from the test, not from the timers.
    void Start(bool show = true)
    {
        // Settings, days and clock must be set before this call. The timers are stopped after it,
        // or a real tick could add a question to the counts.
        m_window = m_fixture->StartWindow(show);
        m_window.Core().StopTimers();
    }
    // Sends the core's own signal, so whatever listens to the timer reacts as it would to a real
    // tick.
    void BalanceTick() { emit m_window.Core().Timers().BalanceTick(); }
    void DayChangeTick() { emit m_window.Core().Timers().DayChangeTick(); }
    // Lets the IN reminder look at the clock.
    void Poll() { QTest::qWait(30); }
    // Reads the test day from the store, whatever day the window shows.
    QStringList Stored() const { return m_fixture->StoredTimes(kTestDay); }

    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

void DesktopTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    // Makes the program find a notification area whether or not the desktop running the test has
    // one; cleanup sets -1 to end that.
    CTrayIcon::SetAvailableForTesting(1);
}

void DesktopTest::cleanup()
{
    // Hooks go first: they can refer to locals of the test, which are gone by now, even when a
    // failed check left the test early.
    CQuestionDlg::SetShownHook(nullptr);
    CTimeDlg::SetShownHook(nullptr);
    m_window.reset();
    m_fixture.reset();
    CTrayIcon::SetAvailableForTesting(-1);
}

void DesktopTest::windowPaths_withAndWithoutTheTray()
{
    enum class Do
    {
        Close,
        Ok,
        Escape,
        Minimize,
        Exit
    };
    const struct
    {
        bool tray;
        Do action;
        // Whether the action must end the program, seen as one Finished signal; otherwise there
        // must be none.
        bool ends;
    } cases[] = {
        // Escape never ends the program: into the tray, or minimized.
        {true, Do::Close, false},    {true, Do::Ok, false},      {true, Do::Escape, false},
        {true, Do::Minimize, false}, {true, Do::Exit, true},     {false, Do::Close, true},
        {false, Do::Ok, true},       {false, Do::Escape, false}, {false, Do::Minimize, false},
    };
    for (const auto& c : cases) {
        MainWindowFixture::SetSetting("Enable Systray", c.tray ? 1 : 0);
        Start();
        // Made after the start and before the action, so it counts just what the action causes.
        QSignalSpy finished(&m_window.Desktop(), &CDesktop::Finished);
        QCOMPARE(m_window.Desktop().Tray().IsShown(), c.tray);
        CClockmarkDlg* window = m_window.get();
        switch (c.action) {
        case Do::Close:
            window->close();
            break;
        case Do::Ok:
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
            break;
        case Do::Escape:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case Do::Minimize:
            m_window.Desktop().Actions().Action(CCommandActions::Command::Minimize)->trigger();
            break;
        case Do::Exit:
            m_window.Desktop().Actions().Action(CCommandActions::Command::Exit)->trigger();
            break;
        }
        // Lets events that the action left in the queue take effect before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), c.ends ? 1 : 0);
        if (!c.ends) {
            // Without the tray, Escape leaves the window on the taskbar.
            if (!c.tray && c.action == Do::Escape)
                QVERIFY(window->isMinimized());
            else
                QVERIFY(!window->isVisible());
            // An action that does not end the program must not change whether the icon is there.
            QCOMPARE(m_window.Desktop().Tray().IsShown(), c.tray);
        }
        // Each case needs a new window, since the tray setting is written before the start.
        m_window.reset();
    }
}

void DesktopTest::trayMenu_hasTheCommands_andBringsTheWindowBack()
{
    MainWindowFixture::SetSetting("Enable Systray", 1);
    Start();
    CTrayIcon& tray = m_window.Desktop().Tray();
    // With no entries recorded the tip is the date alone, with no line for the balance.
    QCOMPARE(tray.Tip(), QStringLiteral("Today is: Wednesday, 2024-03-13"));
    QStringList texts;
    // Separators become "-", so one comparison covers the texts, their order and their grouping.
    for (const QAction* item : tray.Menu()->actions())
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    // Today's state comes first, greyed: what the punch below it will do.
    // Each item has a key of its own while the menu is open.
    QCOMPARE(texts, (QStringList{QStringLiteral("OUT · 0:00 worked"),
                                 QStringLiteral("&View Clockmark Window"),
                                 QStringLiteral("&Add new IN/OUT entry"), QStringLiteral("-"),
                                 QStringLiteral("&Settings..."), QStringLiteral("&Export..."),
                                 QStringLiteral("&Report..."), QStringLiteral("-"),
                                 QStringLiteral("A&bout..."), QStringLiteral("E&xit")}));

    m_window->close();
    QVERIFY(!m_window->isVisible());
    QVERIFY(!tray.Menu()->actions()[0]->isEnabled());
    // Item 2 is the punch and item 0 the greyed state line, as in the list compared above. The
    // window is hidden, so the punch has to work without it.
    tray.Menu()->actions()[2]->trigger();
    // This test never sets the clock, so the entry carries the fixture's starting time, 09:00.
    QCOMPARE(Stored(), QStringList{QStringLiteral("09:00")});
    tray.Activate();
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isMinimized());
}

void DesktopTest::trayMenu_punchesToday_whateverDayTheWindowShows()
{
    MainWindowFixture::SetSetting("Enable Systray", 1);
    // Yesterday left open, today IN since 08:02.
    m_fixture->WriteData({{QStringLiteral("2024-03-12"), {QStringLiteral("08:00")}},
                          {kTestDay, {QStringLiteral("08:02")}}});
    Start();
    // The user looks at yesterday, then hides the window in the tray.
    QTest::mouseClick(Child<QPushButton>(m_window.get(), "prevDayButton"), Qt::LeftButton);
    // Makes sure that the window really left today, or the checks on the punch below would prove
    // nothing.
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
    m_window->close();
    QVERIFY(!m_window->isVisible());

    QMenu* menu = m_window.Desktop().Tray().Menu();
    // The state line is read only with the menu open, and the menu is opened anew after the punch,
    // since the text has to fit the moment of opening.
    const auto open = [menu] {
        menu->popup(QPoint(10, 10));
        QTRY_VERIFY(menu->isVisible());
    };
    open();
    QAction* state = menu->actions()[0];
    QVERIFY(!state->isEnabled());
    // 08:02 plus the working day of 8 hours gives 16:02.
    QCOMPARE(state->text(), QStringLiteral("IN since 08:02 · go home 16:02"));
    QAction* punch = menu->actions()[2];
    QCOMPARE(punch->text(), QStringLiteral("&Add new IN/OUT entry"));
    m_fixture->Clock().Set(OnTestDay(12, 17));
    // A real click at the item's place in the open menu, not a call of trigger(), so the way from
    // mouse to command is covered too.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(punch).center());
    QTRY_VERIFY(!menu->isVisible());

    // Today got its OUT; yesterday and the window's day stay as they were.
    QCOMPARE(Stored(), (QStringList{QStringLiteral("08:02"), QStringLiteral("12:17")}));
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")),
             QStringList{QStringLiteral("08:00")});
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
    QCOMPARE(Rows(Child<QTreeWidget>(m_window.get(), "entryList")),
             QStringList{QStringLiteral("08:00 IN")});
    open();
    // From 08:02 to 12:17 is 4 hours and 15 minutes.
    QCOMPARE(state->text(), QStringLiteral("OUT · 4:15 worked"));
    menu->hide();
}

void DesktopTest::noNotificationArea_atStart_iconWaitsAMinute_thenTheUserIsToldOnce()
{
    MainWindowFixture::SetSetting("Enable Systray", 1);
    // The panel comes (or not) so many seconds after the program started.
    const struct
    {
        // Must be one of the seconds in the loop below, which compares for equality; -1 matches
        // none, so the panel never comes.
        int panelAfter;
        bool told;
    } cases[] = {{30, false}, {59, false}, {-1, true}};
    for (const auto& c : cases) {
        // Set again for every case, because the one before may have made the area available.
        CTrayIcon::SetAvailableForTesting(0);
        m_fixture->Clock().Set(OnTestDay(9, 0));
        // In place before the start, so that a box shown too early is caught and fails the check
        // below.
        MessageBoxAnswerer answerer;
        Start();
        CDesktop& desktop = m_window.Desktop();
        // Meanwhile the window stays in the taskbar.
        QVERIFY(!desktop.Tray().IsShown());
        QVERIFY(answerer.texts.isEmpty());
        // 59 and 60 stand on either side of the one-minute limit; 90 shows that the user is not
        // told a second time.
        for (const int second : {10, 30, 59, 60, 90}) {
            m_fixture->Clock().Set(OnTestDay(9, 0) + second);
            if (second == c.panelAfter)
                CTrayIcon::SetAvailableForTesting(1);
            Poll();
            // Applying the settings again must neither repeat the message nor lose the icon.
            desktop.ApplySettings();
            const bool toldByNow = c.told && second >= 60;
            QCOMPARE(answerer.texts.size(), toldByNow ? 1 : 0);
            QCOMPARE(desktop.Tray().IsShown(), c.panelAfter >= 0 && second >= c.panelAfter);
        }
        if (c.told)
            QVERIFY(answerer.texts.front().contains(QStringLiteral("no notification area")));
        else
            QCOMPARE(desktop.Tray().Tip(), QStringLiteral("Today is: Wednesday, 2024-03-13"));
        // Closing ends the program only while no icon can bring it back.
        QSignalSpy finished(&desktop, &CDesktop::Finished);
        m_window->close();
        // In the first two cases the icon is there by now, so closing only hides the window; in
        // the last one there is none and the program ends.
        QCOMPARE(finished.size(), c.told ? 1 : 0);
        m_window.reset();
    }
}

void DesktopTest::autoOutEntry_atExit_closesOnlyTodaysOpenDay()
{
    MainWindowFixture::SetSetting("Auto OUT Entry", 1);
    MainWindowFixture::SetSetting("Enable Systray", 1);
    const QString nextDay = QStringLiteral("2024-03-14");
    const QString dayBefore = QStringLiteral("2024-03-12");
    const auto times = [](std::initializer_list<const char*> clocks) {
        QStringList list;
        for (const char* clock : clocks)
            list << QString::fromLatin1(clock);
        return list;
    };
    const struct
    {
        const char* what;
        QStringList before;
        int endHour;
        int endMinute;
        // Puts the end on 14 March: 00:04 on the test day plus 86,400 seconds is 00:04 on the
        // next.
        bool endsNextDay;
        bool showsDayBefore;
        QStringList after;
        // Entries expected on 14 March: none in any case, so an exit after midnight must not write
        // its OUT there.
        QStringList nextDayAfter;
    } cases[] = {
        {"open day is closed",
         times({"08:00"}),
         17,
         30,
         false,
         false,
         times({"08:00", "17:30"}),
         {}},
        {"open after a break",
         times({"08:00", "12:00", "12:30"}),
         17,
         30,
         false,
         false,
         times({"08:00", "12:00", "12:30", "17:30"}),
         {}},
        {"closed day gets no IN",
         times({"08:00", "17:00"}),
         19,
         2,
         false,
         false,
         times({"08:00", "17:00"}),
         {}},
        {"empty day gets no IN", {}, 9, 0, false, false, {}, {}},
        {"an earlier day on show: today is closed",
         times({"08:00"}),
         17,
         30,
         false,
         true,
         times({"08:00", "17:30"}),
         {}},
        {"after midnight, yesterday stays open for the repair",
         times({"08:00"}),
         0,
         4,
         true,
         false,
         times({"08:00"}),
         {}},
    };
    for (const auto& c : cases) {
        // The day before is complete, 08:00 to 16:00, and must come out unchanged even when it is
        // the day on show.
        m_fixture->WriteData({{kTestDay, c.before}, {dayBefore, times({"08:00", "16:00"})}});
        m_fixture->Clock().Set(OnTestDay(7, 0));
        Start();
        if (c.showsDayBefore)
            m_window->ShowDay(QDate::fromString(dayBefore, Qt::ISODate));
        m_fixture->Clock().Set(OnTestDay(c.endHour, c.endMinute) + (c.endsNextDay ? 86'400 : 0));
        // The last item of the tray menu is Exit.
        m_window.Desktop().Tray().Menu()->actions().last()->trigger();
        QVERIFY2(Stored() == c.after, c.what);
        QVERIFY2(m_fixture->StoredTimes(nextDay) == c.nextDayAfter, c.what);
        QVERIFY2(m_fixture->StoredTimes(dayBefore) == times({"08:00", "16:00"}), c.what);
        QVERIFY(!m_window.Desktop().Tray().IsShown());
        m_window.reset();
    }
}

void DesktopTest::goHome_snoozeCountsBalanceTicks()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    // A snooze of 9 asks again at the ninth tick; 0 means that the question does not come back.
    for (const int snooze : {9, 0}) {
        MainWindowFixture::SetSetting("Snooze time", snooze);
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        // One minute short of 8 hours, so the first tick must stay silent.
        m_fixture->Clock().Set(OnTestDay(15, 59));
        Start();
        Answers answers(false);
        BalanceTick();
        QCOMPARE(answers.Count(), 0);
        m_fixture->Clock().Set(OnTestDay(16, 0));
        BalanceTick();
        QCOMPARE(answers.messages, QStringList{kGoHome});
        // The clock stays at 16:00, so only the number of ticks can end the snooze. With 9 the
        // count is 1 up to tick 8 and 2 at tick 9, where the loop stops; with 0 it stays 1 for all
        // twelve.
        for (int tick = 1; tick <= 12; ++tick) {
            BalanceTick();
            QCOMPARE(answers.Count(), snooze != 0 && tick >= snooze ? 2 : 1);
            if (answers.Count() == 2)
                break;
        }
        m_window.reset();
    }
}

void DesktopTest::goHome_isAskedOfToday_whileThePreviousDayIsOnShow()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    // The day before has just 4 hours and is closed, today has 8 at 16:00: a reminder that looked
    // at the day on show would not ask.
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-12"), {QStringLiteral("08:00"), QStringLiteral("12:00")}},
         {kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(16, 0));
    Start();
    QTest::mouseClick(Child<QPushButton>(m_window.get(), "prevDayButton"), Qt::LeftButton);
    Answers answers;
    BalanceTick();
    QCOMPARE(answers.messages, QStringList{kGoHome});
    // The question must not move the window to another day.
    QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 12));
}

void DesktopTest::goHome_okHoldsUntilTheNextDay_andPunchingOutSilencesIt()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    // With a snooze of one tick, the very next tick would ask again if the day were still open.
    MainWindowFixture::SetSetting("Snooze time", 1);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(16, 30));
    Start();
    {
        // The block ends this object before the next Answers is made; ending later, it would take
        // off the new one's hook.
        Answers snoozed(false);
        BalanceTick();
        QCOMPARE(snoozed.Count(), 1);
        // Punched OUT before the snooze is over: nothing is due any more.
        m_window->Punch(OnTestDay(16, 31));
        BalanceTick();
        BalanceTick();
        QCOMPARE(snoozed.Count(), 1);
    }
    Answers answers;
    // IN again at 16:35 with more than 8 hours worked, so the question is due once more.
    m_window->Punch(OnTestDay(16, 35));
    BalanceTick();
    QCOMPARE(answers.Count(), 1);
    QVERIFY(!m_window.Desktop().Reminders().GoHomeArmed());
    // OUT at 16:40 and IN at 16:45: after OK, even a new IN on the same day must not bring the
    // question back.
    m_window->Punch(OnTestDay(16, 40));
    m_window->Punch(OnTestDay(16, 45));
    BalanceTick();
    QCOMPARE(answers.Count(), 1);

    // The next morning, worked until the working day is used up again.
    m_fixture->Clock().Set(MakeMoment(2024, 3, 14, 0, 0, 10));
    // The change of day arms the reminder again; until then the OK given on 13 March holds.
    DayChangeTick();
    QVERIFY(m_window.Desktop().Reminders().GoHomeArmed());
    m_window->Punch(MakeMoment(2024, 3, 14, 6, 0, 0));
    // IN since 06:00, so the 8 hours are full at 14:00.
    m_fixture->Clock().Set(MakeMoment(2024, 3, 14, 14, 0, 0));
    BalanceTick();
    QCOMPARE(answers.Count(), 2);
}

void DesktopTest::goHome_questionOpen_furtherTicksDoNotStack_andTheWindowComesBackForIt()
{
    MainWindowFixture::SetSetting("Enable Countdown", 1);
    MainWindowFixture::SetSetting("Enable Systray", 1);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(16, 30));
    Start();
    m_window->close();
    QVERIFY(!m_window->isVisible());

    Answers answers(false);
    bool shownForQuestion = false;
    // Runs while the first question is still open. If a tick inside it asked again, the hook would
    // be entered a second time and the count would pass 1.
    answers.whileOpen = [&] {
        // Kept in a variable because the window is hidden again by the time the checks run.
        shownForQuestion = m_window->isVisible();
        BalanceTick();
        BalanceTick();
    };
    BalanceTick();
    QCOMPARE(answers.Count(), 1);
    QVERIFY(shownForQuestion);
    // Snoozed: back to the tray it came from.
    QVERIFY(!m_window->isVisible());
}

void DesktopTest::inReminder_waitsAsksSnoozesAndPauses()
{
    MainWindowFixture::SetSetting("In Reminder", 1);
    MainWindowFixture::SetSetting("In Reminder Time", 30);
    // The 30 minutes count from this start, so the first question is due at 07:30 and not at
    // 07:29.
    m_fixture->Clock().Set(OnTestDay(7, 0));
    Start();
    Answers answers(false);
    CReminders& reminders = m_window.Desktop().Reminders();
    QVERIFY(reminders.InReminderRunning());

    m_fixture->Clock().Set(OnTestDay(7, 29));
    Poll();
    QCOMPARE(answers.Count(), 0);
    m_fixture->Clock().Set(OnTestDay(7, 30));
    Poll();
    QCOMPARE(answers.messages, QStringList{kNotIn});

    // Snoozed, then paused for a while: the time paused counts toward the
    // nine minutes.
    CSettings settings = m_window.Core().Settings();
    settings.inReminder = 0;
    // The core takes the new settings first, then the desktop applies them; the reminder's state
    // is checked after both.
    m_window.Core().SetSettings(settings);
    m_window.Desktop().ApplySettings();
    QVERIFY(!reminders.InReminderRunning());
    // Takes the clock past 07:39, the end of the snooze that began at 07:30, while the reminder is
    // paused. It stands at 07:41 when the reminder is turned on again.
    for (const int minute : {39, 40, 41}) {
        m_fixture->Clock().Set(OnTestDay(7, minute));
        Poll();
    }
    settings.inReminder = 1;
    m_window.Core().SetSettings(settings);
    m_window.Desktop().ApplySettings();
    // The snooze ended while paused, so the next minute's rest starts now.
    m_fixture->Clock().Set(OnTestDay(8, 11));
    Poll();
    QCOMPARE(answers.Count(), 1);
    // On again at 07:41, one minute of rest and then the 30 minutes of the setting lead to 08:12,
    // so 08:11 was still too early.
    m_fixture->Clock().Set(OnTestDay(8, 12));
    Poll();
    QCOMPARE(answers.Count(), 2);

    // Not paused: 9 + 1 + 30 minutes to the dot. OK stops it until the next
    // day; it does not punch.
    answers.confirm = true;
    m_fixture->Clock().Set(OnTestDay(8, 51));
    Poll();
    QCOMPARE(answers.Count(), 2);
    // Snoozed at 08:12: 9 minutes to 08:21, 1 to 08:22 and 30 to 08:52.
    m_fixture->Clock().Set(OnTestDay(8, 52));
    Poll();
    QCOMPARE(answers.Count(), 3);
    QVERIFY(reminders.InReminderAcknowledged());
    QVERIFY(!reminders.InReminderRunning());
    QVERIFY(Stored().isEmpty());
    // Hours later on the same day the reminder is still silent.
    m_fixture->Clock().Set(OnTestDay(12, 0));
    Poll();
    QCOMPARE(answers.Count(), 3);
}

void DesktopTest::forgottenOut_atMidnightWithYesterdayOpen()
{
    MainWindowFixture::SetSetting("Out Reminder", 1);
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("13:00")}}});
    m_fixture->Clock().Set(OnTestDay(23, 50));
    // An odd number of entries: the last one, 13:00, is an IN without its OUT.
    const QStringList open{QStringLiteral("08:00"), QStringLiteral("12:00"),
                           QStringLiteral("13:00")};
    const QString outOfOrder =
        QStringLiteral("OUT 12:30 would come before IN 13:00, the entry before it.\n\n"
                       "Keep this time anyway?");
    // The dialog says what it asks and starts at the IN plus what was left of
    // the working day (4 hours worked before it: 17:00). A time before the IN
    // is asked about first: declined, nothing changes; with "Disable
    // Warnings" on, it is kept without a question.
    const struct
    {
        bool warningsOff;
        QTime typed;
        // The questions expected, in order: the repair itself, then the warning about the order
        // where it is due.
        QStringList questions;
        QStringList stored;
    } cases[] = {
        {false, QTime(17, 0), {kForgotOut}, open + QStringList{QStringLiteral("17:00")}},
        {false, QTime(12, 30), {kForgotOut, outOfOrder}, open},
        {true, QTime(12, 30), {kForgotOut}, open + QStringList{QStringLiteral("12:30")}},
    };
    for (const auto& c : cases) {
        // Written anew for each case, as the one before may have stored a fourth entry.
        m_fixture->WriteData({{kTestDay, open}});
        MainWindowFixture::SetSetting("Disable Warnings", c.warningsOff ? 1 : 0);
        m_fixture->Clock().Set(OnTestDay(23, 50));
        // Made before the start, so that a question asked while starting would be counted.
        Answers answers;
        // The repair is confirmed; the warning after it is declined.
        answers.whileOpen = [&answers] {
            // The count includes the open question, so the first is answered with OK and a second
            // one with cancel.
            answers.confirm = answers.Count() == 1;
        };
        Start();
        // Today's day is open: no question about yesterday.
        QCOMPARE(answers.Count(), 0);
        // Leaves the window on 12 March, so that finding it on 14 March below shows that the
        // change of day moved it.
        m_window->findChild<QPushButton*>(QStringLiteral("prevDayButton"))->click();

        QString prompt;
        QTime proposed;
        CTimeDlg::SetShownHook([&](CTimeDlg* dialog) {
            QVERIFY(dialog->isModal());
            prompt = dialog->findChild<QLabel*>(QStringLiteral("timePrompt"))->text();
            auto* edit = dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"));
            // Read before anything is typed, so it is the dialog's own proposal.
            proposed = edit->time();
            edit->setSelectedSection(QDateTimeEdit::MinuteSection);
            // Types hours and minutes in full although the minutes are selected; the entry stored,
            // or the question naming 12:30, shows how they were taken.
            QTest::keyClicks(edit, c.typed.toString(QStringLiteral("H:mm")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        });
        m_fixture->Clock().Set(MakeMoment(2024, 3, 14, 0, 0, 30));
        // The question, the time dialog and any warning are all answered by the hooks during this
        // tick.
        DayChangeTick();
        QCOMPARE(answers.messages, c.questions);
        QCOMPARE(prompt, QStringLiteral("You did not punch OUT on Wednesday, 13 Mar. When did you "
                                        "leave?"));
        QCOMPARE(proposed, QTime(17, 0));
        // The OUT belongs to 13 March, the day left open, although the clock is already on 14
        // March.
        QCOMPARE(Stored(), c.stored);
        QCOMPARE(m_window->DayOnShow(), QDate(2024, 3, 14));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("todayLabel"))->text(),
                 QStringLiteral("Today is: Thursday, 2024-03-14"));
        // The hook refers to variables of this pass of the loop, so it must go before they do.
        CTimeDlg::SetShownHook(nullptr);
        m_window.reset();
    }
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
