#include "bankedit/BankEditorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using bankedit::Layer_Slot;
using Lines = std::vector<std::string>;

// Row 3 has patch number 27, so a mix-up of row and number shows. There is no flute.pat on the
// machine, which gives the tests a missing file.
class LayerEditorTest : public support::BankEditorTest {
protected:
    void SetUp() override
    {
        start();
        load({"0=piano", "1=organ", "2=flute", "27=kick"});
        show_layers();
    }

    Lines view() { return layers->List2.items(); }

    std::vector<Lines> value_lists()
    {
        // One list per slider, in the order of HScroll1 to HScroll4, each with one line per layer
        // in the order of List2.
        return {layers->List3.items(), layers->List4.items(), layers->List5.items(), layers->List6.items()};
    }

    std::vector<int> sliders()
    {
        return {layers->HScroll1.value(), layers->HScroll2.value(), layers->HScroll3.value(), layers->HScroll4.value()};
    }

    // Looks at every slot instead of stopping at the first empty one, so a stray value behind a
    // gap is counted too.
    int used_slots(int row)
    {
        int used = 0;
        for (const auto& slot : entry(row).Layer_Slots)
            used += slot.used() ? 1 : 0;
        return used;
    }
};

TEST_F(LayerEditorTest, OpensOnTheSelectedEntryWithTheCandidatesOfThePatchList)
{
    EXPECT_TRUE(layers->visible());
    EXPECT_EQ(layers->caption(), "Layer Editor");
    EXPECT_FALSE(layers->show_in_taskbar());
    EXPECT_EQ(layers->Layer_Candidates.items(), main->List1.items());
    EXPECT_EQ(layers->Selected_Patch_File.caption(), "piano.pat");
    // The size of piano.pat as the fixture wrote it, since load() selected row 0.
    EXPECT_EQ(layers->Picked_Patch_Size.caption(), "100");
    EXPECT_TRUE(view().empty());
    EXPECT_FALSE(layers->Command2.enabled());
    EXPECT_EQ(sliders(), (std::vector<int>{64, 0, 0, 255}));
    EXPECT_EQ(layers->Label10.caption(), "0");
    EXPECT_EQ(layers->Label12.caption(), "255");

    user->click(layers->Command1);
    EXPECT_FALSE(layers->visible());
    EXPECT_TRUE(main->visible());
}

TEST_F(LayerEditorTest, AddAndRemoveArePictureButtonsAndTheLabelsAreTheTablesOwn)
{
    for (const toolkit::PictureButton* button : {&layers->Command3, &layers->Command2}) {
        EXPECT_TRUE(button->caption().empty()) << button->name();
        EXPECT_FALSE(button->picture().empty()) << button->name();
    }
    // Every caption a label of the window carries: the table's labels and the value labels' numbers.
    Lines captions;
    for (const toolkit::Control* control : layers->controls())
        if (control->kind() == toolkit::ControlKind::Label)
            if (auto text = static_cast<const toolkit::Label*>(control)->caption(); !text.empty())
                captions.push_back(text);
    std::sort(captions.begin(), captions.end());
    Lines table = {"Selected patch -->", "piano.pat", "Layer with..  -->", "100",  "Pan",
                   "Attenuate / Volume", "Velocity start range", "0", "Velocity end range", "255"};
    std::sort(table.begin(), table.end());
    EXPECT_EQ(captions, table);
}

TEST_F(LayerEditorTest, PickingACandidateShowsItsSizeAndSelectingAnEntryShowsItsOwn)
{
    user->select(layers->List1, 1);
    EXPECT_EQ(layers->Picked_Patch_Size.caption(), "250");
    user->select(layers->List1, 2); // flute.pat is missing
    EXPECT_EQ(layers->Picked_Patch_Size.caption(), "0");

    // The same label serves both lists: selecting an entry replaces the picked candidate's size
    // with the 40 bytes of kick.pat.
    user->select(main->List1, 3);
    EXPECT_EQ(layers->Selected_Patch_File.caption(), "kick.pat");
    EXPECT_EQ(layers->Picked_Patch_Size.caption(), "40");
}

