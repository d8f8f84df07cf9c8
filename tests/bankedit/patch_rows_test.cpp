/*
 * Runs the patch rows and their sliders on a small form driven by scripted user input. Lines enter
 * through rows.append; selecting one in List1 loads its stored values into the four scroll bars,
 * and moving a bar writes text back into the selected entry. The fixture shows the form and
 * enables the sliders before each form test, and the tests then compare entries, bars and
 * captions. The last test needs no form and checks how an entry line splits into number and name.
 */
#include "bankedit/PatchRows.h"
#include "bankedit/PatchSettings.h"

#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bankedit::Patch_Entry;

// The compile window's patch list and "Patch Settings" frame, alone on a form.
class SettingsForm : public toolkit::Form {
public:
    // The members below are constructed before this body runs, which is why it can already hand
    // the bars to design and call wire on settings.
    explicit SettingsForm(toolkit::Application& app) : Form(app, "Main")
    {
        bankedit::PatchSettings::design({HScroll1, HScroll2, HScroll3, HScroll4});
        settings.wire();
        end_design();
    }

    toolkit::ListBox List1{*this, "List1"};
    toolkit::HScrollBar HScroll1{*this, "HScroll1"};
    toolkit::HScrollBar HScroll2{*this, "HScroll2"};
    toolkit::HScrollBar HScroll3{*this, "HScroll3"};
    toolkit::HScrollBar HScroll4{*this, "HScroll4"};
    toolkit::Label Label9{*this, "Label9"};
    toolkit::Label Label11{*this, "Label11"};
    // rows is built from List1, and settings from rows, the bars and the labels, so both must stay
    // declared after what they are given.
    bankedit::PatchRows rows{List1};
    bankedit::PatchSettings settings{rows, {HScroll1, HScroll2, HScroll3, HScroll4}, Label11, Label9};
};

class PatchRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.settings.enable_sliders();
    }

    void fill(const std::vector<std::string>& lines)
    {
        for (const auto& line : lines)
            form.rows.append(line);
    }

    // In bar order, which the tests match with Reverb, Chorus, Attenuation and Pan.
    std::vector<int> slider_values()
    {
        return {form.HScroll1.value(), form.HScroll2.value(), form.HScroll3.value(), form.HScroll4.value()};
    }

    toolkit::Application app{"Bankwright", toolkit::ClockKind::Virtual};
    // form and user are both built on app, so app has to be declared before them.
    SettingsForm form{app};
    support::ScriptedUser user{app};
};

TEST_F(PatchRowsTest, NewRowsHoldTheDefaultsAndEmptySlots)
{
    fill({"0=piano", "27=kick"});
    ASSERT_EQ(form.rows.count(), 2);
    EXPECT_EQ(form.List1.items(), (std::vector<std::string>{"0=piano", "27=kick"}));
    const Patch_Entry& entry = form.rows.at(1);
    EXPECT_EQ(entry.Entry_Line, "27=kick");
    EXPECT_EQ(entry.Reverb, "80");
    EXPECT_EQ(entry.Chorus, "80");
    EXPECT_EQ(entry.Attenuation, "0");
    EXPECT_EQ(entry.Pan, "64");
    for (const auto& slot : entry.Layer_Slots) {
        EXPECT_FALSE(slot.used());
        // An unused slot equals a default-built one in full; the next two checks pin the dash that
        // such a slot shows.
        EXPECT_EQ(slot, bankedit::Layer_Slot{});
        EXPECT_EQ(slot.Partner, "-");
        EXPECT_EQ(slot.Velocity_End, "-");
    }
    // Appending selects nothing, even with two rows in the list.
    EXPECT_EQ(form.rows.selected(), nullptr);
    EXPECT_THROW(form.rows.at(2), std::out_of_range);
}

TEST_F(PatchRowsTest, SlidersStoreIntoTheSelectedEntryOnly)
{
    fill({"0=piano", "1=organ", "2=flute"});
    user.select(form.List1, 1);
    EXPECT_EQ(form.Label11.caption(), "organ.pat");
    EXPECT_EQ(slider_values(), (std::vector<int>{80, 80, 0, 64}));

    user.move_slider(form.HScroll1, 0);
    user.move_slider(form.HScroll2, 127);
    user.move_slider(form.HScroll3, 30);
    // Pan goes up to 128 here, which puts its default of 64 exactly midway from 0.
    user.move_slider(form.HScroll4, 128);
    const Patch_Entry& organ = form.rows.at(1);
    EXPECT_EQ(organ.Reverb, "0");
    EXPECT_EQ(organ.Chorus, "127");
    EXPECT_EQ(organ.Attenuation, "30");
    EXPECT_EQ(organ.Pan, "128");
    for (int other : {0, 2}) {
        EXPECT_EQ(form.rows.at(other).Reverb, "80");
        EXPECT_EQ(form.rows.at(other).Pan, "64");
    }

    // Another entry brings its own values; coming back shows the stored ones.
    user.select(form.List1, 2);
    EXPECT_EQ(form.Label11.caption(), "flute.pat");
    EXPECT_EQ(slider_values(), (std::vector<int>{80, 80, 0, 64}));
    user.select(form.List1, 1);
    // Selecting flute moved the bars to 80, 80, 0 and 64. Had those moves been stored into organ,
    // they would come back here instead of 0, 127, 30 and 128.
    EXPECT_EQ(slider_values(), (std::vector<int>{0, 127, 30, 128}));
    EXPECT_EQ(form.rows.at(1), organ);
}

