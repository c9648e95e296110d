#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// The running program's periodic work: the clock line, the day change, the
// day balance (which also drives the go-home reminder) and the look at the
// data file for changes made by other programs. The periods are given by the
// owner so that tests can run them fast. The settings file is not looked at
// on a tick: it is watched (CSettingsFileWatch), and `settingsSettle` is how
// long a change to it is let settle before it is read.
class CMainTimers final : public QObject
{
    Q_OBJECT

public:
    struct Periods
    {
        std::chrono::milliseconds clock{10'000};
        std::chrono::milliseconds dayChange{60'000};
        std::chrono::milliseconds balance{60'000};
        std::chrono::milliseconds fileWatch{1'000};
        std::chrono::milliseconds settingsSettle{200};
    };

    explicit CMainTimers(const Periods& periods, QObject* parent = nullptr);

    void Start();
    void Stop();
    const Periods& CurrentPeriods() const { return m_periods; }

signals:
    void ClockTick();
    void DayChangeTick();
    void BalanceTick();
    void FileWatchTick();

private:
    Periods m_periods;
    QTimer m_clock;
    QTimer m_dayChange;
    QTimer m_balance;
    QTimer m_fileWatch;
};
