#pragma once

#include "FakeClock.h"
#include "TestHome.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class AppCore;
class CClockmarkDlg;
class CDesktop;

// A started desktop program of one test: its core and its views. Used like a
// pointer to the main window; reset() ends it as the program's end does not:
// no automatic OUT entry, just gone.
class RunningWindow
{
public:
    RunningWindow();
    RunningWindow(std::unique_ptr<AppCore> core, std::unique_ptr<CDesktop> desktop);
    RunningWindow(RunningWindow&& other) noexcept;
    RunningWindow& operator=(RunningWindow&& other) noexcept;
    ~RunningWindow();

    CClockmarkDlg* get() const;
    CClockmarkDlg* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(m_desktop); }
    void reset();

    AppCore& Core() const { return *m_core; }
    CDesktop& Desktop() const { return *m_desktop; }

private:
    std::unique_ptr<AppCore> m_core;
    std::unique_ptr<CDesktop> m_desktop;
};
class QPoint;
class QTreeWidget;
class QTimer;
class QWidget;

// Settings, data folder and clock of one test: a fresh settings store whose
// "Data Path" is a temporary folder, and a clock standing at the given time.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    QString DataFolder() const { return m_data.Path(); }
    QString DataFile() const { return m_data.File(QStringLiteral("ClockmarkData.xml")); }
    FakeClock& Clock() { return *m_clock; }

    static void SetSetting(const char* name, int value);
    // <TimeList> with the given days, e.g. {"2024-03-13", {"08:00", "12:00"}}.
    void WriteData(const QList<std::pair<QString, QStringList>>& days) const;
    QByteArray DataBytes() const { return m_data.Read(QStringLiteral("ClockmarkData.xml")); }
    // The stored clock texts of a day, read by a handler of its own.
    QStringList StoredTimes(const QString& dayKey) const;

    // The program through its start-up, the window shown and active, with
    // fast timers. With `show` false the first showing is left to the test.
    // `beforeStart` sees the views made but not yet started.
    RunningWindow StartWindow(bool show = true,
                              const std::function<void(CDesktop&)>& beforeStart = {});

private:
    TempFolder m_data;
    std::unique_ptr<FakeClock> m_clock;
};

// Accepts every message box that waits in its own loop (the store's
// messages) while it lives, and keeps their texts.
class MessageBoxAnswerer
{
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    QStringList texts;

private:
    std::unique_ptr<QTimer> m_timer;
};

// Wednesday 13 March 2024 at the given local time (the tests run in Europe/Berlin).
Moment OnTestDay(int hour, int minute);
inline const QString kTestDay = QStringLiteral("2024-03-13");

// The named child widget of `window`; a test without it cannot go on.
template <typename T> T* Child(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

// Asks the removal question of the day's last entry, answers it No, and
// gives what `check` found in the question; nullopt when none was asked.
std::optional<QStringList> CheckRemovalQuestion(RunningWindow& window, QTreeWidget* list,
                                                const std::function<QStringList(QWidget*)>& check);

// "08:00 IN" for each row of the list.
QStringList Rows(const QTreeWidget* list);
QPoint RowCentre(const QTreeWidget* list, int row);
void ClickRow(QTreeWidget* list, int row, bool right = false);
// Compares a shown icon with one of the program's pictures.
bool ShowsIcon(const QIcon& shown, int resourceId);
