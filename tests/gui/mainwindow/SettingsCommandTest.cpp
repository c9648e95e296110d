// The Settings, Help and About commands of the running program: the sheet on a
// copy of the settings in force, OK saving, applying and reloading, Cancel
// changing nothing, and data restored on the data page surviving a Cancel.
#define QTEST_QPA_MOUSE_HANDLING
#include "AboutDlg.h"
#include "AppCore.h"
#include "Autostart.h"
#include "CClockmarkDlg.h"
#include "CSettingsSheet.h"
#include "Desktop.h"
#include "HelpLauncher.h"
#include "MainWindowFixture.h"
#include "ProgramFiles.h"
#include "QuestionDlg.h"
#include "SettingsSeams.h"
#include "TrayIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

// Each test starts its own window on a fresh fixture. Dialogs are worked through shown hooks,
// which must be installed before the command is triggered: the checks right after a trigger count
// on the hook having already closed the dialog. Two sources of change are kept apart, the sheet
// inside the program and a second process started by SetElsewhere(), whose changes reach the
// window through its event loop.
class SettingsCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        // The window goes before the fixture it was started from. The hooks are static and several
        // capture locals of a test by reference, so they must be cleared before the next test can
        // open a dialog.
        m_window.reset();
        m_fixture.reset();
        CSettingsSheet::SetShownHook(nullptr);
        CAboutDlg::SetShownHook(nullptr);
        CQuestionDlg::SetShownHook(nullptr);
        SetDataFileHook(nullptr);
        SetHelpLaunchHook(nullptr);
        // Undoes the 0 or 1 that the tray tests force, so that it does not carry over into the
        // next test.
        CTrayIcon::SetAvailableForTesting(-1);
    }

    void ok_savesAppliesAndReloads_cancelChangesNothing();
    void cancelAfterARestore_losesNothing();
    void about_showsTheVersion_andHelpStartsTheViewer();
    void settingsChangedByAnotherProgram_areFollowed_andNeverWrittenBack();
    void trayWithoutNotificationArea_isToldInTheSheetsOwnWords();
    void forgottenOut_isAskedAtStartAndNewDay_notAtEveryChangeOfTheSettings();
    void eachViewFollowsTheSettingsItUses_whenChangedFromTheCommandLine();
    void dataPathChangedWhileRunning_takesEffectAtTheNextStart_andSaysSo();