TEST_F(LayerEditorTest, NewLayersFillTheSlotsFromZeroWithTheirOwnStartValues)
{
    user->select(main->List1, 1);
    // Slider positions left from before do not carry into a new layer.
    user->move_slider(layers->HScroll1, 10);
    user->move_slider(layers->HScroll4, 99);
    add(0);
    add(1); // the entry itself
    user->dbl_click_item(layers->List1, 0); // the same candidate again

    EXPECT_EQ(view(), (Lines{"0=piano", "1=organ", "0=piano"}));
    // The layer just added becomes the picked one, so the next slider move goes into it.
    EXPECT_EQ(layers->List2.list_index(), 2);
    EXPECT_EQ(value_lists(), (std::vector<Lines>{{"64", "64", "64"}, {"0", "0", "0"}, {"0", "0", "0"},
                                                 {"255", "255", "255"}}));
    EXPECT_EQ(sliders(), (std::vector<int>{64, 0, 0, 255}));
    // The double click showed the candidate's size before adding it.
    EXPECT_EQ(layers->Picked_Patch_Size.caption(), "100");

    const auto& slots = entry(1).Layer_Slots;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Slot 1 holds the entry's own number and its neighbours hold 0. The partner's number
        // stands in both the first and the last field of a slot.
        const std::string partner = k == 1 ? "1" : "0";
        EXPECT_EQ(slots[k], (Layer_Slot{partner, "64", "0", "0", "255", partner}));
    }
    EXPECT_EQ(slots[3], Layer_Slot{});
    EXPECT_EQ(used_slots(0), 0);
}

TEST_F(LayerEditorTest, TheViewFollowsTheCompileWindowsSelection)
{
    user->select(main->List1, 1);
    add(3);
    add(0);
    add(2);
    // The pick is on the layer added last, so 100 goes to 2=flute.
    user->move_slider(layers->HScroll4, 100);
    // The first layer's own values, to see that the sliders load from it.
    user->select(layers->List2, 0);
    user->move_slider(layers->HScroll1, 5);
    user->move_slider(layers->HScroll3, 7);

    user->select(main->List1, 2);
    EXPECT_TRUE(view().empty());
    EXPECT_EQ(layers->Selected_Patch_File.caption(), "flute.pat");

    user->select(main->List1, 1);
    EXPECT_EQ(view(), (Lines{"27=kick", "0=piano", "2=flute"}));
    EXPECT_EQ(layers->List2.list_index(), 0);
    EXPECT_EQ(value_lists(), (std::vector<Lines>{{"5", "64", "64"}, {"0", "0", "0"}, {"7", "0", "0"},
                                                 {"255", "255", "100"}}));
    // Taken from the first layer, which is picked again on return; the 100 belongs to the third
    // and must not appear here.
    EXPECT_EQ(sliders(), (std::vector<int>{5, 0, 7, 255}));
    EXPECT_TRUE(layers->Command2.enabled());
    // The slot keeps the patch number 27, not the candidate's row 3.
    EXPECT_EQ(entry(1).Layer_Slots[0].Partner, "27");
}

TEST_F(LayerEditorTest, APartnerNumberResolvesToTheFirstLineWithExactlyThatNumber)
{
    load({"5=bass", "15=cello", "35=bell", "35=kick2"});
    user->select(main->List1, 1);
    // Adds 35=kick2, the second line with that number. The slot keeps only the number, so going to
    // another row and back rebuilds the view by lookup and shows 35=bell.
    add(3);
    add(1);
    user->select(main->List1, 0);
    user->select(main->List1, 1);
    // "35" is the instrument that comes first; "15" is not found by its tail "5=".
    EXPECT_EQ(view(), (Lines{"35=bell", "15=cello"}));
}

TEST_F(LayerEditorTest, TenLayersAreTheLimit)
{
    for (int i = 0; i < 10; ++i)
        add(i % 4);
    ASSERT_EQ(view().size(), 10u);
    // Moves the pick off the last layer, so that the refused add can be seen to put it back on
    // index 9.
    user->select(layers->List2, 0);
    const auto before = entry(0);

    user->expect({.title = "Layer limit", .text = "This program will not allow any more layers.",
                  .buttons = toolkit::MsgButtons::Ok, .icon = toolkit::MsgIcon::None});
    add(1);
    user->verify();
    EXPECT_EQ(view().size(), 10u);
    EXPECT_EQ(layers->List3.list_count(), 10);
    EXPECT_EQ(layers->List2.list_index(), 9);
    EXPECT_EQ(entry(0), before);
}

TEST_F(LayerEditorTest, RemoveTakesTheLastLayerWhicheverIsPicked)
{
    add(1);
    add(2);
    add(3);
    // Picks the first layer, yet the third one goes. Removing from the end keeps the used slots
    // together from 0, which matters because a compile stops reading at the first empty slot.
    user->select(layers->List2, 0);
    EXPECT_TRUE(layers->Command2.enabled());
    user->click(layers->Command2);

    EXPECT_EQ(view(), (Lines{"1=organ", "2=flute"}));
    EXPECT_EQ(layers->List6.items(), (Lines{"255", "255"}));
    EXPECT_EQ(entry(0).Layer_Slots[2], Layer_Slot{});
    EXPECT_EQ(entry(0).Layer_Slots[1].Partner, "2");
    // A remove also drops the pick, so the button stays off until a layer is picked again.
    EXPECT_EQ(layers->List2.list_index(), -1);
    EXPECT_FALSE(layers->Command2.enabled());

    // A double click removes too; with nothing left a remove only keeps the button off.
    user->dbl_click_item(layers->List2, 0);
    user->select(layers->List2, 0);
    user->click(layers->Command2);
    EXPECT_TRUE(view().empty());
    EXPECT_EQ(used_slots(0), 0);
    // The button is off by now, so the handler is called directly to show that it copes with an
    // empty list.
    user->act([&] { layers->Command2_Click(); });
    EXPECT_FALSE(layers->Command2.enabled());
}

