#pragma once

#include "Clock.h"
#include "DaysOff.h"
#include "TimeText.h"
#include "WorkedTime.h"

#include <QDate>
#include <memory>
#include <span>
#include <vector>

class CSettings;
class DayStore;
class LocalTimeline;

// Everything any view shows of one day, worked out in one place: the window's
// total and day lines, the balance, `show`, `status`, `balance`, the report
// and its files, the workbook, the tray tip, the automation properties and
// the reminders all read a day through here, so two of them can never tell
// the user different figures of the same day.
//
// Each day is measured on its own date: a stored clock time becomes a moment
// of that date, so the day the clocks change counts the hours that really
// passed, whenever it is looked at.
struct DayFigures
{
    QDate date;
    BalanceState state = BalanceState::NoBalance;
    bool isToday = false;
    bool due = false; // up to today: a day still to come owes nothing yet
    int entries = 0;
    bool open = false;       // an IN without its OUT
    bool unreadable = false; // a stored time cannot be read: nothing is counted

    // The closed pairs alone, under the work rules: the window's and `show`'s
    // "Total time reported" line, which grows only when an OUT is punched.
    ReportedTotalResult closed;
    // The day as it stands now: today's open IN counts up to the minute now
    // began in, as a pair ending then. Its raw, break and unrounded parts are
    // the report's columns.
    ReportedTotalResult total;
    Duration worked = 0;     // total.total: whole minutes, rounded as set
    Duration unrounded = 0;  // total.unrounded
    Duration target = 0;     // what the day owes: its weekday's target, 0 on a day off
    Duration difference = 0; // worked - target; 0 while the day is still to come

    // Today only. `left` is what is still to work, a break still owed by the
    // rule included; 0 once the target is worked, and on a day that owes
    // nothing. `overtime` is what was worked beyond the target.
    Duration left = 0;
    Duration overtime = 0;
    // The moment to go home, while punched IN with time left. While OUT with
    // time left the day has no moment to go home, only the one it would have
    // if the user punched IN now (`goHomeIfInNow`).
    bool hasGoHome = false;
    Moment goHome = 0;
    Moment goHomeIfInNow = 0;

    // Warnings, never refusals: more worked than "Maximum per day"
    // (`maximumReached` from the minute it is reached, for the notice); less
    // rest since the day before's last OUT than "Minimum rest" (`rest`).
    bool overMaximum = false;
    bool maximumReached = false;
    bool shortRest = false;
    Duration rest = 0;

    bool Started() const { return state != BalanceState::NoBalance; }
};

// The stored times of a day, read once; what the day before needs to tell
// the rest between the two.
struct DayTimes
{
    std::vector<ClockNumbers> clocks;
    bool unreadable = false;
};

// Works out the figures of many days in a row, each on its own date, with
// one set of rules and one "now". Reading twenty years for the balance costs
// little: the time zone's offsets over the range are found once.
class DayFiguresReader
{
public:
    DayFiguresReader(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                     QDate first, QDate last, QDate today, Moment now);
    // Without a store: only Figures(date, times, before) has anything to read.
    DayFiguresReader(const CSettings& settings, const DaysOff& daysOff, QDate first, QDate last,
                     QDate today, Moment now);
    ~DayFiguresReader();
    DayFiguresReader(const DayFiguresReader&) = delete;
    DayFiguresReader& operator=(const DayFiguresReader&) = delete;

    // The figures of `date`; the day before is read for the rest between them.
    DayFigures Figures(QDate date);
    // The same when the caller walks the days in order and kept the day
    // before's times from the last call (the report, the balance).
    DayFigures Figures(QDate date, const DayTimes& times, const DayTimes& before);
    DayTimes Times(QDate date);
    // The same into `times`, whose room is used again: a walk over twenty
    // years keeps two of them and swaps.
    void ReadTimes(QDate date, DayTimes& times);

private:
    Moment At(QDate date, const ClockNumbers& clock) const;

    DayStore* m_store;
    const CSettings& m_settings;
    const DaysOff& m_daysOff;
    std::unique_ptr<LocalTimeline> m_timeline;
    QDate m_today;
    Moment m_now;
};

// The figures of one day at `now` (`today` is now's date).
DayFigures FiguresOfDay(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                        QDate date, QDate today, Moment now);

// The same from clock times the caller read itself (the workbook); the rest
// since the day before is not told.
DayFigures FiguresOfClocks(std::span<const ClockNumbers> clocks, QDate date,
                           const CSettings& settings, const DaysOff& daysOff, QDate today,
                           Moment now);
