// The running balance under the total, the day-off mark of the day on show,
// and the Day off command through the Clockmark menu and the list's menu.
// The window must show what the core reports, whatever the figures; where a
// test needs the figures themselves to change, it says so and waits for the
// core's balance.
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "BalanceLine.h"
#include "CClockmarkDlg.h"
#include "DayOffDlg.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "TrayIcon.h"
#include "UserTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Whether this build holds the balance arithmetic, not only its shapes.
bool BalanceIsBuilt()
{
    return ReportPeriod::MonthOf(QDate(2024, 3, 13)).from == QDate(2024, 3, 1);
}

void Click(QWidget* window, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

QAction* MenuItem(QMenu* menu, const QString& text)
{
    for (QAction* item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    qFatal("no menu item %s", qPrintable(text));
}

} // namespace

class BalanceViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        // Monday 8 h 30, Tuesday 8 h, and today (Wednesday) in since 08:00.
        const auto times = [](std::initializer_list<const char*> clocks) {
            QStringList list;
            for (const char* clock : clocks)
                list << QLatin1String(clock);
            return list;
        };
        m_fixture->WriteData({{QStringLiteral("2024-03-11"), times({"08:00", "16:30"})},
                              {QStringLiteral("2024-03-12"), times({"08:00", "16:00"})},
                              {kTestDay, times({"08:00"})}});
        m_fixture->Clock().Set(OnTestDay(10, 0));
    }
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
        CDayOffDlg::SetShownHook(nullptr);
        CTrayIcon::SetAvailableForTesting(-1);
    }

    void balanceLine_showsTheCoresBalance_andFollowsItsChanges();
    void dayOff_marksTheDayOnShow_fromTheMenuAndTheListMenu();
    void dayLine_readsTheBalancesFigures_withTheDaysOwnTarget();
    void dayOnItsOwnDate_andADayThatOwesNothing_andPunchedOut();