private:
    // Looks the command up in the running desktop, so StartWindow() must have filled m_window
    // first.
    QAction* Action(CCommandActions::Command command) const
    {
        return m_window.Desktop().Actions().Action(command);
    }
    // Searches all descendants by object name. A missing widget ends the run through qFatal(), so
    // callers may use the result without a null check; QVERIFY would not do here, because its bare
    // return does not compile in a function that returns a pointer.
    template <typename T> static T* Find(QWidget* parent, const char* name)
    {
        T* widget = parent->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Reads the stored value past AppCore, so a test can tell what was saved from what is merely
    // in force. A name that is not stored gives an invalid QVariant, which reads as 0 or as an
    // empty string.
    static QVariant Stored(const char* name)
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark"))
            .value(QLatin1String(name));
    }
    // `clockmark settings NAME VALUE`, as another program beside the window.
    static void SetElsewhere(const char* name, const char* value)
    {
        // Waits for the process to end, so the value is stored when this returns, but the window
        // still has to notice it; callers therefore wait with QTRY or go through the sheet's OK. A
        // failing check in here leaves this helper alone and not the calling test.
        QProcess cli;
        cli.start(QStringLiteral(CLOCKMARK_EXECUTABLE),
                  {QStringLiteral("settings"), QLatin1String(name), QLatin1String(value)});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
    }
    static void Click(QAbstractButton* button)
    {
        // Clicks near the left edge at half height. A check box or radio button may be stretched
        // wider than its text, and it reacts on its box and text, so a click in the middle could
        // land on empty space.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Declared before m_window, so that even without cleanup() the window would be destroyed
    // first.
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

// Opens the sheet twice with different hooks, once through the window's button and once through
// the action, and compares the settings in force and the stored ones after each.
void SettingsCommandTest::ok_savesAppliesAndReloads_cancelChangesNothing()
{
    m_fixture->Clock().Set(OnTestDay(10, 0));
    m_window = m_fixture->StartWindow();
    QVERIFY(Action(CCommandActions::Command::Settings)->isEnabled());
    QVERIFY(Find<QPushButton>(m_window.get(), "settingsButton")->isEnabled());

    // Cancel after changes: nothing in force, nothing stored.
    CSettingsSheet::SetShownHook([](CSettingsSheet* sheet) {
        // The check box's page must be in front, since the mouse click goes to a position in the
        // window and would otherwise hit whatever page is showing there.
        Find<QTabWidget>(sheet, "pages")->setCurrentIndex(2);
        Click(Find<QCheckBox>(sheet, "onTopCheck"));
        Click(Find<QPushButton>(sheet, "cancelButton"));
    });
    Click(Find<QPushButton>(m_window.get(), "settingsButton"));
    QCOMPARE(m_window.Core().Settings().onTop, 0);
    // A name never stored and a stored 0 are both right after Cancel; what may not be there is the
    // 1 from the click.
    QVERIFY(!Stored("OnTop").isValid() || Stored("OnTop").toInt() == 0);

    // Another program writes a day meanwhile; OK reads the file again.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    // Replaces the cancelling hook; without this the second opening would end in Cancel again.
    CSettingsSheet::SetShownHook([](CSettingsSheet* sheet) {
        Find<QTabWidget>(sheet, "pages")->setCurrentIndex(2);
        Click(Find<QCheckBox>(sheet, "onTopCheck"));
        Find<QLineEdit>(sheet, "hoursEdit")->setText(QStringLiteral("7"));
        Click(Find<QPushButton>(sheet, "okButton"));
    });
    Action(CCommandActions::Command::Settings)->trigger();
    QCOMPARE(m_window.Core().Settings().onTop, 1);
    QCOMPARE(m_window.Core().Settings().workTime, 7);
    QCOMPARE(Stored("OnTop").toInt(), 1);
    QCOMPARE(Stored("Work time").toInt(), 7);
    QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
    // The single entry is the 08:00 written after the window had started, so a count of 1 proves
    // that OK read the file again. There is no wait here: the reload has to be done by the time
    // trigger() returns.
    QCOMPARE(m_window->Ledger().Count(), 1);
}

// The file in use holds 08:00 on the test day, the backup holds two times on the day before and
// nothing on the test day. A window that kept its old entries after the restore would write 08:00
// back with the next punch, and the test day would then hold 08:00 and 10:05 instead of 10:05
// alone.
void SettingsCommandTest::cancelAfterARestore_losesNothing()
{
    m_fixture->Clock().Set(OnTestDay(10, 0));
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    TempFolder elsewhere;
    const QString backup = elsewhere.File(QStringLiteral("backup.xml"));
    QVERIFY(elsewhere.Write(QStringLiteral("backup.xml"),
                            "<TimeList><Date value=\"2024-03-12\"><Time>07:00</Time>"
                            "<Time>15:00</Time></Date></TimeList>"));
    m_window = m_fixture->StartWindow();

    // Answers the request for a file with the backup, so no file dialog has to be worked. The
    // lambda refers to the local path, which is why cleanup() has to remove it.
    SetDataFileHook([&](const DataFileRequest&) { return std::optional<QString>(backup); });
    // Agrees to the question that comes up during the import; unanswered, it would hold up the
    // hook that clicked the import button.
    CQuestionDlg::SetShownHook([](CQuestionDlg* dialog) {
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    CSettingsSheet::SetShownHook([](CSettingsSheet* sheet) {
        Find<QTabWidget>(sheet, "pages")->setCurrentIndex(4);
        // The restore happens at this click, before the sheet is cancelled, so Cancel has to leave
        // it standing.
        QTest::mouseClick(Find<QPushButton>(sheet, "importButton"), Qt::LeftButton);
        Click(Find<QPushButton>(sheet, "cancelButton"));
    });
    Action(CCommandActions::Command::Settings)->trigger();

    // The window takes in the restored file, and its next punch goes on top.
    m_window.Core().SyncWithDataFile();
    // The restored file has no entry for the day on show, so the old 08:00 must be gone from the
    // ledger before the punch below.
    QCOMPARE(m_window->Ledger().Count(), 0);
    QVERIFY(m_window.Core().Punch(m_window->DayOnShow(), OnTestDay(10, 5)));
    QCOMPARE(m_fixture->StoredTimes(QStringLiteral("2024-03-12")),
             (QStringList{QStringLiteral("07:00"), QStringLiteral("15:00")}));
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("10:05")});
}

void SettingsCommandTest::about_showsTheVersion_andHelpStartsTheViewer()
{
    m_window = m_fixture->StartWindow();
    QString version;
    // The text is copied out while the dialog is open, because the label cannot be relied on once
    // OK has closed it.
    CAboutDlg::SetShownHook([&version](CAboutDlg* about) {
        version = Find<QLabel>(about, "versionLabel")->text();
        QTest::mouseClick(Find<QPushButton>(about, "okButton"), Qt::LeftButton);
    });
    Action(CCommandActions::Command::About)->trigger();
    QCOMPARE(version, QStringLiteral("Clockmark " CLOCKMARK_VERSION));

    TempFolder program;
    QVERIFY(program.Write(QStringLiteral("clockmark-help.html"), "<html></html>"));
    // Points the search for program files at the temporary folder, so the test decides which help
    // documents exist.
    SetProgramFileFolders({program.Path()});
    QList<HelpLaunch> launches;
    // Collects each launch in a list, so that both the number of requests and their arguments can
    // be checked.
    SetHelpLaunchHook([&launches](const HelpLaunch& launch) { launches << launch; });
    QVERIFY(Action(CCommandActions::Command::Help)->isEnabled());
    QCOMPARE(Action(CCommandActions::Command::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    Action(CCommandActions::Command::Help)->trigger();
    Action(CCommandActions::Command::Help)->trigger();
    // Put back before the launches are checked: a failing check leaves the test at once, and
    // cleanup() does not reset these folders.
    SetProgramFileFolders({});
    // One viewer per request, each started in the program's folder.
    QCOMPARE(launches.size(), 2);
    QCOMPARE(launches[0].workingFolder, QCoreApplication::applicationDirPath());
    // The document is the last argument, whatever the viewer needs before it.
    QVERIFY(launches[0].arguments.constLast().endsWith(QStringLiteral("/clockmark-help.html")));

    // The document in the desktop's language where there is one.
    QVERIFY(program.Write(QStringLiteral("clockmark-help_de.html"), "<html></html>"));
    QVERIFY(program.Write(QStringLiteral("clockmark-help_fr.html"), "<html></html>"));
    SetProgramFileFolders({program.Path()});
    // German has a document of its own. Canadian French finds the one for plain French, so the
    // country part is not needed for a match. English and Italian have none here and fall back to
    // the document without a language suffix.
    for (const auto& [language, document] :
         {std::pair{"de_DE", "/clockmark-help_de.html"},
          std::pair{"fr_CA", "/clockmark-help_fr.html"}, std::pair{"en_US", "/clockmark-help.html"},
          std::pair{"it_IT", "/clockmark-help.html"}}) {
        QLocale::setDefault(QLocale(QLatin1String(language)));
        // Emptied for each language, so that launches[0] is this round's request and the count of
        // 1 is not mixed with earlier ones.
        launches.clear();
        Action(CCommandActions::Command::Help)->trigger();
        QCOMPARE(launches.size(), 1);
        QVERIFY2(launches[0].arguments.constLast().endsWith(QLatin1String(document)), language);
    }
    // The default locale belongs to the whole process, so later tests would otherwise run in
    // Italian.
    QLocale::setDefault(QLocale::c());
    SetProgramFileFolders({});
}

void SettingsCommandTest::settingsChangedByAnotherProgram_areFollowed_andNeverWrittenBack()
{
    m_fixture->Clock().Set(OnTestDay(10, 0));
    m_fixture->WriteData({{QStringLiteral("2024-03-11"), {QStringLiteral("08:00")}},
                          {kTestDay, {QStringLiteral("08:00")}}});
    m_window = m_fixture->StartWindow();
    AppCore& core = m_window.Core();
    auto* balance = Find<QLabel>(m_window.get(), "runningBalanceLabel");
    // The earlier of the two recorded days is the starting point, which makes the change to
    // 2024-03-12 below visible in the tool tip.
    QVERIFY(balance->toolTip().contains(QStringLiteral("since 2024-03-11")));

    // The running window follows the settings file: it watches it.
    SetElsewhere("Balance since", "2024-03-12");
    // The change arrives through the event loop, hence the wait. The tool tip is then checked
    // without one, because it has to be renewed together with the settings.
    QTRY_COMPARE(core.Settings().balanceSince, QStringLiteral("2024-03-12"));
    QVERIFY2(balance->toolTip().contains(QStringLiteral("since 2024-03-12")),
             qPrintable(balance->toolTip()));

    // The sheet writes only what the user changed in it: a value changed by
    // another program while it was open survives OK, and comes into force
    // together with the user's own change.
    core.StopTimers();
    CSettingsSheet::SetShownHook([](CSettingsSheet* sheet) {
        // Runs while the sheet is open, with its copy still holding 2024-03-12. If OK stored that
        // whole copy, it would overwrite 2024-03-13.
        SetElsewhere("Balance since", "2024-03-13");
        Find<QTabWidget>(sheet, "pages")->setCurrentIndex(2);
        Click(Find<QCheckBox>(sheet, "onTopCheck"));
        Click(Find<QPushButton>(sheet, "okButton"));
    });
    Action(CCommandActions::Command::Settings)->trigger();
    QCOMPARE(Stored("Balance since").toString(), QStringLiteral("2024-03-13"));
    QCOMPARE(Stored("OnTop").toInt(), 1);
    QCOMPARE(core.Settings().balanceSince, QStringLiteral("2024-03-13"));
    QCOMPARE(core.Settings().onTop, 1);

    // OK with nothing touched writes nothing back.
    CSettingsSheet::SetShownHook([](CSettingsSheet* sheet) {
        // The sheet opened with 2024-03-13, so an OK that wrote untouched fields would bring that
        // date back.
        SetElsewhere("Balance since", "");
        Click(Find<QPushButton>(sheet, "okButton"));
    });
    Action(CCommandActions::Command::Settings)->trigger();
    QCOMPARE(Stored("Balance since").toString(), QString());
    QCOMPARE(core.Settings().balanceSince, QString());
}

// Yesterday left open: asked once at start-up. Three changes of "OnTop"
// from the command line are followed by the window, and ask nothing more;
// the next day asks again, about its own yesterday.
void SettingsCommandTest::forgottenOut_isAskedAtStartAndNewDay_notAtEveryChangeOfTheSettings()
{
    // Has to be stored before StartWindow(), since the first question is already asked during the
    // start.
    MainWindowFixture::SetSetting("Out Reminder", 1);
    // Both days have an IN and no OUT. The first gives the question at the start, the second
    // becomes the open yesterday once the clock moves on to the 14th.
    m_fixture->WriteData({{QStringLiteral("2024-03-12"), {QStringLiteral("08:00")}},
                          {kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(10, 0));
    QStringList asked;
    // Installed before the window starts, so the start-up question is caught. Cancel leaves the
    // day open, so a further question would still have its cause and would show up in the list.
    CQuestionDlg::SetShownHook([&asked](CQuestionDlg* dialog) {
        asked << dialog->Message();
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDCANCEL), Qt::LeftButton);
    });
    const QString forgotten =
        QStringLiteral("You forgot to punch out yesterday! Do you want to fix that now?");
    m_window = m_fixture->StartWindow();
    QCOMPARE(asked, QStringList{forgotten});

    // The values alternate so that each one is a real change. Waiting for the window flag proves
    // that one was followed before the next is stored; otherwise the list below might be checked
    // before the window had reacted at all.
    for (const char* onTop : {"1", "0", "1"}) {
        SetElsewhere("OnTop", onTop);
        QTRY_COMPARE(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), *onTop == '1');
    }
    QCOMPARE(asked, QStringList{forgotten});

    // Half a minute past midnight, with the tick sent by hand instead of waiting for the timer.
    // Yesterday is now 2024-03-13, which has its lone 08:00, so the same question comes a second
    // time.
    m_fixture->Clock().Set(MakeMoment(2024, 3, 14, 0, 0, 30));
    emit m_window.Core().Timers().DayChangeTick();
    QCOMPARE(asked, (QStringList{forgotten, forgotten}));
}

// `clockmark settings` beside the running window: the tray icon, the
// autostart entry, the window's figures and its topmost state follow their
// own values, and a value no view shows leaves them all as they are.
void SettingsCommandTest::eachViewFollowsTheSettingsItUses_whenChangedFromTheCommandLine()
{
    // Forced before the window starts, so that the result does not depend on the desktop the test
    // runs on.
    CTrayIcon::SetAvailableForTesting(1);
    // One closed hour of work, so the day's balance stands still at a fixed clock and its text
    // changes when the required hours do.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("09:00")}}});
    m_fixture->Clock().Set(OnTestDay(10, 0));
    m_window = m_fixture->StartWindow();
    CDesktop& desktop = m_window.Desktop();
    auto* day = Find<QLabel>(m_window.get(), "balanceLabel");
    const QString before = day->text();
    // The icon must be absent at first, or its appearance below would prove nothing.
    QVERIFY(!desktop.Tray().IsShown());

    SetElsewhere("Enable Systray", "1");
    QTRY_VERIFY(desktop.Tray().IsShown());
    SetElsewhere("Autostart", "1");
    QTRY_VERIFY(QFile::exists(UserAutostartEntry()));
    SetElsewhere("Work time", "7");
    QTRY_VERIFY2(day->text() != before, qPrintable(before));
    SetElsewhere("Autostart", "0");
    QTRY_VERIFY(!QFile::exists(UserAutostartEntry()));
    SetElsewhere("Enable Systray", "0");
    QTRY_VERIFY(!desktop.Tray().IsShown());
    // None of the changes above named the topmost state, so it has to be as it was at the start.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowStaysOnTopHint));
}

// The running program keeps the folder it started with for everything, and
// tells that the new one counts from the next start, whether the sheet or
// `clockmark settings` changed it. Each new folder is told once.
void SettingsCommandTest::dataPathChangedWhileRunning_takesEffectAtTheNextStart_andSaysSo()
{
    m_fixture->Clock().Set(OnTestDay(10, 0));
    m_window = m_fixture->StartWindow();
    AppCore& core = m_window.Core();
    const QString started = m_fixture->DataFolder();
    TempFolder moved;
    // Looks the notice up afresh on each call, since it disappears after being accepted and a kept
    // pointer would dangle. Null means that no notice is there.
    const auto notice = [this]() -> QMessageBox* {
        return m_window->findChild<QMessageBox*>(QStringLiteral("dataPathNotice"));
    };
    const QString told =
        QStringLiteral("The data folder is now \"%1\" in the settings; this takes effect at the "
                       "next start of Clockmark. Until then Clockmark goes on keeping its data, "
                       "days off and history in \"%2\".");

    SetElsewhere("Data Path", qPrintable(moved.Path()));
    QTRY_VERIFY(notice());
    QCOMPARE(notice()->text(), told.arg(moved.Path(), started));
    // The notice must not block the window, which goes on working with the old folder.
    QVERIFY(!notice()->isModal());
    notice()->accept();
    // The notice is removed by way of the event loop after accept(), hence the wait.
    QTRY_VERIFY(!notice());
    // From here on the two differ on purpose: the setting names the new folder, while DataFolder()
    // keeps the one from the start.
    QCOMPARE(core.Settings().dataPath, moved.Path());
    QCOMPARE(core.DataFolder(), started);

    // The window's punch and day off go where its data is.
    Click(Find<QPushButton>(m_window.get(), "punchButton"));
    QVERIFY(core.SetDayOff(QDate(2024, 3, 15), DayOffKind::Vacation));
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("10:00")});
    QVERIFY(QFile::exists(started + QStringLiteral("/ClockmarkDaysOff.xml")));
    // Nothing may have been written to the new folder; on failure the message lists what was found
    // there.
    QVERIFY2(QDir(moved.Path()).isEmpty(), qPrintable(QDir(moved.Path()).entryList().join(u' ')));

    // The sheet: typed into the data page, told once OK put it in force.
    TempFolder again;
    // A third folder, different from the one already told, so that a new notice is due.
    CSettingsSheet::SetShownHook([&again](CSettingsSheet* sheet) {
        Find<QTabWidget>(sheet, "pages")->setCurrentIndex(4);
        Find<QLineEdit>(sheet, "folderEdit")->setText(again.Path());
        Click(Find<QPushButton>(sheet, "okButton"));
    });
    Action(CCommandActions::Command::Settings)->trigger();
    QTRY_VERIFY(notice());
    QCOMPARE(notice()->text(), told.arg(again.Path(), started));
    notice()->accept();
    QCOMPARE(core.DataFolder(), started);
    // Back to the folder in use: nothing to tell.
    SetElsewhere("Data Path", qPrintable(started));
    // Waits until the change is in force. Without this, a missing notice could just mean that the
    // change had not arrived yet.
    QTRY_COMPARE(core.Settings().dataPath, started);
    QVERIFY(!notice());
}

