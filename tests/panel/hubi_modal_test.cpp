// Hubi's MIDI cable is a program of its own: the control panel's periodic restart closes the running
// cable even while the About box holds the control panel, so one cable runs after it.

#include "ControlPanelFixture.h"

#include "panel/AboutBox.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string cable = "C:\\HUBI\\HWMDCABL.EXE";

class HubiUnderAModalWindow : public panel_test::ControlPanelTest {
protected:
    // Everything goes into the builder before the test opens the window, and the saved path keeps
    // the panel from asking for one.
    HubiUnderAModalWindow()
    {
        builder.midi_in(0, "UltraSound MIDI In");
        builder.file(cable, platform::ProgramRegistry::stub_bytes("hwmdcabl.exe"));
        builder.text_file("C:\\WINDOWS\\WIN.INI",
                          {"[windows]", "load=", "", "[Hubi's MIDI cable]", "Input=1", "Output=2", "", "[intl]"});
        builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", cable);
    }

    // A cable is recognised by the " * " between the input and output names in its title.
    std::vector<std::string> cable_windows()
    {
        std::vector<std::string> out;
        for (const auto& title : machine().windows().titles())
            if (title.find(" * ") != std::string::npos)
                out.push_back(title);
        return out;
    }
};

TEST_F(HubiUnderAModalWindow, APeriodicRestartUnderTheAboutBoxLeavesOneCable)
{
    show_and_settle();
    panel::AboutBox about(run->context, *main);
    about.end_design();
    main->show_about = [&] { about.show_modal(); };
    user().click(main->Label11);
    user().click(main->Label19);
    user().run_for(0);
    ASSERT_EQ(cable_windows(), std::vector<std::string>{"UltraSound MIDI In * UltraSound MIDI Synth"});

    // Registered before the click on Kelvane, because the box opens within that click and has to
    // be closed from in here.
    user().when_modal(about, [&] {
        // Ten minutes are the default period, so one restart falls due while the box is open. The
        // output changes from synthesiser to mapper, which shows that the cable was replaced and
        // not merely left running.
        user().run_for(10 * 60000);
        user().run_for(0);
        EXPECT_EQ(cable_windows(), std::vector<std::string>{"UltraSound MIDI In * MIDI Mapper"});
        user().click(about.Command1);
    });
    user().click(main->Kelvane);
    EXPECT_FALSE(about.visible());
    EXPECT_EQ(cable_windows(), std::vector<std::string>{"UltraSound MIDI In * MIDI Mapper"});
}

} // namespace
