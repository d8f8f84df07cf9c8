/*
 * Checks how a start style given to a program turns into the visibility and state of its window. A
 * table pairs each style and maximize rule with the expected outcome, and the loop applies
 * show_as_started() to a window of its own for every row.
 */
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "tools/ShowAsStarted.h"

#include <gtest/gtest.h>

namespace {

using platform::WindowStyle;
using toolkit::WindowState;
using tools::Maximize;

class Window : public toolkit::Form {
public:
    explicit Window(toolkit::Application& app) : Form(app, "Tool")
    {
        move(0, 0, 4800, 3600);
        end_design();
    }
};

struct StartCase {
    WindowStyle style;
    Maximize maximize;
    bool shown;
    WindowState state;
};

TEST(ShowAsStarted, EachStartStyleOpensTheWindowAsAsked)
{
    const StartCase cases[] = {
        {WindowStyle::Hidden, Maximize::Allowed, false, WindowState::Normal},
        {WindowStyle::NormalFocus, Maximize::Allowed, true, WindowState::Normal},
        {WindowStyle::NormalNoFocus, Maximize::Allowed, true, WindowState::Normal},
        {WindowStyle::MinimizedFocus, Maximize::Allowed, true, WindowState::Minimized},
        {WindowStyle::MinimizedNoFocus, Maximize::AsNormal, true, WindowState::Minimized},
        {WindowStyle::MaximizedFocus, Maximize::Allowed, true, WindowState::Maximized},
        // A dialog opens a maximised start at its own size.
        {WindowStyle::MaximizedFocus, Maximize::AsNormal, true, WindowState::Normal},
    };
    for (const StartCase& c : cases) {
        // A new application and window for each row keep the state left by one style out of the
        // next.
        toolkit::Application app{"Tools", toolkit::ClockKind::Virtual};
        Window window(app);

        tools::show_as_started(window, c.style, c.maximize);

        // The trace names the style and not the maximize rule, so the two MaximizedFocus rows are
        // told apart by the state they expect.
        SCOPED_TRACE(platform::to_string(c.style));
        EXPECT_EQ(window.visible(), c.shown);
        EXPECT_EQ(window.window_state(), c.state);
    }
}

} // namespace
