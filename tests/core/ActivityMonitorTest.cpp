/*
 * Feeds a day of start, lock, sleep and end events into an activity monitor whose journal lies in
 * a temporary folder. It then checks the two outcomes: the away periods sent with the CameBack
 * signal and the events the journal kept. Overlapping reasons for being away must merge into one
 * period.
 */
#include "ActivityMonitor.h"

#include "TestHome.h"
#include "TimeText.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using K = ActivityKind;

Moment At(int hour, int minute)
{
    return MakeMoment(2024, 3, 13, hour, minute, 0);
}

TEST(ActivityMonitorTest, writesWhatChangesAState_andTellsWhenTheUserCameBack)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const TempFolder folder;
    CActivityMonitor monitor{CActivityJournal(folder.Path())};
    std::vector<AwayPeriod> back;
    QObject::connect(&monitor, &CActivityMonitor::CameBack,
                     [&back](const AwayPeriod& period) { back.push_back(period); });

    // Nine events go in and seven are kept: the second Locked and the second Unlocked change no
    // state, so the journal gets no entry for them.
    const std::vector<ActivityEvent> reported = {
        {At(8, 0), K::ProgramStarted},
        {At(12, 5), K::Locked},
        {At(12, 5), K::Locked},
        {At(12, 6), K::Suspended},
        {At(12, 50), K::Resumed},
        {At(12, 52), K::Unlocked},
        {At(12, 52), K::Unlocked},
        {At(17, 40), K::ProgramEnded},
        // Started again: a period that ends by the program's own start is
        // no coming back that the program saw.
        {At(17, 45), K::ProgramStarted},
    };
    for (const ActivityEvent& event : reported)
        monitor.Report(event.kind, event.at);

    // Resuming at 12:50 ends nothing, as the screen is still locked. The one period runs from the
    // first lock at 12:05 to the unlock at 12:52.
    EXPECT_EQ(back, (std::vector<AwayPeriod>{{At(12, 5), At(12, 52), K::Locked, K::Unlocked}}));
    EXPECT_FALSE(monitor.IsAway());
    EXPECT_EQ(monitor.Journal().Read(QDate(2024, 3, 13), QDate(2024, 3, 13)),
              (std::vector<ActivityEvent>{{At(8, 0), K::ProgramStarted},
                                          {At(12, 5), K::Locked},
                                          {At(12, 6), K::Suspended},
                                          {At(12, 50), K::Resumed},
                                          {At(12, 52), K::Unlocked},
                                          {At(17, 40), K::ProgramEnded},
                                          {At(17, 45), K::ProgramStarted}}));
}

} // namespace
