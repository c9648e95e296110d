/*
 * Turns the text of an iCalendar file into a date-ordered list of days with their summaries, using
 * libical. ReadHolidayEvents parses the text into a component tree and passes each event to
 * AddEvent, which works out the event's length, expands its recurrence rule and hands every
 * occurrence to a Collector. The Collector keeps the days inside the asked range, and its list
 * goes to the caller once all events have succeeded. A single event without a usable start date,
 * or with a rule that cannot be expanded, fails the whole file.
 */
#include "HolidayCalendarReader.h"

#include <QCoreApplication>
#include <libical/ical.h>
#include <map>
#include <memory>

namespace {

// A rule that never ends, or one for every second, is stopped here.
constexpr int kMaxOccurrences = 100'000;

// Texts for people, under a context of their own for the translations.
struct HolidayCalendarReaderText
{
    // Shares its context with the code that opens the file, so both use one translation of the
    // same text.
    Q_DECLARE_TR_FUNCTIONS(HolidayCalendar)
};

QDate DateOf(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

// Lets unique_ptr release the tree through libical; the events and properties taken from it are
// borrowed and must not outlive it.
struct ComponentDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

struct IteratorDeleter
{
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

class Collector
{
public:
    Collector(QDate from, QDate to) : m_from(from), m_to(to) {}

    // Each day of an occurrence that starts on `first` and lasts `length` days.
    void Add(QDate first, qint64 length, const QString& summary)
    {
        for (qint64 i = 0; i < length; ++i) {
            const QDate date = first.addDays(i);
            // Both ends of the range count, so an occurrence that straddles one is cut to the days
            // inside.
            if (date >= m_from && date <= m_to)
                m_days.emplace(date, summary); // the first event of a date names it
        }
    }

    QDate Last() const { return m_to; }

    std::vector<HolidayCalendar::Day> Days() const
    {
        std::vector<HolidayCalendar::Day> days;
        days.reserve(m_days.size());
        for (const auto& [date, summary] : m_days)
            days.push_back({date, summary});
        return days;
    }

private:
    QDate m_from;
    QDate m_to;
    // The sorted, unique keys give the date order and the one entry per date that
    // HolidayCalendar::days promises.
    std::map<QDate, QString> m_days;
};

enum class Added
{
    Ok,
    NoStart,
    // The rule of repetition gives no date at all (February the 30th).
    NoDate
};

// An all-day event, with its recurrences. Timed events are not holidays and
// are passed over.
Added AddEvent(icalcomponent* event, QDate from, Collector& days)
{
    const icaltimetype start = icalcomponent_get_dtstart(event);
    // Checked before the all-day test, so a timed event with an unreadable start is an error too.
    if (icaltime_is_null_time(start) || !DateOf(start).isValid())
        return Added::NoStart;
    if (!start.is_date)
        return Added::Ok;
    const QDate first = DateOf(start);
    // DTEND is the day after the last; without it (or a DURATION) one day.
    qint64 length = 1;
    // From the 24th to an end on the 27th is 3 days: the 24th, 25th and 26th. An end on or before
    // the start still counts as one day.
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (!icaltime_is_null_time(end) && DateOf(end).isValid())
        length = std::max<qint64>(1, first.daysTo(DateOf(end)));
    const QString summary = QString::fromUtf8(icalcomponent_get_summary(event));

    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rule) {
        days.Add(first, length, summary);
        return Added::Ok;
    }
    const std::unique_ptr<icalrecur_iterator, IteratorDeleter> occurrences(
        icalrecur_iterator_new(icalproperty_get_rrule(rule), start));
    if (!occurrences)
        return Added::NoDate;
    for (int count = 0; count < kMaxOccurrences; ++count) {
        const icaltimetype next = icalrecur_iterator_next(occurrences.get());
        if (icaltime_is_null_time(next))
            break;
        const QDate date = DateOf(next);
        if (!date.isValid())
            break;
        // Judged by its last day: with a length of 3 and a range from January 1, a start on
        // December 30 is kept, one on December 29 skipped. Skipped occurrences count towards
        // kMaxOccurrences as well.
        if (date.addDays(length - 1) < from)
            continue;
        days.Add(date, length, summary);
        // Later occurrences start later still, so none can reach back into the range.
        if (date > days.Last())
            break;
    }
    return Added::Ok;
}

} // namespace

bool ReadHolidayEvents(const QByteArray& bytes, QDate from, QDate to,
                       std::vector<HolidayCalendar::Day>& days, QString& reason)
{
    const auto fail = [&](const QString& why) {
        reason = why;
        return false;
    };
    // Read as a C string, so the text ends at the first zero byte; ReadHolidayCalendar refuses
    // files that hold one.
    const std::unique_ptr<icalcomponent, ComponentDeleter> root(
        icalparser_parse_string(bytes.constData()));
    if (!root)
        return fail(HolidayCalendarReaderText::tr("it is not an iCalendar file"));
    const icalcomponent_kind kind = icalcomponent_isa(root.get());
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_VEVENT_COMPONENT)
        return fail(HolidayCalendarReaderText::tr("it is not an iCalendar file"));

    Collector collected(from, to);
    int events = 0;
    const auto add = [&](icalcomponent* event) {
        // Timed events are counted too, so a calendar of nothing else succeeds with no days.
        ++events;
        const Added added = AddEvent(event, from, collected);
        if (added == Added::Ok)
            return true;
        const char* summary = icalcomponent_get_summary(event);
        const QString name = QString::fromUtf8(summary ? summary : "");
        if (added == Added::NoDate) {
            const icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
            const char* text = rule ? icalproperty_get_value_as_string(rule) : nullptr;
            reason = HolidayCalendarReaderText::tr(
                         "the event \"%1\" repeats by a rule that gives no date: %2")
                         .arg(name, QString::fromUtf8(text ? text : ""));
        } else {
            reason =
                kind == ICAL_VEVENT_COMPONENT && event == root.get()
                    ? HolidayCalendarReaderText::tr("an event has no start date that can be read")
                    : HolidayCalendarReaderText::tr(
                          "the event \"%1\" has no start date that can be read")
                          .arg(name);
        }
        return false;
    };
    // A bare event with no calendar around it is the root itself, which the loop over the root's
    // children would not visit.
    if (kind == ICAL_VEVENT_COMPONENT && !add(root.get()))
        return false;
    for (icalcomponent* event =
             icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        if (!add(event))
            return false;
    }
    if (events == 0)
        return fail(HolidayCalendarReaderText::tr("it holds no events"));
    // Assigned only here, so a failure leaves the caller's list as it was.
    days = collected.Days();
    return true;
}
