#include "WorkedTime.h"

#include "CSettings.h"
#include "DayLedger.h"
#include "StringTable.h"
#include "TimeText.h"

#include <cstdlib>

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

QString ReportedTotal(const DayLedger& ledger, int weekdayNumber, const CSettings& settings)
{
    if (ledger.Count() < 2)
        return QString::asprintf(qPrintable(LoadString(IDS_TOTAL_REPORTED)), "00:00");
    Duration total = ClosedPairSum(ledger);
    const bool lunch = settings.enableLunch != 0 && !IsWeekend(weekdayNumber);
    if (lunch)
        total -= LunchSeconds(settings);
    if (total < 0)
        total = 0;
    const std::string text = FormatDuration(total);
    if (lunch)
        return QString::asprintf(qPrintable(LoadString(IDS_TOTAL_REPORTED_LUNCH)), text.c_str(),
                                 static_cast<int>(settings.LunchMinutes()));
    return QString::asprintf(qPrintable(LoadString(IDS_TOTAL_REPORTED)), text.c_str());
}

DayBalanceResult DayBalance(const DayLedger& ledger, int weekdayNumber, const CSettings& settings,
                            Moment now)
{
    if (ledger.Count() == 0 || IsWeekend(weekdayNumber))
        return {QString(), BalanceState::NoBalance};

    Duration worked = ClosedPairSum(ledger);
    if (settings.enableLunch != 0)
        worked -= LunchSeconds(settings);
    if (ledger.IsOpen())
        worked += now - ParseClock(ledger.Entries().back().clock);

    const Duration dayLength = WorkingDayLength(settings);
    const Duration left = dayLength - worked;
    if (left > 0) {
        const Moment goHome = now + left;
        const std::string goHomeHour = FormatMoment(goHome, "%H");
        const std::string goHomeMinute = FormatMoment(goHome, "%M");
        return {QString::asprintf(qPrintable(LoadString(IDS_TIME_LEFT)),
                                  static_cast<int>(DurationHoursPart(left)),
                                  static_cast<int>(DurationMinutesPart(left)),
                                  std::atoi(goHomeHour.c_str()), std::atoi(goHomeMinute.c_str())),
                BalanceState::NotDue};
    }
    const Duration overtime = worked - dayLength;
    return {QString::asprintf(qPrintable(LoadString(IDS_OVERTIME)),
                              static_cast<int>(DurationHoursPart(overtime)),
                              static_cast<int>(DurationMinutesPart(overtime))),
            ledger.IsOpen() ? BalanceState::GoHomeDue : BalanceState::NotDue};
}
