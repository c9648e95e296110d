/*
 * Builds and tears down a whole desktop program for each main window test. The fixture clears the
 * settings store, points it at a temporary folder and fixes the clock, and StartWindow() then
 * creates the core, the desktop on top of it and the shown window, handed back as one
 * RunningWindow. The core has to outlive the desktop, so construction and destruction run in
 * opposite orders. StoredTimes() and WriteData() go straight to the data file, so tests can
 * compare it with what the window shows. The macro must come before the QTest include, whose
 * header checks it to send simulated clicks through the window system path.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "MainWindowFixture.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CXmlDataHandler.h"
#include "Desktop.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "Registry.h"
#include "TimeText.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

MainWindowFixture::MainWindowFixture() : m_clock(std::make_unique<FakeClock>(OnTestDay(9, 0)))
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
    WriteRegString("Data Path", m_data.Path());
}

// This body runs before the members are destroyed, so the settings stop naming the folder while
// m_data still exists.
MainWindowFixture::~MainWindowFixture()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
}

// A program already running has to be told with AppCore::LoadSettings(); a setting written before
// StartWindow() needs no such call.
void MainWindowFixture::SetSetting(const char* name, int value)
{
    WriteRegDword(name, static_cast<std::uint32_t>(value));
}

// Texts go in exactly as given, which lets a test store a time such as 24:00 that the program
// cannot read.
void MainWindowFixture::WriteData(const QList<std::pair<QString, QStringList>>& days) const
{
    QByteArray xml = "<TimeList>";
    for (const auto& [day, times] : days) {
        xml += "<Date value='" + day.toUtf8() + "'>";
        for (const QString& time : times)
            xml += "<Time>" + time.toUtf8() + "</Time>";
        xml += "</Date>";
    }
    xml += "</TimeList>";
    m_data.Write(QStringLiteral("ClockmarkData.xml"), xml);
}

QStringList MainWindowFixture::StoredTimes(const QString& dayKey) const
{
    CXmlDataHandler handler(m_data.Path());
    QStringList times;
    Moment moment = 0;
    if (!handler.GetFirstTime(dayKey.toStdString(), moment))
        return times;
    // GetFirstTime() has already filled the moment, so it is added before GetNextTime() is asked;
    // testing first would lose the first entry.
    do
        times << QString::fromStdString(FormatClock(moment));
    while (handler.GetNextTime(moment));
    return times;
}

// Defined here because the header only declares AppCore and CDesktop, and unique_ptr needs the
// full types to delete them.
RunningWindow::RunningWindow() = default;

RunningWindow::RunningWindow(std::unique_ptr<AppCore> core, std::unique_ptr<CDesktop> desktop)
    : m_core(std::move(core)), m_desktop(std::move(desktop))
{}

RunningWindow::RunningWindow(RunningWindow&& other) noexcept = default;

// A defaulted move would replace m_core first and destroy the old core under its desktop. The new
// program is already running when this is called, so tests that restart call reset() beforehand.
RunningWindow& RunningWindow::operator=(RunningWindow&& other) noexcept
{
    // The views go before the core they observe.
    reset();
    m_core = std::move(other.m_core);
    m_desktop = std::move(other.m_desktop);
    return *this;
}

RunningWindow::~RunningWindow()
{
    reset();
}

// Null before a start, after reset() and after being moved from.
CClockmarkDlg* RunningWindow::get() const
{
    return m_desktop ? &m_desktop->Window() : nullptr;
}

void RunningWindow::reset()
{
    m_desktop.reset();
    m_core.reset();
}

RunningWindow MainWindowFixture::StartWindow(bool show,
                                             const std::function<void(CDesktop&)>& beforeStart)
{
    // Periods of a few milliseconds let the polling checks see a tick long before they time out.
    CMainTimers::Periods periods;
    periods.clock = std::chrono::milliseconds(20);
    periods.dayChange = std::chrono::milliseconds(20);
    periods.balance = std::chrono::milliseconds(20);
    periods.fileWatch = std::chrono::milliseconds(20);
    periods.settingsSettle = std::chrono::milliseconds(10);
    DesktopOptions options;
    options.reminderPoll = std::chrono::milliseconds(10);
    options.trayPoll = std::chrono::milliseconds(10);
    auto core = std::make_unique<AppCore>(periods);
    auto desktop = std::make_unique<CDesktop>(*core, options);
    if (beforeStart)
        beforeStart(*desktop);
    desktop->Start();
    // Only the pointers move; the core stays at its address, so the desktop's reference to it
    // remains valid.
    RunningWindow running(std::move(core), std::move(desktop));
    if (!show)
        return running;
    CClockmarkDlg* window = running.get();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("main window did not become active");
    return running;
}

MessageBoxAnswerer::MessageBoxAnswerer() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        // A waiting box blocks the test's own code, but its event loop still fires this timer.
        // With no modal widget, or one of another type, the cast gives null and the tick does
        // nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
    m_timer->start();
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;

Moment OnTestDay(int hour, int minute)
{
    return MakeMoment(2024, 3, 13, hour, minute, 0);
}

QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1);
    return rows;
}

// The point is in viewport coordinates, so clicks with it must go to the viewport and not to the
// list.
QPoint RowCentre(const QTreeWidget* list, int row)
{
    return list->visualItemRect(list->topLevelItem(row)).center();
}

void ClickRow(QTreeWidget* list, int row, bool right)
{
    QTest::mouseClick(list->viewport(), right ? Qt::RightButton : Qt::LeftButton, {},
                      RowCentre(list, row));
}

// Icons have no equality, so both are rendered at 16x16 and compared by pixels. The null check
// stops an absent icon from matching an empty picture.
bool ShowsIcon(const QIcon& shown, int resourceId)
{
    return !shown.isNull() &&
           shown.pixmap(16, 16).toImage() == ProgramIcon(resourceId).pixmap(16, 16).toImage();
}

// Clicks the last row first because removal acts on the row last clicked. The hook captures locals
// by reference, so it is cleared before returning.
std::optional<QStringList> CheckRemovalQuestion(RunningWindow& window, QTreeWidget* list,
                                                const std::function<QStringList(QWidget*)>& check)
{
    ClickRow(list, list->topLevelItemCount() - 1);
    std::optional<QStringList> found;
    CQuestionDlg::SetShownHook([&](CQuestionDlg* question) {
        found = check(question);
        question->reject();
    });
    window.Desktop().Actions().Action(CCommandActions::Command::Remove)->trigger();
    CQuestionDlg::SetShownHook(nullptr);
    return found;
}
