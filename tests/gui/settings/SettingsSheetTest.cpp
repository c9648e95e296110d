// The settings sheet driven as a user would: what it shows of a record, what
// OK reads back, the input checks with their messages, the donation, the
// What's New text and the help; and the data page over the real data
// operations, with the file dialogs and the folder picker answered by seams.
#include "CSettingsSheet.h"
#include "CTargetsSettingsPage.h"
#include "CXmlDataHandler.h"
#include "DonationUrl.h"
#include "FakeClock.h"
#include "HelpLauncher.h"
#include "ProgramFiles.h"
#include "QuestionDlg.h"
#include "SettingsSeams.h"
#include "TestHome.h"
#include "TimeText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>
#include <deque>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Each test builds a sheet from m_settings, works its controls and reads Result() or the recorded
// messages. Hooks set in init() take the place of message boxes, pickers, browser and help, so no
// test waits for a real dialog. The sheet is shown without its own event loop, which lets the test
// go on while it is open.
class SettingsSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnInfo_withItsPagesAndTheStoredValues();
    void allTabsShowAtTheDefaultSize();
    void noPageSpeaksOfWindowsOnlyMatters();
    void okReadsTheControlsBack_lunchOffKeepsTheLunchTime();
    void startupMinimizedProposesTheTray_theUserMayStillTurnItDown();
    void onTop_saysWhereTheDesktopDecides();
    void inputChecks_reportAndCorrect_data();
    void inputChecks_reportAndCorrect();
    void storedValueOutOfRange_isReportedAtOpen_andTheBoundAfterOk();
    void targets_inputChecks_reportAndCorrect_data();
    void targets_inputChecks_reportAndCorrect();
    void targets_textThatIsNoTarget_isRefusedAtOk_data();
    void targets_textThatIsNoTarget_isRefusedAtOk();
    void targets_emptyShowsTheDefault_okReadsTargetsAndStartBack();
    void rules_presetShowsItsTiers_customEditsItsOwn();
    void rules_timeThatIsNoTime_isRefusedAtOk();
    void donation_refusesUnusableAmounts_data();
    void donation_refusesUnusableAmounts();
    void donation_encodesEveryValue();
    void whatsNew_showsTheFileBesideTheProgram_orNothing();
    void help_opensTheDocumentFromTheProgramFolder_missingIsSilent();

    void dataPage_browse_setsTheFolderAndTellsOfTheRestart();
    void dataPage_backupThenImport_restoresExactlyTheBackup();
    void dataPage_importOld_asksWithTheCountAndAddsTheDays();
    void dataPage_importOld_emptyFolderFindsNothing();

