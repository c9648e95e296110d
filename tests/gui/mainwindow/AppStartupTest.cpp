/*
 * Runs the real start-up of the program again and again inside one process, with settings and data
 * files prepared for each case, and checks what is shown, asked and stored. RunProgram() carries a
 * run: it sets a hook, calls InitInstance(), lets the test look at the running desktop and then
 * ends the program. Windows that come up during start-up block that call, so they are answered by
 * a shown hook or a polling timer that must be set up beforehand. Those note what they saw in
 * local variables, and the checks follow once the run is over.
 */
#include "CClockmarkApp.h"
#include "CClockmarkDlg.h"
#include "CXmlDataHandler.h"
#include "DailyBackup.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "Registry.h"
#include "StoreModules.h"
#include "TrayIcon.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>

namespace {

// Gives the main window only while it is visible, and null when there is none or it is hidden.
// Tests call it while a start-up message is open, to show that the message came before the window.
CClockmarkDlg* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CClockmarkDlg*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Runs the program's start-up and whole run; whenRunning looks at the program
// once it runs, after its first showing, and then ends it with Exit unless it
// has ended already.
void RunProgram(const std::function<void(CDesktop&)>& whenRunning)
{
    // The cast holds because main() creates a CClockmarkApp as the application object; under a
    // plain QApplication it would be invalid.
    auto* app = static_cast<CClockmarkApp*>(QCoreApplication::instance());
    bool ran = false;
    app->SetRunningHook([&](CDesktop& desktop) {
        ran = true;
        // Watches from before whenRunning is called, so that an end inside it is noticed and Exit
        // is not triggered a second time.
        QSignalSpy finished(&desktop, &CDesktop::Finished);
        whenRunning(desktop);
        if (finished.isEmpty())
            desktop.Actions().Action(CCommandActions::Command::Exit)->trigger();
    });
    // Returns only after the whole run, and with false. The hook refers to locals of this
    // function, so it is removed straight afterwards.
    QCOMPARE(app->InitInstance(), false);
    app->SetRunningHook(nullptr);
    // Without this a run that never reached the hook would skip the checks made inside it and
    // still pass.
    QVERIFY(ran);
}

QStringList ShownRows(CDesktop& desktop)
{
    return Rows(desktop.Window().findChild<QTreeWidget*>(QStringLiteral("entryList")));
}

} // namespace

class AppStartupTest : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture for each test and each data row, so settings and data files of one do not
    // reach the next.
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    // The hook goes first, since hooks in these tests capture locals and one writes through the
    // fixture.
    void cleanup()
    {
        CQuestionDlg::SetShownHook(nullptr);
        m_fixture.reset();
    }

    void automationSwitches_data();
    void automationSwitches();
    void firstShowing_followsStartupMinimized();
    void sessionEnd_endsAsExit_withTheAutomaticOutEntry();
    void synchHalt_noticeComesBeforeTheDataFileIsOpened();
    void autoInEntry_punchesAtStart();
    void storeFailure_isShownInAMessageBoxTitledWithTheProgramName();
    void preloadedData_isUsedOnlyForTheWindowsDataFolder();
    void damagedDataFile_isToldAtOnceWithWhatCanBeRecovered_data();
    void damagedDataFile_isToldAtOnceWithWhatCanBeRecovered();
    void damagedDataFile_defaultKeepsTheBackupsDaysWithTheRecoveredOnes();
    void damagedDataFile_preselectsTheChoiceThatKeepsTheMostDays();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

// Each row gives the arguments without the program's name, then the two expected answers. The rows
// fix the rules: case does not matter, both "/" and "-" lead a switch, unknown arguments are
// passed over, and exactly one leading character is taken, so "--Automation" does not count.
void AppStartupTest::automationSwitches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<bool>("automated");
    QTest::newRow("none") << QStringList{} << false << false;
    QTest::newRow("/Embedding") << QStringList{QStringLiteral("/Embedding")} << true << false;
    QTest::newRow("-automation") << QStringList{QStringLiteral("-automation")} << false << true;
    QTest::newRow("both, among others")
        << QStringList{QStringLiteral("x"), QStringLiteral("-AUTOMATION"),
                       QStringLiteral("/embedding")}
        << true << true;
    QTest::newRow("without a leading switch character")
        << QStringList{QStringLiteral("Embedding"), QStringLiteral("--Automation")} << false
        << false;
}

