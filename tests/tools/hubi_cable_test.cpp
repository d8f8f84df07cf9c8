/*
 * Runs the MIDI cable program on a simulated Windows machine and checks its window title, the
 * device lines it notes in WIN.INI, the arguments it refuses and how a posted close ends it. The
 * constructor describes devices and files to builder; cable() opens the host if needed and starts
 * the program as a task. Tests then read the outcome from the window list, the task state and the
 * bytes of WIN.INI.
 */
#include "ToolWindowFixture.h"

#include "platform/FileSystem.h"
#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"
#include "tools/Hwmdcabl.h"
#include "tools/HwmdcablWindow.h"

#include <string>
#include <vector>

namespace {

const std::string exe = "C:\\HUBI\\HWMDCABL.EXE";

class HubiCable : public ToolWindowFixture {
protected:
    HubiCable()
    {
        builder.file(exe, platform::ProgramRegistry::stub_bytes("hwmdcabl.exe"));
        builder.midi_in(0, "UltraSound MIDI In");
        builder.midi_out(-1, "MIDI Mapper");
        builder.midi_out(0, "UltraSound MIDI Synth");
        builder.text_file("C:\\WINDOWS\\WIN.INI", {"[windows]", "load=", "[Hubi's MIDI cable]", "Input=1",
                                                   "Output=2", "", "[intl]", "sCountry=Sweden"});
    }