private:
    // Searches the whole tree of children, so controls on pages that are not in front are found
    // too. A wrong name or type ends the program, and callers need no null check.
    template <typename T> T* Find(const char* name) const
    {
        T* widget = m_sheet->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Can be called again within a test: the new sheet is built first and then replaces the old
    // one, which is destroyed. Pointers to widgets of the earlier sheet must not be used after
    // that.
    void Open(const CSettings& settings)
    {
        m_sheet = std::make_unique<CSettingsSheet>(settings);
        m_sheet->show();
    }
    // Near the left edge: a check box in a layout is wider than its text,
    // and only the box and its text take the click.
    void Click(const char* name)
    {
        // QAbstractButton covers push buttons, check boxes and radio buttons alike. The page with
        // the button must be in front, since a hidden widget takes no mouse click.
        auto* button = Find<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void Type(const char* name, const QString& text, bool paste = false)
    {
        // Replaces the text as a user would: focus, select, delete, then type. Going key by key
        // matters, since input checks run on each change: "25" passes through "2" before the limit
        // of 24 is broken. With paste the text arrives in one change. An empty text just clears
        // the box.
        auto* box = Find<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (paste)
            box->insert(text);
        else
            QTest::keyClicks(box, text);
    }
    void OkAndRead() { Click("okButton"); }
    QStringList StoredTimes(const QString& folder, const char* day) const
    {
        // A new handler reads the file from disk, so the result is what was really saved and not
        // what some other object still holds in memory.
        CXmlDataHandler handler(folder);
        QStringList times;
        Moment moment = 0;
        // The first call fails for a day without times and the list stays empty. Otherwise the
        // moment serves as the cursor: GetNextTime() takes the last one and puts the next in its
        // place, hence the loop that appends before it asks.
        if (handler.GetFirstTime(day, moment)) {
            do
                times << QString::fromStdString(FormatClock(moment));
            while (handler.GetNextTime(moment));
        }
        return times;
    }

    // Declared before the clock, so that the clock goes first in the reverse order of destruction
    // too, as in cleanup().
    std::unique_ptr<ScopedTimeZone> m_zone;
    std::unique_ptr<FakeClock> m_clock;
    // The data folder of the current test. It is made anew by init(), and m_settings.dataPath
    // points to it.
    std::unique_ptr<TempFolder> m_data;
    std::unique_ptr<CSettingsSheet> m_sheet;
    // The record a test prepares before Open(). The sheet's changes are read through Result(), so
    // a second Open() with this record starts from the prepared values again.
    CSettings m_settings;
    QStringList m_messages;  // the program's message boxes
    QStringList m_questions; // the question dialog's messages
    // Which button the question hook clicks: OK for true, Cancel for false. Tests switch it before
    // the click that raises the question.
    bool m_answerYes = true;
    // Answers for the folder picker, used up from the front, one for each time it is asked. An
    // entry without a value means that the user cancelled.
    std::deque<std::optional<QString>> m_nextFolders;
    std::deque<std::optional<QString>> m_nextFiles;
    // Keeps each request to the file dialog, cancelled ones too, so tests can check its title, the
    // proposed path and whether it was for saving.
    QList<DataFileRequest> m_fileRequests;
    QList<QUrl> m_opened;
    QList<HelpLaunch> m_helps;
};

void SettingsSheetTest::init()
{
    // The zone is fixed before any time is made or read, so results that depend on the local zone
    // don't change with the machine running the test.
    m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin");
    // Monday 16 February 2009, 10:00. This moment shows up again in expected values: the proposed
    // backup name, the name of the replaced data file and the default start of the balance.
    m_clock = std::make_unique<FakeClock>(MakeMoment(2009, 2, 16, 10, 0, 0));
    m_data = std::make_unique<TempFolder>();
    // QTest runs the tests on one object, so settings, answers and recordings would carry over
    // from test to test if they were not put back here.
    m_settings = CSettings();
    m_settings.dataPath = m_data->Path();
    m_messages.clear();
    m_questions.clear();
    m_answerYes = true;
    m_nextFolders.clear();
    m_nextFiles.clear();
    m_fileRequests.clear();
    m_opened.clear();
    m_helps.clear();
    SetSheetMessageHook([this](const QString& text) { m_messages << text; });
    // Runs once the dialog is shown: it notes the message and then clicks a button, which ends the
    // dialog. Without it a question would wait for a user.
    CQuestionDlg::SetShownHook([this](CQuestionDlg* dialog) {
        m_questions << dialog->Message();
        QTest::mouseClick(dialog->Button(m_answerYes ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL),
                          Qt::LeftButton);
    });
    // When no answer is queued the picker counts as cancelled, so a request the test did not
    // expect changes nothing.
    SetFolderHook([this](const QString&, const QString&) -> std::optional<QString> {
        if (m_nextFolders.empty())
            return std::nullopt;
        std::optional<QString> next = m_nextFolders.front();
        m_nextFolders.pop_front();
        return next;
    });
    // The request is recorded before the answer is chosen, so a cancelled dialog leaves its trace
    // as well.
    SetDataFileHook([this](const DataFileRequest& request) -> std::optional<QString> {
        m_fileRequests << request;
        if (m_nextFiles.empty())
            return std::nullopt;
        std::optional<QString> next = m_nextFiles.front();
        m_nextFiles.pop_front();
        return next;
    });
    // Returning true tells the caller that the address was opened; no browser starts.
    SetBrowserHook([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    SetHelpLaunchHook([this](const HelpLaunch& launch) { m_helps << launch; });
}

void SettingsSheetTest::cleanup()
{
    // The sheet goes while the hooks are still in place. They refer to this object, and are taken
    // out so that none outlives the test.
    m_sheet.reset();
    SetSheetMessageHook(nullptr);
    CQuestionDlg::SetShownHook(nullptr);
    SetFolderHook(nullptr);
    SetDataFileHook(nullptr);
    SetBrowserHook(nullptr);
    SetHelpLaunchHook(nullptr);
    // Clears the folders that the What's New and help tests set, also when one of them ended
    // early.
    SetProgramFileFolders({});
    // Before the next test makes its own: a clock ending uninstalls itself.
    m_clock.reset();
    m_zone.reset();
}

// The stored numbers 45, 7, 30, 5 and 20 are all different, so two boxes filled from each other's
// field would be noticed.
void SettingsSheetTest::opensOnInfo_withItsPagesAndTheStoredValues()
{
    m_settings.autostart = 1;
    m_settings.disableWarnings = 1;
    m_settings.enableLunch = 1;
    m_settings.lunchTime = 45;
    m_settings.enableCountdown = 1;
    m_settings.workTime = 7;
    m_settings.workTime2 = 30;
    m_settings.snoozeTime = 5;
    m_settings.onTop = 1;
    m_settings.enableSystray = 0;
    m_settings.synchHalt = 1;
    m_settings.autoOutEntry = 1;
    m_settings.inReminder = 0;
    m_settings.inReminderTime = 20;
    Open(m_settings);

    auto* pages = Find<QTabWidget>("pages");
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i);
    // The order matters beyond this test: the others choose pages by index, such as 1 for General
    // Settings, 3 for Entry Settings, 4 for Data Settings, 6 for Targets and 7 for Rules.
    QCOMPARE(tabs,
             (QStringList{u"Info"_s, u"General Settings"_s, u"View Settings"_s, u"Entry Settings"_s,
                          u"Data Settings"_s, u"What's New"_s, u"Targets"_s, u"Rules"_s}));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(m_sheet->windowTitle(), QStringLiteral("Application Settings"));
    // The amount proposed for a donation is not part of the stored settings; the box starts at 10.
    QCOMPARE(Find<QLineEdit>("amountEdit")->text(), QStringLiteral("10"));

    QVERIFY(Find<QCheckBox>("autostartCheck")->isChecked());
    // The sound and warnings boxes stand for switching something off: disableWarnings is 1 and its
    // box is ticked, disableSound was left at its default and its box is not.
    QVERIFY(!Find<QCheckBox>("soundCheck")->isChecked());
    QVERIFY(Find<QCheckBox>("warningsCheck")->isChecked());
    QVERIFY(Find<QCheckBox>("lunchCheck")->isChecked());
    QVERIFY(Find<QLineEdit>("lunchEdit")->isEnabled());
    QCOMPARE(Find<QLineEdit>("lunchEdit")->text(), QStringLiteral("45"));
    QVERIFY(Find<QCheckBox>("countdownCheck")->isChecked());
    QCOMPARE(Find<QLineEdit>("hoursEdit")->text(), QStringLiteral("7"));
    QCOMPARE(Find<QLineEdit>("minutesEdit")->text(), QStringLiteral("30"));
    QCOMPARE(Find<QLineEdit>("snoozeEdit")->text(), QStringLiteral("5"));
    QVERIFY(Find<QCheckBox>("onTopCheck")->isChecked());
    // One stored flag drives two radio buttons: enableSystray 0 selects the taskbar and leaves the
    // tray unselected.
    QVERIFY(Find<QRadioButton>("taskbarRadio")->isChecked());
    QVERIFY(!Find<QRadioButton>("trayRadio")->isChecked());
    QVERIFY(Find<QCheckBox>("synchHaltCheck")->isChecked());
    QVERIFY(Find<QCheckBox>("autoOutCheck")->isChecked());
    QVERIFY(!Find<QCheckBox>("autoInCheck")->isChecked());
    // The reminder's minutes are shown even while it is off, greyed.
    QVERIFY(!Find<QLineEdit>("inReminderEdit")->isEnabled());
    QCOMPARE(Find<QLineEdit>("inReminderEdit")->text(), QStringLiteral("20"));
    QCOMPARE(Find<QLineEdit>("folderEdit")->text(), m_data->Path());
    // Filling the boxes at opening runs no false alarm: values within their ranges raise no
    // message.
    QVERIFY(m_messages.isEmpty());

    // OK and Cancel sit at the right edge, in that order.
    auto* ok = Find<QPushButton>("okButton");
    auto* cancel = Find<QPushButton>("cancelButton");
    // The right edge of one lies left of the other's left edge, so they neither overlap nor swap.
    // The gap of less than 30 pixels below allows for the margin of the style.
    QVERIFY(ok->geometry().right() < cancel->geometry().left());
    QVERIFY(m_sheet->width() - cancel->geometry().right() < 30);
}

// The sheet's texts speak of what is true on this desktop: no hint that
// only held on another operating system.
void SettingsSheetTest::noPageSpeaksOfWindowsOnlyMatters()
{
    Open(m_settings);
    QStringList texts;
    // Gathers labels and buttons of all pages, including those not in front.
    for (const QLabel* label : m_sheet->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : m_sheet->findChildren<QAbstractButton*>())
        texts << button->text();
    // Guards the loop below, which would pass without checking anything if the search found no
    // texts.
    QVERIFY(texts.size() > 20);
    for (const QString& text : std::as_const(texts)) {
        for (const char* windowsOnly : {"Windows 2000", "Windows XP", "XP offline", "registry"})
            QVERIFY2(!text.contains(QLatin1String(windowsOnly), Qt::CaseInsensitive),
                     qPrintable(text));
    }
    // The counterpart to the forbidden words: this box explains itself by the synced data folder.
    QVERIFY(
        Find<QCheckBox>("synchHaltCheck")->text().contains(QStringLiteral("synced data folder")));
}

void SettingsSheetTest::allTabsShowAtTheDefaultSize()
{
    Open(m_settings);
    // Sizes and tab positions are settled once the window is really on screen; measured earlier
    // they could be wrong.
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
    QTabBar* bar = Find<QTabWidget>("pages")->tabBar();
    QCOMPARE(bar->count(), 8);
    // Scroll arrows would hide some of the tabs behind them.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        QVERIFY(!arrow->isVisible());
    // A tab counts as visible when its whole rectangle lies within the bar, so one that is cut off
    // at the edge fails and is named.
    for (int i = 0; i < bar->count(); ++i)
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
    // Room for every tab at its full size: none is cut short with an ellipsis.
    QVERIFY(bar->width() >= bar->sizeHint().width());
}

// Lunch time and reminder minutes belong to their check boxes. While a box is unticked, Result()
// keeps the stored number and ignores what was typed, so switching the feature off and on later
// finds the old value.
void SettingsSheetTest::okReadsTheControlsBack_lunchOffKeepsTheLunchTime()
{
    m_settings.enableLunch = 1;
    m_settings.lunchTime = 30;
    m_settings.inReminder = 1;
    m_settings.inReminderTime = 15;
    CSettings settings = m_settings;
    m_sheet = std::make_unique<CSettingsSheet>(settings);
    m_sheet->show();

    Find<QTabWidget>("pages")->setCurrentIndex(1);
    // 60 is typed while the box is still enabled, and then lunch is switched off. The result must
    // be the stored 30, not 60.
    Type("lunchEdit", QStringLiteral("60"));
    Click("lunchCheck");
    QVERIFY(!Find<QLineEdit>("lunchEdit")->isEnabled());
    Click("soundCheck");
    Type("hoursEdit", QStringLiteral("6"));
    Find<QTabWidget>("pages")->setCurrentIndex(3);
    // Same order as with lunch: 99 is typed first, then the reminder is switched off, and the
    // stored 15 has to survive.
    Type("inReminderEdit", QStringLiteral("99"));
    Click("inReminderCheck");
    Click("autoInCheck");
    QCOMPARE(Find<QLineEdit>("awayThresholdEdit")->text(), QStringLiteral("15"));
    // 0 is an accepted threshold and must come back as 0, not as the 15 that the box showed
    // before.
    Type("awayThresholdEdit", QStringLiteral("0"));
    Find<QTabWidget>("pages")->setCurrentIndex(4);
    // The folder is taken as typed, with no message about a path that may not exist.
    Type("folderEdit", QStringLiteral("/somewhere/else"));

    // Result() reads the controls as they stand, so the test needs no click on OK here.
    const CSettings result = m_sheet->Result();
    QCOMPARE(result.enableLunch, 0);
    QCOMPARE(result.lunchTime, 30);
    QCOMPARE(result.inReminder, 0);
    QCOMPARE(result.inReminderTime, 15);
    QCOMPARE(result.disableSound, 1);
    QCOMPARE(result.workTime, 6);
    QCOMPARE(result.autoInEntry, 1);
    QCOMPARE(result.awayThreshold, 0);
    QCOMPARE(result.dataPath, QStringLiteral("/somewhere/else"));
    QVERIFY(m_messages.isEmpty());
}

void SettingsSheetTest::startupMinimizedProposesTheTray_theUserMayStillTurnItDown()
{
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(2);
    QVERIFY(Find<QRadioButton>("taskbarRadio")->isChecked());
    // Ticking this box moves the choice from taskbar to tray at once, as a proposal. The radio
    // buttons stay usable.
    Click("startupMinimizedCheck");
    QVERIFY(Find<QRadioButton>("trayRadio")->isChecked());
    QCOMPARE(m_sheet->Result().enableSystray, 1);

    Click("taskbarRadio");
    // The later choice wins: starting minimized stays on although the tray was turned down, so
    // Result() does not force the two together.
    const CSettings result = m_sheet->Result();
    QCOMPARE(result.startupMinimized, 1);
    QCOMPARE(result.enableSystray, 0);
}

// Offscreen and on X11 the note stays away; the Wayland test runs this
// function again on a real Wayland compositor, where it must show in full.
void SettingsSheetTest::onTop_saysWhereTheDesktopDecides()
{
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(2);
    // Needed before isVisible() and the note's height mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
    const auto* note = Find<QLabel>("onTopNote");
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // Compares with the platform in both directions: the note must show on Wayland and must be
    // hidden elsewhere.
    QCOMPARE(note->isVisible(), wayland);
    QVERIFY(Find<QCheckBox>("onTopCheck")->isEnabled());
    if (wayland) {
        QVERIFY(note->text().contains(QLatin1String("Wayland")));
        // A wrapped label can be given less height than its lines need. heightForWidth() tells
        // what the text takes at its present width, and the label must have at least that.
        QVERIFY2(note->height() >= note->heightForWidth(note->width()), "the note is cut short");
    }
}

// Each row names a box, the text put into it, the message expected and the text left in the box.
// An empty message means that none may appear. The limits are tested in pairs, the last allowed
// value and one beyond it.
void SettingsSheetTest::inputChecks_reportAndCorrect_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // True puts the text in at one stroke. Long numbers need this, since typed digit by digit "42"
    // would already be corrected to 24 and the whole number would never reach the check.
    QTest::addColumn<bool>("paste");

    const QString noMessage;
    // The digits pass as 5, 50 and 500, and just the last breaks the limit, so one message is
    // expected and the box falls back to 480.
    QTest::newRow("lunch 500") << QByteArray("lunchEdit") << "500"
                               << "Cannot use more than 480 minutes lunchtime"
                               << "480" << false;
    QTest::newRow("lunch 480") << QByteArray("lunchEdit") << "480" << noMessage << "480" << false;
    // Beyond its range a box shows the nearest value allowed.
    QTest::newRow("hours 25") << QByteArray("hoursEdit") << "25"
                              << "Please enter a value between 0 and 24"
                              << "24" << false;
    // The bound itself is allowed: 24 stays and raises no message.
    QTest::newRow("hours 24") << QByteArray("hoursEdit") << "24" << noMessage << "24" << false;
    // The minutes of a duration run to 59 here as on the Targets page.
    QTest::newRow("minutes 60") << QByteArray("minutesEdit") << "60"
                                << "Please enter a value between 0 and 59"
                                << "59" << false;
    QTest::newRow("minutes 59") << QByteArray("minutesEdit") << "59" << noMessage << "59" << false;
    // The snooze is a duration of its own: a full hour is allowed.
    QTest::newRow("snooze 61") << QByteArray("snoozeEdit") << "61"
                               << "Please enter a value between 0 and 60"
                               << "60" << false;
    QTest::newRow("snooze 60") << QByteArray("snoozeEdit") << "60" << noMessage << "60" << false;
    // Digits that overflow a 32-bit number must not wrap into the range.
    QTest::newRow("hours 4294967297") << QByteArray("hoursEdit") << "4294967297"
                                      << "Please enter a value between 0 and 24"
                                      << "24" << true;
    // Eleven digits don't fit into 32 bits. The box falls back to 2147483647, the largest signed
    // 32-bit number, so this field has no lower limit of its own.
    QTest::newRow("reminder beyond 32 bits") << QByteArray("inReminderEdit") << "99999999999"
                                             << "Please enter a value between 0 and 2147483647"
                                             << "2147483647" << true;
    // The letter and the minus sign are dropped without a message, and the 1 remains. The box
    // can't hold a negative number this way.
    QTest::newRow("letters are not taken")
        << QByteArray("hoursEdit") << "x-1" << noMessage << "1" << false;
}

void SettingsSheetTest::inputChecks_reportAndCorrect()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(bool, paste);
    // Both features are switched on because their boxes are greyed otherwise and would take no
    // typing.
    m_settings.enableLunch = 1;
    m_settings.inReminder = 1;
    Open(m_settings);
    // Just the reminder box is on Entry Settings; the other boxes in the table are on General
    // Settings.
    Find<QTabWidget>("pages")->setCurrentIndex(box == "inReminderEdit" ? 3 : 1);

    Type(box.constData(), typed, paste);
    QCOMPARE(Find<QLineEdit>(box.constData())->text(), shown);
    // Compares the full list, so a message shown twice for one mistake fails as well.
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// A stored value can lie outside the range, for instance in a record edited by hand. It is
// reported while the sheet is being built, and both the box and Result() then carry the bound.
void SettingsSheetTest::storedValueOutOfRange_isReportedAtOpen_andTheBoundAfterOk()
{
    m_settings.workTime = 30;
    Open(m_settings);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Please enter a value between 0 and 24")});
    QCOMPARE(Find<QLineEdit>("hoursEdit")->text(), QStringLiteral("24"));
    QCOMPARE(m_sheet->Result().workTime, 24);
}

// A target box takes hours and minutes or whole minutes. The table tells apart what the box shows
// while it has the focus and what it shows after the user has left it, when whole minutes are
// rewritten as a time.
void SettingsSheetTest::targets_inputChecks_reportAndCorrect_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left"); // after the user moves on
    const QString hours = QStringLiteral("Please enter a value between 0 and 24");
    const QString minutes = QStringLiteral("Please enter a value between 0 and 59");
    // 1440 is 24 times 60, so a day's limit is the same in both ways of writing it.
    const QString wholeMinutes = QStringLiteral("Please enter a value between 0 and 1440");
    QTest::newRow("a time") << "7:30"
                            << ""
                            << "7:30"
                            << "7:30";
    // 450 stays as typed while the user is in the box and becomes 7:30 on leaving, as 450 is 7
    // times 60 plus 30.
    QTest::newRow("whole minutes") << "450"
                                   << ""
                                   << "450"
                                   << "7:30";
    // A lone small number means minutes and not hours: 6 becomes 0:06, not 6:00.
    QTest::newRow("a few minutes") << "6"
                                   << ""
                                   << "6"
                                   << "0:06";
    QTest::newRow("a whole day") << "24:00"
                                 << ""
                                 << "24:00"
                                 << "24:00";
    QTest::newRow("a whole day in minutes") << "1440"
                                            << ""
                                            << "1440"
                                            << "24:00";
    // The colon decides: "25" alone would be 25 minutes and fine, but "25:" makes it hours, so the
    // correction comes before any minutes are typed.
    QTest::newRow("too many hours") << "25:" << hours << "24:00"
                                    << "24:00";
    // 24 hours are allowed with zero minutes only. At the last digit the time passes 24:00, and
    // the message is the one about hours.
    QTest::newRow("past midnight") << "24:05" << hours << "24:00"
                                   << "24:00";
    // The hours stay and just the minutes go back to their bound, giving 8:59 and not a carry to
    // 9:15.
    QTest::newRow("too many minutes") << "8:75" << minutes << "8:59"
                                      << "8:59";
    // Two steps in a row: the correction leaves 1440 in the box, and leaving the box turns that
    // into 24:00.
    QTest::newRow("too many whole minutes") << "1500" << wholeMinutes << "1440"
                                            << "24:00";
    // Not a target: kept as typed, for OK to refuse.
    QTest::newRow("a decimal point") << "7.5"
                                     << ""
                                     << "7.5"
                                     << "7.5";
}

