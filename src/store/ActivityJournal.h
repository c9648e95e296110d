#pragma once

#include "Clock.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the desktop session did, as this machine saw it. Only the kind of
// event and its moment are kept: no window titles, no application names.
enum class ActivityKind
{
    Locked,
    Unlocked,
    Suspended,
    Resumed,
    SessionStarted,
    SessionEnded,
    ProgramStarted,
    ProgramEnded,
    IdleStarted, // at the moment the idleness began, not when it was noticed
    IdleEnded
};

struct ActivityEvent
{
    Moment at = 0;
    ActivityKind kind = ActivityKind::Locked;
    bool operator==(const ActivityEvent&) const = default;
};

// The journal's word for a kind ("lock", "resume", ...), and back.
const char* ActivityKindName(ActivityKind kind);
std::optional<ActivityKind> ParseActivityKind(const QString& name);

// A stretch of time the user was away: from the first sign of leaving (lock,
// suspend, idle, the end of the session or the program) until every such
// state was over again. `to` is 0 while it lasts.
struct AwayPeriod
{
    Moment from = 0;
    Moment to = 0;
    ActivityKind leftBy = ActivityKind::Locked;
    ActivityKind backBy = ActivityKind::Unlocked;
    bool operator==(const AwayPeriod&) const = default;
};

// Follows the states that make the user away through a run of events, so
// that a lock, a suspend and an idle screen on top of each other make one
// period. A start of the program or of the session forgets every state: what
// was locked before it cannot still be.
class AwayTracker
{
public:
    // True when the event changed a state; `ended` is set when it closed a
    // period, `started` when it opened one.
    bool Apply(const ActivityEvent& event, std::optional<AwayPeriod>* ended = nullptr,
               bool* started = nullptr);
    bool IsAway() const { return m_locked || m_asleep || m_idle || m_gone; }
    // The period under way; meaningful only while away.
    const AwayPeriod& Current() const { return m_current; }

private:
    bool m_locked = false;
    bool m_asleep = false;
    bool m_idle = false;
    bool m_gone = false;
    AwayPeriod m_current;
};

// The periods away in a run of events, oldest first; the last may still last.
std::vector<AwayPeriod> AwayPeriods(const std::vector<ActivityEvent>& events);

// The last moment of `day` at which the user was still here, as far as the
// events tell: the start of the period away that was still going when the
// day ended. Nothing when the day ended with the user present, or when the
// events say nothing of that day.
std::optional<Moment> LastActiveMoment(const std::vector<ActivityEvent>& events, QDate day);

// The journal on disk: one text file a month ("activity-2024-03.log") in a
// folder of this machine's own, one event a line ("2024-03-13T12:05:00+01:00
// lock"). Files older than 13 months go as a new month begins; a line that
// cannot be read is skipped.
class CActivityJournal
{
public:
    static constexpr int kMonthsKept = 13;
    static constexpr qint64 kMaxMonthBytes = 1 << 20;

    // $XDG_STATE_HOME/Clockmark/activity, never the synced data folder.
    static QString DefaultFolder();

    explicit CActivityJournal(QString folder = DefaultFolder());

    const QString& Folder() const { return m_folder; }
    // Appends one line to the month of `event`; false when it cannot be
    // written. The first write of a month also removes what is too old.
    bool Append(const ActivityEvent& event);
    // The events from `from` to `to` (local days, both included), in the
    // order they were written.
    // Of a month file larger than 1 MiB only the newest events are read;
    // CutFiles names such files of the last Read.
    std::vector<ActivityEvent> Read(QDate from, QDate to) const;
    const QStringList& CutFiles() const { return m_cut; }
    // Removes the month files older than the 13 months up to `today`'s.
    void Prune(QDate today) const;

    static QString FileName(QDate month);

private:
    QString m_folder;
    // The month last pruned for; pruning is needed once a month.
    QDate m_prunedFor;
    mutable QStringList m_cut;
};
