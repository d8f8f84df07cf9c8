// Which windows an open message box holds: the program's own, not those of the machine's other
// programs, which the user works in while a box waits.

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "view/View.h"

#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

namespace {

// The forms and the view are built from app, so app has to stay the first member: it is then
// constructed before them and destroyed after them. main and splash exist before a test calls
// attach().
class ViewBoxes : public ::testing::Test {
protected:
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    toolkit::Form main{app, "Main"};
    toolkit::Form splash{app, "Splashscreen"};
    view::View view{app};
    Fl_Window box{100, 80};
    Fl_Window inner_box{100, 80};
};

TEST_F(ViewBoxes, ABoxHoldsTheProgramsFormsOnly)
{
    view.attach();
    // Being made after attach() is what sets this form apart: main and splash were there when the
    // view attached and are held by the box, while this one is not, although all three share one
    // app.
    toolkit::Form notepad(app, "Notepad"); // a machine program's window, made later
    EXPECT_EQ(view.box_holding(main), nullptr);

    view.box_opened(&box);
    EXPECT_EQ(view.box_holding(main), &box);
    EXPECT_EQ(view.box_holding(splash), &box);
    EXPECT_EQ(view.box_holding(notepad), nullptr);

    view.box_closed(&box);
    EXPECT_EQ(view.box_holding(main), nullptr);
}

TEST_F(ViewBoxes, TheInnermostOpenBoxHolds)
{
    view.attach();
    view.box_opened(&box);
    view.box_opened(&inner_box);
    EXPECT_EQ(view.box_holding(main), &inner_box);
    // Closing the inner box hands the hold back to the outer one, which is still open, so boxes
    // nest like a stack.
    view.box_closed(&inner_box);
    EXPECT_EQ(view.box_holding(main), &box);
}

TEST_F(ViewBoxes, TheCompositionMaySayWhichFormsAreThePrograms)
{
    // With this predicate set before attach(), being there at attach time no longer counts: splash
    // is as old as main, yet no box holds it.
    view.is_programs_form = [this](const toolkit::Form& form) { return &form == &main; };
    view.attach();
    view.box_opened(&box);
    EXPECT_EQ(view.box_holding(main), &box);
    EXPECT_EQ(view.box_holding(splash), nullptr);
}

TEST_F(ViewBoxes, AFormIsAliveUntilItIsDestroyed)
{
    auto tool = std::make_unique<toolkit::Form>(app, "Tool");
    const toolkit::Form* raw = tool.get();
    EXPECT_TRUE(view.alive(*raw));
    tool.reset();
    EXPECT_FALSE(view.alive(*raw));
}

} // namespace
