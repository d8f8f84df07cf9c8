/*
 * Drives the toolkit's controls from two sides: setters called as program code would call them,
 * and a scripted user who clicks, selects and scrolls. The form's handlers append a line per event
 * to its log, and tests compare the log with what they expect, so a missing event fails as surely
 * as an extra one. AllowCallback::No prepares a state without an event, which keeps the log for
 * the step under test. Refused values must throw an Error with the right code. Tests that need
 * other controls, containers or view hooks build an application of their own.
 */
#include "TestForm.h"

#include "support/ScriptedUser.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Error.h"
#include "toolkit/Frame.h"
#include "toolkit/Image.h"
#include "toolkit/OptionButton.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/StatusBar.h"
#include "toolkit/ViewHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace toolkit;
using toolkit_test::TestForm;
using ::testing::ElementsAre;

namespace {

// Members are built from top to bottom and destroyed in reverse, so the user goes first and its
// final check for unanswered boxes still finds the form and the application alive.
struct ControlsTest : ::testing::Test {
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};

    // Two items make 0 and 1 the valid indexes, besides -1 for no selection. Loading and showing
    // the form write to the log, so it is cleared last and each test starts with an empty one.
    void SetUp() override
    {
        form.List1.add_item("a");
        form.List1.add_item("b");
        form.show();
        form.log.clear();
    }
};

TEST_F(ControlsTest, CodeSetValuesRaiseTheUsersEventOnlyWhenTheyChange)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> log;
    };
    // The "unchanged" rows set exactly what the loop below resets to: 0, -1, 0 and "Text1". The
    // last row does change the box from 0 to 1, and its log stays empty only because the callback
    // is turned off.
    const Case cases[] = {
        {"check box ticked", [&] { form.Check1.set_value(1); }, {"Check1 click 1"}},
        {"check box greyed", [&] { form.Check1.set_value(2); }, {"Check1 click 2"}},
        {"check box unchanged", [&] { form.Check1.set_value(0); }, {}},
        {"list selection", [&] { form.List1.set_list_index(1); }, {"List1 click 1"}},
        {"list selection unchanged", [&] { form.List1.set_list_index(-1); }, {}},
        {"slider", [&] { form.HScroll1.set_value(64); }, {"HScroll1 change 64"}},
        {"slider unchanged", [&] { form.HScroll1.set_value(0); }, {}},
        {"text", [&] { form.Text1.set_text("Checked"); }, {"Text1 change Checked"}},
        {"text unchanged", [&] { form.Text1.set_text("Text1"); }, {}},
        {"without the event", [&] { form.Check1.set_value(1, AllowCallback::No); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row leaves its value behind, so the base state is restored first. Without this,
        // "check box unchanged" would go from 2 to 0 and raise a click.
        form.Check1.set_value(0, AllowCallback::No);
        form.List1.set_list_index(-1, AllowCallback::No);
        form.HScroll1.set_value(0, AllowCallback::No);
        form.Text1.set_text("Text1", AllowCallback::No);
        form.log.clear();
        c.set();
        EXPECT_EQ(c.log, form.log);
    }
}

TEST_F(ControlsTest, ValuesOutsideTheirRangeAreRefusedAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        int code;
    };
    // With two items, 2 is the first index past the end, and 101 is one above the slider's maximum
    // of 100. With nothing selected, remove_item gets -1 and answers with a different code from a
    // bad selection index.
    const Case cases[] = {
        {"check box 3", [&] { form.Check1.set_value(3); }, Error::InvalidPropertyValue},
        {"list index past the end", [&] { form.List1.set_list_index(2); }, Error::InvalidPropertyValue},
        {"list index below -1", [&] { form.List1.set_list_index(-2); }, Error::InvalidPropertyValue},
        {"remove with nothing selected", [&] { form.List1.remove_item(form.List1.list_index()); }, Error::InvalidCall},
        {"slider above max", [&] { form.HScroll1.set_value(101); }, Error::InvalidPropertyValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.set();
            // Reached only if the setter did not throw. EXPECT_THROW would check the type alone,
            // while the catch below also compares the code.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(c.code, e.code());
        }
    }
    // Nothing is reset between rows, so one look after the loop covers them all: an event or a
    // changed value from a row that should have been refused would still be here.
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(0, form.Check1.value());
    EXPECT_EQ(2, form.List1.list_count());
}

