/*
 * Checks the hand-driven clock that other tests use in place of real time. Tasks are scheduled by
 * delay and run when a test advances the clock or asks for the due ones, so order and times are
 * exact.
 */
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ManualScheduler, RunsDueTasksInTimeOrderTiesInScheduleOrder)
{
    support::ManualScheduler scheduler;
    std::vector<std::string> ran;
    scheduler.schedule(20, [&] { ran.push_back("b@" + std::to_string(scheduler.now_ms())); });
    scheduler.schedule(10, [&] {
        ran.push_back("a@" + std::to_string(scheduler.now_ms()));
        // The delay counts from the current time, 10, so this task ties with "b" at 20 and runs
        // second because it was scheduled later.
        scheduler.schedule(10, [&] { ran.push_back("c@" + std::to_string(scheduler.now_ms())); });  // also due at 20
    });
    auto dropped = scheduler.schedule(15, [&] { ran.push_back("dropped"); });
    scheduler.schedule(31, [&] { ran.push_back("late"); });
    scheduler.cancel(dropped);

    scheduler.advance(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@20", "c@20"}));
    EXPECT_EQ(scheduler.now_ms(), 30);
    EXPECT_EQ(scheduler.pending(), 1u);
    EXPECT_EQ(scheduler.next_due_ms(), 31);
}

TEST(ManualScheduler, PauseMovesTheClockWithoutRunningTasks)
{
    support::ManualScheduler scheduler;
    int ran = 0;
    scheduler.schedule(1, [&] { ++ran; });
    scheduler.pause_us(1500);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler.now_us(), 1500);
    // Milliseconds are rounded down: 1500 us reads as 1 ms, which is enough to make the task due.
    EXPECT_EQ(scheduler.now_ms(), 1);
    scheduler.run_due();
    EXPECT_EQ(ran, 1);
}

TEST(ManualScheduler, RunUntilIdleStopsARunawayLoop)
{
    support::ManualScheduler scheduler;
    // The function captures itself by reference and reschedules itself on each run, so the queue
    // never empties.
    std::function<void()> again = [&] { scheduler.schedule(1, again); };
    scheduler.schedule(0, again);
    EXPECT_THROW(scheduler.run_until_idle(50), std::runtime_error);
}

} // namespace
