/*
 * Checks that the mixer runs as a single instance on the simulated machine. The fixture opens the
 * machine in its constructor, so tests can start the program at once but must not count on adding
 * files first.
 */
#include "ToolWindowFixture.h"

#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"
#include "tools/Winmixer.h"
#include "tools/WinmixerWindow.h"

namespace {

class Winmixer : public ToolWindowFixture {
protected:
    Winmixer()
    {
        builder.file("C:\\IWAVE\\WINMIXER.EXE", platform::ProgramRegistry::stub_bytes("winmixer.exe"));
        open();
    }
};

TEST_F(Winmixer, OneMixerRunsAndAnotherStartBringsItToTheFront)
{
    const auto first = start("C:\\IWAVE\\winmixer.exe", platform::WindowStyle::NormalFocus);
    auto* mixer = program<tools::Winmixer>(first);
    ASSERT_NE(mixer, nullptr);
    ASSERT_NE(mixer->window(), nullptr);
    EXPECT_EQ(machine->windows().active_title(), "UltraSound Mixer");
    EXPECT_EQ(mixer->window()->levels(0).value(), 80);

    const auto second = start("C:\\IWAVE\\winmixer.exe", platform::WindowStyle::NormalFocus);
    // The second task ends by itself and the first stays, with its window active.
    EXPECT_FALSE(running(second));
    EXPECT_TRUE(running(first));
    EXPECT_EQ(machine->windows().active_title(), "UltraSound Mixer");

    user->close(*mixer->window());
    // Pending work gets its turn, so the task can end before it is checked.
    user->run_for(0);
    EXPECT_FALSE(running(first));
    EXPECT_EQ(machine->windows().find("UltraSound Mixer"), 0u);
}

} // namespace
