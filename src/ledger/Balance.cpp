#include "Balance.h"

#include "CSettings.h"
#include "DayStore.h"
#include "LocalTimeline.h"
#include "TimeText.h"
#include "WorkedTime.h"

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

struct DayFigures
{
    Duration worked = 0;
    ReportedTotalResult total;
    int entries = 0;
    bool open = false;
    bool unreadable = false;
    // What the total's floor of 0 cut off (a lunch longer than the time
    // worked so far, a pair edited backwards): today it is still to be
    // worked, so the moment to go home does not move while the day begins.
    Duration owed = 0;
    // What the rules work on, kept for the moment to go home.
    Duration pairSum = 0;
    int pairs = 0;
    std::vector<Duration> gaps;
    Moment firstIn = 0;
    Moment lastOut = 0; // 0: the day has no OUT
};

// Reads the days of a range one after another, each on its own date, so that
// a day on which the clocks changed counts the hours that really passed.
class DayReader
{
public:
    DayReader(DayStore& store, const CSettings& settings, QDate first, QDate last, QDate today,
              Moment now)
        : m_store(store), m_settings(settings), m_timeline(first, last), m_today(today), m_now(now)
    {}

    // The day's reported total: the closed pairs less lunch as in the day
    // view, never below 0. Today's open IN counts up to now, as a pair that
    // ends now. A stored time that cannot be read makes the day unreadable.
    DayFigures Read(QDate date)
    {
        DayFigures figures;
        try {
            if (!m_store.ReadClocks(DayKeyOf(date), m_clocks))
                return figures;
            figures.entries = static_cast<int>(m_clocks.size());
            figures.open = m_clocks.size() % 2 == 1;
            Duration sum = 0;
            int pairs = 0;
            for (std::size_t i = 0; i + 1 < m_clocks.size(); i += 2, ++pairs) {
                const Moment in = At(date, m_clocks[i]);
                const Moment out = At(date, m_clocks[i + 1]);
                sum += out - in;
                if (i > 0)
                    figures.gaps.push_back(in - figures.lastOut);
                figures.lastOut = out;
            }
            if (!m_clocks.empty())
                figures.firstIn = At(date, m_clocks.front());
            if (figures.open) {
                // The break before a last IN was taken, whether or not its
                // OUT has come yet.
                const Moment in = At(date, m_clocks.back());
                if (pairs > 0)
                    figures.gaps.push_back(in - figures.lastOut);
                if (date == m_today) {
                    // Whole minutes, as every stored time: the columns then add up.
                    const Duration running = std::max<Duration>(0, m_now - in);
                    sum += running - running % 60;
                    ++pairs;
                }
            }
            figures.total =
                ReportedTotalOfPairs(sum, pairs, figures.gaps, WeekdayNumberOf(date), m_settings);
            figures.worked = figures.total.total;
            figures.owed = figures.total.total - (sum - Duration{figures.total.lunchMinutes} * 60);
            figures.pairSum = sum;
            figures.pairs = pairs;
        } catch (const TimeError&) {
            figures = {};
            figures.unreadable = true;
        }
        return figures;
    }

private:
    Moment At(QDate date, const ClockNumbers& clock) const
    {
        return m_timeline.At(date, clock.hour, clock.minute);
    }

    DayStore& m_store;
    const CSettings& m_settings;
    LocalTimeline m_timeline;
    QDate m_today;
    Moment m_now;
    std::vector<ClockNumbers> m_clocks;
};

struct DayWarnings
{
    bool overMaximum = false;
    bool maximumReached = false;
    bool shortRest = false;
    Duration rest = 0;
};

// The limits of a working day, as warnings: `before` is the day before.
DayWarnings WarningsOf(const DayFigures& day, const DayFigures& before, const CSettings& settings)
{
    DayWarnings warnings;
    if (day.unreadable || day.entries == 0)
        return warnings;
    const Duration maximum = Duration{settings.maximumPerDay} * 60;
    warnings.maximumReached = maximum > 0 && day.total.unrounded >= maximum;
    warnings.overMaximum = maximum > 0 && day.total.unrounded > maximum;
    // Only a day that ended with its OUT tells when the rest began.
    if (settings.minimumRest > 0 && !before.unreadable && !before.open && before.entries >= 2) {
        warnings.rest = day.firstIn - before.lastOut;
        warnings.shortRest = warnings.rest < Duration{settings.minimumRest} * 60;
    }
    return warnings;
}

