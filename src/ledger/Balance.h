#pragma once

#include "Clock.h"
#include "DayFigures.h"
#include "DaysOff.h"
#include "WorkedTime.h"

#include <QDate>
#include <QString>
#include <vector>

class CSettings;
class DayStore;

// The working time owed on a date: its weekday's target ("Target Monday" ...,
// else "Work time" + "Work time 2" on Monday to Friday and 0 at weekends),
// 0 on a day off that cancels the target.
Duration DayTarget(const CSettings& settings, QDate date, DayOffKind dayOff);

// One day of a report. `worked` is the day's reported total (lunch deducted
// as in the day view, never below 0); today's open IN counts up to now.
// Every view of a report (the window, its files, the command line) shows
// the same figures of a day: the worked time where it can be read, the
// target up to today, the difference where the day counts and can be read,
// the balance where the day counts. The totals add up what is shown.
struct ReportDay
{
    QDate date;
    // The day as every other view reads it; the fields below are its figures
    // as the report's columns and totals take them.
    DayFigures figures;
    Duration worked = 0;
    // What `worked` came from: the pairs as punched, the break the rule took
    // off, and their difference before rounding.
    Duration raw = 0;
    Duration breakDeducted = 0;
    Duration unrounded = 0;
    Duration target = 0;
    Duration difference = 0; // worked - target; 0 on an unreadable day and after today
    // The balance after this day: what was brought forward to the report's
    // first day plus every difference up to this one. Days before "Balance
    // since" add nothing.
    Duration running = 0;
    DayOffKind dayOff = DayOffKind::None;
    int entries = 0;
    bool open = false;       // an IN without its OUT
    bool unreadable = false; // a stored time that cannot be read: not counted
    bool counted = true;     // false before "Balance since" and after today
    bool due = true;         // up to today; a day still to come owes nothing yet
    // Warnings (the day is counted all the same): more than "Maximum per
    // day" worked; less than "Minimum rest" since the day before's last OUT.
    bool overMaximum = false;
    bool shortRest = false;

    bool ShowsDifference() const { return counted && !unreadable; }
};

struct BalanceReport
{
    QDate from;
    QDate to;
    Duration broughtForward = 0; // the balance before `from`
    std::vector<ReportDay> days; // every date from..to, empty days included
    // The sums over the days the balance counts (from its start up to today,
    // readable): worked less target is the difference. `countedFrom` to
    // `countedTo` are the first and last of them, invalid when none counts.
    Duration worked = 0;
    Duration target = 0;
    Duration difference = 0;
    int countedDays = 0;
    QDate countedFrom;
    QDate countedTo;
    int unreadableDays = 0;
};

// The balance shown under the day's total.
struct BalanceSummary
{
    QDate since;          // "Balance since", else the first stored day
    Duration balance = 0; // since .. yesterday
    Duration today = 0;   // today's worked - target so far
    Duration todayWorked = 0;
    bool todayOpen = false;
    std::vector<QDate> unreadableDays; // left out of the balance
    bool valid = false;                // false when there is nothing stored yet
    // Today as the day line reads it. Before "Balance since" today's figures
    // are still told, but the balance does not count them (`today` is 0,
    // `todayCounted` false: the balance has not started yet).
    DayFigures todayFigures;
    bool todayCounted = true;
};

// A week (ISO, Monday first), a month, a year, or any range, stepped back and
// forth by its own length.
struct ReportPeriod
{
    enum class Kind
    {
        Week,
        Month,
        Year,
        Range
    };
    Kind kind = Kind::Month;
    QDate from;
    QDate to;

    static ReportPeriod WeekOf(QDate day);
    static ReportPeriod MonthOf(QDate day);
    static ReportPeriod YearOf(QDate day);
    static ReportPeriod Between(QDate from, QDate to);
    ReportPeriod Stepped(int steps) const;
    // "2026-W51", "2026-12", "2026", "2026-12-01 – 2026-12-15".
    QString Title() const;
};

// An invalid `balanceSince` means the store's first day (DayStore::FirstDayKey).
// Reads the days of the range from the store. `today` and `now` decide
// which days are counted and up to when an open IN runs.
BalanceReport MakeReport(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                         QDate from, QDate to, QDate balanceSince, QDate today, Moment now);

BalanceSummary MakeBalance(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                           QDate balanceSince, QDate today, Moment now);