QTEST_MAIN(SettingsCommandTest)
#include "SettingsCommandTest.moc"

void SettingsCommandTest::trayWithoutNotificationArea_isToldInTheSheetsOwnWords()
{
    // Forces a desktop without a notification area before the window starts.
    CTrayIcon::SetAvailableForTesting(0);
    m_window = m_fixture->StartWindow();
    QString label;
    QString page;
    CSettingsSheet::SetShownHook([&](CSettingsSheet* sheet) {
        auto* pages = Find<QTabWidget>(sheet, "pages");
        auto* tray = Find<QRadioButton>(sheet, "trayRadio");
        // The page the radio button sits on, whichever tab that is.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(tray))
                pages->setCurrentIndex(i);
        }
        // The page and button texts are read from the sheet itself, so the expected message
        // follows the wording the user sees there.
        page = pages->tabText(pages->currentIndex());
        label = tray->text();
        Click(tray);
        Click(Find<QPushButton>(sheet, "okButton"));
    });
    // Must exist before the click, since it collects the texts of the message boxes that come up
    // while the sheet is being settled.
    MessageBoxAnswerer answerer;
    Click(Find<QPushButton>(m_window.get(), "settingsButton"));
    // The choice is kept in the settings although it has no effect on this desktop.
    QCOMPARE(m_window.Core().Settings().enableSystray, 1);
    // remove() changes the label in place and takes out the shortcut marker. The message check
    // below uses the same string and needs it without the marker, so the two checks cannot change
    // places.
    QCOMPARE(label.remove(u'&'), QStringLiteral("Use taskbar notification icon"));
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("This desktop has no notification area for the tray "
                                        "icon, so \"%1\" in Settings > %2 has no effect: "
                                        "Clockmark stays in the taskbar.")
                             .arg(label, page)});
}
