/*
 * Checks the order and timing of scheduled tasks, mostly on a virtual clock that moves only when
 * told to or when a nested loop jumps ahead. Tasks write their name and the current time to a log,
 * which makes order and time visible in one comparison. The nested-loop tests cover the idle hook,
 * the two ways a wait can stall, and stopping. A last test runs the loop on the real clock with an
 * event source that sleeps.
 */
#include "toolkit/EventLoop.h"
#include "toolkit/ProgramEnded.h"
#include "toolkit/RealClock.h"
#include "toolkit/VirtualClock.h"

#include <gmock/gmock.h>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using namespace toolkit;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct VirtualLoop : ::testing::Test {
    EventLoop loop{std::make_unique<VirtualClock>()};
    std::vector<std::string> log;
    std::function<void()> note(std::string what)
    {
        // The time is read when the task runs, not when it is made, so a late task shows its real
        // run time.
        return [this, what] { log.push_back(what + "@" + std::to_string(loop.now_ms())); };
    }
};

TEST_F(VirtualLoop, AdvanceRunsTasksInTimeOrderThenInSchedulingOrder)
{
    loop.schedule(300, note("c"));
    loop.schedule(100, note("a"));
    loop.schedule(100, note("b"));
    auto dropped = loop.schedule(200, note("cancelled"));
    loop.post(note("posted"));
    loop.cancel(dropped);
    // The cancelled task was due at 200, inside this window, so its absence shows the cancel
    // worked. The clock ends at 250, although the last task ran at 100.
    loop.advance(250);
    EXPECT_THAT(log, ElementsAre("posted@0", "a@100", "b@100"));
    EXPECT_EQ(250, loop.now_ms());
    loop.advance(50);
    EXPECT_EQ("c@300", log.back());
}

TEST_F(VirtualLoop, TaskScheduledByATaskRunsInTheSameAdvanceWhenDue)
{
    // A delay of 0 set at time 100 is due at 100, the very end of the advance, and still belongs
    // to it.
    loop.schedule(100, [&] { loop.schedule(0, note("follow-up")); });
    loop.advance(100);
    EXPECT_THAT(log, ElementsAre("follow-up@100"));
}

TEST_F(VirtualLoop, RepeatingTaskKeepsItsRhythmAndCatchesUpOnceAfterALongRun)
{
    int runs = 0;
    auto id = loop.add_repeating(100, [&] {
        ++runs;
        log.push_back(std::to_string(loop.now_ms()));
        if (runs == 2)
            loop.pause_us(350 * 1000); // a long run: 200 -> 550
    });
    loop.advance(700);
    loop.cancel(id);
    loop.advance(1000);
    EXPECT_THAT(log, ElementsAre("100", "200", "550", "650"));
}

TEST_F(VirtualLoop, PauseMovesTheClockWithoutRunningAnything)
{
    loop.schedule(10, note("due"));
    loop.pause_us(50 * 1000);
    EXPECT_EQ(50, loop.now_ms());
    EXPECT_TRUE(log.empty());
    // The task was due at 10 but logs 50, since a pause leaves overdue tasks waiting until the
    // loop is run.
    loop.run_due();
    EXPECT_THAT(log, ElementsAre("due@50"));
}

TEST_F(VirtualLoop, NestedLoopAsksTheIdleHookThenJumpsToTheNextTask)
{
    bool done = false;
    int idle_calls = 0;
    loop.on_idle = [&] {
        ++idle_calls;
        if (idle_calls == 2) {
            log.push_back("script@" + std::to_string(loop.now_ms()));
            done = true;
            return true;
        }
        // With false the loop has nothing to do at time 0 and jumps to the task at 700. The second
        // call, after that task, sets the end condition.
        return false;
    };
    loop.schedule(0, note("now"));
    loop.schedule(700, note("later"));
    loop.run_until([&] { return done; });
    EXPECT_THAT(log, ElementsAre("now@0", "later@700", "script@700"));
}

TEST_F(VirtualLoop, NestedLoopWithNothingToWaitForReportsAndThrows)
{
    std::string reported;
    loop.on_stall = [&](const std::string& why) { reported = why; };
    EXPECT_THROW(loop.run_until([] { return false; }, "the modal form Drive_Selection to close"), LoopStalled);
    EXPECT_THAT(reported, HasSubstr("Drive_Selection"));
}

TEST_F(VirtualLoop, NestedLoopKeptBusyOnlyByARepeatingTimerStallsAfterItsLimit)
{
    loop.stall_limit_ms = 60000;
    int ticks = 0;
    // A repeating task always leaves something to wait for, so only the limit can end this wait:
    // 60000 ms at one tick per 1000 ms makes 60 ticks.
    loop.add_repeating(1000, [&] { ++ticks; });
    loop.on_stall = [](const std::string&) {};
    EXPECT_THROW(loop.run_until([] { return false; }), LoopStalled);
    EXPECT_EQ(60, ticks);
}

TEST_F(VirtualLoop, StopAllEndsEveryLoopAndRunsNothingMore)
{
    loop.schedule(100, [&] { loop.stop_all(); });
    loop.schedule(100, note("after stop"));
    // Returns without throwing, although its condition never becomes true. The second task, due at
    // the same moment, is dropped.
    loop.run_until([] { return false; });
    loop.advance(1000);
    EXPECT_TRUE(log.empty());
}

// Records the loop's requests in order, with -1 marking a withdrawn wakeup, and really sleeps so
// that the real clock can advance.
struct CountingSource : EventSource {
    std::vector<std::int64_t> wakeups;
    int waits = 0;
    void register_wakeup(std::int64_t delay_ms) override { wakeups.push_back(delay_ms); }
    void unregister_wakeup() override { wakeups.push_back(-1); }
    void wait_for_events(std::int64_t max_ms) override
    {
        ++waits;
        if (max_ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(max_ms));
    }
};

TEST(RealLoop, RunWaitsThroughTheEventSourceUntilATaskQuits)
{
    EventLoop loop{std::make_unique<RealClock>()};
    CountingSource source;
    loop.set_event_source(&source);
    loop.schedule(20, [&] { loop.quit(); });
    loop.run();
    EXPECT_GE(loop.now_ms(), 20);
    ASSERT_FALSE(source.wakeups.empty());
    // At most 20, because some real time may pass between scheduling the task and registering the
    // wakeup. The other checks are lower bounds for the same reason.
    EXPECT_LE(source.wakeups.front(), 20);
    EXPECT_GE(source.waits, 1);
}

} // namespace
