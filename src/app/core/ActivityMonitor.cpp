#include "ActivityMonitor.h"

#include <utility>

CActivityMonitor::CActivityMonitor(CActivityJournal journal, QObject* parent)
    : QObject(parent), m_journal(std::move(journal))
{}

void CActivityMonitor::Report(ActivityKind kind, Moment at)
{
    const ActivityEvent event{at, kind};
    std::optional<AwayPeriod> ended;
    const bool changed = m_tracker.Apply(event, &ended);
    // The program's and the session's own start and end are always worth a
    // line: they bound what the journal can know.
    const bool bound = kind == ActivityKind::ProgramStarted || kind == ActivityKind::ProgramEnded ||
                       kind == ActivityKind::SessionStarted || kind == ActivityKind::SessionEnded;
    if (!changed && !bound)
        return;
    // A journal that cannot be written costs the evidence, never the punch.
    m_journal.Append(event);
    if (ended && kind != ActivityKind::ProgramStarted && kind != ActivityKind::SessionStarted)
        emit CameBack(*ended);
}
