/*
 * Checks three help windows with one parameterised fixture, whose cases give the window and the
 * texts expected in it. Each test starts a program run of its own, goes to the menu, clicks the
 * button that belongs to the case and then examines the window. Topics and their options are
 * numbered from 1, and a click on an option puts its topic's text into the one visible text box.
 */
#include "BankwrightFixture.h"

#include "compiler/Inihelp.h"
#include "compiler/MainHelp.h"
#include "compiler/PatchsetInstallHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compiler_test::BankwrightRun;

// name selects the menu button and the window, and is also the suffix of the test's name, so it
// must be unique and hold only letters, digits and underscores. labels is counted from 0 but
// options from 1: labels[0] is the caption of option 1.
struct HelpCase {
    const char* name;
    const char* caption;
    const char* first_text;
    std::vector<const char*> labels;
    const char* first_heading;
};

class HelpWindowsTest : public ::testing::TestWithParam<HelpCase> {
protected:
    // Any name other than the first two ends at the installer's help, here and in open(). Both
    // chains must change together, or a test would open one window and inspect another.
    compiler::HelpWindow& window(BankwrightRun& run)
    {
        const std::string name = GetParam().name;
        if (name == "Inihelp")
            return run.program.ini_help();
        if (name == "MainHelp")
            return run.program.main_help();
        return run.program.installer_help();
    }

    void open(BankwrightRun& run)
    {
        run.to_menu();
        auto& menu = run.program.menu();
        const std::string name = GetParam().name;
        run.user.click(name == "Inihelp" ? menu.Command4 : name == "MainHelp" ? menu.Command5 : menu.Command8);
    }

    support::MachineBuilder builder;
};

TEST_P(HelpWindowsTest, OpensBelowTheMenuWithItsCaptionTopicsAndFirstText)
{
    BankwrightRun run(builder);
    open(run);
    auto& help = window(run);
    ASSERT_TRUE(help.visible());
    EXPECT_EQ(help.caption(), GetParam().caption);
    EXPECT_EQ(help.Text1.text(), GetParam().first_text);
    EXPECT_EQ(help.left(), 0);
    EXPECT_GE(help.top(), run.program.menu().top() + run.program.menu().height());
    EXPECT_TRUE(help.Text1.multiline());
    EXPECT_EQ(help.Text1.scroll_bars(), toolkit::ScrollBars::Vertical);
    EXPECT_TRUE(help.Text1.locked());

    // Stops the test when the counts differ, which keeps the index into labels in range below.
    ASSERT_EQ(help.topic_count(), static_cast<int>(GetParam().labels.size()));
    for (int n = 1; n <= help.topic_count(); ++n) {
        EXPECT_EQ(help.option(n).caption(), GetParam().labels[static_cast<std::size_t>(n - 1)]);
        EXPECT_FALSE(help.topic(n).visible());
    }
}

TEST_P(HelpWindowsTest, ATopicReplacesTheTextAndTheSameTopicTwiceShowsTheSame)
{
    BankwrightRun run(builder);
    open(run);
    auto& help = window(run);

    run.user.click(help.option(1));
    const std::string first = help.Text1.text();
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // five blanks, the heading, and a line holding one blank.
    EXPECT_EQ(first.rfind(std::string("     ") + GetParam().first_heading + "\r\n \r\n", 0), 0u) << first;
    EXPECT_GT(first.size(), std::string(GetParam().first_heading).size() + 20);

    run.user.click(help.option(2));
    EXPECT_NE(help.Text1.text(), first);
    EXPECT_EQ(help.Text1.text(), help.topic(2).text());

    // The second click falls on the topic already shown; text that was appended or switched off
    // would differ from first.
    run.user.click(help.option(1));
    run.user.click(help.option(1));
    EXPECT_EQ(help.Text1.text(), first);

    run.user.click(help.Command1);
    EXPECT_FALSE(help.visible());
    // Closing only hides the window, and the last topic stays in its text box.
    EXPECT_EQ(help.Text1.text(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Bankwright, HelpWindowsTest,
    ::testing::Values(
        HelpCase{"Inihelp", "Help!  .INI Compiler", "Pick a topic!\r\n",
                 {"How to add instruments", "How to add drums", "How to remove a patch", "How to clear a specific list",
                  "What is a bank / patch number?", "What is an exclusion group?", "Important notifications"},
                 "Adding instruments"},
        HelpCase{"MainHelp", "Help! Bankwright", "",
                 {"How make a patchset", "How to produce a patchset", "How to adjust patch settings",
                  "What is attenuate, or attenuation?", "What is a layer?", "How large will my patchset be?",
                  "Important notifications"},
                 "Making a patchset"},
        HelpCase{"PatchsetInstallHelp", "Help! Patchset Install", "",
                 {"How to setup a patchset", "How to add patchset description", "How to combine patchsets",
                  "Important notifications"},
                 "How to setup a patchset"}),
    [](const ::testing::TestParamInfo<HelpCase>& param) { return std::string(param.param.name); });

} // namespace
