#pragma once

#include "Clock.h"
#include "StoreResult.h"

#include <QDate>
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
    std::string clock; // "%H:%M" of the entry's hour and minute, as shown
    EntryType type;
    // The text the store holds ("8:5", " 08:05"), written back as it is
    // until the entry itself is changed; empty for an entry that was
    // punched or changed here, whose `clock` is what is stored.
    std::string stored = {};

    const std::string& StoredText() const { return stored.empty() ? clock : stored; }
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

    // The day's date from its key; invalid when the key names none.
    QDate Date() const;
    // Each entry as a moment on the day's own date (MomentOn), in ledger
    // order: what every figure of the day is worked out from. A ledger
    // whose key names no date places its entries on today's date.
    std::vector<Moment> DayMoments() const;
    // The entries as moments on the given date.
    std::vector<Moment> ClockMomentsOn(QDate date) const;
    // ParseClock of each entry, in ledger order, all on today's date; on
    // the day the clocks change, a time of another day can come out moved.
    // Nothing that shows, counts or saves a day uses it.
    std::vector<Moment> ClockMoments() const;

    // Replaces the contents with the stored entries of the day. A stored time
    // that cannot be read throws TimeError; the ledger is then left empty and
    // unreadable, and refuses changes until a later LoadDay succeeds, so that
    // the stored day is never overwritten with a partial copy.
    void LoadDay(const std::string& dayKey);
    bool IsReadable() const { return m_readable; }

    // Stores the whole day (or deletes it when empty) and writes the file.
    // Every entry goes back with the text it was read with; only an entry
    // punched or changed since gets the text FormatClock made.
    // Fails without a message when the day could not be changed (an unreadable
    // day, or a store that takes no days); otherwise gives what SaveFile gave.
    StoreResult SaveDay();

private:
    DayStore* m_store;
    std::string m_dayKey;
    std::vector<TimeEntry> m_entries;
    bool m_readable = true;
};
