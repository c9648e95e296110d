// Edit > Undo and Redo through the real menu bar, the day's History..., the
// mark of an entry changed after its day, and the way each view's changes
// are journalled.
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CXmlDataHandler.h"
#include "ChangeJournal.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "TrayIcon.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Opens the menu bar's menu with the mouse and clicks its item, as a user does.
void ClickMenuItem(QWidget* window, const char* menuName, QAction* item)
{
    // The click points come from the geometry of the actions themselves, so the helper doesn't
    // depend on the place of a menu or item. An item that can't be reached with the mouse fails
    // here, where calling trigger() on the action would still work.
    auto* bar = Child<QMenuBar>(window, "menuBar");
    auto* menu = Child<QMenu>(window, menuName);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The popup may appear or go after the click has returned, so both checks poll. The item's
    // geometry is read once the menu is on screen.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The shared action in the window's Edit menu.
QAction* ActionNamed(QWidget* window, const char* name)
{
    // Looks through the direct entries of the Edit menu and compares object names, not the texts,
    // since the texts of Undo and Redo change with the journal. Items of a submenu would not be
    // found.
    for (QAction* item : Child<QMenu>(window, "menuEdit")->actions()) {
        if (item->objectName() == QLatin1String(name))
            return item;
    }
    // Ends the whole test program, so callers can use the returned pointer without a null check.
    qFatal("no menu item %s", name);
}

// `clockmark ARGS` in a terminal beside the window: its exit code and what
// it wrote to its error output.
std::pair<int, QString> RunCommandLine(const QStringList& arguments)
{
    // The child process inherits this process's environment, so a variable set with qputenv is
    // seen by the command line too. The wait blocks the test's thread, and the window handles no
    // events until the command has ended; callers therefore poll for what the window should show
    // afterwards.
    QProcess cli;
    cli.start(QStringLiteral(CLOCKMARK_EXECUTABLE), arguments);
    // False comes back after 20 seconds and also when the program could not be started at all;
    // both end the test run.
    if (!cli.waitForFinished(20000))
        qFatal("clockmark %s did not end", qPrintable(arguments.join(u' ')));
    // The line break at the end is cut off, so the text can be compared or printed as it is.
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()).trimmed()};
}

} // namespace

// Each test starts its own window on a fixture made fresh by init(), moves the fixture's clock by
// hand and then compares the data file, the menu texts and the rows. Comparing the raw bytes of
// the file shows that an undo leaves no trace in it, which a comparison of the times alone would
// not.
class UndoHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        // Written before any test starts its window, so the setting is already there when the
        // window comes up.
        MainWindowFixture::SetSetting("Disable Warnings", 1);
    }
    void cleanup()
    {
        // Takes back the value the tray test sets. It stands here and not at the end of that test
        // because cleanup() also runs after a failed check.
        CTrayIcon::SetAvailableForTesting(-1);
        // The window was started by the fixture and works on its folder and clock, so it has to go
        // first.
        m_window.reset();
        m_fixture.reset();
    }

    void undoAndRedoThroughTheEditMenu_giveBackTheFileByteForByte();
    void staleUndo_isRefusedNamingWhatDiffers();
    void undoInATerminal_isNoLongerOfferedByTheWindow();
    void aChangeMadeBeforeTheStart_isOfferedToUndo();
    void history_listsTheDaysChanges_andMarksAnEntryChangedAfterItsDay();
    void trayAndWindow_areJournalledAsSuch();

private:
    // Looks the list up again on each call, so it needs a window that has been started.
    QTreeWidget* List() { return Child<QTreeWidget>(m_window.get(), "entryList"); }

    // Declared before the window so that, if both are still set at the end, members being
    // destroyed in reverse order ends the window first, as cleanup() does.
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

