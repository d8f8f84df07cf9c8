/*
 * Checks how a window's style is turned into frame metrics and title bar boxes, and how those
 * metrics convert between outer and client sizes. Each test builds a style with the style()
 * helper, passes it to WindowFrame::of and reads the result. The expected numbers are pixels, with
 * the frame counted on both sides and the caption once, at the top.
 */
#include "view/WindowFrame.h"

#include <gtest/gtest.h>

namespace {

using toolkit::FormBorder;
using view::WindowFrame;

// The defaults ask for everything, so a test names only what it takes away. The moveable flag is
// not a parameter and keeps the default it has in WindowFrame::Style.
WindowFrame::Style style(FormBorder border, bool caption = true, bool control_box = true, bool min = true,
                         bool max = true, bool taskbar = true)
{
    WindowFrame::Style s;
    s.border = border;
    s.has_caption = caption;
    s.control_box = control_box;
    s.min_button = min;
    s.max_button = max;
    s.show_in_taskbar = taskbar;
    return s;
}

TEST(WindowFrame, TheControlPanelsClientAreaHoldsItsStatusBarExactly)
{
    // 5985 x 3915 twips outside; the status bar ends at 3300 + 255 = 3555 twips, 5895 wide.
    WindowFrame f = WindowFrame::of(style(FormBorder::FixedSingle, true, true, true, false));
    // At 15 twips to the pixel the outer size is 399 x 261. Two frames of 3 leave 393 = 5895 / 15
    // across; two frames and a caption of 18 leave 237 = 3555 / 15 down.
    EXPECT_EQ(f.client_width(399), 393);
    EXPECT_EQ(f.client_height(261), 237);
    EXPECT_EQ(f.client_left(), 3);
    EXPECT_EQ(f.client_top(), 21);
    EXPECT_TRUE(f.min_box);
    EXPECT_FALSE(f.max_box);
    EXPECT_TRUE(f.close_box);
}

// One row of the table: a style, then the metrics and flags expected from it. The text in what
// names the row in a failure message, since EXPECT_EQ lets the loop run on.
struct Case {
    const char* what;
    WindowFrame::Style style;
    int frame, caption;
    bool decorated, title, close, min, max, tool, taskbar;
};

TEST(WindowFrame, EachBorderStyleGetsItsFrameTitleBarAndBoxes)
{
    // The style asks and the border decides. Tool windows get a lower caption of 16 and no
    // minimize, maximize or task bar button, even though style() requests them. Without a control
    // box all three boxes go, whatever the button flags say. Without a border there is no
    // decoration at all, but the task bar flag still counts.
    const Case cases[] = {
        {"no border (the start-up window)", style(FormBorder::None, false, false, false, false, false), 0, 0, false,
         false, false, false, false, false, false},
        {"no border keeps its task bar button", style(FormBorder::None), 0, 0, false, false, false, false, false,
         false, true},
        {"fixed single", style(FormBorder::FixedSingle), 3, 18, true, true, true, true, true, false, true},
        {"sizable", style(FormBorder::Sizable), 4, 18, true, true, true, true, true, false, true},
        {"fixed dialog without boxes", style(FormBorder::FixedDialog, true, true, false, false), 3, 18, true, true,
         true, false, false, false, true},
        {"tool window", style(FormBorder::FixedToolWindow), 3, 16, true, true, true, false, false, true, false},
        {"sizable tool window", style(FormBorder::SizableToolWindow), 4, 16, true, true, true, false, false, true,
         false},
        {"no caption, no control box: frame only", style(FormBorder::FixedSingle, false, false), 3, 0, true, false,
         false, false, false, false, true},
        {"caption without control box: no boxes", style(FormBorder::FixedDialog, true, false), 3, 18, true, true,
         false, false, false, false, true},
        {"hidden from the task bar", style(FormBorder::FixedDialog, true, true, true, true, false), 3, 18, true, true,
         true, true, true, false, false},
    };
    for (const auto& c : cases) {
        WindowFrame f = WindowFrame::of(c.style);
        EXPECT_EQ(f.frame_px, c.frame) << c.what;
        EXPECT_EQ(f.caption_px, c.caption) << c.what;
        EXPECT_EQ(f.decorated, c.decorated) << c.what;
        EXPECT_EQ(f.title_bar, c.title) << c.what;
        EXPECT_EQ(f.close_box, c.close) << c.what;
        EXPECT_EQ(f.min_box, c.min) << c.what;
        EXPECT_EQ(f.max_box, c.max) << c.what;
        EXPECT_EQ(f.tool_window, c.tool) << c.what;
        EXPECT_EQ(f.in_taskbar, c.taskbar) << c.what;
    }
}

TEST(WindowFrame, ClientAndOuterSizesConvertBothWays)
{
    WindowFrame f = WindowFrame::of(style(FormBorder::Sizable));
    // The way in takes off 2 * 4, giving 292, and the way out adds it again.
    EXPECT_EQ(f.outer_width(f.client_width(300)), 300);
    // Here the caption counts too: 200 - 8 - 18 = 174 and back.
    EXPECT_EQ(f.outer_height(f.client_height(200)), 200);
    // A window smaller than its own frame still has a client area of one pixel.
    EXPECT_EQ(f.client_width(5), 1);
    EXPECT_EQ(f.client_height(10), 1);
}

TEST(WindowFrame, AWindowWithoutBorderCannotBeMovedByTheUser)
{
    auto s = style(FormBorder::None);
    EXPECT_FALSE(WindowFrame::of(s).moveable);
    // From here the border permits moving, so the flag alone decides the two results below.
    s.border = FormBorder::FixedSingle;
    s.moveable = false;
    EXPECT_FALSE(WindowFrame::of(s).moveable);
    s.moveable = true;
    EXPECT_TRUE(WindowFrame::of(s).moveable);
}

} // namespace