void SettingsSheetTest::targets_inputChecks_reportAndCorrect()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    Open(m_settings);
    // Focus moves as it does for a user only in an active window, and the Tab below depends on
    // that.
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    Find<QTabWidget>("pages")->setCurrentIndex(6);
    Type("wednesdayEdit", typed);
    QCOMPARE(Find<QLineEdit>("wednesdayEdit")->text(), shown);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QTest::keyClick(Find<QLineEdit>("wednesdayEdit"), Qt::Key_Tab);
    // Makes sure the focus has really left, since otherwise the last comparison would look at a
    // box still being edited.
    QVERIFY(!Find<QLineEdit>("wednesdayEdit")->hasFocus());
    QCOMPARE(Find<QLineEdit>("wednesdayEdit")->text(), left);
}

void SettingsSheetTest::targets_textThatIsNoTarget_isRefusedAtOk_data()
{
    QTest::addColumn<QString>("typed");
    // Each text breaks the form in its own way: a decimal point, one digit for the minutes, no
    // hours, no minutes, a letter, a sign, a leading blank. None is corrected while typing; the
    // refusal comes at OK. The text also serves as the name of the row.
    for (const char* typed : {"7.5", "7:3", ":30", "7:", "8h", "-60", " 450"})
        QTest::addRow("%s", typed) << QString::fromLatin1(typed);
}