// Makes four changes, keeps the file's bytes after each and walks back and forth through them with
// menu and keys. The texts of the two actions are checked on the way, since they name the change
// that the next step would take back or repeat.
void UndoHistoryTest::undoAndRedoThroughTheEditMenu_giveBackTheFileByteForByte()
{
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    QAction* undo = ActionNamed(w, "actionUndo");
    QAction* redo = ActionNamed(w, "actionRedo");
    // With an empty journal the action is greyed and its text names no change.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    m_fixture->Clock().Set(OnTestDay(8, 0));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    // The list holds the file as it was after each change: index 0 after the punch at 08:00, 1
    // after 12:00, 2 after 12:30 and 3 after the removal of 12:30. Undoing the removal must
    // therefore give states[2], and the undo after that states[1].
    QList<QByteArray> states{m_fixture->DataBytes()};
    m_fixture->Clock().Set(OnTestDay(12, 0));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    states << m_fixture->DataBytes();
    m_fixture->Clock().Set(OnTestDay(12, 30));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    states << m_fixture->DataBytes();
    // Rows count from 0, so this is the third one, the punch at 12:30.
    ClickRow(List(), 2);
    QTest::keyClick(List(), Qt::Key_Delete);
    states << m_fixture->DataBytes();
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}));

    // The text gives the kind of change, the entry's time and its day. The removal came last, so
    // it is the first to be offered.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Remove 12:30 on 13 Mar"));
    ClickMenuItem(w, "menuEdit", undo);
    QCOMPARE(m_fixture->DataBytes(), states[2]);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Punch 12:30 on 13 Mar"));
    // A change that was undone moves to Redo under the same name, while Undo goes on to the change
    // before it.
    QCOMPARE(redo->text(), QStringLiteral("&Redo Remove 12:30 on 13 Mar"));
    // The keys work as the menu does.
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_fixture->DataBytes(), states[1]);
    // Third step back, from states[1] to states[0]: the punch at 12:00 goes and the one at 08:00
    // stays as the next to undo.
    ClickMenuItem(w, "menuEdit", undo);
    QCOMPARE(m_fixture->DataBytes(), states[0]);
    QCOMPARE(Rows(List()), QStringList{QStringLiteral("08:00 IN")});
    QCOMPARE(undo->text(), QStringLiteral("&Undo Punch 08:00 on 13 Mar"));

    ClickMenuItem(w, "menuEdit", redo);
    QCOMPARE(m_fixture->DataBytes(), states[1]);
    // Ctrl+Shift+Z repeats the punch at 12:30. The menu's redo before it brought back 12:00, so
    // the file moves from states[1] to states[2].
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture->DataBytes(), states[2]);
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT"),
                                        QStringLiteral("12:30 IN")}));
    // A new change ends what could be redone.
    QCOMPARE(redo->text(), QStringLiteral("&Redo Remove 12:30 on 13 Mar"));
    // The removal of 12:30 is still waiting to be redone at this point. Punching at 13:00 starts a
    // new line of changes, and the waiting one is dropped.
    m_fixture->Clock().Set(OnTestDay(13, 0));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    QVERIFY(!redo->isEnabled());
}

// An undo expects the day to hold just what the change left behind. Here the punch left 08:00, but
// the day now holds 08:00 and 12:00, so going back would wipe out a time that the change never
// touched. The refusal names both states.
void UndoHistoryTest::staleUndo_isRefusedNamingWhatDiffers()
{
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    m_fixture->Clock().Set(OnTestDay(8, 0));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    {
        // Another computer punches the same day through a synced folder; its
        // change is in its own journal, not in this machine's.
        qputenv("CLOCKMARK_MACHINE", "laptop");
        // A second handler on the same folder writes the file behind the window's back, as a sync
        // program would. The variable must be set before it is made, so that the change counts as
        // the other machine's.
        CXmlDataHandler other(m_fixture->DataFolder());
        QVERIFY(other.StoreDayClocks(kTestDay.toStdString(), {"08:00", "12:00"}));
        QVERIFY(other.SaveFile());
        // Has to be unset before the undo below: both the window in this process and the command
        // line, which inherits the environment, must act as this machine again.
        qunsetenv("CLOCKMARK_MACHINE");
    }
    // Read after the other computer's change, so the comparisons below show that a refusal writes
    // nothing at all, not even the same data in another form.
    const QByteArray before = m_fixture->DataBytes();
    const QString refusal = QStringLiteral("Nothing was changed: 2024-03-13 was changed since; it "
                                           "now holds 08:00 12:00, not 08:00.");
    // Must exist before the click, because the refusal appears while the menu item is being
    // handled and would otherwise wait for an answer.
    MessageBoxAnswerer answerer;
    ClickMenuItem(w, "menuEdit", ActionNamed(w, "actionUndo"));
    QCOMPARE(answerer.texts, QStringList{refusal});
    QCOMPARE(m_fixture->DataBytes(), before);
    // The refused undo still leaves the list up to date: it shows the 12:00 that came from the
    // other computer.
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("12:00 OUT")}));
    // Nothing of the stack is lost: the menu still names the change, and the
    // command line refuses the very same one.
    QCOMPARE(ActionNamed(w, "actionUndo")->text(), QStringLiteral("&Undo Punch 08:00 on 13 Mar"));
    const auto [code, error] = RunCommandLine({QStringLiteral("undo")});
    // Just a failure is asked for here, not a certain exit code. The message is searched for
    // within the error output, so the command may add words of its own around it.
    QVERIFY(code != 0);
    QVERIFY2(error.contains(refusal), qPrintable(error));
    QCOMPARE(m_fixture->DataBytes(), before);
}

