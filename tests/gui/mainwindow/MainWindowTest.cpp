/*
 * Drives the real main window with simulated mouse and keyboard input and checks three things
 * against each other: the rows and labels on screen, the times in the data file and the sounds
 * started. A test first writes settings and data through the fixture, then starts the window,
 * since start-up reads both. Dialogs are answered by hooks that must be set before the action that
 * opens them. Expected totals and balances follow from a fake clock standing on Wednesday 13 March
 * 2024, which tests move by hand. Cleanup drops the hooks first, then the window, then the fixture
 * it depends on.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "MainWindowFixture.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "Registry.h"
#include "TimeDlg.h"
#include "WaveSound.h"

#include <QDateEdit>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {

// When the button opens a dialog, the shown hook has answered it by the time this returns, so
// callers check the result on the next line.
void Click(QWidget* window, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

// Reads the text as displayed. A misspelt label name ends the whole run through Child() instead of
// giving an empty string.
QString Text(QWidget* window, const char* label)
{
    return Child<QLabel>(window, label)->text();
}

} // namespace

// QtTest runs each private slot as a test, with init() before it and cleanup() after it, so no
// test sees another's window, data or recorded sounds.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithEmptyDay();
    void onTop_keepsTheWindowAbove();
    void punchInAndOut_showsRowsTotalsAndSavesFile();
    void editEntry_takesTimeFromTimeDialog();
    void removeLast_asksNamingTypeThenTime();
    void removeLast_withoutWarnings_removesAtOnce();
    void stepDays_andPicker_reloadDayButTodayLineStays();
    void deleteTwiceAfterOneClick_removesOneRow();
    void keyboardSelection_deleteUsesClickedRow_f2UsesSelectedRow();
    void clickOnFirstOfTwo_disablesRemoveAndGreysMenuDelete();
    void keyboardContextMenu_keepsTheClickedRow();
    void keyboardAndRightClick_enableTheButtons_andMenusOpenWhereTheUserLooks();
    void questionWaiting_punchStillWorks_andRemovalIsDropped();
    void sounds_followSaveAndDisableSound();
    void unreadableDay_isShownEmptyAndNeverOverwritten();
    void timers_refreshClockAndBalance();
    void otherProcessPunch_showsUpInWindow();
    void windowKeepsItsWidth_asItsTextsChange_andOffersNoMaximize();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    // Declared after the fixture, so it is also destroyed before it if cleanup() has not already
    // emptied both.
    RunningWindow m_window;
    // Resource ids in the order the program asked for them; the starter set in init() records them
    // here.
    QList<int> m_sounds;

    // Looked up anew on every call because several tests replace m_window, and a kept pointer
    // would outlive its list. A window must be running.
    QTreeWidget* List() { return Child<QTreeWidget>(m_window.get(), "entryList"); }
};

// Starts no window: tests write their settings and data first and then call StartWindow()
// themselves.
void MainWindowTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    m_sounds.clear();
    CPunchSounds::SetStarter([this](int id) { m_sounds << id; });
}

// Also runs after a failed check has left the test early. Hooks may refer to locals of the
// finished test, so they go before the window is torn down. The window goes before the fixture,
// whose folder and clock it uses.
void MainWindowTest::cleanup()
{
    CQuestionDlg::SetShownHook(nullptr);
    CTimeDlg::SetShownHook(nullptr);
    CPunchSounds::SetStarter(nullptr);
    m_window.reset();
    m_fixture.reset();
}

void MainWindowTest::startsWithEmptyDay()
{
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    QCOMPARE(w->windowTitle(), QStringLiteral("Clockmark Application"));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(List()->topLevelItemCount(), 0);
    QCOMPARE(Child<QPushButton>(w, "punchButton")->text(), QStringLiteral("Punch IN"));
    QVERIFY(ShowsIcon(Child<QPushButton>(w, "punchButton")->icon(), IDI_IN));
    QVERIFY(ShowsIcon(Child<QPushButton>(w, "exportButton")->icon(), IDI_EXPORT));
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 00:00"));
    // With no entry on the day the balance line stays blank; it does not announce 8 hours left.
    QCOMPARE(Text(w, "balanceLabel"), QString());
    QCOMPARE(Text(w, "todayLabel"), QStringLiteral("Today is: Wednesday, 2024-03-13"));
    QCOMPARE(Text(w, "clockLabel"), QStringLiteral("Current time: 09:00"));
    // Both buttons act on an entry, and with no row there is nothing for them to work on.
    QVERIFY(!Child<QPushButton>(w, "editButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(w, "removeButton")->isEnabled());
    QCOMPARE(Child<QDateEdit>(w, "datePicker")->date(), QDate(2024, 3, 13));
    // Nothing is written before the first change.
    QVERIFY(!QFile::exists(m_fixture->DataFile()));
}

void MainWindowTest::onTop_keepsTheWindowAbove()
{
    for (const bool onTop : {false, true}) {
        // Written before the start, so the window is created with the flag and no LoadSettings()
        // is needed.
        MainWindowFixture::SetSetting("OnTop", onTop ? 1 : 0);
        m_window = m_fixture->StartWindow();
        QCOMPARE(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        // Changing window flags hides a widget in Qt, so the flag alone would not prove that the
        // window can still be seen.
        QVERIFY(m_window->isVisible());
        // Ends this program before the next pass starts its own; otherwise two would run on the
        // same folder until the assignment.
        m_window.reset();
    }
}

void MainWindowTest::punchInAndOut_showsRowsTotalsAndSavesFile()
{
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    auto* punch = Child<QPushButton>(w, "punchButton");

    // Moves the clock back from the fixture's 09:00, so the punch is stored as 08:00.
    m_fixture->Clock().Set(OnTestDay(8, 0));
    Click(w, "punchButton");
    QCOMPARE(Rows(List()), QStringList{QStringLiteral("08:00 IN")});
    QVERIFY(ShowsIcon(List()->topLevelItem(0)->icon(0), IDI_IN));
    // The button names the next punch, not the last one: after an IN it offers OUT, with the
    // matching icon.
    QCOMPARE(punch->text(), QStringLiteral("Punch OUT"));
    QVERIFY(ShowsIcon(punch->icon(), IDI_OUT));
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 00:00"));
    // Nothing is worked yet at 08:00, so the full 8 hours remain and 08:00 + 8:00 gives 16:00.
    QCOMPARE(
        Text(w, "balanceLabel"),
        QStringLiteral("There is 8 hour(s) and 0 minute(s) left of this day - Go Home 16:00!"));
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("08:00")});

    m_fixture->Clock().Set(OnTestDay(12, 30));
    Click(w, "punchButton");
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:30 OUT")}));
    QVERIFY(ShowsIcon(List()->topLevelItem(1)->icon(0), IDI_OUT));
    QCOMPARE(punch->text(), QStringLiteral("Punch IN"));
    QVERIFY(ShowsIcon(punch->icon(), IDI_IN));
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 04:30"));
    // 08:00 to 12:30 is 4:30, which leaves 3:30 of the 8 hours. The day is closed by an OUT, so
    // the 16:00 (12:30 + 3:30) holds only for someone who punches in at once, and the text says
    // so.
    QCOMPARE(
        Text(w, "balanceLabel"),
        QStringLiteral("There is 3 hour(s) and 30 minute(s) left of this day - Go Home 16:00 if "
                       "you punch IN now"));
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("08:00"), QStringLiteral("12:30")}));
}

void MainWindowTest::editEntry_takesTimeFromTimeDialog()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("17:00")}}});
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();

    // Cancel changes nothing.
    CTimeDlg::SetShownHook([](CTimeDlg* dialog) {
        // The time is changed before cancelling, so the check below shows that the edited value is
        // dropped, not merely that nothing was entered.
        Child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(18, 45));
        Click(dialog, "cancelButton");
    });
    // Row 1 is the OUT entry. The click both selects it and enables the Edit button used next.
    ClickRow(List(), 1);
    QVERIFY(Child<QPushButton>(w, "editButton")->isEnabled());
    Click(w, "editButton");
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("17:00 OUT")}));

    QString prompt;
    CTimeDlg::SetShownHook([&prompt](CTimeDlg* dialog) {
        prompt = dialog->Prompt();
        // Typed as a user types it, with the cursor left in the minutes.
        auto* picker = Child<QTimeEdit>(dialog, "timeEdit");
        // Typing starts in the hour only if the dialog's picker takes care of it; with the cursor
        // left in the minutes, a plain time edit would put the digits in the wrong section.
        picker->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClicks(picker, QStringLiteral("17:30"));
        Click(dialog, "okButton");
    });
    // No new click on the row: the cancelled edit above has left it chosen.
    Click(w, "editButton");
    QCOMPARE(prompt, QStringLiteral("Select a new time for this entry"));
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("17:30 OUT")}));
    // 08:00 to 17:30 is 9:30, half an hour more than before the edit.
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 09:30"));
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("08:00"), QStringLiteral("17:30")}));
    // Changing a time plays nothing and leaves the punch button alone.
    QVERIFY(m_sounds.isEmpty());
    QCOMPARE(Child<QPushButton>(w, "punchButton")->text(), QStringLiteral("Punch IN"));

    // A double-click edits too. An IN moved past the following OUT is asked
    // about first: declined it changes nothing, confirmed it is kept.
    CTimeDlg::SetShownHook([](CTimeDlg* dialog) {
        Child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(18, 0));
        Click(dialog, "okButton");
    });
    // The declined pass must come first, since it expects 08:00 still in the file; the confirmed
    // pass then stores 18:00. The time dialog hook set above serves both.
    for (const bool keep : {false, true}) {
        QString warning;
        // Declined with Return: the question's default is to keep nothing.
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            warning = dialog->Message();
            if (keep)
                QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        // Row 0 is the IN entry. The double-click goes through the time dialog and then the
        // question, and both hooks have answered when it returns.
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(List(), 0));
        QCOMPARE(warning, QStringLiteral("IN 18:00 would come after OUT 17:30, the entry after it."
                                         "\n\nKeep this time anyway?"));
        QCOMPARE(m_fixture->StoredTimes(kTestDay).first(),
                 keep ? QStringLiteral("18:00") : QStringLiteral("08:00"));
    }
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("18:00 IN"), QStringLiteral("17:30 OUT")}));
    // The IN at 18:00 now lies after the OUT at 17:30. The pair counts as zero and not as minus
    // half an hour.
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 00:00"));
    // "Disable Warnings" keeps such a time without a question.
    MainWindowFixture::SetSetting("Disable Warnings", 1);
    // The window is already running, so it has to be told to read the changed setting.
    m_window.Core().LoadSettings();
    // QFAIL leaves only this lambda, but it still marks the test as failed. The same holds for the
    // checks made inside other hooks.
    CQuestionDlg::SetShownHook([](CQuestionDlg*) { QFAIL("no question expected"); });
    // 16:00 puts the OUT two hours before the IN at 18:00, an order that would bring up the
    // question if warnings were on.
    CTimeDlg::SetShownHook([](CTimeDlg* dialog) {
        Child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(16, 0));
        Click(dialog, "okButton");
    });
    ClickRow(List(), 1);
    Click(w, "editButton");
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("18:00"), QStringLiteral("16:00")}));
}

void MainWindowTest::removeLast_asksNamingTypeThenTime()
{
    // One answer to the question and the rows it should leave; the other expectations in the loop
    // are derived from these two.
    struct Case
    {
        bool confirm;
        QStringList rowsAfter;
    };
    const Case cases[] = {
        {false, {QStringLiteral("08:00 IN"), QStringLiteral("17:02 OUT")}},
        {true, {QStringLiteral("08:00 IN")}},
    };
    for (const Case& c : cases) {
        // Writes both entries again for each pass, so the confirmed removal starts from the same
        // day as the declined one.
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("17:02")}}});
        m_window = m_fixture->StartWindow();
        // init() runs once per test and not once per pass, so the record is emptied here.
        m_sounds.clear();
        QString message;
        QString caption;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            message = dialog->Message();
            caption = dialog->windowTitle();
            QCOMPARE(dialog->Button(CQuestionDlg::IDOK)->text(), QStringLiteral("Yes"));
            QTest::mouseClick(
                dialog->Button(c.confirm ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL),
                Qt::LeftButton);
        });
        ClickRow(List(), 1);
        Click(m_window.get(), "removeButton");
        QCOMPARE(
            message,
            QStringLiteral("Are you sure that you would like to DELETE the OUT entry at 17:02?"));
        QCOMPARE(caption, QStringLiteral("Time Deletion Warning!"));
        QCOMPARE(Rows(List()), c.rowsAfter);
        QCOMPARE(m_fixture->StoredTimes(kTestDay).size(), c.rowsAfter.size());
        QCOMPARE(m_sounds, c.confirm ? QList<int>{IDR_WAVE_REMOVAL} : QList<int>{});
        // Declining leaves the clicked row remembered, so both buttons stay enabled. After a
        // removal that row is gone and both need a new choice.
        QCOMPARE(Child<QPushButton>(m_window.get(), "removeButton")->isEnabled(), !c.confirm);
        QCOMPARE(Child<QPushButton>(m_window.get(), "editButton")->isEnabled(), !c.confirm);
        // With the OUT removed the day ends on the 08:00 IN again, so the next punch is an OUT.
        if (c.confirm)
            QCOMPARE(Child<QPushButton>(m_window.get(), "punchButton")->text(),
                     QStringLiteral("Punch OUT"));
        m_window.reset();
    }
}

void MainWindowTest::removeLast_withoutWarnings_removesAtOnce()
{
    // Set before the start, unlike in the edit test, so the window has the setting from the
    // beginning.
    MainWindowFixture::SetSetting("Disable Warnings", 1);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_window = m_fixture->StartWindow();
    CQuestionDlg::SetShownHook([](CQuestionDlg*) { QFAIL("no question expected"); });
    ClickRow(List(), 0);
    // Sent to the list as a key press, which also covers the Delete shortcut and not just the
    // button.
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(List()->topLevelItemCount(), 0);
    // The emptied day is gone from the file, not kept as an empty element.
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList());
    // StoredTimes() gives an empty list for a day without times as well as for a missing day, so
    // the raw bytes are searched for the date.
    QVERIFY(!m_fixture->DataBytes().contains("2024-03-13"));
}

void MainWindowTest::stepDays_andPicker_reloadDayButTodayLineStays()
{
    // Tuesday the 12th and Saturday the 9th have entries and the current Wednesday has none, so
    // each step shows a visibly different day.
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-12"), {QStringLiteral("08:00"), QStringLiteral("17:00")}},
         {QStringLiteral("2024-03-09"), {QStringLiteral("09:00"), QStringLiteral("10:00")}}});
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    auto* picker = Child<QDateEdit>(w, "datePicker");

    Click(w, "prevDayButton");
    QCOMPARE(picker->date(), QDate(2024, 3, 12));
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("17:00 OUT")}));
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 09:00"));
    // A past day: what it came to, never a time to go home.
    QCOMPARE(Text(w, "balanceLabel"), QStringLiteral("Difference: +1:00 (target 8:00)"));
    QCOMPARE(Text(w, "todayLabel"), QStringLiteral("Today is: Wednesday, 2024-03-13"));
    // The picker writes its date as the today line does.
    QCOMPARE(picker->text(), QStringLiteral("2024-03-12"));

    // Back on the empty current day: the rows, the total and the punch button must not keep
    // anything from the 12th.
    Click(w, "nextDayButton");
    QCOMPARE(picker->date(), QDate(2024, 3, 13));
    QCOMPARE(List()->topLevelItemCount(), 0);
    QCOMPARE(Child<QPushButton>(w, "punchButton")->text(), QStringLiteral("Punch IN"));
    QCOMPARE(Text(w, "totalLabel"), QStringLiteral("Total time reported: 00:00"));

    // A Saturday owes nothing: its hour is all to the good.
    picker->setDate(QDate(2024, 3, 9));
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("09:00 IN"), QStringLiteral("10:00 OUT")}));
    QCOMPARE(Text(w, "balanceLabel"), QStringLiteral("Difference: +1:00 (target 0:00)"));
    QCOMPARE(Text(w, "todayLabel"), QStringLiteral("Today is: Wednesday, 2024-03-13"));

    // A punch goes to the day on show.
    m_fixture->Clock().Set(OnTestDay(11, 0));
    Click(w, "punchButton");
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-09")).size(), 3);
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList());
}

void MainWindowTest::deleteTwiceAfterOneClick_removesOneRow()
{
    // With warnings on, the question would come between the two key presses and hide what the
    // second one does.
    MainWindowFixture::SetSetting("Disable Warnings", 1);
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    m_window = m_fixture->StartWindow();
    ClickRow(List(), 2);
    QTest::keyClick(List(), Qt::Key_Delete);
    // The first press removed 12:30 and with it the remembered click. 12:00 is now the last entry,
    // but it was never clicked, so it must survive this press.
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}));
    QCOMPARE(m_fixture->StoredTimes(kTestDay).size(), 2);
}

void MainWindowTest::keyboardSelection_deleteUsesClickedRow_f2UsesSelectedRow()
{
    MainWindowFixture::SetSetting("Disable Warnings", 1);
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    m_window = m_fixture->StartWindow();

    // Clicked the last row, then moved up with the keyboard: Delete still
    // removes the clicked (last) row.
    ClickRow(List(), 2);
    QTest::keyClick(List(), Qt::Key_Up);
    // Makes sure that the selection (row 1) and the clicked row (2) really differ; otherwise the
    // Delete below would prove nothing.
    QCOMPARE(List()->currentIndex().row(), 1);
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}));

    // Clicked the first row, moved down: F2 changes the selected row.
    ClickRow(List(), 0);
    QTest::keyClick(List(), Qt::Key_Down);
    CTimeDlg::SetShownHook([](CTimeDlg* dialog) {
        Child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(12, 15));
        Click(dialog, "okButton");
    });
    // The click was on row 0 and the selection is on row 1. The change from 12:00 to 12:15 shows
    // which of the two F2 follows.
    QTest::keyClick(List(), Qt::Key_F2);
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:15 OUT")}));
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("08:00"), QStringLiteral("12:15")}));
}

void MainWindowTest::keyboardContextMenu_keepsTheClickedRow()
{
    // The two usual keyboard ways to open a context menu. Both must leave the remembered row
    // alone, unlike a right-click, which sets it.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        MainWindowFixture::SetSetting("Disable Warnings", 1);
        m_fixture->WriteData(
            {{kTestDay,
              {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
        m_window = m_fixture->StartWindow();
        auto* menu = Child<QMenu>(m_window.get(), "listMenu");

        ClickRow(List(), 2);
        QTest::keyClick(List(), Qt::Key_Up);
        QCOMPARE(List()->currentIndex().row(), 1);
        QTest::keyClick(List(), k.key, k.modifiers);
        // The menu may appear only after further events are handled, so this polls instead of
        // checking once.
        QTRY_VERIFY(menu->isVisible());
        // The selection moved to row 1, but the remembered row must still be 2, even though the
        // menu was opened from the keyboard on row 1.
        QCOMPARE(m_window->RememberedIndex(), 2);
        // The menu's Delete acts on the row last clicked, which is the last.
        QVERIFY(menu->actions()[1]->isEnabled());
        menu->hide();
        // Triggered directly after hiding the menu, so the check depends on the remembered row and
        // not on where the menu was drawn.
        menu->actions()[1]->trigger();
        QCOMPARE(Rows(List()),
                 (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}));
        m_window.reset();
    }
}

void MainWindowTest::keyboardAndRightClick_enableTheButtons_andMenusOpenWhereTheUserLooks()
{
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    auto* edit = Child<QPushButton>(w, "editButton");
    auto* remove = Child<QPushButton>(w, "removeButton");
    auto* menu = Child<QMenu>(w, "listMenu");

    // Selected with the keyboard: Edit works on it; Remove still waits for a
    // click, since it acts only on the row last clicked.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    // Only asks for some selected row, since the test does not depend on where the first Down
    // lands.
    QVERIFY(List()->currentIndex().isValid());
    QVERIFY(edit->isEnabled());
    QVERIFY(!remove->isEnabled());

    // A right-click remembers its row, as a click does, and the menu opens
    // at the pointer.
    const QPoint pointer = RowCentre(List(), 2);
    ClickRow(List(), 2, true);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(edit->isEnabled());
    QVERIFY(remove->isEnabled());
    QCOMPARE(menu->pos(), List()->viewport()->mapToGlobal(pointer));
    menu->hide();

    // From the keyboard the menu opens beside the selected row.
    QTest::keyClick(List(), Qt::Key_Up);
    QTest::keyClick(List(), Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    const QRect row = List()->visualItemRect(List()->topLevelItem(1));
    const QPoint beside = List()->viewport()->mapFromGlobal(menu->pos());
    // The menu must start at the row's bottom edge and strictly between its left and right ends.
    // On failure the message gives the actual point, which a plain comparison would not show.
    QVERIFY2(beside.y() == row.bottom() && beside.x() > row.left() && beside.x() < row.right(),
             qPrintable(QStringLiteral("menu at %1,%2").arg(beside.x()).arg(beside.y())));
    menu->hide();
    // Moving the selection keeps Remove on the clicked (last) row.
    QVERIFY(remove->isEnabled());
}

void MainWindowTest::clickOnFirstOfTwo_disablesRemoveAndGreysMenuDelete()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("17:00")}}});
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    auto* menu = Child<QMenu>(w, "listMenu");
    // The actions belong to the menu and are kept in this list, so their enabled state can be read
    // again after each opening.
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("&Edit"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(items[1]->text(), QStringLiteral("&Delete"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_Delete));
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3]->text(), QStringLiteral("Day &off..."));

    // Only the day's last entry can be removed, so on the first of two rows Edit is enabled and
    // Remove is not.
    ClickRow(List(), 0);
    QVERIFY(Child<QPushButton>(w, "editButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(w, "removeButton")->isEnabled());

    // The same rule seen through the menu: the Delete item is checked after each opening, greyed
    // for row 0 and enabled for row 1.
    ClickRow(List(), 0, true);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(items[0]->isEnabled());
    QVERIFY(!items[1]->isEnabled());
    menu->hide();

    ClickRow(List(), 1, true);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(items[1]->isEnabled());
    // The right-click remembered row 1, so the menu's Delete removes it.
    CQuestionDlg::SetShownHook([](CQuestionDlg* dialog) {
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    menu->hide();
    items[1]->trigger();
    QCOMPARE(Rows(List()), QStringList{QStringLiteral("08:00 IN")});
}

void MainWindowTest::questionWaiting_punchStillWorks_andRemovalIsDropped()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("17:02")}}});
    m_window = m_fixture->StartWindow();
    // Moves the clock past the 17:02 entry, so the punch made during the question becomes a later
    // one, 17:10.
    m_fixture->Clock().Set(OnTestDay(17, 10));
    // Runs while the removal below is still waiting for its answer. The punch adds a third row
    // first, and only then is Yes clicked.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        // The window keeps working while the question waits.
        Click(m_window.get(), "punchButton");
        QCOMPARE(List()->topLevelItemCount(), 3);
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    ClickRow(List(), 1);
    Click(m_window.get(), "removeButton");
    // The question named the OUT at 17:02, which is no longer the last entry:
    // nothing is removed behind the user's back.
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("17:02 OUT"),
                                        QStringLiteral("17:10 IN")}));
    QCOMPARE(m_fixture->StoredTimes(kTestDay).size(), 3);
}

void MainWindowTest::sounds_followSaveAndDisableSound()
{
    // Saved: the punch sound, once per punch.
    m_window = m_fixture->StartWindow();
    Click(m_window.get(), "punchButton");
    QCOMPARE(m_sounds, QList<int>{IDR_WAVE_PUNCH});
    m_window.reset();

    // Not saved (the data folder is a file): no sound, the entry stays on screen.
    m_sounds.clear();
    // A regular file stands where the data folder should be, so saving must fail whatever rights
    // the user running the test has.
    TempFolder blocker;
    QVERIFY(blocker.Write(QStringLiteral("file"), "x"));
    WriteRegString("Data Path", blocker.File(QStringLiteral("file")));
    {
        // The failure message waits in its own loop, and without the answerer the click on Punch
        // would not return. The scope keeps it alive until the window has been reset.
        MessageBoxAnswerer answerer;
        m_window = m_fixture->StartWindow();
        Click(m_window.get(), "punchButton");
        QCOMPARE(List()->topLevelItemCount(), 1);
        QCOMPARE(m_sounds, QList<int>{});
        // The whole list is compared, so the failed save must bring up exactly one message.
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Failure storing time data\nThe "
                                            "folder \"%1\" cannot be written: it is not a folder")
                                 .arg(blocker.File(QStringLiteral("file")))});
        m_window.reset();
    }

    // "Disable Sound": neither punch nor removal starts a sound.
    WriteRegString("Data Path", m_fixture->DataFolder());
    MainWindowFixture::SetSetting("Disable Sound", 1);
    MainWindowFixture::SetSetting("Disable Warnings", 1);
    m_window = m_fixture->StartWindow();
    Click(m_window.get(), "punchButton");
    ClickRow(List(), List()->topLevelItemCount() - 1);
    Click(m_window.get(), "removeButton");
    // The record was empty at the check above and is not cleared since, so it covers both the
    // punch and the removal.
    QCOMPARE(m_sounds, QList<int>{});
}

void MainWindowTest::unreadableDay_isShownEmptyAndNeverOverwritten()
{
    // 24:00 is out of range, which makes the whole day unreadable, including its good 08:00 entry.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("24:00")}}});
    // Kept as raw bytes, since StoredTimes() could not show whether the unreadable text was left
    // as it was.
    const QByteArray before = m_fixture->DataBytes();
    m_window = m_fixture->StartWindow();
    // Found as a child of the window after the start has returned, so this message does not block.
    // That is why no MessageBoxAnswerer is needed here.
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("unreadableDayMessage"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Clockmark"));
    QVERIFY2(box->text().contains(kTestDay) && box->text().contains(QStringLiteral("24:00")),
             qPrintable(box->text()));
    QCOMPARE(List()->topLevelItemCount(), 0);

    Click(m_window.get(), "punchButton");
    QCOMPARE(List()->topLevelItemCount(), 0);
    QCOMPARE(m_fixture->DataBytes(), before);
    // Only one message, however often the user tries.
    QCOMPARE(m_window->findChildren<QMessageBox*>().size(), 1);

    // Other days are not affected.
    Click(m_window.get(), "prevDayButton");
    Click(m_window.get(), "punchButton");
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")).size(), 1);
    // Saving the 12th writes to the same file, so the unreadable entry of the 13th has to be
    // carried through unchanged.
    QVERIFY(m_fixture->DataBytes().contains("<Time>24:00</Time>"));
}

void MainWindowTest::timers_refreshClockAndBalance()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_window = m_fixture->StartWindow();
    // One hour is worked at 09:00, so 7 remain and the day still ends at 16:00.
    QCOMPARE(
        Text(m_window.get(), "balanceLabel"),
        QStringLiteral("There is 7 hour(s) and 0 minute(s) left of this day - Go Home 16:00!"));
    m_fixture->Clock().Set(OnTestDay(9, 41));
    // The labels follow on the next ticks, so both are polled. At 09:41 the time worked is 1:41,
    // which leaves 6:19, while the time to go home does not move.
    QTRY_COMPARE(Text(m_window.get(), "clockLabel"), QStringLiteral("Current time: 09:41"));
    QTRY_COMPARE(
        Text(m_window.get(), "balanceLabel"),
        QStringLiteral("There is 6 hour(s) and 19 minute(s) left of this day - Go Home 16:00!"));
}

void MainWindowTest::otherProcessPunch_showsUpInWindow()
{
    const QString program = QStringLiteral(CLOCKMARK_EXECUTABLE);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_window = m_fixture->StartWindow();
    QCOMPARE(List()->topLevelItemCount(), 1);

    QProcess cli;
    // Day and time are passed explicitly, so the result does not depend on the clock that the
    // other process sees.
    cli.start(program, {QStringLiteral("punch"), QStringLiteral("--day"), kTestDay,
                        QStringLiteral("--at"), QStringLiteral("12:00")});
    QVERIFY(cli.waitForFinished(20000));
    QCOMPARE(cli.exitCode(), 0);
    // Nothing is clicked in the window: the new row has to come from its own watch on the file,
    // given up to 5 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(
        Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}), 5000);
    QCOMPARE(Child<QPushButton>(m_window.get(), "punchButton")->text(), QStringLiteral("Punch IN"));
    QCOMPARE(Text(m_window.get(), "totalLabel"), QStringLiteral("Total time reported: 04:00"));

    // The window's next punch goes on top of what the other program saved.
    m_fixture->Clock().Set(OnTestDay(12, 30));
    // If the window saved from an outdated copy, the 12:00 written by the other process would be
    // missing from the list below.
    Click(m_window.get(), "punchButton");
    QCOMPARE(
        m_fixture->StoredTimes(kTestDay),
        (QStringList{QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}));
}

void MainWindowTest::windowKeepsItsWidth_asItsTextsChange_andOffersNoMaximize()
{
    // Days whose lines differ most: an empty one, a long open one with lunch,
    // a Wednesday's long weekday name, a past day with a difference.
    MainWindowFixture::SetSetting("Enable Lunch", 1);
    MainWindowFixture::SetSetting("Lunch Time", 480);
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-11"), {QStringLiteral("00:01"), QStringLiteral("23:59")}},
         {QStringLiteral("2024-03-12"), {QStringLiteral("08:00")}},
         {kTestDay, {QStringLiteral("00:05")}}});
    m_fixture->Clock().Set(OnTestDay(0, 6));
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Label changes only queue a layout request. Delivering the posted events and activating the
    // layout applies it now, so the width returned is the final one.
    const auto settle = [w] {
        QCoreApplication::sendPostedEvents();
        w->layout()->activate();
        return w->width();
    };
    const int width = settle();
    // Equal limits mean that the user cannot change the width either.
    QCOMPARE(w->minimumWidth(), w->maximumWidth());
    const auto picker = Child<QDateEdit>(w, "datePicker");
    // Ends on the 13th, the current day with an open entry, so that the clock loop below has a
    // running balance to display.
    for (const QDate day :
         {QDate(2024, 3, 11), QDate(2024, 3, 12), QDate(2024, 3, 9), QDate(2024, 3, 13)}) {
        picker->setDate(day);
        QCOMPARE(settle(), width);
    }
    for (const int hour : {1, 9, 23}) {
        m_fixture->Clock().Set(OnTestDay(hour, 59));
        // Emitted by hand so that the labels are refreshed before the width is measured, without
        // waiting for the timers.
        emit m_window.Core().Timers().ClockTick();
        emit m_window.Core().Timers().BalanceTick();
        QCOMPARE(settle(), width);
    }
    // A day off changes the texts in yet another way, and it must be accepted before the width is
    // worth checking.
    QVERIFY(m_window.Core().SetDayOff(QDate(2024, 3, 13), DayOffKind::InLieu));
    QCOMPARE(settle(), width);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
