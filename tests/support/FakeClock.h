#pragma once

#include "Clock.h"

#include <atomic>

// A clock that stands still until a test moves it. Installs itself as the
// program-wide clock for its lifetime.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(Moment now = 0) : m_now(now) { Clock::SetCurrent(this); }
    ~FakeClock() override { Clock::SetCurrent(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    Moment Now() const override { return m_now.load(); }
    void Set(Moment now) { m_now.store(now); }
    void Advance(Duration seconds) { m_now.fetch_add(seconds); }

private:
    std::atomic<Moment> m_now;
};
