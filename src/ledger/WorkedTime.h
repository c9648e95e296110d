#pragma once

#include "Clock.h"

#include <cstdint>

class CSettings;
class DayLedger;

enum class BalanceState
{
    NoBalance = -1,
    NotDue = 0,
    GoHomeDue = 1
};

struct ReportedTotalResult
{
    Duration total = 0;         // never below zero
    bool lunchDeducted = false; // lunch was taken off the total
    std::uint32_t lunchMinutes = 0;
};

// One day's worked time against its target. Today either has time left
// (left > 0, overtime 0) or has been worked in full (left 0, overtime >= 0);
// another day has only its worked time and difference (`isToday` false).
// NoBalance carries no figures.
struct DayBalanceResult
{
    BalanceState state = BalanceState::NoBalance;
    bool isToday = false;
    bool open = false;   // an IN without its OUT
    Duration worked = 0; // the reported total, whole minutes
    Duration target = 0;
    Duration difference = 0; // worked - target
    // Today: what is still to work, including a lunch not yet covered by the
    // time worked, so the moment to go home stays put while the day begins.
    Duration left = 0;
    Moment goHome = 0; // now + left
    Duration overtime = 0;
};

// The length of the working day in seconds ("Work time" hours + "Work time 2" minutes).
Duration WorkingDayLength(const CSettings& settings);

// OUT minus IN over the complete pairs; an open last IN is left out, and a
// pair whose OUT is earlier than its IN counts negative.
Duration ClosedPairSum(const DayLedger& ledger);

// The closed pairs less lunch on weekdays, never below zero. A day with fewer
// than two entries reports zero and no lunch.
ReportedTotalResult ReportedTotal(const DayLedger& ledger, int weekdayNumber,
                                  const CSettings& settings);

// The same rule over a pair sum worked out elsewhere (the balance works out
// each day on its own date): `pairs` complete IN-OUT pairs adding up to
// `pairSum`; no pair gives zero and no lunch.
ReportedTotalResult ReportedTotalOfPairs(Duration pairSum, int pairs, int weekdayNumber,
                                         const CSettings& settings);