TEST_F(PatchRowsTest, PanCaptionCentresThePan)
{
    fill({"0=piano"});
    user.select(form.List1, 0);
    user.move_slider(form.HScroll4, 0);
    EXPECT_EQ(form.rows.at(0).Pan, "0");
    user.click(form.Label9);
    // The click on the caption moves the bar, and the move is stored like one made by the user.
    EXPECT_EQ(form.HScroll4.value(), 64);
    EXPECT_EQ(form.rows.at(0).Pan, "64");
}

TEST_F(PatchRowsTest, WithoutASelectedEntrySlidersStoreNothing)
{
    // The list is still empty, so there is no entry to write to, yet the bar keeps its 5.
    user.move_slider(form.HScroll1, 5);
    user.click(form.Label9);
    EXPECT_EQ(form.HScroll1.value(), 5);

    // Now a row exists but is not selected: the bar moves to 7 and the entry stays at 80.
    fill({"0=piano"});
    user.move_slider(form.HScroll1, 7);
    EXPECT_EQ(form.rows.at(0).Reverb, "80");
}

TEST_F(PatchRowsTest, SelectionFromCodeRunsTheSameStepsAndThenTheFollowerHook)
{
    fill({"0=piano", "no name here"});
    std::vector<std::vector<int>> seen;
    // The hook records the bars at the moment it runs, so the recorded values show that they were
    // loaded before it was called.
    form.settings.on_selected = [&] { seen.push_back(slider_values()); };
    // Set directly in the entry, before it is selected. With the untouched defaults for Chorus and
    // Attenuation the bars must then read 10, 80, 0, 0.
    form.rows.at(1).Reverb = "10";
    form.rows.at(1).Pan = "0";

    user.act([&] { form.rows.select(0); });
    user.act([&] { form.rows.select(1); });
    // A line without "=" keeps the file name shown before; the sliders still follow the entry.
    EXPECT_EQ(form.Label11.caption(), "piano.pat");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (std::vector<int>{10, 80, 0, 0}));
    EXPECT_EQ(form.rows.selected_row(), 1);
    // Comparing addresses shows that selected gives the stored entry itself and not a copy.
    EXPECT_EQ(form.rows.selected(), &form.rows.at(1));
}

TEST_F(PatchRowsTest, ClearingEmptiesListAndRowsAndTellsTheFollowers)
{
    std::vector<std::string> log;
    form.rows.on_cleared = [&] { log.push_back("cleared"); };
    form.rows.on_appended = [&](const std::string& line) { log.push_back(line); };
    fill({"0=piano", "1=organ"});
    user.select(form.List1, 1);
    form.rows.clear();
    EXPECT_EQ(form.rows.count(), 0);
    EXPECT_EQ(form.List1.list_count(), 0);
    EXPECT_EQ(form.rows.selected(), nullptr);
    // One call for each appended line, in order, but a single call for the clearing however many
    // rows it drops.
    EXPECT_EQ(log, (std::vector<std::string>{"0=piano", "1=organ", "cleared"}));
}

// The line splits at its first "=", so "1=a=b" has number "1" and name "a=b". Without "=" the
// whole line counts as the number and there is no name; "=x" has an empty number but still holds a
// name.
TEST(PatchEntryTest, LineParts)
{
    struct Case {
        const char* line;
        const char* number;
        bool named;
        const char* name;
    } cases[] = {
        {"35=kick", "35", true, "kick"},
        {"1=a=b", "1", true, "a=b"},
        {"no name", "no name", false, ""},
        {"=x", "", true, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(bankedit::patch_number_of(c.line), c.number);
        EXPECT_EQ(bankedit::holds_patch_name(c.line), c.named);
        EXPECT_EQ(bankedit::patch_name_of(c.line), c.name);
    }
    // A slot made for a patch counts as used, spans velocities 0 to 255 and carries the given
    // number in Partner_Copy.
    const auto slot = bankedit::new_layer_slot("35");
    EXPECT_TRUE(slot.used());
    EXPECT_EQ(slot.Partner_Pan, "64");
    EXPECT_EQ(slot.Partner_Attenuation, "0");
    EXPECT_EQ(slot.Velocity_Start, "0");
    EXPECT_EQ(slot.Velocity_End, "255");
    EXPECT_EQ(slot.Partner_Copy, "35");
}

} // namespace
