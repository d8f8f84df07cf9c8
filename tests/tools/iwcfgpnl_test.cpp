/*
 * Drives the patch set properties window against an IW.INI on a simulated machine and compares the
 * file byte for byte afterwards. The usual path is run(), which writes the file, starts the
 * program and restores its window, then make_default(), which picks a set and clicks the button,
 * then bytes(), which reads the result. The parameterised cases follow the same path with files
 * that lack the default line or its whole section.
 */
#include "ToolWindowFixture.h"

#include "platform/ProgramRegistry.h"
#include "tools/Iwcfgpnl.h"
#include "tools/IwcfgpnlWindow.h"

#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;

// Mixed line ends and no end on the last line: every byte but the rewritten line must stay.
const std::string iw_ini = "[setup]\r\ndefault=not_this_one\r\n[patch descriptions]\r\n"
                           "vornal_full_stereo=Vornal full stereo(16)\r"
                           "vornal_full_mono=Vornal full mono(16)\r\n\r\n"
                           "[vendors]\r\nvornal_full_stereo=vorn_im.fff, vorn_is.fff, vorn_ds.fff\r\n"
                           "default=vornal_full_mono\r\neffects=on\r\n"
                           "[vendor vornal_full_stereo]\r\nvorn_im.fff=D:\\BANK\r\nvorn_is.fff=D:\\BANK\r\n"
                           "vorn_ds.fff=D:\\\r\n\r\n[patch editor]";

class Iwcfgpnl : public ToolWindowFixture {
protected:
    Iwcfgpnl()
    {
        builder.env("INTERWAVE", "C:\\IWAVE\\IW.INI");
        builder.file("C:\\IWAVE\\IWCFGPNL.EXE", platform::ProgramRegistry::stub_bytes("iwcfgpnl.exe"));
        builder.drive('D', {});
        // The D: drive holds two of the three files that iw_ini lists for vornal_full_stereo;
        // VORN_DS.FFF is left out so that one is shown as not found.
        builder.file("D:\\BANK\\VORN_IM.FFF", "bank");
        builder.file("D:\\BANK\\VORN_IS.FFF", "bank");
    }

    // Lays out IW.INI before open(), starts the program minimised and restores its window, so that
    // tests can select and click in it.
    tools::IwcfgpnlWindow& run(const std::string& bytes = iw_ini)
    {
        builder.file("C:\\IWAVE\\IW.INI", bytes);
        open();
        task = start("C:\\IWAVE\\iwcfgpnl.exe", platform::WindowStyle::MinimizedFocus);
        auto* properties = program<tools::Iwcfgpnl>(task);
        EXPECT_NE(properties, nullptr);
        auto& window = *properties->window();
        user->restore(window);
        return window;
    }

    // Finds a set's row by its name in set_names(). An unlisted name fails the test without
    // stopping it, and gives -1.
    int index_of(tools::IwcfgpnlWindow& window, const std::string& name)
    {
        const auto& names = window.set_names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }

    void make_default(tools::IwcfgpnlWindow& window, const std::string& name)
    {
        // The button applies to the selected row, so the selection comes first.
        user->select(window.sets, index_of(window, name));
        user->click(window.default_button);
    }

    std::string bytes() { return builder.bytes("C:\\IWAVE\\IW.INI").value_or("<missing>"); }

    platform::TaskId task = 0;
};

TEST_F(Iwcfgpnl, ListsTheDescribedSetsWithTheDefaultSelected)
{
    // Started by hand because run() restores the window, and this test checks that it begins
    // minimised.
    builder.file("C:\\IWAVE\\IW.INI", iw_ini);
    open();
    task = start("C:\\IWAVE\\iwcfgpnl.exe", platform::WindowStyle::MinimizedFocus);
    auto& window = *program<tools::Iwcfgpnl>(task)->window();

    EXPECT_EQ(window.caption(), "UltraSound Properties");
    EXPECT_EQ(window.window_state(), toolkit::WindowState::Minimized);
    EXPECT_EQ(window.set_names(), (std::vector<std::string>{"vornal_full_stereo", "vornal_full_mono"}));
    EXPECT_EQ(window.sets.list(0), "Vornal full stereo(16)  (vornal_full_stereo)");
    // The default=not_this_one under [setup] is passed over; the default under [vendors] counts,
    // and it names the second set listed, hence index 1 below.
    EXPECT_EQ(window.default_name(), "vornal_full_mono");
    EXPECT_EQ(window.sets.list_index(), 1);
    EXPECT_EQ(window.default_label.caption(), "Default patch set: vornal_full_mono");
}