// Window and command line share one journal on disk. An undo made in one of them has to change
// what the other offers, even while the window shows a different day from the one changed.
void UndoHistoryTest::undoInATerminal_isNoLongerOfferedByTheWindow()
{
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    QAction* undo = ActionNamed(w, "actionUndo");
    QAction* redo = ActionNamed(w, "actionRedo");
    m_fixture->Clock().Set(OnTestDay(8, 0));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    // The file with just the morning's punch, which is what the terminal's undo of 21:07 must
    // bring back byte for byte.
    const QByteArray morning = m_fixture->DataBytes();
    m_fixture->Clock().Set(OnTestDay(21, 7));
    QTest::mouseClick(Child<QPushButton>(w, "punchButton"), Qt::LeftButton);
    // The user looks at the day before meanwhile.
    Child<QPushButton>(w, "prevDayButton")->click();
    // The offer follows the journal and not the day on show: the window is on 12 March, the change
    // belongs to 13 March.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Punch 21:07 on 13 Mar"));

    const auto [code, error] = RunCommandLine({QStringLiteral("undo")});
    QVERIFY2(code == 0, qPrintable(error));
    QCOMPARE(m_fixture->DataBytes(), morning);
    // The window follows the journal: the punch the terminal took back is
    // the one to redo, and the morning's the one to undo.
    QTRY_COMPARE(undo->text(), QStringLiteral("&Undo Punch 08:00 on 13 Mar"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo Punch 21:07 on 13 Mar"));
    ClickMenuItem(w, "menuEdit", redo);
    // Asks the file and not the list, since the window still shows the day before and its rows
    // would not tell.
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("08:00"), QStringLiteral("21:07")}));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Punch 21:07 on 13 Mar"));
    QVERIFY(!redo->isEnabled());
}

void UndoHistoryTest::aChangeMadeBeforeTheStart_isOfferedToUndo()
{
    // The punch is made by another process before there is a window, so the offer can only come
    // from the journal on disk. Day and time are given as arguments, which keeps the entry
    // independent of the hour at which the test runs.
    const auto [code, error] =
        RunCommandLine({QStringLiteral("punch"), QStringLiteral("--day"), kTestDay,
                        QStringLiteral("--at"), QStringLiteral("07:45")});
    QVERIFY2(code == 0, qPrintable(error));
    m_window = m_fixture->StartWindow();
    QAction* undo = ActionNamed(m_window.get(), "actionUndo");
    QTRY_COMPARE(undo->text(), QStringLiteral("&Undo Punch 07:45 on 13 Mar"));
    ClickMenuItem(m_window.get(), "menuEdit", undo);
    // The punch was the day's one entry, so undoing it leaves the day without times, and nothing
    // is left to undo.
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{});
    QVERIFY(!undo->isEnabled());
}

