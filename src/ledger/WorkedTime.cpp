#include "WorkedTime.h"

#include "CSettings.h"
#include "DayLedger.h"
#include "TimeText.h"

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

bool IsWeekend(int weekdayNumber)
{
    return weekdayNumber == kSunday || weekdayNumber == kSaturday;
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
    const std::vector<Moment> moments = ledger.ClockMoments();
    Duration sum = 0;
    for (std::size_t i = 0; i + 1 < moments.size(); i += 2)
        sum += moments[i + 1] - moments[i];
    return sum;
}

ReportedTotalResult ReportedTotal(const DayLedger& ledger, int weekdayNumber,
                                  const CSettings& settings)
{
    if (ledger.Count() < 2)
        return {};
    return ReportedTotalOfPairs(ClosedPairSum(ledger), ledger.Count() / 2, weekdayNumber, settings);
}

ReportedTotalResult ReportedTotalOfPairs(Duration pairSum, int pairs, int weekdayNumber,
                                         const CSettings& settings)
{
    if (pairs < 1)
        return {};
    ReportedTotalResult result;
    result.total = pairSum;
    result.lunchDeducted = settings.enableLunch != 0 && !IsWeekend(weekdayNumber);
    if (result.lunchDeducted) {
        result.lunchMinutes = settings.LunchMinutes();
        result.total -= LunchSeconds(settings);
    }
    if (result.total < 0)
        result.total = 0;
    return result;
}