// OK has to refuse such a text, lead the user back to it and accept the sheet once it is put
// right. Until then Result() keeps the stored target.
void SettingsSheetTest::targets_textThatIsNoTarget_isRefusedAtOk()
{
    QFETCH(QString, typed);
    // Days count from Monday as 0, so index 2 is Wednesday, the box used below.
    m_settings.dayTargets[2] = 6 * 60;
    Open(m_settings);
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    auto* pages = Find<QTabWidget>("pages");
    pages->setCurrentIndex(6);
    Type("wednesdayEdit", typed);
    // Another page is brought to the front first, so that OK must find the way back to the Targets
    // page by itself.
    pages->setCurrentIndex(1);
    Click("okButton");
    // The sheet stays open on the box at fault, with the message.
    QVERIFY(m_sheet->isVisible());
    // A dialog that has not been finished reports Rejected, so this says that it was not accepted.
    // Together with isVisible() it shows that OK did not close the sheet.
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QCOMPARE(pages->currentIndex(), 6);
    QVERIFY(Find<QLineEdit>("wednesdayEdit")->hasFocus());
    QCOMPARE(m_messages,
             QStringList{QStringLiteral("Please enter the working time as hours and minutes, such "
                                        "as 7:30, or as whole minutes, such as 450. Leave it empty "
                                        "for the default.")});
    // The text can't be read as a target, so the stored 360 minutes stay, not 0 and not the
    // default.
    QCOMPARE(m_sheet->Result().dayTargets[2], 6 * 60);

    Type("wednesdayEdit", QStringLiteral("7:30"));
    Click("okButton");
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    QCOMPARE(m_sheet->Result().dayTargets[2], 7 * 60 + 30);
    // Still the one message from the first OK; the corrected text raised no other.
    QCOMPARE(m_messages.size(), 1);
}

