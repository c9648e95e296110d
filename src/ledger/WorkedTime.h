#pragma once

#include "Clock.h"

#include <cstdint>
#include <span>

class CSettings;

enum class BalanceState
{
    NoBalance = -1,
    NotDue = 0,
    GoHomeDue = 1
};

struct ReportedTotalResult
{
    Duration total = 0;         // never below zero; rounded when rounding is set
    bool lunchDeducted = false; // the fixed lunch was taken off the total
    std::uint32_t lunchMinutes = 0;
    Duration raw = 0;           // the pairs as punched, before any break
    Duration breakDeducted = 0; // the fixed lunch, or the break still owed under tiers
    Duration unrounded = 0;     // raw less the break, never below zero
};

// The length of the working day in seconds ("Work time" hours + "Work time 2" minutes).
Duration WorkingDayLength(const CSettings& settings);

// The one rule of a day's worked time, over a pair sum worked out elsewhere
// (the balance works out each day on its own date): `pairs` complete IN-OUT
// pairs adding up to `pairSum`, `gaps` the times between each OUT and the
// next IN; no pair gives zero and no break. The break rule takes off the
// fixed lunch (weekdays) or the break still owed under the tiers, then the
// total is rounded once.
ReportedTotalResult ReportedTotalOfPairs(Duration pairSum, int pairs,
                                         std::span<const Duration> gaps, int weekdayNumber,
                                         const CSettings& settings);

// How much longer the last pair has to run (or a new one, on a closed day)
// before the day's total, as ReportedTotalOfPairs works it out, reaches
// `goal`; 0 when it has. The break still owed and the rounding are in it.
Duration TimeUntilTotal(Duration pairSum, int pairs, std::span<const Duration> gaps,
                        int weekdayNumber, const CSettings& settings, Duration goal);

// The break under the tiers of the settings: what the tier reached by
// `worked` asks for, less the gaps of at least the minimum break, and never
// more than the time worked past that tier's threshold, so that working a
// minute longer never lowers the total. 0 without tiers.
Duration BreakOwed(Duration worked, std::span<const Duration> gaps, const CSettings& settings);

// `worked` rounded to the "Rounding" unit in the direction of "Rounding mode".
Duration RoundWorked(Duration worked, const CSettings& settings);
