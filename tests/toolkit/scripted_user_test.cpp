/*
 * Tests the scripted user itself: each slip in a script must become a test failure with a helpful
 * message. The faulty scripts run inside EXPECT_NONFATAL_FAILURE, which passes only if its block
 * produces exactly one non-fatal failure containing the given words. A user is therefore created
 * inside each such block, so that what it reports on destruction is caught there too. Boxes are
 * expected in a queue and matched by title and, where given, by text.
 */
#include "TestForm.h"

#include "support/ScriptedUser.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace toolkit;
using toolkit_test::TestForm;

namespace {

// Holds no scripted user, unlike the other fixtures, because the tests need to control where one
// is created and destroyed.
struct ScriptedUserTest : ::testing::Test {
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    TestForm form{app};
};

TEST_F(ScriptedUserTest, UnexpectedBoxFailsAndNamesItsTitleAndText)
{
    // The unexpected box is still answered, here with Cancel, so the program under test can go on.
    // Any other answer would add a second failure and break the outer check.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            EXPECT_EQ(MsgAnswer::Cancel, app.msg_box("Files found in d:\\!", MsgButtons::YesNoCancel,
                                                     MsgIcon::Information, "Files found in d:\\!"));
        },
        "unexpected message box titled \"Files found in d:\\!\" with the text \"Files found in d:\\!\"");
}

TEST_F(ScriptedUserTest, BoxesMustComeInTheirOrderWithTheirText)
{
    // The first box does not match the head of the queue and causes the one failure. It uses up no
    // expectation, so the two boxes after it match in order and report nothing.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            user.expect_box("Red Alert!!", MsgAnswer::Ok);
            user.expect_box("Card in use.", MsgAnswer::Ok);
            app.msg_box("x", MsgButtons::Ok, MsgIcon::Critical, "Card in use."); // out of order
            app.msg_box("x", MsgButtons::Ok, MsgIcon::Critical, "Red Alert!!");
            app.msg_box("x", MsgButtons::Ok, MsgIcon::Critical, "Card in use.");
        },
        "expected next: a message box titled \"Red Alert!!\"");
    // The title matches here and only the text differs, so the message has to quote the expected
    // text.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            user.expect_box("Red Alert!!", MsgAnswer::Ok, support::BoxText::containing("could not be played"));
            app.msg_box("Card is busy.", MsgButtons::Ok, MsgIcon::Critical, "Red Alert!!");
        },
        "a text containing \"could not be played\"");
}

TEST_F(ScriptedUserTest, ExpectedBoxThatNeverCameFails)
{
    // Nothing happens after the expectation is queued, so the failure comes when the user is
    // destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            user.expect_box("Exit KVX?", MsgAnswer::Yes);
        },
        "titled \"Exit KVX?\" that was never shown");
}

TEST_F(ScriptedUserTest, AnswerThatIsNotAButtonOfTheBoxFails)
{
    // The title is right, but a box with only an Ok button cannot be answered Yes.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            user.expect_box("Layer limit", MsgAnswer::Yes);
            app.msg_box("This program will not allow any more layers.", MsgButtons::Ok, MsgIcon::None, "Layer limit");
        },
        "has no button Yes");
}

TEST_F(ScriptedUserTest, InputBoxesAreAnsweredByTitleAndCancelGivesEmptyText)
{
    support::ScriptedUser user{app};
    // expect_input takes title, answer and text, while input_box takes the prompt first and the
    // title second.
    user.expect_input("Create new directory, do NOT EXCEED 8 LETTERS!!", "NEWDIR",
                      support::BoxText::containing("Enter directory to add to "));
    user.expect_input("C:\\", "");
    EXPECT_EQ("NEWDIR", app.input_box("Enter directory to add to C:\\", "Create new directory, do NOT EXCEED 8 LETTERS!!"));
    EXPECT_EQ("", app.input_box("Enter the directory", "C:\\"));
    EXPECT_EQ(2u, user.dialogs().inputs().size());
}

TEST_F(ScriptedUserTest, ModalWindowWaitingWithNothingScriptedFailsInsteadOfHanging)
{
    // No script and no timer could close the form. The user reports this and ends the program,
    // which unwinds the modal loop and lets act() return.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            user.act([&] { form.show_modal(); });
            EXPECT_TRUE(app.ended());
        },
        "the modal form TestForm to close");
}

TEST_F(ScriptedUserTest, RefusedActionFailsAndSaysWhy)
{
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            form.show();
            form.Command1.set_enabled(false);
            user.click(form.Command1);
        },
        "cannot click TestForm.Command1: it is disabled");
    // The form belongs to the fixture and is still showing from the block above, so it has to be
    // hidden first.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedUser user{app};
            form.hide();
            user.minimise(form);
        },
        "the form TestForm is hidden");
}

} // namespace