// An empty box stands for the default, which is shown as its placeholder and stored as
// kDefaultTarget, not as the number it amounts to at the moment. A later change of the working day
// thus carries over to those days.
void SettingsSheetTest::targets_emptyShowsTheDefault_okReadsTargetsAndStartBack()
{
    m_settings.workTime = 7;
    m_settings.workTime2 = 30;
    m_settings.dayTargets[0] = 6 * 60;
    m_settings.dayTargets[2] = 25 * 60; // stored out of range: told at once
    m_settings.balanceSince = QStringLiteral("2008-11-03");
    Open(m_settings);
    // One message for Wednesday's 25 hours. Monday's 6 hours and the empty days raise none.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Please enter a value between 0 and 24")});

    auto* pages = Find<QTabWidget>("pages");
    pages->setCurrentIndex(6);
    QCOMPARE(Find<QLineEdit>("mondayEdit")->text(), QStringLiteral("6:00"));
    QCOMPARE(Find<QLineEdit>("wednesdayEdit")->text(), QStringLiteral("24:00"));
    QCOMPARE(Find<QLineEdit>("tuesdayEdit")->text(), QString());
    // The default for a working day comes from workTime and workTime2, here 7 hours and 30
    // minutes. For Sunday it is 0:00, whatever those two say.
    QCOMPARE(Find<QLineEdit>("tuesdayEdit")->placeholderText(), QStringLiteral("7:30 (default)"));
    QCOMPARE(Find<QLineEdit>("sundayEdit")->placeholderText(), QStringLiteral("0:00 (default)"));
    QCOMPARE(Find<QLabel>("mondayLabel")->text(), QStringLiteral("Monday:"));
    QVERIFY(!Find<QCheckBox>("firstDayCheck")->isChecked());
    QCOMPARE(Find<QDateEdit>("balanceSinceEdit")->date(), QDate(2008, 11, 3));

    // The defaults follow the working day typed on the General page.
    pages->setCurrentIndex(1);
    // The placeholder changes before OK: 9 hours with the 30 minutes left as they were give 9:30.
    Type("hoursEdit", QStringLiteral("9"));
    pages->setCurrentIndex(6);
    QCOMPARE(Find<QLineEdit>("fridayEdit")->placeholderText(), QStringLiteral("9:30 (default)"));

    // Clearing the box takes Monday's own target of 6:00 away and puts the day back to the
    // default.
    Type("mondayEdit", QString());
    Type("sundayEdit", QStringLiteral("4:15"));
    // Read as 45 minutes, since there is no colon.
    Type("saturdayEdit", QStringLiteral("45"));
    Click("firstDayCheck");
    QVERIFY(!Find<QDateEdit>("balanceSinceEdit")->isEnabled());
    const CSettings result = m_sheet->Result();
    // Monday comes first. Wednesday gives the corrected 24 times 60, not the stored 25 times 60,
    // and Sunday's 4:15 becomes 255 minutes.
    QCOMPARE(result.dayTargets,
             (std::array<std::int32_t, 7>{CSettings::kDefaultTarget, CSettings::kDefaultTarget,
                                          24 * 60, CSettings::kDefaultTarget,
                                          CSettings::kDefaultTarget, 45, 4 * 60 + 15}));
    // Ticking the box means counting from the first recorded day, and that is stored as an empty
    // date.
    QCOMPARE(result.balanceSince, QString());
    QCOMPARE(result.workTime, 9);

    // Unchecked, the start is the date shown: today unless one was stored.
    Click("firstDayCheck");
    QCOMPARE(m_sheet->Result().balanceSince, QStringLiteral("2008-11-03"));
    // With no stored start the sheet opens with the box ticked. Unticking it then proposes the
    // clock's day, 16 February 2009.
    m_settings.balanceSince.clear();
    Open(m_settings);
    QVERIFY(Find<QCheckBox>("firstDayCheck")->isChecked());
    Click("firstDayCheck");
    QCOMPARE(m_sheet->Result().balanceSince, QStringLiteral("2009-02-16"));
}