TEST_F(Iwcfgpnl, ShowsTheSelectedSetsBankFilesAndWhichAreMissing)
{
    auto& window = run();

    user->select(window.sets, index_of(window, "vornal_full_stereo"));

    EXPECT_EQ(window.bank_files.items(),
              (std::vector<std::string>{"vorn_im.fff=D:\\BANK", "vorn_is.fff=D:\\BANK", "vorn_ds.fff=D:\\   (not found)"}));
    EXPECT_EQ(window.status.caption(), "1 of 3 bank files not found.");
}

TEST_F(Iwcfgpnl, MakeDefaultRewritesOnlyTheVendorsDefaultLine)
{
    auto& window = run();

    make_default(window, "vornal_full_stereo");

    std::string expected = iw_ini;
    // 24 is the length of the text replaced: 8 for "default=" and 16 for the name. Searching with
    // the name included skips the default line under [setup].
    expected.replace(expected.find("default=vornal_full_mono"), 24, "default=vornal_full_stereo");
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(window.default_name(), "vornal_full_stereo");
}

struct MissingLineCase {
    const char* name;
    std::string before;
    std::string after;
};

// GoogleTest prints a parameter through this function; without it a failure would show the
// struct's raw bytes.
void PrintTo(const MissingLineCase& c, std::ostream* os) { *os << c.name; }

class IwcfgpnlMissingLine : public Iwcfgpnl, public testing::WithParamInterface<MissingLineCase> {};

TEST_P(IwcfgpnlMissingLine, AddsTheDefaultLineWhereTheDriverLooks)
{
    auto& window = run(GetParam().before);

    make_default(window, "a");

    EXPECT_EQ(bytes(), GetParam().after);
}

// A missing default line goes directly under [vendors], ahead of a=a.fff. Where [vendors] is
// missing too, the last line a=A is first given a line end, then the section and its default
// follow. The case names become part of the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Iwcfgpnl, IwcfgpnlMissingLine,
    testing::Values(MissingLineCase{"NoDefaultLine", "[patch descriptions]\r\na=A\r\n[vendors]\r\na=a.fff\r\n",
                                    "[patch descriptions]\r\na=A\r\n[vendors]\r\ndefault=a\r\na=a.fff\r\n"},
                    MissingLineCase{"NoVendorsSection", "[patch descriptions]\r\na=A",
                                    "[patch descriptions]\r\na=A\r\n[vendors]\r\ndefault=a\r\n"},
                    // New lines take the file's own line end.
                    MissingLineCase{"LfNoDefaultLine", "[patch descriptions]\na=A\n[vendors]\na=a.fff\n",
                                    "[patch descriptions]\na=A\n[vendors]\ndefault=a\na=a.fff\n"},
                    MissingLineCase{"LoneCrNoVendorsSection", "[patch descriptions]\ra=A",
                                    "[patch descriptions]\ra=A\r[vendors]\rdefault=a\r"}),
    [](const testing::TestParamInfo<MissingLineCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(Iwcfgpnl, AnIwIniThatCannotBeWrittenIsLeftAsItWas)
{
    // ReadOnly still lets the program read the file and list its sets; it is the rewrite that
    // fails.
    builder.fault("C:\\IWAVE\\IW.INI", platform::FaultKind::ReadOnly);
    auto& window = run();
    user->expect(support::ExpectedBox{"UltraSound Properties", MsgAnswer::Ok,
                                      "Iw.ini could not be rewritten (Permission denied).  It has been left as it was.",
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});

    make_default(window, "vornal_full_stereo");

    EXPECT_EQ(bytes(), iw_ini);
    // The window goes on naming the old default, because the file still does.
    EXPECT_EQ(window.default_name(), "vornal_full_mono");
}

TEST_F(Iwcfgpnl, CloseEndsTheProgram)
{
    auto& window = run();

    user->click(window.close_button);
    user->run_for(0);

    EXPECT_FALSE(running(task));
}

} // namespace