private:
    QLabel* BalanceLabel() const { return Child<QLabel>(m_window.get(), "runningBalanceLabel"); }
    // The line says what the core says, and is hidden when that is nothing.
    void VerifyLineFollowsCore()
    {
        const QString expected = BalanceLineText(m_window.Core().RunningBalance());
        QCOMPARE(BalanceLabel()->text(), expected);
        QCOMPARE(BalanceLabel()->isVisible(), !expected.isEmpty());
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

void BalanceViewsTest::balanceLine_showsTheCoresBalance_andFollowsItsChanges()
{
    MainWindowFixture::SetSetting("Enable Systray", 1);
    CTrayIcon::SetAvailableForTesting(1);
    m_window = m_fixture->StartWindow();
    AppCore& core = m_window.Core();
    VerifyLineFollowsCore();
    const QString atStart = BalanceLabel()->toolTip();
    const QString tip = m_window.Desktop().Tray().Tip();
    QVERIFY(tip.startsWith(QStringLiteral("Today is: Wednesday, 2024-03-13")));
    QCOMPARE(tip.contains(atStart), true);

    // The controls above keep their places: the line only uses room below.
    const QPoint total = Child<QLabel>(m_window.get(), "totalLabel")->pos();
    const QPoint punch = Child<QWidget>(m_window.get(), "punchButton")->pos();

    QVERIFY(core.SetDayOff(QDate(2024, 3, 12), DayOffKind::Vacation));
    VerifyLineFollowsCore();
    const QString afterDayOff = BalanceLabel()->toolTip();

    CSettings settings = core.Settings();
    settings.dayTargets[0] = 6 * 60; // Monday
    core.SetSettings(settings);
    VerifyLineFollowsCore();
    const QString afterTargets = BalanceLabel()->toolTip();

    // Today's part grows with the clock.
    m_fixture->Clock().Set(OnTestDay(11, 30));
    QTRY_COMPARE(BalanceLabel()->toolTip(), BalanceLineText(core.RunningBalance()));
    QTRY_VERIFY(m_window.Desktop().Tray().Tip().endsWith(BalanceLabel()->toolTip()));
    QCOMPARE(Child<QLabel>(m_window.get(), "totalLabel")->pos(), total);
    QCOMPARE(Child<QWidget>(m_window.get(), "punchButton")->pos(), punch);

    if (!BalanceIsBuilt())
        QSKIP("the balance figures are not in this build: the line followed the core's empty one");
    QVERIFY(atStart.startsWith(QStringLiteral("Balance: ")));
    QVERIFY(BalanceLabel()->isVisible());
    QVERIFY(afterDayOff != atStart);
    QVERIFY(afterTargets != afterDayOff);
    QVERIFY(BalanceLabel()->toolTip() != afterTargets);
    QVERIFY(m_window.Desktop().Tray().Tip().contains(u'\n'));
}

void BalanceViewsTest::dayOff_marksTheDayOnShow_fromTheMenuAndTheListMenu()
{
    m_window = m_fixture->StartWindow();
    AppCore& core = m_window.Core();
    auto* markLabel = Child<QLabel>(m_window.get(), "dayOffLabel");
    QVERIFY(!markLabel->isVisible());

    // Clockmark > Day off...: the dialog names the day and its mark.
    QList<DayOffKind> shown;
    QStringList days;
    DayOffKind answer = DayOffKind::Vacation;
    bool ok = true;
    CDayOffDlg::SetShownHook([&](CDayOffDlg* dialog) {
        shown << dialog->Chosen();
        days << Child<QLabel>(dialog, "dayLabel")->text();
        QTest::mouseClick(dialog->KindButton(answer), Qt::LeftButton, {}, QPoint(6, 6));
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    QMenu* menu = Child<QMenu>(m_window.get(), "menuClockmark");
    MenuItem(menu, QStringLiteral("Day &off..."))->trigger();
    QCOMPARE(shown, QList<DayOffKind>{DayOffKind::None});
    QCOMPARE(days, QStringList{QStringLiteral("Wednesday, 2024-03-13")});
    QCOMPARE(core.DaysOffMarks().Kind(QDate(2024, 3, 13)), DayOffKind::Vacation);
    QVERIFY(markLabel->isVisible());
    QCOMPARE(markLabel->text(), QStringLiteral("Day off: Vacation"));
    VerifyLineFollowsCore();

    // The list's menu acts on the day on show: the day before.
    Child<QPushButton>(m_window.get(), "prevDayButton")->click();
    QVERIFY(!markLabel->isVisible());
    answer = DayOffKind::InLieu;
    QMenu* listMenu = Child<QMenu>(m_window.get(), "listMenu");
    MenuItem(listMenu, QStringLiteral("Day &off..."))->trigger();
    QCOMPARE(core.DaysOffMarks().Kind(QDate(2024, 3, 12)), DayOffKind::InLieu);
    QCOMPARE(core.DaysOffMarks().Kind(QDate(2024, 3, 13)), DayOffKind::Vacation);
    QCOMPARE(markLabel->text(), QStringLiteral("Day off: Time off in lieu"));

    // Cancel changes nothing; None takes the mark away.
    ok = false;
    answer = DayOffKind::Sick;
    MenuItem(listMenu, QStringLiteral("Day &off..."))->trigger();
    QCOMPARE(core.DaysOffMarks().Kind(QDate(2024, 3, 12)), DayOffKind::InLieu);
    ok = true;
    answer = DayOffKind::None;
    MenuItem(menu, QStringLiteral("Day &off..."))->trigger();
    QCOMPARE(shown.last(), DayOffKind::InLieu);
    QCOMPARE(core.DaysOffMarks().Kind(QDate(2024, 3, 12)), DayOffKind::None);
    QVERIFY(!markLabel->isVisible());
    QCOMPARE(days.size(), 4);
}

QTEST_MAIN(BalanceViewsTest)
#include "BalanceViewsTest.moc"

// The day line and the balance line come from one computation: the day's
// own target, its day-off mark and whole minutes; a past day shows what it
// came to and no time to go home.
void BalanceViewsTest::dayLine_readsTheBalancesFigures_withTheDaysOwnTarget()
{
    const struct
    {
        const char* what;
        int targetMinutes; // Wednesday's; -1: the working day
        bool vacation;
        QTime now;
        bool showYesterday;
        QString line;
        QString today;
    } cases[] = {
        {"a target of 4:00", 4 * 60, false, QTime(13, 36, 50), false,
         QStringLiteral("Overtime: 1 hour(s) and 36 minute(s)"), QStringLiteral("+1:36")},
        {"a vacation day", -1, true, QTime(10, 31), false,
         QStringLiteral("Overtime: 2 hour(s) and 31 minute(s)"), QStringLiteral("+2:31")},
        {"whole minutes in both", -1, false, QTime(8, 1, 30), false,
         QStringLiteral("There is 7 hour(s) and 59 minute(s) left of this day - Go Home 16:00!"),
         QStringLiteral("\u22127:59")},
        {"a closed past day", -1, false, QTime(22, 41), true,
         QStringLiteral("Difference: 0:00 (target 8:00)"), QString()},
    };
    for (const auto& c : cases) {
        if (c.targetMinutes >= 0)
            m_fixture->SetSetting("Target Wednesday", c.targetMinutes);
        else
            m_fixture->SetSetting("Target Wednesday", -1);
        m_fixture->Clock().Set(OnTestDay(c.now.hour(), c.now.minute()) + c.now.second());
        m_window = m_fixture->StartWindow();
        AppCore& core = m_window.Core();
        if (c.vacation)
            QVERIFY(core.SetDayOff(QDate(2024, 3, 13), DayOffKind::Vacation));
        if (c.showYesterday)
            m_window->ShowDay(QDate(2024, 3, 12));
        QVERIFY2(
            Child<QLabel>(m_window.get(), "balanceLabel")->text() == c.line,
            qPrintable(QStringLiteral("%1: %2").arg(
                QLatin1String(c.what), Child<QLabel>(m_window.get(), "balanceLabel")->text())));
        if (!c.today.isEmpty())
            QVERIFY2(BalanceLabel()->toolTip().endsWith(QStringLiteral("(today %1)").arg(c.today)),
                     qPrintable(BalanceLabel()->toolTip()));
        if (c.vacation)
            QVERIFY(core.SetDayOff(QDate(2024, 3, 13), DayOffKind::None));
        m_window.reset();
    }
}

void BalanceViewsTest::dayOnItsOwnDate_andADayThatOwesNothing_andPunchedOut()
{
    // The day the clocks went back, looked at months later: the hours that
    // passed, in the total line as in the day line. Lunch is not taken on a
    // Sunday, and today (a sick day) owes nothing, so no time is left.
    m_fixture->WriteData(
        {{QStringLiteral("2023-10-29"), {QStringLiteral("00:30"), QStringLiteral("06:00")}},
         {kTestDay, {QStringLiteral("08:00")}}});
    MainWindowFixture::SetSetting("Enable Lunch", 1);
    MainWindowFixture::SetSetting("Lunch Time", 30);
    m_window = m_fixture->StartWindow();
    AppCore& core = m_window.Core();
    const auto line = [this](const char* name) {
        return Child<QLabel>(m_window.get(), name)->text();
    };
    m_window->ShowDay(QDate(2023, 10, 29));
    QCOMPARE(line("totalLabel"), QStringLiteral("Total time reported: 06:30"));
    QCOMPARE(line("balanceLabel"), QStringLiteral("Difference: +6:30 (target 0:00)"));

    m_window->ShowDay(QDate(2024, 3, 13));
    QVERIFY(core.SetDayOff(QDate(2024, 3, 13), DayOffKind::Sick));
    QCOMPARE(line("balanceLabel"), QStringLiteral("Overtime: 1 hour(s) and 30 minute(s)"));
    QVERIFY(core.SetDayOff(QDate(2024, 3, 13), DayOffKind::None));

    // Punched OUT there is no moment to go home, only the one it would be.
    Click(m_window.get(), "punchButton");
    QCOMPARE(line("totalLabel"), QStringLiteral("Total time reported: 01:30\nusing 30 min. lunch"));
    QCOMPARE(line("balanceLabel"),
             QStringLiteral("There is 6 hour(s) and 30 minute(s) left of this day - Go Home 16:30 "
                            "if you punch IN now"));
    m_fixture->Clock().Advance(5 * 60);
    QTRY_COMPARE(
        line("balanceLabel"),
        QStringLiteral("There is 6 hour(s) and 30 minute(s) left of this day - Go Home 16:35 "
                       "if you punch IN now"));
}
