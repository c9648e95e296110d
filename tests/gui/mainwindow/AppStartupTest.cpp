#include "CClockmarkApp.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "Registry.h"
#include "TrayIcon.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>

namespace {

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
    auto* app = static_cast<CClockmarkApp*>(QCoreApplication::instance());
    bool ran = false;
    app->SetRunningHook([&](CDesktop& desktop) {
        ran = true;
        QSignalSpy finished(&desktop, &CDesktop::Finished);
        whenRunning(desktop);
        if (finished.isEmpty())
            desktop.Actions().Action(CCommandActions::Command::Exit)->trigger();
    });
    QCOMPARE(app->InitInstance(), false);
    app->SetRunningHook(nullptr);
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
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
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

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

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
    arguments.prepend(QStringLiteral("clockmark"));
    const AutomationSwitches switches = ParseAutomationSwitches(arguments);
    QCOMPARE(switches.embedded, embedded);
    QCOMPARE(switches.automated, automated);
}

void AppStartupTest::firstShowing_followsStartupMinimized()
{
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
        CTrayIcon::SetAvailableForTesting(c.trayAvailable ? 1 : 0);
        MainWindowFixture::SetSetting("Startup Minimized", c.minimized ? 1 : 0);
        MainWindowFixture::SetSetting("Enable Systray", c.systray ? 1 : 0);
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer.start();
        bool shown = !c.shown;
        bool iconic = !c.iconic;
        bool trayShown = false;
        RunProgram([&](CDesktop& desktop) {
            shown = desktop.Window().isVisible();
            iconic = desktop.Window().isMinimized();
            trayShown = desktop.Tray().IsShown();
        });
        QCOMPARE(shown, c.shown);
        if (c.shown)
            QCOMPARE(iconic, c.iconic);
        QCOMPARE(trayShown, c.systray && c.trayAvailable);
    }
    CTrayIcon::SetAvailableForTesting(-1);
}

void AppStartupTest::sessionEnd_endsAsExit_withTheAutomaticOutEntry()
{
    MainWindowFixture::SetSetting("Auto OUT Entry", 1);
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    m_fixture->Clock().Set(OnTestDay(17, 10));
    for (const int signal : {SIGTERM, SIGHUP}) {
        bool ended = false;
        RunProgram([&](CDesktop& desktop) {
            QSignalSpy finished(&desktop, &CDesktop::Finished);
            // A question is open when the session ends: it does not hold
            // the program up, and counts as declined.
            QTimer::singleShot(0, &desktop, [signal] { ::raise(signal); });
            const bool confirmed = AskQuestion(QStringLiteral("Still there?"), QString(),
                                               IDI_QUESTION, QuestionKind::YesNo);
            QVERIFY(!confirmed);
            ended = !finished.isEmpty() || finished.wait(5'000);
        });
        QVERIFY(ended);
    }
    // The OUT at the first end, and the IN of a new pair at the second.
    QCOMPARE(
        m_fixture->StoredTimes(kTestDay),
        (QStringList{QStringLiteral("08:00"), QStringLiteral("17:10"), QStringLiteral("17:10")}));
}

void AppStartupTest::synchHalt_noticeComesBeforeTheDataFileIsOpened()
{
    MainWindowFixture::SetSetting("Synch Halt", 1);
    QString message;
    QString caption;
    bool windowShown = true;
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
    m_fixture->Clock().Set(OnTestDay(7, 55));
    QStringList rows;
    QString punchCaption;
    RunProgram([&](CDesktop& desktop) {
        rows = ShownRows(desktop);
        punchCaption =
            desktop.Window().findChild<QPushButton*>(QStringLiteral("punchButton"))->text();
    });
    QCOMPARE(rows, QStringList{QStringLiteral("07:55 IN")});
    QCOMPARE(punchCaption, QStringLiteral("Punch OUT"));
    QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("07:55")});
}