TEST_F(LayerEditorTest, SlidersStoreIntoThePickedLayer)
{
    add(1);
    add(2);
    user->select(layers->List2, 0);
    user->move_slider(layers->HScroll4, 100);
    EXPECT_EQ(layers->Label12.caption(), "100");
    user->move_slider(layers->HScroll3, 20);
    EXPECT_EQ(layers->Label10.caption(), "20");
    user->move_slider(layers->HScroll2, 30);
    user->move_slider(layers->HScroll1, 0);
    // The fields follow the sliders: HScroll1 gives 0, HScroll2 30, HScroll3 20 and HScroll4 100,
    // between the two copies of the partner's number.
    EXPECT_EQ(entry(0).Layer_Slots[0], (Layer_Slot{"1", "0", "30", "20", "100", "1"}));
    EXPECT_EQ(layers->List6.items(), (Lines{"100", "255"}));
    // A click on this label puts the pan back to its start value of 64, in the slot as well.
    user->click(layers->Label7);
    EXPECT_EQ(entry(0).Layer_Slots[0].Partner_Pan, "64");
    EXPECT_EQ(entry(0).Layer_Slots[1], (Layer_Slot{"2", "64", "0", "0", "255", "2"}));

    // No layer picked: the slider and its label move, nothing is stored.
    user->click(layers->Command2);
    // The remove above took the second layer and dropped the pick, so this move has no target: the
    // first layer keeps its 100.
    user->move_slider(layers->HScroll4, 50);
    EXPECT_EQ(layers->Label12.caption(), "50");
    EXPECT_EQ(entry(0).Layer_Slots[0].Velocity_End, "100");
    EXPECT_EQ(layers->List6.items(), (Lines{"100"}));
}

TEST_F(LayerEditorTest, WithoutAnEntryOrACandidateNothingIsAdded)
{
    user->click(layers->Command3); // no candidate picked
    EXPECT_TRUE(view().empty());
    EXPECT_EQ(used_slots(0), 0);

    // With no lines load() selects nothing, so the editor has neither an entry nor candidates.
    load({});
    EXPECT_TRUE(layers->List1.items().empty());
    // Called directly, so that the handlers run whatever state their buttons are in.
    user->act([&] { layers->Command3_Click(); });
    user->act([&] { layers->Command2_Click(); });
    EXPECT_TRUE(view().empty());
}

// The candidates follow the patch list as the configuration reader fills it.
using LayerCandidatesTest = support::BankEditorTest;

TEST_F(LayerCandidatesTest, FollowTheConfigurationReader)
{
    // start() builds the machine from the builder, so settings and files have to be given before
    // it. This fixture has no SetUp that starts the window, so the test does it.
    builder.setting("Vornal Zadeziroz", "Bankwright", "gIPC directory", "C:\\GIPC");
    builder.text_file("C:\\CONF\\ZR.INI", {"[Ultrasound]", "", "[Melodic Bank 0]", "BankName=x",
                                             "PatchDir=C:\\PAT\\", "0=piano", "1=organ", "", "[Drum Bank 0]",
                                             "BankName=y", "PatchDir=C:\\PAT\\", "27=kick"});
    builder.text_file("C:\\CONF\\NOT.INI", {"nothing"});
    start();
    user->act([&] { main->Dir1.set_path("C:\\CONF"); });
    // Finds the file by name, since its place in the list is not fixed. Selecting it makes the
    // compile window read it.
    const auto pick = [&](const std::string& name) {
        for (int i = 0; i < main->File1.list_count(); ++i)
            if (main->File1.list(i) == name)
                user->select(main->File1, i);
    };
    pick("ZR.INI");
    // The editor has not been shown yet, but its candidates already hold both banks' entries in
    // one list, without the BankName and PatchDir lines.
    EXPECT_EQ(layers->List1.items(), (Lines{"0=piano", "1=organ", "27=kick"}));
    EXPECT_EQ(layers->Selected_Patch_File.caption(), "piano.pat");
    show_layers();
    add(2);
    EXPECT_EQ(layers->List2.items(), (Lines{"27=kick"}));

    // A file without any bank section empties the patch list, and the layer added just before
    // disappears from the view with its entry.
    pick("NOT.INI");
    EXPECT_TRUE(layers->List1.items().empty());
    EXPECT_TRUE(layers->List2.items().empty());
    EXPECT_TRUE(layers->List6.items().empty());
}

} // namespace