TEST_F(ControlsTest, UsersClickTogglesACheckBoxAsWindowsDoes)
{
    // Value before and after one click. A greyed box (2) becomes ticked, and no click leads to 2,
    // so the greyed state can only come from code.
    const std::pair<int, int> toggles[] = {{0, 1}, {1, 0}, {2, 1}};
    for (auto [from, to] : toggles) {
        form.Check1.set_value(from, AllowCallback::No);
        form.log.clear();
        user.click(form.Check1);
        EXPECT_EQ(to, form.Check1.value());
        EXPECT_THAT(form.log, ElementsAre("Check1 click " + std::to_string(to)));
    }
}

TEST_F(ControlsTest, ListKeepsItsSelectionOnTheSameItemAsItemsComeAndGo)
{
    form.List1.add_item("c");
    form.List1.set_list_index(1, AllowCallback::No); // "b"
    // "b" moves from index 1 to 2 and the selection has to move with it; an index left at 1 would
    // now read "a".
    form.List1.add_item("first", 0);
    EXPECT_EQ("b", form.List1.text());
    // The same in the other direction: "b" is back at 1, and an index left at 2 would read "c".
    form.List1.remove_item(0);
    EXPECT_EQ("b", form.List1.text());
    // Removing the selected item itself leaves no selection; it does not pass to a neighbour.
    form.List1.remove_item(form.List1.list_index());
    EXPECT_EQ(-1, form.List1.list_index());
    EXPECT_EQ("", form.List1.list(form.List1.list_count())); // one past the end reads as empty
    // Neither the shifts of the index nor the loss of the selection counts as a click.
    EXPECT_TRUE(form.log.empty());
}

// What a view needs to follow the list edit by edit.
TEST_F(ControlsTest, ListKeepsItsEditsSinceAnEarlierRevision)
{
    using Kind = ListBox::Edit::Kind;
    auto& list = form.List1;
    // The revision goes up by one for each edit that is kept, so it serves both as a bookmark and
    // as a count: the four edits below end at start + 4.
    const auto start = list.items_revision();
    list.add_item("c");
    list.add_item("x", 0);
    list.set_list(1, "A");
    list.set_list(1, "A"); // unchanged: no edit
    list.remove_item(0);
    auto edits = list.edits_since(start);
    ASSERT_TRUE(edits);
    ASSERT_EQ(edits->size(), 4u);
    EXPECT_EQ((*edits)[0].kind, Kind::Insert);
    // An append is recorded with the index the item received, 2 after "a" and "b", so the edits
    // can be replayed in order.
    EXPECT_EQ((*edits)[0].index, 2);
    EXPECT_EQ((*edits)[0].text, "c");
    EXPECT_EQ((*edits)[1].index, 0);
    EXPECT_EQ((*edits)[2].kind, Kind::Set);
    EXPECT_EQ((*edits)[2].text, "A");
    EXPECT_EQ((*edits)[3].kind, Kind::Remove);
    // Asking from the current revision gives a result that is present but has no edits. That
    // differs from the absent result after a sort, which says that the edits can't be followed.
    EXPECT_EQ(list.edits_since(start + 4)->size(), 0u);
    EXPECT_EQ(list.items_revision(), start + 4);

    // Clearing or sorting moves every item: the edits before it are gone.
    const auto before_sort = list.items_revision();
    list.set_sorted(true);
    EXPECT_FALSE(list.edits_since(before_sort));
    // The history starts afresh at the new revision, so a view that has read the whole list again
    // can follow it edit by edit from here.
    EXPECT_TRUE(list.edits_since(list.items_revision()));
    list.clear();
    EXPECT_FALSE(list.edits_since(before_sort));
}