void UndoHistoryTest::history_listsTheDaysChanges_andMarksAnEntryChangedAfterItsDay()
{
    // Data written this way leaves no record in the journal, which is why the history below has
    // one row and not more.
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-12"), {QStringLiteral("08:00"), QStringLiteral("17:00")}}});
    m_window = m_fixture->StartWindow();
    QWidget* w = m_window.get();
    QTest::mouseClick(Child<QPushButton>(w, "prevDayButton"), Qt::LeftButton);
    QCOMPARE(Rows(List()), (QStringList{QStringLiteral("08:00 IN"), QStringLiteral("17:00 OUT")}));
    // Index 1 is the 17:00 entry. The change goes straight to the core, since the marking and the
    // record are under test here and not the way of editing.
    QVERIFY(m_window.Core().SetEntryTime(m_window->DayOnShow(), 1, OnTestDay(17, 30)));

    // Changed the day after: the row says so, and what it was.
    QTreeWidgetItem* changed = List()->topLevelItem(1);
    QCOMPARE(changed->text(0), QStringLiteral("17:30 \u270E"));
    // The day is 12 March and the fixture's clock stands at 09:00 on 13 March, so the change
    // counts as late. The tooltip keeps the old time, which the row itself no longer shows.
    QCOMPARE(changed->toolTip(0),
             QStringLiteral("Changed on 2024-03-13 09:00, after the day was over; it was 17:00"));
    // The mark belongs to the changed entry alone, not to its day.
    QCOMPARE(List()->topLevelItem(0)->toolTip(0), QString());

    ClickMenuItem(w, "menuEdit", ActionNamed(w, "actionHistory"));
    auto* dialog = Child<QDialog>(w, "historyDialog");
    QTRY_VERIFY(dialog->isVisible());
    auto* history = Child<QTreeWidget>(dialog, "historyList");
    QCOMPARE(history->topLevelItemCount(), 1);
    QStringList texts;
    // Starts at column 1, so column 0 is left out of the comparison. The others give the change,
    // the day's times before and after it, the way it was made and the machine.
    for (int column = 1; column < history->columnCount(); ++column)
        texts << history->topLevelItem(0)->text(column);
    QCOMPARE(texts, (QStringList{QStringLiteral("Edit 17:00 to 17:30 on 12 Mar"),
                                 QStringLiteral("08:00 17:00"), QStringLiteral("08:00 17:30"),
                                 QStringLiteral("window"), ChangeJournal::MachineName()}));
    // Every column shows whole, the last one too.
    QVERIFY2(history->header()->length() <= history->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(history->header()->length())
                            .arg(history->viewport()->width())));
    dialog->close();

    // Today's day: nothing recorded yet, and said so.
    QTest::mouseClick(Child<QPushButton>(w, "nextDayButton"), Qt::LeftButton);
    ClickMenuItem(w, "menuEdit", ActionNamed(w, "actionHistory"));
    auto* empty = Child<QDialog>(w, "historyDialog");
    QTRY_VERIFY(empty->isVisible());
    // With no record for the day, the dialog still opens and shows a note in place of rows.
    QVERIFY(Child<QWidget>(empty, "historyEmpty")->isVisible());
}

void UndoHistoryTest::trayAndWindow_areJournalledAsSuch()
{
    // Both the setting and the pretended tray must be in place before the window starts, so that
    // it finds a tray to use.
    MainWindowFixture::SetSetting("Enable Systray", 1);
    CTrayIcon::SetAvailableForTesting(1);
    m_window = m_fixture->StartWindow();
    m_fixture->Clock().Set(OnTestDay(8, 0));
    // Picks the third entry of the tray's menu by its position, so an entry added above it would
    // shift the index. It is triggered directly, as there is no real tray icon to click.
    m_window.Desktop().Tray().Menu()->actions()[2]->trigger();
    m_fixture->Clock().Set(OnTestDay(12, 0));
    QTest::mouseClick(Child<QPushButton>(m_window.get(), "punchButton"), Qt::LeftButton);
    QStringList paths;
    // Reads the records back from the data folder in the order they were made and joins the path
    // with the action, so one comparison covers both and their order.
    for (const ChangeJournal::Record& record : ChangeJournal::ReadAll(m_fixture->DataFolder()))
        paths << record.path + QLatin1Char(' ') + record.action;
    QCOMPARE(paths, (QStringList{QStringLiteral("tray punch"), QStringLiteral("window punch")}));
    // The tray's change is one of this run's: the window can take it back.
    QCOMPARE(ActionNamed(m_window.get(), "actionUndo")->text(),
             QStringLiteral("&Undo Punch 12:00 on 13 Mar"));
}

QTEST_MAIN(UndoHistoryTest)
#include "UndoHistoryTest.moc"