void AppStartupTest::automationSwitches()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, embedded);
    QFETCH(bool, automated);
    // The list is given as a program receives it, with its own name as the first entry.
    arguments.prepend(QStringLiteral("clockmark"));
    const AutomationSwitches switches = ParseAutomationSwitches(arguments);
    QCOMPARE(switches.embedded, embedded);
    QCOMPARE(switches.automated, automated);
}

void AppStartupTest::firstShowing_followsStartupMinimized()
{
    // The tray icon replaces the window only when three things meet: start minimized, tray icon
    // enabled and a notification area present. If one is lacking the window has to show, minimized
    // or not, since the user would otherwise have nothing to click.
    const struct
    {
        bool minimized;
        bool systray;
        bool trayAvailable;
        bool shown;
        bool iconic;
    } cases[] = {
        {false, true, true, true, false},
        {true, false, true, true, true},
        // Only the tray icon shows.
        {true, true, true, false, false},
        // No notification area: as without the tray icon.
        {true, true, false, true, true},
    };
    for (const auto& c : cases) {
        // Forces the answer to whether there is a notification area, so the cases do not depend on
        // the desktop the tests run on. The -1 after the loop takes the forced answer back.
        CTrayIcon::SetAvailableForTesting(c.trayAvailable ? 1 : 0);
        MainWindowFixture::SetSetting("Startup Minimized", c.minimized ? 1 : 0);
        MainWindowFixture::SetSetting("Enable Systray", c.systray ? 1 : 0);
        // Accepts a message box that may come up during the start, which would otherwise hold the
        // run until someone clicked. The timer still fires then, because a modal box runs an event
        // loop of its own.
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer.start();
        // Both begin as the opposite of what is expected, so a value that was never read fails the
        // comparison.
        bool shown = !c.shown;
        bool iconic = !c.iconic;
        bool trayShown = false;
        RunProgram([&](CDesktop& desktop) {
            shown = desktop.Window().isVisible();
            iconic = desktop.Window().isMinimized();
            trayShown = desktop.Tray().IsShown();
        });
        QCOMPARE(shown, c.shown);
        // Whether a hidden window is minimized says nothing to the user, so it is left unchecked.
        if (c.shown)
            QCOMPARE(iconic, c.iconic);
        QCOMPARE(trayShown, c.systray && c.trayAvailable);
    }
    CTrayIcon::SetAvailableForTesting(-1);
}

