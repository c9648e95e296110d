/*
 * Writes activity events as text lines, one file for each month, and turns them back into periods
 * of absence. Append adds a line and now and then prunes old files; Read parses the months of a
 * range into events. AwayPeriods replays such events through an AwayTracker, and LastActiveMoment
 * picks from the periods the moment a day's work ended. Nothing here sorts, so events have to be
 * given in order of time.
 */
#include "ActivityJournal.h"

#include "PlainFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <array>
#include <utility>

namespace {

// These words are the file format: after a change to one, lines already written with it are
// skipped on reading. A kind without an entry would be written with an empty name and be lost the
// same way.
constexpr std::array<std::pair<ActivityKind, const char*>, 10> kActivityKindNames{{
    {ActivityKind::Locked, "lock"},
    {ActivityKind::Unlocked, "unlock"},
    {ActivityKind::Suspended, "suspend"},
    {ActivityKind::Resumed, "resume"},
    {ActivityKind::SessionStarted, "session-start"},
    {ActivityKind::SessionEnded, "session-end"},
    {ActivityKind::ProgramStarted, "program-start"},
    {ActivityKind::ProgramEnded, "program-end"},
    {ActivityKind::IdleStarted, "idle"},
    {ActivityKind::IdleEnded, "active"},
}};

// Days are those of the computer's present time zone, for the choice of file and for the ranges
// alike.
QDate JournalDateOf(Moment moment)
{
    return QDateTime::fromSecsSinceEpoch(moment).date();
}

QDate FirstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

// Keeps out what toInt would accept besides digits, such as the sign in "-024".
bool IsAllDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// The month a journal file's name ("activity-YYYY-MM.log") stands for;
// invalid for any other file. Read by hand: the pruning runs at every start,
// and a regular expression would load the pattern library for it.
QDate MonthOfFile(const QString& name)
{
    const QStringView view(name);
    // 9 characters of prefix, 4 of year, a dash, 2 of month and 4 of ending make 20. The length is
    // tested first, so that view[13] exists.
    if (view.size() != 20 || !view.startsWith(u"activity-") || view[13] != u'-' ||
        !view.endsWith(u".log"))
        return {};
    const QStringView year = view.mid(9, 4);
    const QStringView month = view.mid(14, 2);
    if (!IsAllDigits(year) || !IsAllDigits(month))
        return {};
    // A month such as 13 gives an invalid date, which Prune passes over like any other file.
    return QDate(year.toInt(), month.toInt(), 1);
}

std::optional<ActivityEvent> ParseJournalLine(QStringView line)
{
    const qsizetype space = line.indexOf(u' ');
    // Refuses a line without a space and one that starts with it, which has no time.
    if (space <= 0)
        return std::nullopt;
    // Append writes the offset from UTC with the time, so the moment stays right after a change of
    // time zone.
    const QDateTime at = QDateTime::fromString(line.left(space).toString(), Qt::ISODate);
    const std::optional<ActivityKind> kind =
        ParseActivityKind(line.mid(space + 1).trimmed().toString());
    if (!at.isValid() || !kind)
        return std::nullopt;
    return ActivityEvent{at.toSecsSinceEpoch(), *kind};
}

} // namespace

const char* ActivityKindName(ActivityKind kind)
{
    for (const auto& [candidate, name] : kActivityKindNames) {
        if (candidate == kind)
            return name;
    }
    return "";
}

std::optional<ActivityKind> ParseActivityKind(const QString& name)
{
    for (const auto& [kind, candidate] : kActivityKindNames) {
        if (name == QLatin1String(candidate))
            return kind;
    }
    return std::nullopt;
}

// Each pair of events has its own flag: after a lock and a suspend, a resume clears only m_asleep
// and m_locked stays set. The result tells whether a flag changed, not whether a period began or
// ended. `ended` and `started` may be null and are written only at such a turn, so the caller sets
// them beforehand.
bool AwayTracker::Apply(const ActivityEvent& event, std::optional<AwayPeriod>* ended, bool* started)
{
    const bool wasAway = IsAway();
    bool* state = nullptr;
    bool value = false;
    switch (event.kind) {
    case ActivityKind::Locked:
    case ActivityKind::Unlocked:
        state = &m_locked;
        value = event.kind == ActivityKind::Locked;
        break;
    case ActivityKind::Suspended:
    case ActivityKind::Resumed:
        state = &m_asleep;
        value = event.kind == ActivityKind::Suspended;
        break;
    case ActivityKind::IdleStarted:
    case ActivityKind::IdleEnded:
        state = &m_idle;
        value = event.kind == ActivityKind::IdleStarted;
        break;
    // Only a start event clears m_gone again; an unlock or a resume does not.
    case ActivityKind::SessionEnded:
    case ActivityKind::ProgramEnded:
        state = &m_gone;
        value = true;
        break;
    case ActivityKind::SessionStarted:
    case ActivityKind::ProgramStarted:
        break;
    }
    bool changed = false;
    if (state) {
        changed = *state != value;
        *state = value;
    } else {
        // A start clears everything, including a lock or idle state whose closing event was never
        // recorded.
        changed = wasAway;
        m_locked = m_asleep = m_idle = m_gone = false;
    }
    if (!wasAway && IsAway()) {
        // An end of 0 marks the period as still open.
        m_current = {event.at, 0, event.kind, event.kind};
        if (started)
            *started = true;
    } else if (wasAway && !IsAway()) {
        m_current.to = event.at;
        m_current.backBy = event.kind;
        if (ended)
            *ended = m_current;
    }
    return changed;
}

