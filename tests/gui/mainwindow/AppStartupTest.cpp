#include "CClockmarkApp.h"
#include "CClockmarkDlg.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "Registry.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

CClockmarkDlg* RunningMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CClockmarkDlg*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Runs the program's start-up and whole run; whenRunning looks at the main
// window once it is shown and then ends the run with the window's OK button.
void RunProgram(const std::function<void(CClockmarkDlg*)>& whenRunning)
{
    auto* app = static_cast<CClockmarkApp*>(QCoreApplication::instance());
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        CClockmarkDlg* window = RunningMainWindow();
        if (!window)
            return;
        poll.stop();
        whenRunning(window);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    });
    poll.start();
    QCOMPARE(app->InitInstance(), false);
    QVERIFY(!poll.isActive());
}

QStringList ShownRows(CClockmarkDlg* window)
{
    return Rows(window->findChild<QTreeWidget*>(QStringLiteral("entryList")));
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
    void synchHalt_noticeComesBeforeTheDataFileIsOpened();
    void autoInEntry_punchesAtStart();
    void storeFailure_isShownInAMessageBoxTitledWithTheProgramName();
    void preloadedData_isUsedOnlyForTheWindowsDataFolder();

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
    for (const bool minimized : {false, true}) {
        MainWindowFixture::SetSetting("Startup Minimized", minimized ? 1 : 0);
        // The tray comes later; until then "Enable Systray" changes nothing here.
        MainWindowFixture::SetSetting("Enable Systray", 1);
        bool wasMinimized = !minimized;
        RunProgram([&](CClockmarkDlg* window) { wasMinimized = window->isMinimized(); });
        QCOMPARE(wasMinimized, minimized);
    }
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
        windowShown = RunningMainWindow() != nullptr;
        // A synchronisation tool brings the data file while the notice waits.
        m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00")}}});
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
    });
    QStringList rows;
    RunProgram([&](CClockmarkDlg* window) { rows = ShownRows(window); });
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
    RunProgram([&](CClockmarkDlg* window) {
        rows = ShownRows(window);
        punchCaption = window->findChild<QPushButton*>(QStringLiteral("punchButton"))->text();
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
    RunProgram([](CClockmarkDlg*) {});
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
        RunProgram([&](CClockmarkDlg* window) { rows = ShownRows(window); });
        QCOMPARE(rows, c.rows);
    }
}

int main(int argc, char** argv)
{
    CClockmarkApp app(argc, argv);
    AppStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppStartupTest.moc"
