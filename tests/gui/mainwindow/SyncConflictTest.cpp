/*
 * Checks how days on which two records disagree are told to the user and settled, be they in a
 * conflicted copy beside the data file or twice in the data file itself. Each test writes its
 * files before the window starts, then triggers the resolve command while a timer works the
 * dialog, because the trigger does not return until the dialog is closed. The outcome is then read
 * from the stored file, the ledger, the notice and the balances. Timers of the program are stopped
 * after the start, so the checks see what the command itself brought about.
 */
#include "AppCore.h"
#include "AutomationService.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "ConflictDlg.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "Registry.h"
#include "TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The copy lies beside the data file under this name, and keeps the name when it is moved to the
// merged folder.
const QString kCopy = QStringLiteral("ClockmarkData (laptop's conflicted copy 2024-03-13).xml");

// The row texts from top to bottom, so that a whole list can be compared at once.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The dialog is created inside the command, so the test has no pointer to it and searches the
// top-level windows. Null is normal while none is visible, and the timers then simply try again on
// their next tick.
CConflictDlg* OpenConflictDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CConflictDlg*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class SyncConflictTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        // Takes back the tray availability that the balance test forces; the window is then
        // released before its fixture.
        CTrayIcon::SetAvailableForTesting(-1);
        m_window.reset();
        m_fixture.reset();
    }

    void conflictingDays_areShownSideBySide_andSettledByTheUsersChoice();
    void takingTheCopysDay_isCountedAtOnceByEveryBalance();
    void aDayStoredTwice_isToldAndSettledAsACopysDayIs();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

// The copy differs from the data file on the 11th (07:30 against 08:00) and on the 13th (12:30
// against 12:00), and alone has the 12th. The 12th can be taken without asking, which leaves two
// days for the dialog.
void SyncConflictTest::conflictingDays_areShownSideBySide_andSettledByTheUsersChoice()
{
    m_fixture->WriteData(
        {{QStringLiteral("2024-03-11"), {u"08:00"_s}}, {kTestDay, {u"08:00"_s, u"12:00"_s}}});
    QFile copy(QDir(m_fixture->DataFolder()).filePath(kCopy));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("<TimeList><Date value=\"2024-03-11\"><Time>07:30</Time></Date>"
               "<Date value=\"2024-03-12\"><Time>09:00</Time></Date>"
               "<Date value=\"2024-03-13\"><Time>08:00</Time><Time>12:30</Time></Date>"
               "</TimeList>");
    // Closed before the window starts, so that the whole text is in the file when it is read.
    copy.close();

    m_window = m_fixture->StartWindow();
    m_window.Core().StopTimers();
    // What needs no choice is taken at once.
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")), QStringList{u"09:00"_s});
    auto* notice = m_window->findChild<QLabel*>(QStringLiteral("syncNotice"));
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("2 day(s)")));
    QAction* resolve =
        m_window.Desktop().Actions().Action(CCommandActions::Command::ResolveConflicts);
    QVERIFY(resolve->isEnabled());

    // The first day shown is the earliest; the user keeps the data file's
    // version of it, then merges both versions of the second.
    struct Shown
    {
        QString day;
        QStringList main;
        QStringList copy;
        QString both;
    };
    QList<Shown> shown;
    // One button for each day, in the order in which the days are shown.
    const QStringList buttons = {QStringLiteral("takeMainButton"),
                                 QStringLiteral("takeBothButton")};
    QTimer answer;
    // Runs inside the dialog's own event loop. It skips ticks with no dialog, no day on show, or
    // the day already recorded last, so each day is read and answered once although the timer
    // fires every 10 ms.
    connect(&answer, &QTimer::timeout, this, [&] {
        CConflictDlg* dialog = OpenConflictDialog();
        if (!dialog || dialog->DayOnShow().isEmpty() ||
            (!shown.isEmpty() && shown.back().day == dialog->DayOnShow()))
            return;
        shown.append({dialog->DayOnShow(),
                      Items(dialog->findChild<QListWidget*>(QStringLiteral("mainList"))),
                      Items(dialog->findChild<QListWidget*>(QStringLiteral("copyList"))),
                      dialog->findChild<QLabel*>(QStringLiteral("bothLabel"))->text()});
        // The new record is already counted, so the first day has size 1 and takes buttons[0]. A
        // third day would be recorded but not answered.
        if (shown.size() <= buttons.size())
            QTest::mouseClick(dialog->findChild<QPushButton*>(buttons[shown.size() - 1]),
                              Qt::LeftButton);
    });
    answer.start(10);
    resolve->trigger();
    answer.stop();

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].day, QStringLiteral("2024-03-11"));
    QCOMPARE(shown[0].main, QStringList{u"08:00  IN"_s});
    QCOMPARE(shown[0].copy, QStringList{u"07:30  IN"_s});
    QCOMPARE(shown[1].day, kTestDay);
    QCOMPARE(shown[1].main, QStringList({u"08:00  IN"_s, u"12:00  OUT"_s}));
    QCOMPARE(shown[1].copy, QStringList({u"08:00  IN"_s, u"12:30  OUT"_s}));
    // The 08:00 found in both versions counts once. IN and OUT follow from the position, so 12:30,
    // an OUT in the copy, becomes an IN as the third time of the merged day.
    QVERIFY(shown[1].both.contains(QStringLiteral("08:00 IN, 12:00 OUT, 12:30 IN")));

    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-11")), QStringList{u"08:00"_s});
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList({u"08:00"_s, u"12:00"_s, u"12:30"_s}));
    // The day on show follows, the notice and the command go.
    QCOMPARE(m_window->Ledger().Count(), 3);
    QVERIFY(!notice->isVisible());
    QVERIFY(!resolve->isEnabled());
    // The settled copy leaves the data folder, so it is not offered again, but it is kept in the
    // merged folder and not deleted.
    QVERIFY(!QFile::exists(copy.fileName()));
    QVERIFY(QFile::exists(
        QDir(m_fixture->DataFolder()).filePath(QStringLiteral("ClockmarkData.merged/") + kCopy)));
}

