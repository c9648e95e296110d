#pragma once

#include "FakeClock.h"
#include "TestHome.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class AppCore;
class CClockmarkDlg;
class CCommandActions;
class QPoint;
class QTreeWidget;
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

    // A window through its start-up, shown and active, with fast timers, on
    // a core and actions of its own that live as long as the fixture.
    std::unique_ptr<CClockmarkDlg> StartWindow();
    // The core of the window last started.
    AppCore& Core() const { return *m_cores.back(); }

private:
    TempFolder m_data;
    std::unique_ptr<FakeClock> m_clock;
    std::vector<std::unique_ptr<AppCore>> m_cores;
    std::vector<std::unique_ptr<CCommandActions>> m_actions;
};

// Wednesday 13 March 2024 at the given local time (the tests run in Europe/Berlin).
Moment OnTestDay(int hour, int minute);
inline const QString kTestDay = QStringLiteral("2024-03-13");

// "08:00 IN" for each row of the list.
QStringList Rows(const QTreeWidget* list);
QPoint RowCentre(const QTreeWidget* list, int row);
void ClickRow(QTreeWidget* list, int row, bool right = false);
// Compares a shown icon with one of the program's pictures.
bool ShowsIcon(const QIcon& shown, int resourceId);