void AppStartupTest::sessionEnd_endsAsExit_withTheAutomaticOutEntry()
{
    MainWindowFixture::SetSetting("Auto OUT Entry", 1);
    // The day has an open IN at 08:00, which gives the automatic OUT something to close at 17:10.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(17, 10));
    for (const int signal : {SIGTERM, SIGHUP}) {
        bool ended = false;
        RunProgram([&](CDesktop& desktop) {
            // A spy of the test's own, because the one in RunProgram() is out of reach here.
            QSignalSpy finished(&desktop, &CDesktop::Finished);
            // A question is open when the session ends: it does not hold
            // the program up, and counts as declined.
            QTimer::singleShot(0, &desktop, [signal] { ::raise(signal); });
            // Blocks in its own event loop, and the timer set just before raises the signal from
            // inside that loop. No hook answers the question, so only the end of the session can
            // bring the call back, and it must come back as declined.
            const bool confirmed = AskQuestion(QStringLiteral("Still there?"), QString(),
                                               IDI_QUESTION, QuestionKind::YesNo);
            QVERIFY(!confirmed);
            // The program may have finished while the question was closing or may do so shortly
            // after; both are accepted, the second within five seconds.
            ended = !finished.isEmpty() || finished.wait(5'000);
        });
        // A failed check inside the lambda leaves only the lambda, so the result is checked again
        // out here.
        QVERIFY(ended);
    }
    // The OUT at the first end; the second end finds the day closed and
    // begins no new pair.
    QCOMPARE(m_fixture->StoredTimes(kTestDay),
             (QStringList{QStringLiteral("08:00"), QStringLiteral("17:10")}));
}

void AppStartupTest::synchHalt_noticeComesBeforeTheDataFileIsOpened()
{
    MainWindowFixture::SetSetting("Synch Halt", 1);
    QString message;
    QString caption;
    // Starts as true, so the later check fails if the notice never came.
    bool windowShown = true;
    // The fixture has no data when the program starts; the punch of 08:00 is written only while
    // the notice is open. The row can therefore appear in the list only if the file is read after
    // OK.
    CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
        message = dialog->Message();
        caption = dialog->windowTitle();
        windowShown = ShownMainWindow() != nullptr;
        // A synchronisation tool brings the data file while the notice waits.
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    QStringList rows;
    RunProgram([&](CDesktop& desktop) { rows = ShownRows(desktop); });
    QCOMPARE(message,
             QStringLiteral("Clockmark is about to open the data file.\nClick OK to continue..."));
    QCOMPARE(caption, QStringLiteral("Clockmark starting up..."));
    QVERIFY(!windowShown);
    QCOMPARE(rows, QStringList{QStringLiteral("08:00 IN")});
}

void AppStartupTest::autoInEntry_punchesAtStart()
{
    MainWindowFixture::SetSetting("Auto IN Entry", 1);
    // The clock is set before the run, as the punch is made during start-up with the time found
    // there.
    m_fixture->Clock().Set(OnTestDay(7, 55));
    QStringList rows;
    QString punchCaption;
    RunProgram([&](CDesktop& desktop) {
        rows = ShownRows(desktop);
        punchCaption =
            desktop.Window().findChild<QPushButton*>(QStringLiteral("punchButton"))->text();
    });
    QCOMPARE(rows, QStringList{QStringLiteral("07:55 IN")});
    // The button offers the next punch, so after an automatic IN it has to say OUT.
    QCOMPARE(punchCaption, QStringLiteral("Punch OUT"));
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("07:55")});
}

void AppStartupTest::storeFailure_isShownInAMessageBoxTitledWithTheProgramName()
{
    // An ordinary file stands where the data folder should be. This makes every attempt to write
    // fail, whatever rights the user running the tests has. The automatic IN then forces such an
    // attempt right at the start.
    TempFolder blocker;
    QVERIFY(blocker.Write(QStringLiteral("file"), "x"));
    WriteRegString("Data Path", blocker.File(QStringLiteral("file")));
    MainWindowFixture::SetSetting("Auto IN Entry", 1);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    answer.setInterval(10);
    // The box is modal and blocks the run, so it is looked for from a timer. The timer stops at
    // the first box found; its title, text and icon are noted before it is accepted.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    answer.start();
    // Nothing to look at while the program runs: the failure is told during start-up.
    RunProgram([](CDesktop&) {});
    QCOMPARE(title, QStringLiteral("Clockmark"));
    QCOMPARE(text, QStringLiteral("Failure storing time data\nThe folder \"%1\" "
                                  "cannot be written: it is not a folder")
                       .arg(blocker.File(QStringLiteral("file"))));
    QCOMPARE(icon, QMessageBox::Critical);
}

void AppStartupTest::preloadedData_isUsedOnlyForTheWindowsDataFolder()
{
    auto* app = static_cast<CClockmarkApp*>(QCoreApplication::instance());
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    // Holds other times for the same day, 06:00 and 07:00. Had the wrong preload been used, the
    // list would show those and not 08:00.
    TempFolder other;
    QVERIFY(other.Write(QStringLiteral("ClockmarkData.xml"),
                        "<TimeList><Date value='2024-03-13'><Time>06:00</Time><Time>07:00</Time>"
                        "</Date></TimeList>"));
    // The folder is the one read ahead, while the settings keep pointing at the fixture's folder.
    // In the second case the two differ, and the expected row is still the fixture's.
    const struct
    {
        QString folder;
        QStringList rows;
    } cases[] = {
        {m_fixture->DataFolder(), {QStringLiteral("08:00 IN")}},
        // The settings changed between the preload and the window: the
        // window's own folder wins.
        {other.Path(), {QStringLiteral("08:00 IN")}},
    };
    for (const auto& c : cases) {
        // A preload is started for each round, before the run that may take it up.
        app->SetDataPreload(CDataPreload::Start(c.folder));
        QStringList rows;
        RunProgram([&](CDesktop& desktop) { rows = ShownRows(desktop); });
        QCOMPARE(rows, c.rows);
    }
}

