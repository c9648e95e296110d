/*
 * Keeps days as clock texts in a map that tests fill and inspect directly, where changes land at
 * once, whether or not SaveFile follows. A day can be read whole, with its texts untouched, or as
 * moments through GetFirstTime and then GetNextTime, which share a queue.
 */
#pragma once

#include "DayStore.h"
#include "TimeText.h"

#include <deque>
#include <map>
#include <vector>

// An in-memory store that keeps clock texts per day and counts file writes.
class FakeDayStore final : public DayStore
{
public:
    bool ReadDayTexts(const std::string& dayKey, std::vector<std::string>& texts) override
    {
        texts.clear();
        const auto day = days.find(dayKey);
        if (day == days.end() || day->second.empty())
            return false;
        // Checks every text before copying, so a throw leaves the caller's list empty, not half
        // filled.
        for (const std::string& text : day->second) {
            if (!ReadClock(text))
                throw UnreadableTime(dayKey, text);
        }
        texts = day->second;
        return true;
    }
    bool StoreDayTexts(const std::string& dayKey, std::span<const std::string> texts) override
    {
        days[dayKey].assign(texts.begin(), texts.end());
        return true;
    }
    bool GetFirstTime(const std::string& dayKey, Moment& moment) override
    {
        // Cleared first, so a missing day leaves no times of an earlier one for GetNextTime.
        m_pending.clear();
        const auto day = days.find(dayKey);
        if (day == days.end() || day->second.empty())
            return false;
        m_pending.assign(day->second.begin() + 1, day->second.end());
        moment = ParseClock(day->second.front());
        return true;
    }
    bool GetNextTime(Moment& moment) override
    {
        if (m_pending.empty())
            return false;
        const std::string text = m_pending.front();
        // Removed before parsing, so a text that throws is not met again.
        m_pending.pop_front();
        moment = ParseClock(text);
        return true;
    }
    bool StoreDay(const std::string& dayKey, std::span<const Moment> moments) override
    {
        auto& texts = days[dayKey];
        texts.clear();
        for (Moment m : moments)
            texts.push_back(FormatClock(m));
        return true;
    }
    bool DeleteDay(const std::string& dayKey) override { return days.erase(dayKey) > 0; }
    std::string FirstDayKey() override
    {
        // The map sorts its keys as text, which for yyyy-MM-dd is date order.
        return days.empty() ? std::string() : days.begin()->first;
    }
    StoreResult SaveFile() override
    {
        // Failed attempts count too.
        ++saves;
        return saveSucceeds ? StoreResult() : StoreResult::Failure(QStringLiteral("disk full"));
    }

    std::map<std::string, std::vector<std::string>> days;
    int saves = 0;
    bool saveSucceeds = true;

private:
    std::deque<std::string> m_pending;
};
