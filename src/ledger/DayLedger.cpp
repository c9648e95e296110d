/*
 * Holds the punches of one day in memory between a load from the store and a save back to it.
 * LoadDay fills the entries and sets the readable flag, which the editing methods and SaveDay
 * check before they touch anything. Edits stay in memory until SaveDay hands the whole day to the
 * store and has the file written.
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
    // The type is worked out before the entry is added: with one entry there, the count is odd and
    // the new one is an OUT.
    m_entries.push_back({FormatClock(moment), NextEntryType()});
    return true;
}

void DayLedger::SetTime(int index, Moment moment)
{
    if (!m_readable || index < 0 || index >= Count())
        return;
    TimeEntry& entry = m_entries[static_cast<std::size_t>(index)];
    entry.clock = FormatClock(moment);
    // StoredText prefers the stored text, so leaving it here would make SaveDay write the old time
    // back.
    entry.stored.clear();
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
        const int before = minuteOf(m_entries[static_cast<std::size_t>(index - 1)].clock);
        // A neighbour without a clock time reads as -1 and is passed over.
        if (before >= 0 && minute < before)
            return index - 1;
    }
    if (index + 1 < Count()) {
        // With 08:00, 12:00 and 13:00, moving index 1 to 13:30 compares 810 with 780 and gives 2.
        const int after = minuteOf(m_entries[static_cast<std::size_t>(index + 1)].clock);
        if (after >= 0 && minute > after)
            return index + 1;
    }
    return -1;
}

bool DayLedger::CanRemove(int index) const
{
    // On an empty day Count() - 1 is -1, which index >= 0 keeps from matching.
    return m_readable && index >= 0 && index == Count() - 1;
}

void DayLedger::RemoveLast()
{
    if (m_readable && !m_entries.empty())
        m_entries.pop_back();
}

QDate DayLedger::Date() const
{
    if (!ParseDayKey(m_dayKey))
        return {};
    return QDate::fromString(QString::fromStdString(m_dayKey), Qt::ISODate);
}

std::vector<Moment> DayLedger::DayMoments() const
{
    const QDate date = Date();
    return date.isValid() ? ClockMomentsOn(date) : ClockMoments();
}

std::vector<Moment> DayLedger::ClockMomentsOn(QDate date) const
{
    std::vector<Moment> moments;
    moments.reserve(m_entries.size());
    for (const TimeEntry& entry : m_entries) {
        const std::optional<ClockNumbers> clock = ReadClock(entry.clock);
        if (!clock)
            throw TimeError("\"" + entry.clock.substr(0, 64) + "\" is not a valid clock time");
        moments.push_back(MomentOn(date, *clock));
    }
    return moments;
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
    // Set before the store is asked, so a day with nothing stored is empty but open to changes.
    m_readable = true;
    if (!m_store)
        return;
    try {
        std::vector<std::string> texts;
        if (!m_store->ReadDayTexts(dayKey, texts))
            return;
        m_entries.reserve(texts.size());
        for (std::string& text : texts) {
            // Hour and minute come from the text alone: no date is involved,
            // so no change of the clocks on one can move them.
            const std::optional<ClockNumbers> clock = ReadClock(text);
            if (!clock)
                throw UnreadableTime(dayKey, text);
            std::string shown = FormatClockNumbers(*clock);
            // "8:5" is shown as "08:05" and keeps its own text; a stored "08:05" needs no second
            // copy.
            if (shown == text)
                text.clear();
            m_entries.push_back({std::move(shown), NextEntryType(), std::move(text)});
        }
    } catch (...) {
        m_entries.clear();
        // An empty ledger makes SaveDay delete the day; this flag stops it first, so a failed load
        // cannot erase what is stored.
        m_readable = false;
        throw;
    }
}

StoreResult DayLedger::SaveDay()
{
    StoreResult unchanged;
    // A StoreResult starts out as ok, so the failure has to be set.
    unchanged.ok = false;
    if (!m_store || !m_readable)
        return unchanged;
    bool changed = false;
    if (m_entries.empty()) {
        changed = m_store->DeleteDay(m_dayKey);
    } else {
        std::vector<std::string> texts;
        texts.reserve(m_entries.size());
        for (const TimeEntry& entry : m_entries)
            texts.push_back(entry.StoredText());
        changed = m_store->StoreDayTexts(m_dayKey, texts);
    }
    if (!changed)
        return unchanged;
    return m_store->SaveFile();
}