// Two records of one day in the data file: the window showed the first and
// never said that a second one was there.
void SyncConflictTest::aDayStoredTwice_isToldAndSettledAsACopysDayIs()
{
    m_fixture->WriteData({{kTestDay, {u"08:00"_s}}});
    // Overwrites the file by hand to get two records with the same date into it.
    QFile data(QDir(m_fixture->DataFolder()).filePath(QStringLiteral("ClockmarkData.xml")));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("<TimeList><Date value=\"2024-03-13\"><Time>08:00</Time><Time>12:00</Time></Date>"
               "<Date value=\"2024-03-13\"><Time>13:00</Time></Date></TimeList>");
    data.close();

    m_window = m_fixture->StartWindow();
    m_window.Core().StopTimers();
    // The first record alone is on show: its two times count, the 13:00 of the second does not.
    QCOMPARE(m_window->Ledger().Count(), 2);
    auto* notice = m_window->findChild<QLabel*>(QStringLiteral("syncNotice"));
    QVERIFY(notice && notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("holds 1 day(s) twice")),
             qPrintable(notice->text()));
    QAction* resolve =
        m_window.Desktop().Actions().Action(CCommandActions::Command::ResolveConflicts);
    QVERIFY(resolve->isEnabled());

    QStringList main;
    QStringList second;
    QString title;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        CConflictDlg* dialog = OpenConflictDialog();
        // The title also serves as the mark that the dialog has been answered, so later ticks do
        // nothing.
        if (!dialog || dialog->DayOnShow().isEmpty() || !title.isEmpty())
            return;
        title = dialog->windowTitle();
        main = Items(dialog->findChild<QListWidget*>(QStringLiteral("mainList")));
        second = Items(dialog->findChild<QListWidget*>(QStringLiteral("copyList")));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("takeBothButton")),
                          Qt::LeftButton);
    });
    answer.start(10);
    resolve->trigger();
    answer.stop();

    QCOMPARE(title, QStringLiteral("A day stored twice"));
    // The first record takes the place of the data file's version and the second that of the
    // copy's.
    QCOMPARE(main, QStringList({u"08:00  IN"_s, u"12:00  OUT"_s}));
    QCOMPARE(second, QStringList{u"13:00  IN"_s});
    QVERIFY(data.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a leftover second record for the day would fail as surely as a
    // missing time.
    QCOMPARE(data.readAll(), QByteArray("<TimeList><Date value=\"2024-03-13\"><Time>08:00</Time>"
                                        "<Time>12:00</Time><Time>13:00</Time></Date></TimeList>"));
    QCOMPARE(m_window->Ledger().Count(), 3);
    QVERIFY(!notice->isVisible());
    QVERIFY(!resolve->isEnabled());
}

void SyncConflictTest::takingTheCopysDay_isCountedAtOnceByEveryBalance()
{
    // Monday worked in full here; the laptop's copy has it an hour shorter.
    WriteRegString("Balance since", QStringLiteral("2024-03-11"));
    MainWindowFixture::SetSetting("Enable Systray", 1);
    CTrayIcon::SetAvailableForTesting(1);
    // Eight hours on each day give a balance of zero. The copy agrees about the 12th, so the 11th
    // is the one day in conflict.
    m_fixture->WriteData({{QStringLiteral("2024-03-11"), {u"08:00"_s, u"16:00"_s}},
                          {QStringLiteral("2024-03-12"), {u"08:00"_s, u"16:00"_s}}});
    QFile copy(QDir(m_fixture->DataFolder()).filePath(kCopy));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("<TimeList><Date value=\"2024-03-11\"><Time>08:00</Time><Time>15:00</Time>"
               "</Date><Date value=\"2024-03-12\"><Time>08:00</Time><Time>16:00</Time></Date>"
               "</TimeList>");
    copy.close();

    m_window = m_fixture->StartWindow();
    m_window.Core().StopTimers();
    CAutomationService service(m_window.Desktop(), false);
    auto* line = m_window->findChild<QLabel*>(QStringLiteral("runningBalanceLabel"));
    // Today's missing eight hours are shown in brackets and are not part of the 0:00. The escape
    // is the minus sign proper, not a hyphen.
    QCOMPARE(line->text(), u"Balance: 0:00 since 2024-03-11 (today \u22128:00)"_s);
    QCOMPARE(service.Balance(), 0);

    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] {
        if (CConflictDlg* dialog = OpenConflictDialog(); dialog && !dialog->DayOnShow().isEmpty())
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("takeCopyButton")),
                              Qt::LeftButton);
    });
    answer.start(10);
    m_window.Desktop().Actions().Action(CCommandActions::Command::ResolveConflicts)->trigger();
    answer.stop();
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-11")),
             QStringList({u"08:00"_s, u"15:00"_s}));

    // The balance line, the tray's tip and the bus all count the hour, with
    // no tick of the clock in between.
    const QString counted = u"Balance: \u22121:00 since 2024-03-11 (today \u22128:00)"_s;
    QCOMPARE(line->text(), counted);
    QVERIFY2(m_window.Desktop().Tray().Tip().endsWith(counted),
             qPrintable(m_window.Desktop().Tray().Tip()));
    // The service counts in minutes: seven hours instead of eight on the 11th make -60.
    QCOMPARE(service.Balance(), -60);
}

QTEST_MAIN(SyncConflictTest)
#include "SyncConflictTest.moc"