std::vector<AwayPeriod> AwayPeriods(const std::vector<ActivityEvent>& events)
{
    std::vector<AwayPeriod> periods;
    AwayTracker tracker;
    for (const ActivityEvent& event : events) {
        std::optional<AwayPeriod> ended;
        bool started = false;
        tracker.Apply(event, &ended, &started);
        // A period is added when it starts, so its end finds it as the last entry. One that never
        // ends stays in the list with an end of 0.
        if (ended)
            periods.back() = *ended;
        if (started)
            periods.push_back(tracker.Current());
    }
    return periods;
}

// Searches from the newest period back for the last one that began on `day`. Away from 18:00 until
// the next morning gives 18:00, and so does a period still open. `events` must reach past the day
// for a later return to be seen.
std::optional<Moment> LastActiveMoment(const std::vector<ActivityEvent>& events, QDate day)
{
    const std::vector<AwayPeriod> periods = AwayPeriods(events);
    for (auto period = periods.rbegin(); period != periods.rend(); ++period) {
        const QDate from = JournalDateOf(period->from);
        if (from > day)
            continue;
        if (from < day)
            break;
        // Back again the same day: the user was here after it, and when they
        // left for good is not known.
        if (period->to != 0 && JournalDateOf(period->to) == day)
            return std::nullopt;
        return period->from;
    }
    return std::nullopt;
}

QString CActivityJournal::DefaultFolder()
{
    // XDG's state folder: what a machine keeps of its own history.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path would make the folder depend on the working directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Clockmark/activity");
}

CActivityJournal::CActivityJournal(QString folder) : m_folder(std::move(folder)) {}

QString CActivityJournal::FileName(QDate month)
{
    // March 2024 gives "activity-2024-03.log"; without the zeros MonthOfFile would not know the
    // name, and the file would never be pruned.
    return QStringLiteral("activity-%1-%2.log")
        .arg(month.year(), 4, 10, QLatin1Char('0'))
        .arg(month.month(), 2, 10, QLatin1Char('0'));
}

bool CActivityJournal::Append(const ActivityEvent& event)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(event.at);
    const QDate month = FirstOfMonth(at.date());
    if (!QDir().mkpath(m_folder))
        return false;
    // Prunes when the month differs from the previous event's, not at every event. The month is
    // noted first, so a file that could not be removed is not tried again each time.
    if (m_prunedFor != month) {
        m_prunedFor = month;
        Prune(at.date());
    }
    QFile file(m_folder + u'/' + FileName(month));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Whole lines in one write each: a line cut short by a crash is skipped
    // on reading, and the lines after it are whole again.
    QByteArray line = at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate).toUtf8();
    line += ' ';
    line += ActivityKindName(event.kind);
    line += '\n';
    // Opening for appending puts the position at the end, so 0 means a new or empty file.
    if (file.pos() > 0) {
        // A line the last crash left without its end is finished first.
        QFile reader(file.fileName());
        if (reader.open(QIODevice::ReadOnly) && reader.seek(file.pos() - 1) &&
            reader.read(1) != "\n")
            line.prepend('\n');
    }
    // Without the flush, a write that fails on the way out of QFile's buffer would go unreported.
    return file.write(line) == line.size() && file.flush();
}

std::vector<ActivityEvent> CActivityJournal::Read(QDate from, QDate to) const
{
    // m_cut describes the latest call only.
    m_cut.clear();
    std::vector<ActivityEvent> events;
    // Steps from the first of the month: from January 31, one month on would be the end of
    // February, and a range ending February 1 would miss that file.
    for (QDate month = FirstOfMonth(from); month <= to; month = month.addMonths(1)) {
        // A month of events is a few kilobytes: of a file grown far beyond
        // that only the newest events are read, so that a look stays quick.
        QByteArray bytes;
        bool cut = false;
        if (!PlainFile::ReadTail(m_folder + u'/' + FileName(month), kMaxMonthBytes, bytes, cut))
            continue;
        if (cut)
            m_cut << FileName(month);
        const QString text = QString::fromUtf8(bytes);
        for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
            const std::optional<ActivityEvent> event = ParseJournalLine(line);
            if (!event)
                continue;
            const QDate date = JournalDateOf(event->at);
            if (date >= from && date <= to)
                events.push_back(*event);
        }
    }
    return events;
}

void CActivityJournal::Prune(QDate today) const
{
    // The current month counts as one of those kept: if kMonthsKept were 3, May would keep March,
    // April and May.
    const QDate oldestKept = FirstOfMonth(today).addMonths(-(kMonthsKept - 1));
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QDate month = MonthOfFile(name);
        // An invalid date compares as earlier than any valid one, so without the first test every
        // foreign file in the folder would be deleted.
        if (month.isValid() && month < oldestKept)
            QFile::remove(folder.filePath(name));
    }
}
