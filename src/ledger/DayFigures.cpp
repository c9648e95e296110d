#include "DayFigures.h"

#include "Balance.h"
#include "CSettings.h"
#include "DayStore.h"
#include "LocalTimeline.h"

#include <algorithm>

namespace {

// 1 = Sunday ... 7 = Saturday, as the worked-time rules count.
int WeekdayNumberOf(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

// "YYYY-MM-DD" without going through QString: the balance asks for every
// day of twenty years.
std::string DayKeyOf(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    std::string key = "0000-00-00";
    for (int i = 3; i >= 0; --i, year /= 10)
        key[static_cast<std::size_t>(i)] = static_cast<char>('0' + year % 10);
    key[5] = static_cast<char>('0' + month / 10);
    key[6] = static_cast<char>('0' + month % 10);
    key[8] = static_cast<char>('0' + day / 10);
    key[9] = static_cast<char>('0' + day % 10);
    return key;
}

// The start of the minute `moment` lies in: a running pair counts in whole
// minutes, like every stored time, so that the columns add up.
Moment MinuteOf(Moment moment)
{
    return moment - (moment % 60 + 60) % 60;
}

} // namespace

DayFiguresReader::DayFiguresReader(DayStore& store, const CSettings& settings,
                                   const DaysOff& daysOff, QDate first, QDate last, QDate today,
                                   Moment now)
    : m_store(&store), m_settings(settings), m_daysOff(daysOff),
      m_timeline(std::make_unique<LocalTimeline>(first, last)), m_today(today), m_now(now)
{}

DayFiguresReader::DayFiguresReader(const CSettings& settings, const DaysOff& daysOff, QDate first,
                                   QDate last, QDate today, Moment now)
    : m_store(nullptr), m_settings(settings), m_daysOff(daysOff),
      m_timeline(std::make_unique<LocalTimeline>(first, last)), m_today(today), m_now(now)
{}

DayFiguresReader::~DayFiguresReader() = default;

Moment DayFiguresReader::At(QDate date, const ClockNumbers& clock) const
{
    return m_timeline->At(date, clock.hour, clock.minute);
}

DayTimes DayFiguresReader::Times(QDate date)
{
    DayTimes times;
    ReadTimes(date, times);
    return times;
}

void DayFiguresReader::ReadTimes(QDate date, DayTimes& times)
{
    times.unreadable = false;
    try {
        if (!m_store || !m_store->ReadClocks(DayKeyOf(date), times.clocks))
            times.clocks.clear();
    } catch (const TimeError&) {
        times.clocks.clear();
        times.unreadable = true;
    }
}

DayFigures DayFiguresReader::Figures(QDate date)
{
    const DayTimes before = Times(date.addDays(-1));
    return Figures(date, Times(date), before);
}

DayFigures DayFiguresReader::Figures(QDate date, const DayTimes& times, const DayTimes& before)
{
    DayFigures figures;
    figures.date = date;
    figures.isToday = date == m_today;
    figures.due = date.isValid() && date <= m_today;
    figures.target = DayTarget(m_settings, date, m_daysOff.Kind(date));
    if (times.unreadable) {
        figures.unreadable = true;
        return figures;
    }
    const std::vector<ClockNumbers>& clocks = times.clocks;
    figures.entries = static_cast<int>(clocks.size());
    figures.open = clocks.size() % 2 == 1;
    if (figures.due)
        figures.difference = -figures.target;
    if (clocks.empty()) {
        // Nothing punched yet: the whole target is still to work.
        if (figures.isToday)
            figures.left = std::max<Duration>(0, figures.target);
        return figures;
    }

    // A time the clocks skipped on this date cannot be turned into a moment:
    // the day is then read as it is stored, but it cannot be counted.
    Duration sum = 0;
    int pairs = 0;
    std::vector<Duration> gaps;
    Moment firstIn = 0;
    Moment lastOut = 0;
    Moment lastIn = 0;
    try {
        firstIn = At(date, clocks.front());
        for (std::size_t i = 0; i + 1 < clocks.size(); i += 2, ++pairs) {
            const Moment in = At(date, clocks[i]);
            const Moment out = At(date, clocks[i + 1]);
            sum += out - in;
            if (i > 0)
                gaps.push_back(in - lastOut);
            lastOut = out;
        }
        if (figures.open) {
            lastIn = At(date, clocks.back());
            // The break before a last IN was taken, whether or not its OUT
            // has come yet.
            if (pairs > 0)
                gaps.push_back(lastIn - lastOut);
        }
    } catch (const TimeError&) {
        DayFigures unreadable;
        unreadable.date = date;
        unreadable.isToday = figures.isToday;
        unreadable.due = figures.due;
        unreadable.target = figures.target;
        unreadable.entries = figures.entries;
        unreadable.open = figures.open;
        unreadable.unreadable = true;
        return unreadable;
    }
    // A pair edited backwards takes away from the day's other pairs, but no
    // day is worked below nothing: what is still to work then stays what the
    // total shows, and the total and the time left always add up.
    sum = std::max<Duration>(0, sum);
    const int weekday = WeekdayNumberOf(date);
    figures.closed = ReportedTotalOfPairs(sum, pairs, gaps, weekday, m_settings);

    Duration running = 0;
    if (figures.open && figures.isToday)
        running = std::max<Duration>(0, MinuteOf(m_now) - lastIn);
    const int pairsNow = pairs + (figures.open && figures.isToday ? 1 : 0);
    // Without a pair running the day stands as its closed pairs do.
    figures.total = pairsNow == pairs
                        ? figures.closed
                        : ReportedTotalOfPairs(sum + running, pairsNow, gaps, weekday, m_settings);
    figures.worked = figures.total.total;
    figures.unrounded = figures.total.unrounded;
    figures.difference = figures.due ? figures.worked - figures.target : 0;
    figures.state = figures.due ? BalanceState::NotDue : BalanceState::NoBalance;

    // The limits, as warnings. Only a day that ended with its OUT tells when
    // the rest began.
    const Duration maximum = Duration{m_settings.maximumPerDay} * 60;
    figures.maximumReached = maximum > 0 && figures.unrounded >= maximum;
    figures.overMaximum = maximum > 0 && figures.unrounded > maximum;
    if (m_settings.minimumRest > 0 && !before.unreadable && before.clocks.size() >= 2 &&
        before.clocks.size() % 2 == 0) {
        try {
            const Moment previousOut = At(date.addDays(-1), before.clocks.back());
            figures.rest = firstIn - previousOut;
            figures.shortRest = figures.rest < Duration{m_settings.minimumRest} * 60;
        } catch (const TimeError&) {
            // The day before cannot tell when the rest began.
        }
    }

    if (!figures.isToday)
        return figures;
    const Moment minute = MinuteOf(m_now);
    if (figures.target <= 0) {
        // A day that owes nothing (a day off, a weekend) is all overtime,
        // and has no end of the working day to go home at.
        figures.overtime = figures.worked;
        return figures;
    }
    // The fixed lunch keeps its plain sum (a lunch not yet covered by the
    // time worked is still owed); tiers and rounding are worked forward.
    const bool plain = !m_settings.UsesBreakTiers() && m_settings.rounding <= 0;
    const Duration lunchOwed =
        figures.total.total - (sum + running - Duration{figures.total.lunchMinutes} * 60);
    const int pairsForward = figures.open ? pairsNow : pairs;
    const Duration left = plain ? figures.target - figures.worked + std::max<Duration>(0, lunchOwed)
                                : TimeUntilTotal(sum + running, pairsForward, gaps, weekday,
                                                 m_settings, figures.target);
    if (left > 0) {
        figures.left = left;
        if (figures.open) {
            figures.hasGoHome = true;
            figures.goHome = minute + left;
        } else {
            figures.goHomeIfInNow = minute + left;
        }
        return figures;
    }
    figures.overtime = figures.worked - figures.target;
    if (figures.open)
        figures.state = BalanceState::GoHomeDue;
    return figures;
}

DayFigures FiguresOfDay(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                        QDate date, QDate today, Moment now)
{
    if (!date.isValid())
        return {};
    DayFiguresReader reader(store, settings, daysOff, date.addDays(-1), std::max(date, today),
                            today, now);
    return reader.Figures(date);
}

DayFigures FiguresOfClocks(std::span<const ClockNumbers> clocks, QDate date,
                           const CSettings& settings, const DaysOff& daysOff, QDate today,
                           Moment now)
{
    if (!date.isValid())
        return {};
    DayFiguresReader reader(settings, daysOff, date.addDays(-1), std::max(date, today), today, now);
    DayTimes times;
    times.clocks.assign(clocks.begin(), clocks.end());
    return reader.Figures(date, times, DayTimes{});
}