// The view is told after the items have moved, so it shows them sorted.
TEST(ListSorting, TheViewIsToldOnceTheItemsAreInOrder)
{
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    form.List1.add_item("b");
    form.List1.add_item("a");
    form.show();
    // The items are copied during the notice itself. Reading the list after set_sorted() returns
    // would show it in order even if the view had been told too early.
    struct Hooks : ViewHooks {
        ListBox* list = nullptr;
        std::vector<std::string> told;
        void control_changed(Control& c, Property p) override
        {
            if (&c == list && p == Property::Items && !list->items().empty())
                told = list->items();
        }
    } hooks;
    hooks.list = &form.List1;
    // Added after the items, so that what is recorded comes from the sorting alone.
    app.add_view_hooks(&hooks);
    form.List1.set_sorted(true);
    // The hooks object is destroyed before the form and the application, and a form's end is
    // itself reported to hooks, so it has to be taken off the list here.
    app.remove_view_hooks(&hooks);
    EXPECT_EQ(hooks.told, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ControlsTest, UsersPickRaisesTheClickEvenOnTheSelectedItemAndADoubleClickFollowsIt)
{
    form.List1.on_dbl_click = [&] { form.log.push_back("List1 dblclick"); };
    user.select(form.List1, 0);
    // The second pick of the same row raises the click again, whereas set_list_index() from code
    // is silent when the index stays the same.
    user.select(form.List1, 0);
    // The double click lands on another row, so it selects that row first: "click 1" comes before
    // "dblclick".
    user.dbl_click_item(form.List1, 1);
    EXPECT_THAT(form.log, ElementsAre("List1 click 0", "List1 click 0", "List1 click 1", "List1 dblclick"));
}

TEST_F(ControlsTest, SliderStepsStayInsideTheRange)
{
    form.HScroll1.set_large_change(30);
    form.HScroll1.set_value(90, AllowCallback::No);
    // 90 + 30 would be 120, so the first step stops at 100 and reports that. The second step finds
    // the slider already there and raises nothing, which is why the log has two lines for three
    // actions.
    user.scroll(form.HScroll1, ScrollAction::PageRight);
    user.scroll(form.HScroll1, ScrollAction::PageRight);
    user.move_slider(form.HScroll1, 5);
    EXPECT_THAT(form.log, ElementsAre("HScroll1 change 100", "HScroll1 change 5"));
}

TEST(TextBoxScrollBars, AreADesignValueThatTheRunningProgramCannotChange)
{
    Application app{"Test program", ClockKind::Virtual};
    // The text boxes are members and so exist before the constructor's body runs. The body can
    // therefore set their design values, up to end_design(), after which the scroll bars are
    // fixed.
    class Boxes final : public Form {
    public:
        explicit Boxes(Application& app) : Form(app, "Boxes")
        {
            Text2.set_multiline(true);
            Text2.set_scroll_bars(ScrollBars::Vertical);
            end_design();
        }
        TextBox Text1{*this, "Text1"};
        TextBox Text2{*this, "Text2"};
    } boxes(app);

    EXPECT_EQ(boxes.Text1.scroll_bars(), ScrollBars::None);
    EXPECT_EQ(boxes.Text2.scroll_bars(), ScrollBars::Vertical);
    // Vertical is left out because it is the value the box already has.
    for (ScrollBars bars : {ScrollBars::None, ScrollBars::Horizontal, ScrollBars::Both}) {
        SCOPED_TRACE(static_cast<int>(bars));
        try {
            boxes.Text2.set_scroll_bars(bars);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), Error::SetNotSupportedAtRunTime);
        }
        EXPECT_EQ(boxes.Text2.scroll_bars(), ScrollBars::Vertical);
    }
}