// "Balance since" when given, else the first stored day; invalid when
// neither is there.
QDate BalanceStart(DayStore& store, QDate balanceSince)
{
    if (balanceSince.isValid())
        return balanceSince;
    return QDate::fromString(QString::fromStdString(store.FirstDayKey()), Qt::ISODate);
}

} // namespace

Duration DayTarget(const CSettings& settings, QDate date, DayOffKind dayOff)
{
    if (CancelsTarget(dayOff) || !date.isValid())
        return 0;
    const std::int32_t minutes =
        settings.dayTargets[static_cast<std::size_t>(date.dayOfWeek() - 1)];
    if (minutes >= 0 && minutes <= CSettings::kMaxTargetMinutes)
        return static_cast<Duration>(minutes) * 60;
    return date.dayOfWeek() >= Qt::Saturday ? 0 : WorkingDayLength(settings);
}

ReportPeriod ReportPeriod::WeekOf(QDate day)
{
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    return {Kind::Week, monday, monday.addDays(6)};
}

ReportPeriod ReportPeriod::MonthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {Kind::Month, first, first.addDays(first.daysInMonth() - 1)};
}

ReportPeriod ReportPeriod::YearOf(QDate day)
{
    return {Kind::Year, QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
}

ReportPeriod ReportPeriod::Between(QDate from, QDate to)
{
    return {Kind::Range, from, to};
}

ReportPeriod ReportPeriod::Stepped(int steps) const
{
    switch (kind) {
    case Kind::Week:
        return WeekOf(from.addDays(7 * static_cast<qint64>(steps)));
    case Kind::Month:
        return MonthOf(from.addMonths(steps));
    case Kind::Year:
        return YearOf(from.addYears(steps));
    case Kind::Range:
        break;
    }
    const qint64 length = from.daysTo(to) + 1;
    return Between(from.addDays(length * steps), to.addDays(length * steps));
}

QString ReportPeriod::Title() const
{
    switch (kind) {
    case Kind::Week: {
        int year = 0;
        const int week = from.weekNumber(&year);
        return QStringLiteral("%1-W%2").arg(year).arg(week, 2, 10, QLatin1Char('0'));
    }
    case Kind::Month:
        return from.toString(QStringLiteral("yyyy-MM"));
    case Kind::Year:
        return QString::number(from.year());
    case Kind::Range:
        break;
    }
    return from.toString(Qt::ISODate) + QStringLiteral(" \u2013 ") + to.toString(Qt::ISODate);
}

DayBalanceResult DayBalanceOf(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                              QDate date, QDate today, Moment now)
{
    DayBalanceResult result;
    // A day still to come owes nothing yet, as in the report.
    if (!date.isValid() || date > today)
        return result;
    DayReader reader(store, settings, date.addDays(-1), std::max(date, today), today, now);
    const DayFigures figures = reader.Read(date);
    if (figures.entries == 0 || figures.unreadable)
        return result;
    result.isToday = date == today;
    result.open = figures.open;
    result.worked = figures.worked;
    result.unrounded = figures.total.unrounded;
    result.target = DayTarget(settings, date, daysOff.Kind(date));
    result.difference = result.worked - result.target;
    result.state = BalanceState::NotDue;
    const DayWarnings warnings = WarningsOf(figures, reader.Read(date.addDays(-1)), settings);
    result.overMaximum = warnings.overMaximum;
    result.maximumReached = warnings.maximumReached;
    result.shortRest = warnings.shortRest;
    result.rest = warnings.rest;
    if (!result.isToday)
        return result;

    // The minute now began in: the running part was counted in whole minutes.
    const Moment minute = now - (now % 60 + 60) % 60;
    // The fixed lunch keeps its plain sum (a lunch not yet covered by the time
    // worked is still owed); tiers and rounding are worked forward.
    const bool plain = !settings.UsesBreakTiers() && settings.rounding <= 0;
    const Duration left = plain ? result.target - result.worked + figures.owed
                                : TimeUntilTotal(figures.pairSum, figures.pairs, figures.gaps,
                                                 WeekdayNumberOf(date), settings, result.target);
    if (left > 0) {
        result.left = left;
        result.goHome = minute + left;
        return result;
    }
    result.goHome = minute;
    result.overtime = result.worked - result.target;
    // A day that owes nothing (a day off, a weekend) is all overtime, but
    // there is no working day to remind the user the end of.
    if (figures.open && result.target > 0)
        result.state = BalanceState::GoHomeDue;
    return result;
}

BalanceReport MakeReport(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                         QDate from, QDate to, QDate balanceSince, QDate today, Moment now)
{
    BalanceReport report;
    report.from = from;
    report.to = to;
    if (!from.isValid() || !to.isValid() || to < from)
        return report;
    const QDate start = BalanceStart(store, balanceSince);
    const QDate first = start.isValid() ? std::min(start, from) : from;
    DayReader reader(store, settings, first.addDays(-1), std::max(to, today), today, now);

    // Days are counted from the start of the balance up to today.
    const auto counted = [&](QDate date) {
        return start.isValid() && date >= start && date <= today;
    };
    if (start.isValid()) {
        for (QDate date = start; date < from && date <= today; date = date.addDays(1)) {
            const DayFigures figures = reader.Read(date);
            if (!figures.unreadable)
                report.broughtForward +=
                    figures.worked - DayTarget(settings, date, daysOff.Kind(date));
        }
    }

    report.days.reserve(static_cast<std::size_t>(from.daysTo(to) + 1));
    Duration running = report.broughtForward;
    DayFigures before = reader.Read(from.addDays(-1));
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        DayFigures figures = reader.Read(date);
        const DayWarnings warnings = WarningsOf(figures, before, settings);
        ReportDay day;
        day.raw = figures.total.raw;
        day.breakDeducted = figures.total.breakDeducted;
        day.unrounded = figures.total.unrounded;
        day.overMaximum = warnings.overMaximum;
        day.shortRest = warnings.shortRest;
        day.date = date;
        day.dayOff = daysOff.Kind(date);
        day.worked = figures.worked;
        day.target = DayTarget(settings, date, day.dayOff);
        day.entries = figures.entries;
        day.open = figures.open;
        day.unreadable = figures.unreadable;
        day.counted = counted(date);
        day.due = date <= today;
        day.difference = day.due && !day.unreadable ? day.worked - day.target : 0;
        if (day.ShowsDifference()) {
            running += day.difference;
            report.difference += day.difference;
        }
        day.running = running;
        if (!day.unreadable)
            report.worked += day.worked;
        if (day.due)
            report.target += day.target;
        if (day.unreadable)
            ++report.unreadableDays;
        report.days.push_back(day);
        before = std::move(figures);
    }
    return report;
}

BalanceSummary MakeBalance(DayStore& store, const CSettings& settings, const DaysOff& daysOff,
                           QDate balanceSince, QDate today, Moment now)
{
    BalanceSummary summary;
    const QDate start = BalanceStart(store, balanceSince);
    if (!start.isValid() || !today.isValid())
        return summary;
    summary.since = start;
    summary.valid = true;
    if (start > today)
        return summary;
    DayReader reader(store, settings, start, today, today, now);
    for (QDate date = start; date < today; date = date.addDays(1)) {
        const DayFigures figures = reader.Read(date);
        if (figures.unreadable)
            summary.unreadableDays.push_back(date);
        else
            summary.balance += figures.worked - DayTarget(settings, date, daysOff.Kind(date));
    }
    const DayFigures todays = reader.Read(today);
    if (todays.unreadable) {
        summary.unreadableDays.push_back(today);
        return summary;
    }
    summary.todayWorked = todays.worked;
    summary.todayOpen = todays.open;
    summary.today = todays.worked - DayTarget(settings, today, daysOff.Kind(today));
    return summary;
}
