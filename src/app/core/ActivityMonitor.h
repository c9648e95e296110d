#pragma once

#include "ActivityJournal.h"

#include <QObject>

// Where the desktop's signs of the user coming and going arrive: the screen
// locker, suspend and resume, idleness, the session and the program itself.
// Each source reports what it saw through Report; the monitor keeps the
// journal of it and tells when the user came back. Sources repeat each other
// (logind and the screen saver both tell of a lock), so only what changes a
// state is written.
class CActivityMonitor final : public QObject
{
    Q_OBJECT

public:
    explicit CActivityMonitor(CActivityJournal journal = CActivityJournal(),
                              QObject* parent = nullptr);

    void Report(ActivityKind kind, Moment at);

    bool IsAway() const { return m_tracker.IsAway(); }
    const CActivityJournal& Journal() const { return m_journal; }

signals:
    // The user is back after being away for `period`.
    void CameBack(const AwayPeriod& period);

private:
    CActivityJournal m_journal;
    AwayTracker m_tracker;
};