TEST(OptionButtons, OneOnPerContainerAndOnlyTurningOnRaisesTheClick)
{
    Application app{"Test program", ClockKind::Virtual};
    Form form{app, "Options"};
    Frame frame{form, "Frame1"};
    OptionButton a{form, "Option1"}, b{form, "Option2"}, c{form, "Option3"};
    // This takes c out of the group formed by a and b, which stay directly on the form.
    c.set_container(&frame);
    std::vector<std::string> log;
    // The pointer o is captured by copy, because the loop variable is gone by the time a handler
    // runs; log outlives the handlers' use and is captured by reference.
    for (auto* o : {&a, &b, &c})
        o->on_click = [&log, o] { log.push_back(o->name()); };
    form.end_design();
    a.set_value(true);
    c.set_value(true); // another container: a stays on
    // Turns a off without a click for it, so the log gains "Option2" only.
    b.set_value(true);
    // Turning an option off raises nothing and does not hand the selection back to a.
    b.set_value(false);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(c.value());
    EXPECT_THAT(log, ElementsAre("Option1", "Option3", "Option2"));
}

TEST(ProgressAndStatusBars, BoundsAndPanelsAreCheckedAsTheOldControlsChecked)
{
    Application app{"Test program", ClockKind::Virtual};
    Form form{app, "Bars"};
    ProgressBar bar{form, "ProgressBar1"};
    StatusBar status{form, "StatusBar1"};
    status.add_panel("Found XXXXXXXX bytes of DRAM.");
    status.add_panel("XXXXXXXX bytes needed for .MID");
    form.end_design();

    bar.set_value(99);
    bar.set_max(30.5f); // a bound below the value takes the value along
    EXPECT_FLOAT_EQ(30.5f, bar.value());
    EXPECT_THROW(bar.set_max(0), Error); // not above min
    EXPECT_THROW(bar.set_value(31), Error);
    // The refused maximum of 0 has not replaced the earlier one.
    EXPECT_FLOAT_EQ(30.5f, bar.max());

    // Panels are counted from 1: with two added, 2 is the last and 3 is out of bounds.
    status.set_panel_text(2, "1234 bytes needed for .MID");
    EXPECT_EQ("1234 bytes needed for .MID", status.panel_text(2));
    try {
        status.set_panel_text(3, "x");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(Error::IndexOutOfBounds, e.code());
    }
}

} // namespace

namespace {

TEST(ControlArrays, ElementsShareTheNameAndAreToldApartByIndex)
{
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    Form form{app, "Splashscreen"};
    // 18 elements have the indexes 0 to 17, so the size itself is the first invalid index, tried
    // at the end.
    ControlArray<Image> Image1{form, "Image1", 18};
    Image1.for_each([](Image& image) { image.set_picture({"splash.pointer." + std::to_string(image.index())}); });
    form.end_design();
    ASSERT_EQ(18, Image1.size());
    // The name alone does not single out an element, so the lookup takes the index as well.
    EXPECT_EQ(&Image1(17), form.find_control("Image1", 17));
    EXPECT_EQ("Image1", Image1(3).name());
    // The pointer cycles through the frames by setting the form's mouse icon from one of them.
    form.set_mouse_icon(Image1(16).picture());
    EXPECT_EQ("splash.pointer.16", form.mouse_icon().name);
    try {
        Image1(18);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(Error::InvalidArrayIndex, e.code());
    }
}

// Counts notices for forms and for their controls alike, since a control's pointer is reported
// through its form.
struct PointerRecorder : ViewHooks {
    int calls = 0;
    void pointer_changed(Form&) override { ++calls; }
};

TEST(Pointers, ViewIsToldOnceForEachChangeOfAPointer)
{
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    PointerRecorder recorder;
    app.add_view_hooks(&recorder);
    TestForm form{app};
    form.set_mouse_pointer(MousePointer::Hourglass);
    form.set_mouse_pointer(MousePointer::Hourglass);
    form.Check1.set_mouse_pointer(MousePointer::Custom);
    form.set_mouse_pointer(MousePointer::Default);
    // Hourglass, Custom on the check box and Default make three; the repeated Hourglass and the
    // building of the form add none.
    EXPECT_EQ(3, recorder.calls);
}

} // namespace
