/*
 * Checks which buttons a message box shows, how it may be closed and which keys answer it. One
 * table covers the kinds of box by caption, order and closing answer, and a second test sends
 * letters to box_answer_for_key(). An ampersand in a caption marks the letter that presses the
 * button.
 */
#include "view/BoxButtons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;

// The closing answer is compared only where can_close is true; for YesNo and AbortRetryIgnore its
// value is not looked at.
struct Case {
    MsgButtons buttons;
    std::string captions; // left to right
    bool can_close;
    MsgAnswer closing;
};

// Joins the captions in the order the buttons are given, so one string comparison covers their
// number, text and order. YesNo, for example, gives "&Yes | &No".
std::string captions_of(MsgButtons buttons)
{
    std::string out;
    for (const auto& b : view::box_buttons(buttons)) {
        if (!out.empty())
            out += " | ";
        out += b.caption;
        // Every button's answer is one the box offers.
        EXPECT_TRUE(toolkit::offers(buttons, b.answer)) << b.caption;
    }
    return out;
}

TEST(BoxButtons, EachKindOfBoxGetsItsButtonsAndItsWayOfClosing)
{
    const Case cases[] = {
        {MsgButtons::Ok, "OK", true, MsgAnswer::Ok},
        {MsgButtons::OkCancel, "OK | Cancel", true, MsgAnswer::Cancel},
        {MsgButtons::YesNo, "&Yes | &No", false, MsgAnswer::No},
        {MsgButtons::YesNoCancel, "&Yes | &No | Cancel", true, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, "&Retry | Cancel", true, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, "&Abort | &Retry | &Ignore", false, MsgAnswer::Ignore},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captions_of(c.buttons), c.captions) << toolkit::to_string(c.buttons);
        EXPECT_EQ(view::box_can_close(c.buttons), c.can_close) << toolkit::to_string(c.buttons);
        if (c.can_close) {
            EXPECT_EQ(toolkit::close_answer(c.buttons), c.closing) << toolkit::to_string(c.buttons);
        }
    }
}

TEST(BoxButtons, TheUnderlinedLetterPressesItsButtonInEitherCase)
{
    // The function returns an int because 0 stands for "no button", so the expected answers are
    // cast to compare with it.
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::YesNo, 'y'), static_cast<int>(MsgAnswer::Yes));
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::YesNo, 'N'), static_cast<int>(MsgAnswer::No));
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::AbortRetryIgnore, 'i'), static_cast<int>(MsgAnswer::Ignore));
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::RetryCancel, 'r'), static_cast<int>(MsgAnswer::Retry));
    // A letter no button carries, and the buttons without one (OK, Cancel), take nothing.
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::YesNo, 'o'), 0);
    // The captions "OK" and "Cancel" contain these letters but have no ampersand, so a first
    // letter alone is not enough.
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::OkCancel, 'o'), 0);
    EXPECT_EQ(view::box_answer_for_key(MsgButtons::OkCancel, 'c'), 0);
}

} // namespace
