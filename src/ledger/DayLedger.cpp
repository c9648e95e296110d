/*
 * Holds one day's punches as clock texts and moves them between memory and the day store. LoadDay
 * fills the list through Append, edits change the list alone, and SaveDay turns the texts back
 * into moments for the store. A load that throws clears m_readable, which then blocks edits and
 * saving.
 */
#include "DayLedger.h"

#include "DayStore.h"
#include "TimeText.h"

const char* EntryTypeText(EntryType type)
{
    return type == EntryType::In ? "IN" : "OUT";
}

DayLedger::DayLedger(DayStore* store) : m_store(store) {}

EntryType DayLedger::NextEntryType() const
{
    return IsOpen() ? EntryType::Out : EntryType::In;
}

bool DayLedger::Append(Moment moment)
{
    if (!m_readable)
        return false;
    // The type is taken before the entry is added: with two entries present, the third becomes IN.
    m_entries.push_back({FormatClock(moment), NextEntryType()});
    return true;
}

void DayLedger::SetTime(int index, Moment moment)
{
    if (!m_readable || index < 0 || index >= Count())
        return;
    m_entries[static_cast<std::size_t>(index)].clock = FormatClock(moment);
}

int DayLedger::OutOfOrderWith(int index, Moment moment) const
{
    if (index < 0 || index > Count())
        return -1;
    // Minutes of the day, so that "8:5" and "08:05" compare alike.
    const auto minuteOf = [](std::string_view clock) -> int {
        const std::optional<ClockNumbers> numbers = ScanClock(clock);
        return numbers ? numbers->hour * 60 + numbers->minute : -1;
    };
    const int minute = minuteOf(FormatClock(moment));
    if (index > 0) {
        // A neighbour whose clock cannot be read gives -1 and is passed over. With 08:00 at index
        // 0, 07:30 for index 1 compares 450 < 480 and returns 0.
        const int before = minuteOf(m_entries[static_cast<std::size_t>(index - 1)].clock);
        if (before >= 0 && minute < before)
            return index - 1;
    }
    // A new entry at Count() has no successor, so this check is skipped for it.
    if (index + 1 < Count()) {
        const int after = minuteOf(m_entries[static_cast<std::size_t>(index + 1)].clock);
        if (after >= 0 && minute > after)
            return index + 1;
    }
    return -1;
}

bool DayLedger::CanRemove(int index) const
{
    return m_readable && index >= 0 && index == Count() - 1;
}

void DayLedger::RemoveLast()
{
    if (m_readable && !m_entries.empty())
        m_entries.pop_back();
}

std::vector<Moment> DayLedger::ClockMoments() const
{
    std::vector<Moment> moments;
    moments.reserve(m_entries.size());
    for (const TimeEntry& entry : m_entries)
        moments.push_back(ParseClock(entry.clock));
    return moments;
}

void DayLedger::LoadDay(const std::string& dayKey)
{
    m_entries.clear();
    m_dayKey = dayKey;
    m_readable = true;
    if (!m_store)
        return;
    try {
        Moment moment = 0;
        if (!m_store->GetFirstTime(dayKey, moment))
            return;
        Append(moment);
        while (m_store->GetNextTime(moment))
            Append(moment);
    } catch (...) {
        // Entries appended before the failure go too, so no partial day stays in memory.
        m_entries.clear();
        m_readable = false;
        throw;
    }
}

StoreResult DayLedger::SaveDay()
{
    StoreResult unchanged;
    unchanged.ok = false;
    if (!m_store || !m_readable)
        return unchanged;
    bool changed = false;
    if (m_entries.empty()) {
        changed = m_store->DeleteDay(m_dayKey);
    } else {
        // These moments lie on today's date; m_dayKey alone tells the store which day they belong
        // to.
        const std::vector<Moment> moments = ClockMoments();
        changed = m_store->StoreDay(m_dayKey, moments);
    }
    if (!changed)
        return unchanged;
    return m_store->SaveFile();
}
