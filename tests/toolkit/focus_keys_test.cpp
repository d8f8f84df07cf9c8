/*
 * Drives the keyboard focus and typed keys of a TestForm through a scripted user on a virtual
 * clock. Tab, clicks and set_focus move the focus between controls, while typed characters pass
 * through the text box's key handler before they reach its text. The results are read back from
 * the focused control's name, the box's text and the form's log of events. Boxes that a handler
 * will open have to be announced to the user before the keys that cause them.
 */
#include "TestForm.h"

#include "support/ScriptedUser.h"
#include "toolkit/Error.h"
#include "toolkit/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

using namespace toolkit;
using toolkit_test::TestForm;
using ::testing::ElementsAre;

namespace {

struct FocusTest : ::testing::Test {
    Application app{"Bankwright", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};

    // Gives "none" when no control has the focus, so a failed comparison prints a name instead of
    // reading through a null pointer.
    std::string focused() const
    {
        return form.focused_control() ? form.focused_control()->name() : std::string("none");
    }
};

TEST_F(FocusTest, TabMovesThroughTheTabStopsInTabOrderSkippingWhatCannotTakeTheFocus)
{
    form.HScroll1.set_tab_index(0); // first now; the others move down one
    form.Check1.set_visible(false);
    form.List1.set_enabled(false);
    form.show();
    EXPECT_EQ("HScroll1", focused()); // the first tab stop takes the focus when the form is shown
    std::vector<std::string> order;
    // Three stops are left, HScroll1, Text1 and Command1, so the third press wraps to the first
    // and the fourth shows that the round repeats. That leaves the focus on Text1, from where
    // Shift+Tab steps back to HScroll1.
    for (int i = 0; i < 4; ++i) {
        user.press_key(form, keys::Tab);
        order.push_back(focused());
    }
    // Labels and timers never take the focus; the order wraps round.
    EXPECT_THAT(order, ElementsAre("Text1", "Command1", "HScroll1", "Text1"));
    user.press_key(form, keys::Tab, Shift::Shift);
    EXPECT_EQ("HScroll1", focused());
}

TEST_F(FocusTest, ClickFocusesAndSetFocusRefusesWhatCannotTakeIt)
{
    form.show();
    user.click(form.Check1);
    EXPECT_EQ("Check1", focused());
    form.Command1.set_focus();
    EXPECT_TRUE(form.Command1.has_focus());
    form.Text1.set_visible(false);
    EXPECT_THROW(form.Text1.set_focus(), Error);
    form.hide();
    EXPECT_THROW(form.set_focus(), Error);
}

TEST_F(FocusTest, KeyPressHandlerCanChangeOrRefuseEachTypedCharacter)
{
    // Upper case only, and no spaces (with a box), as a section-name field wants it.
    form.Text1.set_text("", AllowCallback::No);
    // The key arrives by reference: what the handler leaves in it is what gets typed, and 0 means
    // nothing is.
    form.Text1.on_key_press = [&](int& key) {
        if (key == ' ') {
            key = 0;
            app.msg_box("No spaces allowed!", MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        key = std::toupper(key);
    };
    form.show();
    user.expect_box("Bankwright", MsgAnswer::Ok, "No spaces allowed!");
    user.type(form.Text1, "ab c");
    EXPECT_EQ("ABC", form.Text1.text());
    // The refused space leaves no change entry, and neither does the set_text call made with
    // AllowCallback::No.
    EXPECT_THAT(form.log, ElementsAre("load", "resize normal", "Text1 change A", "Text1 change AB", "Text1 change ABC"));
    // Paste goes round the key handler, so the x stays small and the space opens no box.
    user.paste(form.Text1, " x"); // pasted text enters unchanged
    EXPECT_EQ("ABC x", form.Text1.text());
    user.type(form.Text1, "\b");
    EXPECT_EQ("ABC ", form.Text1.text());
}

TEST_F(FocusTest, LockedBoxTakesNoTypingAndEnterClicksTheDefaultButton)
{
    form.Text1.set_locked(true);
    form.Command1.set_default(true);
    form.show();
    // The two letters are dropped by the lock, but the line end still acts as Enter and reaches
    // the default button.
    user.type(form.Text1, "zz\n");
    EXPECT_EQ("Text1", form.Text1.text());
    EXPECT_EQ("Command1 click", form.log.back());
}

TEST_F(FocusTest, UserActionsOnHiddenOrDisabledControlsAreRefused)
{
    form.show();
    form.Command1.set_enabled(false);
    // Asked of the control directly, which answers false; going through the scripted user would
    // turn the refusal into a test failure.
    EXPECT_FALSE(form.Command1.user_click());
    form.Label1.set_visible(false);
    EXPECT_FALSE(form.Label1.user_mouse_move(MouseButton::None, Shift::None, 0, 0));
    user.minimise(form);
    EXPECT_FALSE(form.Check1.user_click());
    EXPECT_EQ(0, std::count(form.log.begin(), form.log.end(), "Command1 click"));
}

} // namespace