// The break tiers have two sources: a preset shows its own values in greyed boxes, custom shows
// the user's values and lets them be edited. The test switches between the two and checks that
// neither overwrites the other.
void SettingsSheetTest::rules_presetShowsItsTiers_customEditsItsOwn()
{
    // Differs from the German preset's first tier of 6:00 and 30 minutes, so it is clear which of
    // the two sets the boxes show.
    m_settings.breakAfter1 = 5 * 60;
    m_settings.breakMinutes1 = 20;
    Open(m_settings);
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    auto* pages = Find<QTabWidget>("pages");
    pages->setCurrentIndex(7);
    QCOMPARE(pages->tabText(7), QStringLiteral("Rules"));
    auto* rule = Find<QComboBox>("breakRuleCombo");
    QCOMPARE(rule->currentText(), QStringLiteral("Fixed lunch (as now)"));
    QCOMPARE(Find<QComboBox>("roundingCombo")->currentText(), QStringLiteral("Not rounded"));
    // With no rounding there is no direction to choose, so the second box is greyed until a step
    // is picked.
    QVERIFY(!Find<QComboBox>("roundingModeCombo")->isEnabled());
    QCOMPARE(Find<QLineEdit>("maximumEdit")->text(), QStringLiteral("10:00"));
    QCOMPARE(Find<QLineEdit>("restEdit")->text(), QStringLiteral("11:00"));
    // Puts the five boxes into one line and marks those that can't be edited, so a single
    // comparison covers texts and state. The boxes are looked up on each call.
    const auto tiers = [this] {
        QStringList shown;
        for (const char* name : {"tier1AfterEdit", "tier1BreakEdit", "tier2AfterEdit",
                                 "tier2BreakEdit", "minimumBreakEdit"}) {
            const auto* box = Find<QLineEdit>(name);
            shown << box->text() + (box->isEnabled() ? QString() : QStringLiteral(" (fixed)"));
        }
        return shown.join(u' ');
    };

    // The constants double as positions in the combo box, so the order of its items must match
    // them.
    rule->setCurrentIndex(CSettings::kBreakGermany);
    QCOMPARE(tiers(), QStringLiteral("6:00 (fixed) 30 (fixed) 9:00 (fixed) 45 (fixed) 15 (fixed)"));
    rule->setCurrentIndex(CSettings::kBreakCustom);
    // The first tier comes from m_settings, the other three values are the defaults of the record.
    // None of them is taken from the preset shown just before.
    QCOMPARE(tiers(), QStringLiteral("5:00 20 9:00 45 15"));
    Type("tier1AfterEdit", QStringLiteral("0"));
    Type("tier1BreakEdit", QStringLiteral("15"));
    // Whole minutes work here as on the Targets page: 360 turns into 6:00 and the 0 of the first
    // tier into 0:00, as the comparison below shows.
    Type("tier2AfterEdit", QStringLiteral("360"));
    Type("minimumBreakEdit", QStringLiteral("10"));
    // A look at the preset and back keeps what was typed.
    rule->setCurrentIndex(CSettings::kBreakGermany);
    rule->setCurrentIndex(CSettings::kBreakCustom);
    QCOMPARE(tiers(), QStringLiteral("0:00 15 6:00 45 10"));
    // Index 3 is the step of 15 minutes, as the result below tells; choosing it also enables the
    // direction.
    Find<QComboBox>("roundingCombo")->setCurrentIndex(3);
    QVERIFY(Find<QComboBox>("roundingModeCombo")->isEnabled());
    Find<QComboBox>("roundingModeCombo")->setCurrentIndex(CSettings::kRoundUp);
    Type("maximumEdit", QStringLiteral("9:30"));
    Type("restEdit", QStringLiteral("0"));
    Click("okButton");
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));

    // Times come back as minutes: 9:30 is 570, and 0 is kept as a real value for the first tier
    // and the rest. The second break of 45 was never touched and is stored all the same.
    const CSettings result = m_sheet->Result();
    QCOMPARE(result.breakRule, int(CSettings::kBreakCustom));
    QCOMPARE(result.breakAfter1, 0);
    QCOMPARE(result.breakMinutes1, 15);
    QCOMPARE(result.breakAfter2, 6 * 60);
    QCOMPARE(result.breakMinutes2, 45);
    QCOMPARE(result.minimumBreak, 10);
    QCOMPARE(result.rounding, 15);
    QCOMPARE(result.roundingMode, int(CSettings::kRoundUp));
    QCOMPARE(result.maximumPerDay, 9 * 60 + 30);
    QCOMPARE(result.minimumRest, 0);

    // A preset keeps the custom tiers stored as they were.
    Open(m_settings);
    // Open() has destroyed the first sheet, so the old pointer is of no use and the widget is
    // looked up in the new one.
    pages = Find<QTabWidget>("pages");
    pages->setCurrentIndex(7);
    Find<QComboBox>("breakRuleCombo")->setCurrentIndex(CSettings::kBreakGermany);
    // Choosing the preset changes breakRule alone. The 5 hours and 20 minutes stay in the record,
    // so going back to custom later finds them.
    const CSettings germany = m_sheet->Result();
    QCOMPARE(germany.breakRule, int(CSettings::kBreakGermany));
    QCOMPARE(germany.breakAfter1, 5 * 60);
    QCOMPARE(germany.breakMinutes1, 20);
    QVERIFY(m_messages.isEmpty());
}

// Follows the same path as a wrong target: typed on one page, refused from another, and the sheet
// returns to the box at fault. The message is a different one, since these boxes have no default
// to fall back on when left empty.
void SettingsSheetTest::rules_timeThatIsNoTime_isRefusedAtOk()
{
    Open(m_settings);
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    auto* pages = Find<QTabWidget>("pages");
    pages->setCurrentIndex(7);
    Type("maximumEdit", QStringLiteral("10h"));
    pages->setCurrentIndex(1);
    Click("okButton");
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(pages->currentIndex(), 7);
    QVERIFY(Find<QLineEdit>("maximumEdit")->hasFocus());
    QCOMPARE(m_messages, QStringList{QStringLiteral("Please enter the time as hours and minutes, "
                                                    "such as 6:00, or as whole minutes, such as "
                                                    "360.")});
    // The stored maximum of 600 minutes stays in force while the box holds a text that is no time.
    QCOMPARE(m_sheet->Result().maximumPerDay, 10 * 60);
}

// Whole amounts from 1 to 10000 are allowed and are sent with two decimals. Everything else is
// refused and never cut down to a usable number.
void SettingsSheetTest::donation_refusesUnusableAmounts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("sent"); // empty: refused
    QTest::newRow("ten") << "10"
                         << "10.00";
    // Blanks around the number are dropped and not held against it.
    QTest::newRow("one, blanks around") << " 1 "
                                        << "1.00";
    QTest::newRow("the most") << "10000"
                              << "10000.00";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("negative") << "-5"
                              << "";
    // Refused and not rounded to 2 or 3.
    QTest::newRow("a fraction") << "2.50"
                                << "";
    QTest::newRow("too much") << "10001"
                              << "";
    // This is 2 to the power of 32 plus 10, so in 32 bits it would look like 10 and be taken.
    QTest::newRow("beyond 32 bits") << "4294967306"
                                    << "";
    // Pasted unchecked into the address, this would add a second amount beside the first. Reading
    // just the leading 10 would be wrong too, so the text is refused as a whole.
    QTest::newRow("text after the number") << "10&amount=1"
                                           << "";
}

void SettingsSheetTest::donation_refusesUnusableAmounts()
{
    QFETCH(QString, amount);
    QFETCH(QString, sent);
    Open(m_settings);
    // setText() puts the text in as it is, past any check on typed keys, so the button's own check
    // has to deal with it.
    Find<QLineEdit>("amountEdit")->setText(amount);
    Click("donateButton");
    // A refusal has two sides: the browser hook was not called, and the user got exactly one
    // message.
    if (sent.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_messages, QStringList{QStringLiteral(
                                 "Please enter the amount as a whole number of euros from 1 to "
                                 "10000.")});
        return;
    }
    QCOMPARE(m_opened.size(), 1);
    // Reads the amount from the address that would have been opened, not from the box.
    QCOMPARE(QUrlQuery(m_opened.constFirst()).queryItemValue(QStringLiteral("amount")), sent);
    QVERIFY(m_messages.isEmpty());
}