    // Opens the host if that has not been done, so one test can start the cable several times or
    // call open() itself beforehand.
    platform::TaskId cable(const std::string& arguments)
    {
        if (!host)
            open();
        return start(exe + " " + arguments, platform::WindowStyle::NormalNoFocus);
    }
};

TEST_F(HubiCable, ItsTitleNamesTheInputAndTheOutputAndAPostedCloseEndsIt)
{
    struct Case {
        const char* arguments;
        const char* title;
    };
    // Command-line numbers are offset from the device ids given to builder: IN=1 is input 0, OUT=1
    // is output -1 (the mapper) and OUT=2 is output 0, which leaves OUT=0 to mean no output. The
    // last case shows that lower-case keywords work too.
    const Case cases[] = {
        {"IN=1 OUT=0", "UltraSound MIDI In * No Output"},
        {"IN=1 OUT=1", "UltraSound MIDI In * MIDI Mapper"},
        {"in=1 out=2", "UltraSound MIDI In * UltraSound MIDI Synth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto task = cable(c.arguments);
        ASSERT_TRUE(running(task));
        EXPECT_NE(machine->windows().find(c.title), 0u);
        user->act([&] { machine->windows().post_message(c.title, platform::wm_close); });
        // The close was only posted; this lets the cable handle it before its task is checked.
        user->run_for(0);
        EXPECT_FALSE(running(task));
        EXPECT_EQ(machine->windows().find(c.title), 0u);
    }
}

TEST_F(HubiCable, ItNotesItsDevicesInWinIni)
{
    cable("IN=1 OUT=1");
    EXPECT_EQ(builder.lines("C:\\WINDOWS\\WIN.INI"),
              (std::vector<std::string>{"[windows]", "load=", "[Hubi's MIDI cable]", "Input=1", "Output=1", "",
                                        "[intl]", "sCountry=Sweden"}));

    // With the heading present but empty, both lines go right under it, ahead of [intl]. Without
    // the heading, the whole section goes at the end of the file.
    user->act([&] { machine->files().write_lines("C:\\WINDOWS\\WIN.INI", {"[Hubi's MIDI cable]", "[intl]"}); });
    cable("IN=1 OUT=0");
    EXPECT_EQ(builder.lines("C:\\WINDOWS\\WIN.INI"),
              (std::vector<std::string>{"[Hubi's MIDI cable]", "Input=1", "Output=0", "[intl]"}));

    user->act([&] { machine->files().write_lines("C:\\WINDOWS\\WIN.INI", {"[intl]"}); });
    cable("IN=1 OUT=2");
    EXPECT_EQ(builder.lines("C:\\WINDOWS\\WIN.INI"),
              (std::vector<std::string>{"[intl]", "[Hubi's MIDI cable]", "Input=1", "Output=2"}));
}

// A WIN.INI saved by a host editor: its lines end at LF and its last line has no end. Only the
// cable's two lines change; every other byte stays.
TEST_F(HubiCable, AWinIniWithOtherLineEndsKeepsThemWhenItsDevicesAreNoted)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    // In the mixed case Output= is absent: it is added after Input=1 with that line's CR LF,
    // although the heading above ends in LF alone.
    const Case cases[] = {
        {"LF", "[windows]\nload=\n[Hubi's MIDI cable]\nInput=1\nOutput=2\n\n[intl]\nsCountry=Sweden",
         "[windows]\nload=\n[Hubi's MIDI cable]\nInput=1\nOutput=1\n\n[intl]\nsCountry=Sweden"},
        {"lone CR", "[Hubi's MIDI cable]\rInput=0\rOutput=0\r", "[Hubi's MIDI cable]\rInput=1\rOutput=1\r"},
        {"mixed", "[windows]\r\n[Hubi's MIDI cable]\nInput=1\r\n[intl]\r\n",
         "[windows]\r\n[Hubi's MIDI cable]\nInput=1\r\nOutput=1\r\n[intl]\r\n"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->act([&] { machine->files().write_bytes("C:\\WINDOWS\\WIN.INI", c.before); });
        cable("IN=1 OUT=1");
        EXPECT_EQ(builder.bytes("C:\\WINDOWS\\WIN.INI"), c.after);
    }
}

TEST_F(HubiCable, ArgumentsThatNameNoDeviceAreRefused)
{
    open();
    // In turn: no OUT, a value that is no number, an input below 1, an input past the single one
    // installed, and an output past those installed.
    for (const char* arguments : {"IN=1", "IN=x OUT=1", "IN=0 OUT=1", "IN=3 OUT=1", "IN=1 OUT=9"}) {
        SCOPED_TRACE(arguments);
        user->expect_box(tools::Hwmdcabl::app_title, toolkit::MsgAnswer::Ok);
        const auto task = cable(arguments);
        EXPECT_FALSE(running(task));
        EXPECT_TRUE(machine->windows().titles().empty());
    }
    // Index 4 is the Output line from the constructor; it is still 2, so no refused start wrote
    // its numbers.
    EXPECT_EQ(builder.lines("C:\\WINDOWS\\WIN.INI")[4], "Output=2");
}

TEST_F(HubiCable, TheDemoMachineHasItWhereThePromptSaysItIs)
{
    tools::Hwmdcabl::add_to_demo(builder.layout());
    open();
    EXPECT_EQ(machine->programs().resolve(std::string(tools::Hwmdcabl::demo_path) + " IN=1 OUT=2").program_name,
              "hwmdcabl.exe");
}

// The cable is a program of its own: a close posted to its window while a modal window of the
// program that started it is up (kvx's About box) ends it, as between processes.
TEST_F(HubiCable, APostedCloseReachesItWhileAnotherProgramsModalWindowIsUp)
{
    const auto task = cable("IN=1 OUT=2");
    ASSERT_TRUE(running(task));
    toolkit::Form about(app(), "About");
    about.set_caption("About");
    about.end_design();
    // Set up before show_modal(), which returns once about is hidden; the close must take effect
    // inside this callback, while the box is still up.
    user->when_modal(about, [&] {
        EXPECT_TRUE(machine->windows().post_message("UltraSound MIDI In * UltraSound MIDI Synth", platform::wm_close));
        user->run_for(0);
        EXPECT_FALSE(running(task));
        about.hide();
    });
    user->act([&] { about.show_modal(); });
    EXPECT_FALSE(running(task));
    EXPECT_EQ(machine->windows().find("UltraSound MIDI In * UltraSound MIDI Synth"), 0u);
}

} // namespace