// The choice is the object name of the button to press. afterwards is the first line of the
// message that follows it, and stays empty for starting empty, which brings no such message. The
// counts come from the files written by the test: two days in the backup and one whole day in the
// damaged file.
void AppStartupTest::damagedDataFile_isToldAtOnceWithWhatCanBeRecovered_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("withBackups");
    // What the message after the choice says first.
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("start from the backup and the recovered days")
        << QStringLiteral("backupAndRecoveredButton") << true
        << QStringLiteral("The data file now holds 3 days: 2 from the backup of 2024-03-12 and 1 "
                          "recovered.");
    QTest::newRow("start from the recovered days")
        << QStringLiteral("recoveredDaysButton") << true
        << QStringLiteral("The data file now holds the 1 day recovered from it.");
    QTest::newRow("go back to the latest good backup")
        << QStringLiteral("latestBackupButton") << true
        << QStringLiteral("The data file now holds the 2 days of the backup of 2024-03-12.");
    QTest::newRow("start empty") << QStringLiteral("startEmptyButton") << true << QString();
    QTest::newRow("start empty, no backup")
        << QStringLiteral("startEmptyButton") << false << QString();
}

// The message comes before any punch; nothing is written until it is
// answered, and starting empty writes nothing at all.
void AppStartupTest::damagedDataFile_isToldAtOnceWithWhatCanBeRecovered()
{
    QFETCH(QString, choice);
    QFETCH(bool, withBackups);
    QFETCH(QString, afterwards);
    // One complete day, then a second whose first time breaks off after one character. The reader
    // can save the first and name the second, hence "1 of 2 days recovered".
    const QByteArray damaged = "<TimeList><Date value=\"" + kTestDay.toUtf8() +
                               "\"><Time>08:00</Time></Date><Date value=\"2024-03-14\"><Time>0";
    QFile file(m_fixture->DataFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    // The newest copy does not read: the one before it is offered.
    TempFolder backups;
    SetDailyBackupFolder(backups.Path());
    // Runs on every way out, also when a check returns early, so that later tests do not look for
    // backups in a folder already deleted.
    const auto restoreFolder = qScopeGuard([] { SetDailyBackupFolder({}); });
    if (withBackups) {
        // Two days, neither of them in the damaged file, so backup and recovered days add up to
        // three without overlap.
        QVERIFY(backups.Write(QStringLiteral("ClockmarkData-2024-03-12.xml"),
                              "<TimeList><Date value='2024-03-11'><Time>07:00</Time></Date>"
                              "<Date value='2024-03-12'><Time>07:30</Time><Time>16:00</Time>"
                              "</Date></TimeList>"));
        QVERIFY(backups.Write(QStringLiteral("ClockmarkData-2024-03-13.xml"), "<TimeList><Da"));
    }

    QString message;
    QStringList buttons;
    QString preselected;
    bool windowShown = true;
    QByteArray bytesWhileAsked;
    QTimer answer;
    answer.setInterval(5);
    // Other message boxes are left alone by checking the object name. Everything of interest is
    // noted while the message is open, since it is gone after the click: the text, the buttons in
    // order, the default one and the bytes on disk.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("damagedDataFileMessage"))
            return;
        answer.stop();
        message = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->objectName();
        if (box->defaultButton())
            preselected = box->defaultButton()->objectName();
        // The choice has to come before the main window, which would otherwise show a day as empty
        // that may yet be recovered.
        windowShown = ShownMainWindow() != nullptr;
        QFile data(m_fixture->DataFile());
        if (data.open(QIODevice::ReadOnly))
            bytesWhileAsked = data.readAll();
        // A choice not offered is left by Escape, and the test fails below.
        if (auto* button = box->findChild<QPushButton*>(choice))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start();
    // After the choice: where the damaged file was kept.
    QString keptMessage;
    // Stays without a call when the program starts empty, and keptMessage is then still empty,
    // which is checked further down.
    CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
        keptMessage = dialog->Message();
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    // A balance that counts the days before today, which the damaged file
    // read as empty.
    WriteRegString("Balance since", QStringLiteral("2024-03-11"));
    const auto balanceLine = [](CDesktop& desktop) {
        return desktop.Window().findChild<QLabel*>(QStringLiteral("runningBalanceLabel"))->text();
    };
    QStringList rows;
    QString balance;
    // The balance is read in the same run in which the choice was made; it is compared later with
    // that of a second run.
    RunProgram([&](CDesktop& desktop) {
        rows = ShownRows(desktop);
        balance = balanceLine(desktop);
    });

    QVERIFY2(message.startsWith(QStringLiteral("The data file \"") +
                                QDir::toNativeSeparators(m_fixture->DataFile()) +
                                QStringLiteral("\" cannot be read: ")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("line 1, column")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("1 of 2 days recovered; 2024-03-14 was cut short.")),
             qPrintable(message));
    // Each choice with what it keeps; the one that keeps the most days first
    // and preselected.
    QStringList offered;
    if (withBackups) {
        QVERIFY2(message.contains(
                     QStringLiteral("The latest good backup, of 2024-03-12, holds 2 days.")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral(
                     "\u2022 The backup and the recovered days together: 3 days: 2 from the "
                     "backup of 2024-03-12 and 1 recovered.\n")),
                 qPrintable(message));
        offered << QStringLiteral("backupAndRecoveredButton");
    }
    QVERIFY2(message.contains(QStringLiteral("\u2022 The recovered days only: 1 day.\n")),
             qPrintable(message));
    offered << QStringLiteral("recoveredDaysButton");
    if (withBackups) {
        // The day punched since the backup is not in it: said, not dropped silently.
        QVERIFY2(message.contains(QStringLiteral(
                     "\u2022 The backup of 2024-03-12 only: 2 days; it lacks 1 of the recovered "
                     "days: the punches made since the backup are dropped.\n")),
                 qPrintable(message));
        offered << QStringLiteral("latestBackupButton");
    }
    offered << QStringLiteral("startEmptyButton");
    QCOMPARE(buttons, offered);
    // The first button must also be the default, so that pressing Return picks the choice that
    // keeps the most.
    QCOMPARE(preselected, offered.front());
    QVERIFY(!windowShown);
    // Asking alone must not touch the damaged file, for it is still the only source of the
    // recovered day.
    QCOMPARE(bytesWhileAsked, damaged);

    // Both name patterns are accepted for the copy put aside, as the choices need not use the same
    // one. The rest of the name differs from run to run, hence the wildcard.
    const QStringList kept = QDir(m_fixture->DataFolder())
                                 .entryList({QStringLiteral("ClockmarkData.xml.unreadable-*"),
                                             QStringLiteral("ClockmarkData.xml.before-restore-*")});
    // The joined choice shows 13 March from the damaged file and 12 March from the backup. Each of
    // the other two must lack what only the other source held: the recovered days have no 12
    // March, and the backup has no punch for today.
    if (choice == QStringLiteral("backupAndRecoveredButton")) {
        QCOMPARE(rows, QStringList{QStringLiteral("08:00 IN")});
        QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("08:00")});
        QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")),
                 (QStringList{QStringLiteral("07:30"), QStringLiteral("16:00")}));
    } else if (choice == QStringLiteral("recoveredDaysButton")) {
        QCOMPARE(rows, QStringList{QStringLiteral("08:00 IN")});
        QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("08:00")});
        QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")), QStringList{});
    } else if (choice == QStringLiteral("latestBackupButton")) {
        QCOMPARE(rows, QStringList{});
        QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")),
                 (QStringList{QStringLiteral("07:30"), QStringLiteral("16:00")}));
        QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{});
    }
    // The only choice that leaves the disk as it was: no copy, no second message and the damaged
    // bytes still in place.
    if (choice == QStringLiteral("startEmptyButton")) {
        QCOMPARE(rows, QStringList{});
        QVERIFY(kept.isEmpty());
        QVERIFY(keptMessage.isEmpty());
        QFile data(m_fixture->DataFile());
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), damaged);
    } else {
        // Exactly one copy, named in the message so that the user can find it, and equal byte for
        // byte to the damaged file.
        QCOMPARE(kept.size(), 1);
        QVERIFY2(keptMessage.startsWith(afterwards + QLatin1Char('\n')), qPrintable(keptMessage));
        QVERIFY2(keptMessage.contains(kept.front()), qPrintable(keptMessage));
        QVERIFY2(!keptMessage.contains(QStringLiteral("new data file")), qPrintable(keptMessage));
        QFile keptFile(QDir(m_fixture->DataFolder()).filePath(kept.front()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), damaged);
        // The balance is worked out from what the file holds now, as a
        // fresh start works it out.
        QString fresh;
        RunProgram([&](CDesktop& desktop) { fresh = balanceLine(desktop); });
        // Two missing labels would compare as equal, so the text must not be empty.
        QVERIFY(!fresh.isEmpty());
        QCOMPARE(balance, fresh);
    }
}