void SettingsSheetTest::donation_encodesEveryValue()
{
    // The payee holds the characters that have a meaning in a query: plus, ampersand, equals sign,
    // blank and at sign.
    const QString payee = QStringLiteral("a+b&c=d @example.org");
    // Calls the builder directly, without the sheet, so that an address with a query of its own
    // and a difficult payee can be tried.
    const DonationAddress address =
        MakeDonationUrl(QUrl(QStringLiteral("https://pay.example.org/checkout?lang=en")), payee,
                        QStringLiteral("25"));
    QVERIFY(address.error.isEmpty());
    const QString text = address.url.toString(QUrl::FullyEncoded);
    // The query already in the address stays, and the new values are added after it with an
    // ampersand, not with a second question mark.
    QVERIFY2(text.startsWith(QStringLiteral("https://pay.example.org/checkout?lang=en&")),
             qPrintable(text));
    // The plus must go out as %2B, because many receivers read a bare plus in a query as a blank.
    // The ampersand and equals sign would otherwise split the payee into several values.
    QVERIFY2(text.contains(QStringLiteral("business=a%2Bb%26c%3Dd%20%40example.org")),
             qPrintable(text));
    const QUrlQuery query(address.url);
    // The way back: decoded again, the value is the payee exactly as it went in.
    QCOMPARE(query.queryItemValue(QStringLiteral("business"), QUrl::FullyDecoded), payee);
    QCOMPARE(query.queryItemValue(QStringLiteral("amount")), QStringLiteral("25.00"));
    QCOMPARE(query.queryItemValue(QStringLiteral("currency_code")), QStringLiteral("EUR"));
    QCOMPARE(query.allQueryItemValues(QStringLiteral("amount")).size(), 1);
}

// The text is read when a sheet is built, so each change of file or language below is followed by
// another Open().
void SettingsSheetTest::whatsNew_showsTheFileBesideTheProgram_orNothing()
{
    TempFolder program;
    SetProgramFileFolders({program.Path()});
    Open(m_settings);
    // With no file in the folder the page stays empty.
    QCOMPARE(Find<QPlainTextEdit>("newsText")->toPlainText(), QString());

    // The three bytes are the euro sign in UTF-8. Read in another encoding they would show as
    // other characters, and the comparison below would fail.
    QVERIFY(program.Write(QStringLiteral("whatsnew.txt"), "Version 2\n- \xe2\x82\xac sign\n"));
    Open(m_settings);
    QCOMPARE(Find<QPlainTextEdit>("newsText")->toPlainText(),
             QStringLiteral("Version 2\n- \u20ac sign\n"));
    QVERIFY(Find<QPlainTextEdit>("newsText")->isReadOnly());

    // On a German desktop the German history, where there is one.
    QVERIFY(program.Write(QStringLiteral("whatsnew_de.txt"), "Neu in Version 2\n"));
    // The default locale decides which file is looked for; the plain one is still there, so this
    // shows that the German one goes first.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Open(m_settings);
    QCOMPARE(Find<QPlainTextEdit>("newsText")->toPlainText(), QStringLiteral("Neu in Version 2\n"));
    // There is no French file, so the plain whatsnew.txt is the fallback.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    Open(m_settings);
    QCOMPARE(Find<QPlainTextEdit>("newsText")->toPlainText(),
             QStringLiteral("Version 2\n- \u20ac sign\n"));
    // The default locale holds for the whole process, so the tests that follow would otherwise run
    // under the French one.
    QLocale::setDefault(QLocale::c());
}

void SettingsSheetTest::help_opensTheDocumentFromTheProgramFolder_missingIsSilent()
{
    TempFolder program;
    SetProgramFileFolders({program.Path()});
    Open(m_settings);
    // Without the document the click launches nothing, and the sheet stays usable for the second
    // try below.
    Click("helpButton");
    QVERIFY(m_helps.isEmpty());

    QVERIFY(program.Write(QStringLiteral("clockmark-help.html"), "<html></html>"));
    // The sheet is still the one opened before the file was written, so the document is looked up
    // at each request and not once at opening.
    Click("helpButton");
    m_sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    QTest::keyClick(m_sheet.get(), Qt::Key_F1);
    // One launch from the button and one from F1.
    QCOMPARE(m_helps.size(), 2);
    const QString document =
        QFileInfo(program.File(QStringLiteral("clockmark-help.html"))).absoluteFilePath();
    // The document is passed as the last argument with its full path, since the launch runs in the
    // program's folder and a relative name would be looked for there.
    QCOMPARE(m_helps.constFirst().arguments.constLast(), document);
    QCOMPARE(m_helps.constFirst().workingFolder, QCoreApplication::applicationDirPath());
}

void SettingsSheetTest::dataPage_browse_setsTheFolderAndTellsOfTheRestart()
{
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(4);
    // A cancelled picker must leave the folder as it was and must not raise the note about the
    // restart.
    m_nextFolders = {std::nullopt};
    Click("browseButton");
    QCOMPARE(Find<QLineEdit>("folderEdit")->text(), m_data->Path());
    QVERIFY(m_questions.isEmpty());

    TempFolder other;
    // Two answers for the two clicks below. The second is the folder the sheet was opened with, so
    // the setting ends where it began.
    m_nextFolders = {other.Path(), m_data->Path()};
    Click("browseButton");
    QCOMPARE(Find<QLineEdit>("folderEdit")->text(), other.Path());
    // The same folder again is told as well.
    Click("browseButton");
    const QString note = QStringLiteral(
        "Changing this setting will not have any effect until the application is restarted!");
    // One note for each folder chosen, even for the second, which brings back the original path.
    QCOMPARE(m_questions, (QStringList{note, note}));
    QCOMPARE(m_sheet->Result().dataPath, m_data->Path());
}

