#pragma once

#include "Clock.h"

#include <QDate>
#include <utility>
#include <vector>

// Local clock times of many dates turned into moments exactly as MakeMoment
// turns them, without a mktime for each. mktime re-reads the time zone on
// every call, which costs microseconds (far more without TZ set); the balance
// of twenty years would spend most of its time there. The zone's changes of
// offset over the range are found once, and a date that no change comes near
// is plain arithmetic; the few dates around a change are left to MakeMoment.
class LocalTimeline
{
public:
    LocalTimeline(QDate first, QDate last);

    // MakeMoment(date, hour, minute, 0); throws TimeError as it does.
    Moment At(QDate date, int hour, int minute) const;

private:
    long OffsetBefore(Moment moment) const;
    bool ChangesWithin(Moment from, Moment to) const;

    QDate m_first;
    QDate m_last;
    long m_firstOffset = 0;
    // Each change: the first moment of the new offset, and the offset (seconds east of UTC).
    std::vector<std::pair<Moment, long>> m_changes;
};
