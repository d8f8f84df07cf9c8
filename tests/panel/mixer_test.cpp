/*
 * Clicks the mixer label and checks the program started, the window in front and how long the
 * click took. Timing comes from the application loop's own clock, read before and after the click,
 * so the results are exact and do not depend on the speed of the host.
 */
#include "KvxWindowsFixture.h"

#include "panel/Main.h"
#include "platform/Environment.h"
#include "platform/EventRecord.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* mixer_title = "UltraSound Mixer";

class MixerTest : public panel_test::KvxWindowsTest {
protected:
    int mixer_windows()
    {
        auto titles = machine().windows().titles();
        // Counts exact title matches, which separates a second mixer window from a second start.
        return static_cast<int>(std::count(titles.begin(), titles.end(), mixer_title));
    }

    // Clicks "Mixer" and gives back how long the window was held.
    std::int64_t click_mixer()
    {
        const auto before = host->app().loop().now_ms();
        user->click(main().Label12);
        return host->app().loop().now_ms() - before;
    }
};

TEST_F(MixerTest, StartsTheDriversMixerInFrontAndHoldsTheLabelForTheCount)
{
    show();
    // A successful start keeps the click busy for 250 ms; a failed one returns without any delay.
    EXPECT_EQ(click_mixer(), 250);

    const auto& start = machine().record().starts().back();
    EXPECT_EQ(start.command_line, "C:\\IWAVE\\winmixer.exe");
    EXPECT_EQ(start.style, platform::WindowStyle::NormalFocus);
    EXPECT_EQ(machine().windows().active_title(), mixer_title);
    EXPECT_FALSE(panel::is_highlighted(main().Label12));
}

TEST_F(MixerTest, ASecondClickStartsTheMixerAgainAndBringsItsWindowToTheFront)
{
    show();
    click_mixer();
    // Brings the panel to the front first, otherwise the mixer would still be active from the
    // first click and the last check would prove nothing.
    machine().windows().activate("Vornal Control Panel");
    click_mixer();

    const auto lines = started();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "C:\\IWAVE\\winmixer.exe"), 2);
    // Two starts but one window: the second start brings the existing window forward.
    EXPECT_EQ(mixer_windows(), 1);
    EXPECT_EQ(machine().windows().active_title(), mixer_title);
}

TEST_F(MixerTest, AMixerThatCannotStartIsReportedAndTheLabelGoesPlain)
{
    show();
    // Changed after show(), so the directory must be looked up at the click.
    machine().environment().set("IWDIR", "C:\\NOWHERE");
    user->expect({"Red Alert!", toolkit::MsgAnswer::Ok,
                  support::BoxText::exactly("The UltraSound Mixer could not be started from C:\\NOWHERE\\winmixer.exe.  "
                                            "Check the IWDIR setting of your Gus PnP drivers."),
                  toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
    EXPECT_EQ(click_mixer(), 0);

    EXPECT_FALSE(panel::is_highlighted(main().Label12));
    EXPECT_EQ(mixer_windows(), 0);
    EXPECT_FALSE(user->program_ended());
}

} // namespace