// Two years of punches, one punch today (which keeps the daily backup of all
// of them), then the data file cut in half: the choice preselected keeps
// every day the backup and the damaged file hold between them.
void AppStartupTest::damagedDataFile_defaultKeepsTheBackupsDaysWithTheRecoveredOnes()
{
    TempFolder backups;
    SetDailyBackupFolder(backups.Path());
    const auto restoreFolder = qScopeGuard([] { SetDailyBackupFolder({}); });
    QList<std::pair<QString, QStringList>> days;
    // Takes working days only, beginning on a Monday. 520 of them make 104 weeks, so the 521st is
    // Monday, 11 March 2024, and the list ends before the test day.
    for (QDate day(2022, 3, 14); days.size() < 521; day = day.addDays(1)) {
        if (day.dayOfWeek() <= 5)
            days.append(
                {day.toString(Qt::ISODate), {QStringLiteral("08:00"), QStringLiteral("16:00")}});
    }
    const QString lastDay = days.constLast().first;
    m_fixture->WriteData(days);
    {
        // The block ends the store's life before the file is cut. Today's punch makes 522 days in
        // the file, while the backup written along with it holds the 521 from before.
        CXmlDataHandler store(m_fixture->DataFolder());
        QVERIFY(store.AddTime(kTestDay.toStdString(), OnTestDay(8, 0)));
        QVERIFY(store.SaveFile());
    }
    QVERIFY(QFile::exists(DailyBackupPath(backups.Path(), QDate(2024, 3, 13))));
    // Cut inside the 261st of the file's 522 days.
    QByteArray bytes = m_fixture->DataBytes();
    // Each search starts one character after the last hit, so after 261 rounds at is the start of
    // the 261st day. Closing tags begin with "</" and are not counted.
    qsizetype at = 0;
    for (int day = 0; day < 261; ++day)
        at = bytes.indexOf("<Date", at + 1);
    bytes.truncate(at + 30);
    QFile file(m_fixture->DataFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QString message;
    QTimer answer;
    answer.setInterval(5);
    // Return presses the default button, so this run follows the preselected choice without naming
    // it.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("damagedDataFileMessage"))
            return;
        answer.stop();
        message = box->text();
        // The user takes what is offered.
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start();
    QString afterwards;
    CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
        afterwards = dialog->Message();
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    RunProgram([](CDesktop&) {});

    // Nothing of the half cut off is lost.
    const QStringList worked{QStringLiteral("08:00"), QStringLiteral("16:00")};
    // The first day lies before the cut. The one at index 300 and the last lie after it, so they
    // can only have come from the backup.
    QCOMPARE(m_fixture->StoredTimes(days.constFirst().first), worked);
    QCOMPARE(m_fixture->StoredTimes(days.at(300).first), worked);
    QCOMPARE(m_fixture->StoredTimes(lastDay), worked);

    // Only days that begin before the cut are counted, so the total is 261 and not 522. The last
    // of these is incomplete, which leaves 260.
    QVERIFY2(message.contains(QStringLiteral("260 of 261 days recovered;")), qPrintable(message));
    // All 260 recovered days are in the backup as well. A day found in both is counted as
    // recovered, so the backup is credited with 521 less 260, which is 261.
    QVERIFY2(message.contains(QStringLiteral("The backup and the recovered days together: 521 "
                                             "days: 261 from the backup of 2024-03-13 and 260 "
                                             "recovered.")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("The recovered days only: 260 days.")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("The backup of 2024-03-13 only: 521 days.")),
             qPrintable(message));
    QVERIFY2(afterwards.startsWith(QStringLiteral("The data file now holds 521 days: 261 from "
                                                  "the backup of 2024-03-13 and 260 recovered.\n"
                                                  "The damaged data file \"")),
             qPrintable(afterwards));
}

void AppStartupTest::damagedDataFile_preselectsTheChoiceThatKeepsTheMostDays()
{
    // Three whole days followed by a broken tag, so nothing but the three days can be recovered.
    const QByteArray threeDays = "<TimeList><Date value='2024-03-04'><Time>08:00</Time></Date>"
                                 "<Date value='2024-03-05'><Time>08:00</Time></Date>"
                                 "<Date value='2024-03-06'><Time>08:00</Time></Date><Da";
    // The buttons are listed in the order expected, the first being the one to be preselected.
    // With nothing recovered the choices built on recovered days fall away. With one day in the
    // backup and three others recovered, the two together keep four and lead. Without a backup the
    // recovered days lead.
    const struct
    {
        const char* what;
        QByteArray damaged;
        QByteArray backup; // empty: none
        QStringList buttons;
    } cases[] = {
        {"nothing recovered",
         "<TimeList><Da",
         "<TimeList><Date value='2024-03-01'><Time>08:00</Time></Date></TimeList>",
         {QStringLiteral("latestBackupButton"), QStringLiteral("startEmptyButton")}},
        {"a backup with fewer days than were recovered",
         threeDays,
         "<TimeList><Date value='2024-03-01'><Time>08:00</Time></Date></TimeList>",
         {QStringLiteral("backupAndRecoveredButton"), QStringLiteral("recoveredDaysButton"),
          QStringLiteral("latestBackupButton"), QStringLiteral("startEmptyButton")}},
        {"no backup",
         threeDays,
         {},
         {QStringLiteral("recoveredDaysButton"), QStringLiteral("startEmptyButton")}},
    };
    for (const auto& c : cases) {
        // Each case has a backup folder of its own, so the third finds none. The guard is declared
        // after the folder and therefore runs before it is deleted.
        TempFolder backups;
        SetDailyBackupFolder(backups.Path());
        const auto restoreFolder = qScopeGuard([] { SetDailyBackupFolder({}); });
        if (!c.backup.isEmpty())
            QVERIFY(backups.Write(QStringLiteral("ClockmarkData-2024-03-12.xml"), c.backup));
        QFile file(m_fixture->DataFile());
        // Truncating matters from the second case on: a longer file from the case before would
        // leave its tail behind.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(c.damaged), c.damaged.size());
        file.close();

        QStringList buttons;
        QString preselected;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("damagedDataFileMessage"))
                return;
            answer.stop();
            // Only the offer is of interest here. It is noted, and Escape then closes the message
            // without pressing any of the choices.
            for (QAbstractButton* button : box->buttons())
                buttons << button->objectName();
            if (box->defaultButton())
                preselected = box->defaultButton()->objectName();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        answer.start();
        RunProgram([](CDesktop&) {});
        // Compares the order as well as the set of buttons, and names the case if it fails.
        QVERIFY2(buttons == c.buttons, c.what);
        QVERIFY2(preselected == c.buttons.front(), c.what);
    }
}

// Written out in place of QTEST_MAIN because RunProgram() needs the application object to be a
// CClockmarkApp. This one object serves all runs, and the exit code is the number of failed tests.
int main(int argc, char** argv)
{
    CClockmarkApp app(argc, argv);
    // A damaged file is salvaged by the module built beside the executable.
    SetStoreModuleFolder(QStringLiteral(CLOCKMARK_STORE_MODULE_DIR));
    AppStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppStartupTest.moc"
