/*
 * Runs three independent repeating timers and passes each timeout on as a signal; nothing ticks
 * until Start is called.
 */
#include "MainTimers.h"

CMainTimers::CMainTimers(const Periods& periods, QObject* parent)
    : QObject(parent), m_periods(periods)
{
    m_clock.setInterval(m_periods.clock);
    m_balance.setInterval(m_periods.balance);
    m_fileWatch.setInterval(m_periods.fileWatch);
    connect(&m_clock, &QTimer::timeout, this, &CMainTimers::ClockTick);
    connect(&m_balance, &QTimer::timeout, this, &CMainTimers::BalanceTick);
    connect(&m_fileWatch, &QTimer::timeout, this, &CMainTimers::FileWatchTick);
}

// Calling this while the timers run begins each period anew, which delays the next ticks.
void CMainTimers::Start()
{
    m_clock.start();
    m_balance.start();
    m_fileWatch.start();
}

void CMainTimers::Stop()
{
    m_clock.stop();
    m_balance.stop();
    m_fileWatch.stop();
}
