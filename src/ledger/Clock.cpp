#include "Clock.h"

#include <atomic>
#include <ctime>

namespace {

const SystemClock kSystemClock;
// Atomic because reminder workers read the clock off the GUI thread.
std::atomic<const Clock*> g_current{&kSystemClock};

} // namespace

Moment SystemClock::Now() const
{
    return static_cast<Moment>(std::time(nullptr));
}

const Clock& Clock::Current()
{
    return *g_current.load(std::memory_order_acquire);
}

void Clock::SetCurrent(const Clock* clock)
{
    g_current.store(clock ? clock : &kSystemClock, std::memory_order_release);
}