void AppStartupTest::storeFailure_isShownInAMessageBoxTitledWithTheProgramName()
{
    TempFolder blocker;
    QVERIFY(blocker.Write(QStringLiteral("file"), "x"));
    WriteRegString("Data Path", blocker.File(QStringLiteral("file")));
    MainWindowFixture::SetSetting("Auto IN Entry", 1);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    answer.setInterval(10);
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
    RunProgram([](CDesktop&) {});
    QCOMPARE(title, QStringLiteral("Clockmark"));
    QCOMPARE(text, QStringLiteral("CXmlDataHandler: Failure storing time data"));
    QCOMPARE(icon, QMessageBox::Critical);
}

void AppStartupTest::preloadedData_isUsedOnlyForTheWindowsDataFolder()
{
    auto* app = static_cast<CClockmarkApp*>(QCoreApplication::instance());
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
    TempFolder other;
    QVERIFY(other.Write(QStringLiteral("ClockmarkData.xml"),
                        "<TimeList><Date value='2024-03-13'><Time>06:00</Time><Time>07:00</Time>"
                        "</Date></TimeList>"));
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
        app->SetDataPreload(CDataPreload::Start(c.folder));
        QStringList rows;
        RunProgram([&](CDesktop& desktop) { rows = ShownRows(desktop); });
        QCOMPARE(rows, c.rows);
    }
}

void AppStartupTest::damagedDataFile_isToldAtOnceWithWhatCanBeRecovered_data()
{
    QTest::addColumn<bool>("recover");
    QTest::newRow("start from the recovered days") << true;
    QTest::newRow("start empty") << false;
}

// The question comes before any punch; nothing is written until it is
// answered, and answering "No" writes nothing at all.
void AppStartupTest::damagedDataFile_isToldAtOnceWithWhatCanBeRecovered()
{
    QFETCH(bool, recover);
    const QByteArray damaged = "<TimeList><Date value=\"" + kTestDay.toUtf8() +
                               "\"><Time>08:00</Time></Date><Date value=\"2024-03-14\"><Time>0";
    QFile file(m_fixture->DataFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    QString message;
    QString keptMessage;
    bool windowShown = true;
    QByteArray bytesWhileAsked;
    CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
        if (!message.isEmpty()) {
            // After the choice: where the damaged file was kept.
            keptMessage = dialog->Message();
            QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
            return;
        }
        message = dialog->Message();
        windowShown = ShownMainWindow() != nullptr;
        QFile data(m_fixture->DataFile());
        if (data.open(QIODevice::ReadOnly))
            bytesWhileAsked = data.readAll();
        QTest::mouseClick(dialog->Button(recover ? CQuestionDlg::IDOK : CQuestionDlg::IDCANCEL),
                          Qt::LeftButton);
    });
    QStringList rows;
    RunProgram([&](CDesktop& desktop) { rows = ShownRows(desktop); });

    QVERIFY2(message.startsWith(QStringLiteral("The data file \"") +
                                QDir::toNativeSeparators(m_fixture->DataFile()) +
                                QStringLiteral("\" cannot be read: ")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("line 1, column")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("1 of 2 days recovered; 2024-03-14 was cut short.")),
             qPrintable(message));
    QVERIFY(!windowShown);
    QCOMPARE(bytesWhileAsked, damaged);
    const QStringList kept =
        QDir(m_fixture->DataFolder()).entryList({QStringLiteral("ClockmarkData.xml.unreadable-*")});
    if (recover) {
        QCOMPARE(rows, QStringList{QStringLiteral("08:00 IN")});
        QCOMPARE(m_fixture->StoredTimes(kTestDay), QStringList{QStringLiteral("08:00")});
        QCOMPARE(kept.size(), 1);
        QVERIFY2(keptMessage.contains(kept.front()), qPrintable(keptMessage));
    } else {
        QCOMPARE(rows, QStringList{});
        QVERIFY(kept.isEmpty());
        QVERIFY(keptMessage.isEmpty());
        QFile data(m_fixture->DataFile());
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), damaged);
    }
}

int main(int argc, char** argv)
{
    CClockmarkApp app(argc, argv);
    AppStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppStartupTest.moc"
