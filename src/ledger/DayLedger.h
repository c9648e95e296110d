#pragma once

#include "Clock.h"
#include "StoreResult.h"

#include <string>
#include <vector>

class DayStore;

enum class EntryType
{
    In,
    Out
};

// "IN" or "OUT", as shown in the day view and in the removal question.
const char* EntryTypeText(EntryType type);

struct TimeEntry
{
    std::string clock; // "%H:%M"
    EntryType type;
};

// The punches of one day. An entry's type follows from its position (even
// index IN, odd index OUT) and is never stored; the ledger never sorts, and
// only the last entry can be removed, so that rule always holds.
class DayLedger
{
public:
    explicit DayLedger(DayStore* store = nullptr);

    void SetStore(DayStore* store) { m_store = store; }
    const std::string& DayKey() const { return m_dayKey; }

    EntryType NextEntryType() const;
    // Appends FormatClock(moment) with the next type; the moment's date is ignored.
    // Fails only when the day could not be read (see LoadDay).
    bool Append(Moment moment);
    void SetTime(int index, Moment moment);
    bool CanRemove(int index) const;
    // The entry that `moment`'s clock time at `index` (Count() for a new
    // entry) would be out of order with: the one before it when it would come
    // earlier, the one after it when it would come later; -1 when it keeps
    // the day in order. Equal times are in order.
    int OutOfOrderWith(int index, Moment moment) const;
    void RemoveLast();

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsOpen() const { return m_entries.size() % 2 == 1; }
    const TimeEntry& Entry(int index) const
    {
        return m_entries.at(static_cast<std::size_t>(index));
    }
    const std::vector<TimeEntry>& Entries() const { return m_entries; }

    // ParseClock of each entry, in ledger order, all on today's date.
    std::vector<Moment> ClockMoments() const;

    // Replaces the contents with the stored entries of the day. A stored time
    // that cannot be read throws TimeError; the ledger is then left empty and
    // unreadable, and refuses changes until a later LoadDay succeeds, so that
    // the stored day is never overwritten with a partial copy.
    void LoadDay(const std::string& dayKey);
    bool IsReadable() const { return m_readable; }

    // Stores the whole day (or deletes it when empty) and writes the file.
    // Fails without a message when the day could not be changed (an unreadable
    // day, or a store that takes no days); otherwise gives what SaveFile gave.
    StoreResult SaveDay();

private:
    DayStore* m_store;
    std::string m_dayKey;
    std::vector<TimeEntry> m_entries;
    bool m_readable = true;
};
