/*
 * Turns a day's punches into the time that counts, and works out how much longer a day must run to
 * reach a goal. The ledger's moments are paired IN to OUT and summed, the gaps between pairs
 * become the breaks taken, and one function then takes off the lunch or the break owed, stops at
 * zero and rounds. The search for the remaining time runs that same function on trial minutes, so
 * both follow the same rule.
 */
#include "WorkedTime.h"

#include "CSettings.h"
#include "DayLedger.h"
#include "TimeText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

// Weekday 0, given for a moment that cannot be broken down, is no weekend, so the fixed lunch
// still applies to it.
bool IsWeekend(int weekdayNumber)
{
    return weekdayNumber == kSunday || weekdayNumber == kSaturday;
}

// The time between each OUT and the next IN.
std::vector<Duration> GapsBetweenPairs(const std::vector<Moment>& moments)
{
    std::vector<Duration> gaps;
    // Starts at the second IN, so an IN still open at the end counts too: 08:00, 12:00, 12:30
    // gives one gap of 30 minutes.
    for (std::size_t i = 2; i < moments.size(); i += 2)
        gaps.push_back(moments[i] - moments[i - 1]);
    return gaps;
}

Duration LunchSeconds(const CSettings& settings)
{
    return static_cast<Duration>(settings.LunchMinutes()) * 60;
}

} // namespace

Duration WorkingDayLength(const CSettings& settings)
{
    return (static_cast<Duration>(settings.workTime) * 60 + settings.workTime2) * 60;
}

Duration ClosedPairSum(const DayLedger& ledger)
{
    const std::vector<Moment> moments = ledger.DayMoments();
    Duration sum = 0;
    // A last IN without its OUT adds nothing here; the caller has to add a running pair itself.
    for (std::size_t i = 0; i + 1 < moments.size(); i += 2)
        sum += moments[i + 1] - moments[i];
    return sum;
}

ReportedTotalResult ReportedTotal(const DayLedger& ledger, int weekdayNumber,
                                  const CSettings& settings)
{
    if (ledger.Count() < 2)
        return {};
    const std::vector<Moment> moments = ledger.DayMoments();
    return ReportedTotalOfPairs(ClosedPairSum(ledger), ledger.Count() / 2,
                                GapsBetweenPairs(moments), weekdayNumber, settings);
}

Duration BreakOwed(Duration worked, std::span<const Duration> gaps, const CSettings& settings)
{
    if (!settings.UsesBreakTiers())
        return 0;
    const CSettings::BreakTiers tiers = settings.BreakTiersInForce();
    const Duration minimum = Duration{tiers.minimumBreak} * 60;
    Duration taken = 0;
    for (const Duration gap : gaps) {
        // With a minimum break of 0, a negative gap from entries out of order would pass the
        // second test and lower the break taken.
        if (gap > 0 && gap >= minimum)
            taken += gap;
    }
    Duration owed = 0;
    for (const CSettings::BreakTier& tier : tiers.tiers) {
        const Duration after = Duration{tier.afterMinutes} * 60;
        if (tier.breakMinutes <= 0 || worked <= after)
            continue;
        // With a tier of 30 minutes after 360, 370 minutes worked and no gap owe min(30, 10) = 10
        // minutes, so the total stays at 360. A longer break than asked for makes this negative,
        // and the outer max keeps 0.
        owed = std::max(owed, std::min(Duration{tier.breakMinutes} * 60 - taken, worked - after));
    }
    return owed;
}

Duration RoundWorked(Duration worked, const CSettings& settings)
{
    if (settings.rounding <= 0)
        return worked;
    const Duration unit = Duration{settings.rounding} * 60;
    // The double modulo rounds down for negative values as well: -60 with a unit of 300 gives
    // -300, where a plain % would give 0.
    const Duration below = worked - ((worked % unit) + unit) % unit;
    switch (settings.roundingMode) {
    case CSettings::kRoundDown:
        return below;
    case CSettings::kRoundUp:
        return below == worked ? worked : below + unit;
    default:
        // Half a unit and more goes up.
        return worked - below >= (unit + 1) / 2 ? below + unit : below;
    }
}

ReportedTotalResult ReportedTotalOfPairs(Duration pairSum, int pairs,
                                         std::span<const Duration> gaps, int weekdayNumber,
                                         const CSettings& settings)
{
    if (pairs < 1)
        return {};
    ReportedTotalResult result;
    result.raw = pairSum;
    result.total = pairSum;
    if (settings.breakRule == CSettings::kBreakFixedLunch) {
        result.lunchDeducted = settings.enableLunch != 0 && !IsWeekend(weekdayNumber);
        if (result.lunchDeducted) {
            result.lunchMinutes = settings.LunchMinutes();
            result.breakDeducted = LunchSeconds(settings);
        }
    } else {
        result.breakDeducted = BreakOwed(pairSum, gaps, settings);
    }
    result.total -= result.breakDeducted;
    // Cut off before rounding; breakDeducted keeps the full lunch even when less than that was
    // worked.
    if (result.total < 0)
        result.total = 0;
    result.unrounded = result.total;
    result.total = RoundWorked(result.total, settings);
    return result;
}

Duration TimeUntilTotal(Duration pairSum, int pairs, std::span<const Duration> gaps,
                        int weekdayNumber, const CSettings& settings, Duration goal)
{
    // In whole minutes, as the running part of a day is counted.
    const auto reaches = [&](Duration minutes) {
        // At least one pair, because a first IN still running is not a complete pair, and zero
        // pairs would give a total of 0 for any number of minutes.
        return ReportedTotalOfPairs(pairSum + minutes * 60, std::max(pairs, 1), gaps, weekdayNumber,
                                    settings)
                   .total >= goal;
    };
    if (reaches(0))
        return 0;
    // The total never falls as the day goes on, so the first minute it
    // reaches the goal can be bisected; rounding may make it jump and breaks
    // hold it still, so the search first finds a minute that reaches it.
    Duration low = 0;
    Duration high = 1;
    constexpr Duration kLongest = 3 * 24 * 60;
    while (!reaches(high)) {
        low = high;
        if (high >= kLongest)
            return kLongest * 60;
        high = std::min(kLongest, high * 2);
    }
    // low never reaches the goal and high does. With 30 minutes missing and no break or rounding,
    // the doubling stops at 16 and 32, and halving ends at high = 30, returned as 1800 seconds.
    while (high - low > 1) {
        const Duration middle = low + (high - low) / 2;
        (reaches(middle) ? high : low) = middle;
    }
    return high * 60;
}