// Goes through the whole round: cancelled backup, backup, new data, refused import, accepted
// import and an import of a wrong file. The steps build on each other, as the backup made early on
// is what the imports use.
void SettingsSheetTest::dataPage_backupThenImport_restoresExactlyTheBackup()
{
    const QByteArray before = "<TimeList><Date value=\"2009-02-13\"><Time>08:00</Time>"
                              "<Time>16:30</Time></Date></TimeList>";
    QVERIFY(m_data->Write(QStringLiteral("ClockmarkData.xml"), before));
    // Kept apart from the data folder, so that backup and data file can't be mixed up.
    TempFolder elsewhere;
    const QString backup = elsewhere.File(QStringLiteral("Clockmark_2009_02_16.xml"));
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(4);

    m_nextFiles = {std::nullopt};
    Click("backupButton");
    QVERIFY(m_questions.isEmpty());
    // The dialog was asked for although the user cancelled it, and its request shows that it was
    // for saving. The proposed name carries the clock's day.
    QCOMPARE(m_fileRequests.size(), 1);
    QVERIFY(m_fileRequests[0].save);
    QCOMPARE(QFileInfo(m_fileRequests[0].proposedPath).fileName(),
             QStringLiteral("Clockmark_2009_02_16.xml"));
    QCOMPARE(m_fileRequests[0].title,
             QStringLiteral("Specify the file where application data should be stored"));

    m_nextFiles = {backup};
    Click("backupButton");
    QCOMPARE(m_questions, QStringList{QStringLiteral("Backup successfully created")});

    // Days recorded after the backup: the import asks first, with the
    // figures, and says once that it is done and where the replaced file is.
    {
        // Written by a separate handler while the sheet is open, so the figures in the question
        // must come from the file as it is now.
        CXmlDataHandler handler(m_data->Path());
        QVERIFY(handler.AddTime("2009-02-16", MakeMoment(2009, 2, 16, 9, 0, 0)));
        QVERIFY(handler.SaveFile());
    }
    // The data file now holds 13 and 16 February, the backup 13 February alone: 2 days against 1,
    // with 1 that would be lost.
    const QString question =
        u"The data file holds 2 days; "_s + QDir::toNativeSeparators(backup) +
        u" holds 1 day. It lacks 1 day of the data file.\n\nImporting it replaces all data; the "
        "data file it replaces is kept beside it under a second name.\nDo you want to "
        "continue?"_s;
    m_questions.clear();
    // Answering no first shows that the question comes before anything is replaced: the new day is
    // still there afterwards.
    m_answerYes = false;
    m_nextFiles = {backup};
    Click("importButton");
    QCOMPARE(m_questions, QStringList{question});
    QCOMPARE(StoredTimes(m_data->Path(), "2009-02-16"), QStringList{u"09:00"_s});

    m_questions.clear();
    m_answerYes = true;
    m_nextFiles = {backup};
    Click("importButton");
    QVERIFY(!m_fileRequests.constLast().save);
    QCOMPARE(m_fileRequests.constLast().title,
             QStringLiteral("Specify the file that should be imported"));
    // The name of the replaced file ends in the clock's date and time, 16 February 2009 at
    // 10:00:00, which the fixed clock makes predictable.
    const QString kept = QDir::toNativeSeparators(
        m_data->File(QStringLiteral("ClockmarkData.xml.before-restore-20090216-100000")));
    QCOMPARE(m_questions,
             (QStringList{question, u"Data successfully imported!\nThe data file it replaced was "
                                    "kept as "_s +
                                        kept + u"."_s}));
    QCOMPARE(StoredTimes(m_data->Path(), "2009-02-13"), (QStringList{u"08:00"_s, u"16:30"_s}));
    // The later day is gone, so the import replaces the data and does not merge it. The day still
    // exists in the file that was kept.
    QCOMPARE(StoredTimes(m_data->Path(), "2009-02-16"), QStringList());
    QVERIFY(QFile::exists(kept));

    // A file that is no backup changes nothing and is reported.
    QVERIFY(elsewhere.Write(QStringLiteral("bad.xml"), "<NotTimes/>"));
    m_questions.clear();
    m_nextFiles = {elsewhere.File(QStringLiteral("bad.xml"))};
    Click("importButton");
    // Just one dialog: the file is turned down without first asking whether to continue. The
    // wording is left open, except that it must not announce a success.
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(!m_questions[0].startsWith(QStringLiteral("Data successfully imported!")));
    QCOMPARE(StoredTimes(m_data->Path(), "2009-02-13"), (QStringList{u"08:00"_s, u"16:30"_s}));
}

// Old data is one text file for each day, named after it. Unlike the import of a backup, this one
// adds to the data file, so a day already recorded keeps its times.
void SettingsSheetTest::dataPage_importOld_asksWithTheCountAndAddsTheDays()
{
    QVERIFY(m_data->Write(QStringLiteral("ClockmarkData.xml"),
                          "<TimeList><Date value=\"2005-03-14\"><Time>07:00</Time>"
                          "<Time>07:30</Time></Date></TimeList>"));
    TempFolder legacy;
    // The odd forms are on purpose: a word after the time, blanks before it, and in the next file
    // a single digit for hour and minute and other line ends.
    QVERIFY(legacy.Write(QStringLiteral("2005-03-14.dat"), "08:02 IN\n  12:00\n"));
    QVERIFY(legacy.Write(QStringLiteral("2005-03-15.dat"), "9:5\r\n17:45\r\n"));
    // Its content would pass as a time, but the name is no date. The question below counts 2
    // dates, so it was left out.
    QVERIFY(legacy.Write(QStringLiteral("notes.txt"), "08:00\n"));
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(4);

    m_answerYes = false;
    m_nextFolders = {legacy.Path()};
    Click("importOldButton");
    // The count is told before anything is written, and after a no the second day is still
    // missing.
    QCOMPARE(m_questions, QStringList{QStringLiteral(
                              "Found 2 dates to import.\nDo you want to continue with import?")});
    QCOMPARE(StoredTimes(m_data->Path(), "2005-03-15"), QStringList());

    m_answerYes = true;
    m_nextFolders = {legacy.Path()};
    Click("importOldButton");
    // The two old times join the two that were there, in order of time.
    QCOMPARE(StoredTimes(m_data->Path(), "2005-03-14"),
             (QStringList{u"07:00"_s, u"07:30"_s, u"08:02"_s, u"12:00"_s}));
    // 9:5 is read as five past nine and not as 9:50.
    QCOMPARE(StoredTimes(m_data->Path(), "2005-03-15"), (QStringList{u"09:05"_s, u"17:45"_s}));
    QVERIFY(m_messages.isEmpty());
}

void SettingsSheetTest::dataPage_importOld_emptyFolderFindsNothing()
{
    TempFolder legacy;
    Open(m_settings);
    Find<QTabWidget>("pages")->setCurrentIndex(4);
    m_nextFolders = {legacy.Path()};
    Click("importOldButton");
    // Arrives as a plain message and not through the question dialog, as there is nothing to
    // decide.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Found nothing to import!")});
    QVERIFY(m_questions.isEmpty());
    // A search without result must not create an empty data file.
    QVERIFY(!QFile::exists(m_data->File(QStringLiteral("ClockmarkData.xml"))));
}

QTEST_MAIN(SettingsSheetTest)
#include "SettingsSheetTest.moc"
