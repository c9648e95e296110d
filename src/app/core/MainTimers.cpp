/*
 * Ties four timers to four signals, so that the owner connects to the signals and never handles a
 * timer. Nothing ticks until Start.
 */
#include "MainTimers.h"

CMainTimers::CMainTimers(const Periods& periods, QObject* parent)
    : QObject(parent), m_periods(periods)
{
    const std::pair<QTimer*, void (CMainTimers::*)()> timers[] = {
        {&m_clock, &CMainTimers::ClockTick},
        {&m_dayChange, &CMainTimers::DayChangeTick},
        {&m_balance, &CMainTimers::BalanceTick},
        {&m_fileWatch, &CMainTimers::FileWatchTick},
    };
    // Timeout is connected straight to the signal, with no slot between.
    for (const auto& [timer, tick] : timers)
        connect(timer, &QTimer::timeout, this, tick);
    m_clock.setInterval(m_periods.clock);
    m_dayChange.setInterval(m_periods.dayChange);
    m_balance.setInterval(m_periods.balance);
    m_fileWatch.setInterval(m_periods.fileWatch);
}

void CMainTimers::Start()
{
    // Starting a timer that already runs begins its period anew.
    for (QTimer* timer : {&m_clock, &m_dayChange, &m_balance, &m_fileWatch})
        timer->start();
}

void CMainTimers::Stop()
{
    for (QTimer* timer : {&m_clock, &m_dayChange, &m_balance, &m_fileWatch})
        timer->stop();
}
