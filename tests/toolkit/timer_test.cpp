/*
 * Checks when timers tick, to the exact millisecond, on a virtual clock that starts at 0. The
 * handlers note the time of each tick, and the tests compare those times after moving the clock on
 * by set amounts. A count starts when a timer is both enabled and has an interval above zero, and
 * starts afresh when either is set again. Modal windows, unloading and slow load handlers are
 * covered because each could shift, repeat or lose a tick.
 */
#include "TestForm.h"

#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace toolkit;
using toolkit_test::TestForm;
using ::testing::ElementsAre;

namespace {

struct TimerTest : ::testing::Test {
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};
    std::vector<std::int64_t> ticks;

    // Shows the form before the test body starts, so the load is over at time 0 and cannot disturb
    // the counts.
    void SetUp() override
    {
        form.Timer1.on_timer = [this] { ticks.push_back(app.loop().now_ms()); };
        form.show();
    }
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled)
{
    form.Timer1.set_enabled(true);
    user.run_for(3500);
    form.Timer1.set_enabled(false);
    user.run_for(5000);
    EXPECT_THAT(ticks, ElementsAre(1000, 2000, 3000));
}

// The count starts at 0, again at 600 when the interval is written, and again at 1200 when the
// timer is switched off and on. The tick is then due at 2200: 999 ms more reach only 2199, and one
// more brings it.
TEST_F(TimerTest, TurningOnOrWritingTheIntervalRestartsTheCount)
{
    form.Timer1.set_enabled(true);
    user.run_for(600);
    form.Timer1.set_interval(1000); // the same value: the count starts again
    user.run_for(600);
    form.Timer1.set_enabled(false);
    form.Timer1.set_enabled(true);
    user.run_for(999);
    EXPECT_TRUE(ticks.empty());
    user.run_for(1);
    EXPECT_THAT(ticks, ElementsAre(2200));
}

TEST_F(TimerTest, IntervalZeroNeverTicksUntilAnIntervalIsSet)
{
    form.Timer1.set_interval(0);
    form.Timer1.set_enabled(true);
    user.run_for(60000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(form.Timer1.running());
    // The timer was left enabled, so the new interval alone starts it: 60000 plus 1000 gives
    // 61000.
    form.Timer1.set_interval(1000);
    user.run_for(1000);
    EXPECT_THAT(ticks, ElementsAre(61000));
}

TEST_F(TimerTest, OneShotStopsItselfInItsFirstTick)
{
    form.Timer1.on_timer = [this] {
        form.Timer1.set_enabled(false);
        ticks.push_back(app.loop().now_ms());
    };
    form.Timer1.set_enabled(true);
    user.run_for(10000);
    EXPECT_THAT(ticks, ElementsAre(1000));
}

TEST_F(TimerTest, TimersTickInTimeOrderAndInArmingOrderAtTheSameTime)
{
    TestForm other{app, "Other"};
    std::vector<std::string> order;
    form.Timer1.on_timer = [&] { order.push_back("A" + std::to_string(app.loop().now_ms())); };
    other.Timer1.on_timer = [&] { order.push_back("B" + std::to_string(app.loop().now_ms())); };
    form.Timer1.set_interval(500);
    form.Timer1.set_enabled(true);
    other.Timer1.set_enabled(true);
    user.run_for(1000);
    // At 1000 both are due; B was armed at 0, A re-armed at 500.
    EXPECT_THAT(order, ElementsAre("A500", "B1000", "A1000"));
}

TEST_F(TimerTest, UnloadedFormsTimerDoesNotRun)
{
    form.Timer1.set_enabled(true);
    user.run_for(500);
    form.unload();
    user.run_for(5000);
    // Looks only at the recorded ticks, since touching a control of the unloaded form could load
    // it again.
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, HandlerIsNotEnteredAgainWhileItWaitsInAModalWindow)
{
    TestForm dialog{app, "Dialog"};
    dialog.Timer1.set_interval(2500);
    dialog.Timer1.on_timer = [&] {
        dialog.Timer1.set_enabled(false);
        dialog.hide();
    };
    // The first tick at 1000 waits in the dialog until 3500, and those due at 2000 and 3000 are
    // not delivered. The next comes at 4000, not 4500, so the rhythm of 1000 is kept rather than
    // restarted when the handler returns.
    form.Timer1.on_timer = [&] {
        ticks.push_back(app.loop().now_ms());
        if (ticks.size() == 1) {
            dialog.Timer1.set_enabled(true);
            dialog.show_modal(); // closed by its own timer at 3500
        }
    };
    form.Timer1.set_enabled(true);
    user.run_for(4000);
    EXPECT_THAT(ticks, ElementsAre(1000, 4000));
}

TEST(DesignTimers, StartCountingWhenTheLoadHandlerHasReturned)
{
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};
    std::vector<std::int64_t> ticks;
    form.Timer1.on_timer = [&] { ticks.push_back(app.loop().now_ms()); };
    form.on_load = [&] { app.loop().pause_us(400 * 1000); }; // a slow load handler
    {
        // The peek ends with this block, before the form is shown, so that showing it loads it in
        // the normal way.
        PeekScope peek(app);
        form.Timer1.set_enabled(true); // a design value under a peek: no load
    }
    EXPECT_FALSE(form.is_loaded());
    user.act([&] { form.show(); });
    user.run_for(1400);
    // The load handler moves the clock to 400 and counting starts there, which gives 1400.
    // Counting from the call to show would have given 1000. The run ends at 1800, before a second
    // tick at 2400.
    EXPECT_THAT(ticks, ElementsAre(1400));
}

} // namespace
