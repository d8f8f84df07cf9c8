// The view's real windows on a private display without a window manager: a destroyed form's window
// goes with it, minimised and maximised forms look as their state says, and a machine program's
// window opened just before a box of the program is not buried under it.

#include "toolkit/Application.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "tools/HwmdcablWindow.h"
#include "tools/RegeditMessage.h"
#include "view/ControlView.h"
#include "view/FormWindow.h"
#include "view/MinimisedBar.h"
#include "view/View.h"
#include "view/WindowFrame.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "support/PrivateDisplay.h"

namespace {

class Plain : public toolkit::Form {
public:
    Plain(toolkit::Application& app, const char* name) : Form(app, name)
    {
        set_caption(name);
        move(600, 600, 4800, 3600);
        ok.move(120, 120, 1215, 375);
        ok.set_caption("OK");
        end_design();
    }
    toolkit::CommandButton ok{*this, "ok"};
};

class ViewWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!support::private_display())
            GTEST_SKIP() << "no Xvfb to show real windows on";
        app.set_screen_size(Fl::w() * 15, Fl::h() * 15);
        view.attach();
    }
    void TearDown() override
    {
        view.detach();
        settle();
    }

    // Lets the server and FLTK catch up with what was asked of them.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            XSync(fl_display, False);
            Fl::wait(0.01);
        }
    }

    // The top-level windows of the display, bottom first.
    static std::vector<Window> stacking()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        std::vector<Window> order;
        if (XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &root, &parent, &children, &n)) {
            order.assign(children, children + n);
            XFree(children);
        }
        return order;
    }
    static bool above(Fl_Window& upper, Fl_Window& lower)
    {
        auto order = stacking();
        auto u = std::find(order.begin(), order.end(), fl_xid(&upper));
        auto l = std::find(order.begin(), order.end(), fl_xid(&lower));
        return u != order.end() && l != order.end() && u > l;
    }

    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    Plain main{app, "Main"};
    view::View view{app};
};

// Regedit's message is hidden by its OK and destroyed with its program; the cable's next window is
// made where it lay. It gets a window of its own, built from its own controls.
TEST_F(ViewWindows, AFormMadeWhereADestroyedOneLayGetsAWindowOfItsOwn)
{
    constexpr std::size_t size = std::max(sizeof(tools::RegeditMessage), sizeof(tools::HwmdcablWindow));
    alignas(std::max_align_t) unsigned char place[size];
    auto* message = new (place) tools::RegeditMessage(app, "Information in C:\\KVX\\player.reg has been entered.");
    message->show();
    settle();
    ASSERT_NE(view.window_of(*message), nullptr);
    message->ok_button.user_click();
    settle();
    message->~RegeditMessage();
    EXPECT_EQ(view.window_of(*reinterpret_cast<toolkit::Form*>(place)), nullptr);

    auto* cable = new (place) tools::HwmdcablWindow(app, "UltraSound MIDI In", "UltraSound MIDI Synth");
    ASSERT_EQ(static_cast<void*>(cable), static_cast<void*>(place));
    cable->show();
    settle();
    view::FormWindow* window = view.window_of(*cable);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    EXPECT_STREQ(window->label(), "UltraSound MIDI In * UltraSound MIDI Synth");
    EXPECT_EQ(window->children(), static_cast<int>(cable->controls().size()));
    cable->~HwmdcablWindow();
    EXPECT_EQ(view.window_of(*reinterpret_cast<toolkit::Form*>(place)), nullptr);
    settle();
}

// Without a window manager nothing keeps a window minimised: its title bar alone stands for it at
// the bottom of the screen, and a click there restores it.
TEST_F(ViewWindows, AFormStartedMinimisedShowsOnlyItsTitleBarUntilRestored)
{
    Plain tool{app, "UltraSound Properties"};
    tool.set_window_state(toolkit::WindowState::Minimized);
    tool.show();
    settle();
    view::FormWindow* window = view.window_of(tool);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->shown()) << "drawn at full size";
    view::MinimisedBar* bar = window->minimised_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->shown());
    EXPECT_STREQ(bar->label(), "UltraSound Properties");
    EXPECT_EQ(bar->x(), 0);
    EXPECT_EQ(bar->y() + bar->h(), Fl::h());

    bar->on_restore();
    settle();
    EXPECT_EQ(tool.window_state(), toolkit::WindowState::Normal);
    EXPECT_TRUE(window->shown());
    EXPECT_FALSE(bar->shown());

    ASSERT_TRUE(tool.user_minimise());
    settle();
    EXPECT_FALSE(window->shown());
    EXPECT_TRUE(bar->shown());
    tool.hide();
    settle();
    EXPECT_FALSE(bar->shown());
}

// A tool that reads its list before its window exists, started minimised as the first run starts
// UltraSound Properties: after the restore the selected row is in view (a list that fits its box is
// not scrolled), and each pick leaves one row highlighted.
TEST_F(ViewWindows, AListSelectedBeforeAMinimisedStartShowsOneHighlightedRowAfterTheRestore)
{
    struct Case {
        const char* what;
        int rows, selected;
        bool rows_fit;
    } cases[] = {
        {"rows that fit the box", 8, 6, true},
        {"more rows than the box holds", 40, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plain tool{app, "UltraSound Properties"};
        toolkit::ListBox sets{tool, "Sets"};
        sets.move(120, 600, 3000, 2400);
        for (int i = 0; i < c.rows; ++i)
            sets.add_item("set " + std::to_string(i));
        sets.set_list_index(c.selected);
        tool.set_window_state(toolkit::WindowState::Minimized);
        tool.show();
        settle();
        view::FormWindow* window = view.window_of(tool);
        ASSERT_NE(window, nullptr);
        view::ControlView* list_view = window->view_of(&sets);
        ASSERT_NE(list_view, nullptr);
        auto* rows = dynamic_cast<Fl_Browser*>(&list_view->widget());
        ASSERT_NE(rows, nullptr);
        auto highlighted = [rows] {
            std::vector<int> lines;
            for (int line = 1; line <= rows->size(); ++line)
                if (rows->selected(line))
                    lines.push_back(line);
            return lines;
        };
        ASSERT_NE(window->minimised_bar(), nullptr);
        window->minimised_bar()->on_restore();
        settle();
        ASSERT_TRUE(window->shown());
        EXPECT_EQ(highlighted(), std::vector<int>{c.selected + 1});
        EXPECT_TRUE(rows->displayed(c.selected + 1));
        if (c.rows_fit) {
            EXPECT_EQ(rows->position(), 0);
        }
        for (int pick : {0, 3}) {
            ASSERT_TRUE(sets.user_select(pick));
            settle();
            EXPECT_EQ(highlighted(), std::vector<int>{pick + 1});
        }
        tool.hide();
        settle();
    }
}

TEST_F(ViewWindows, AMaximisedFormFillsTheScreen)
{
    Plain notepad{app, "IW.INI - Notepad"};
    notepad.set_window_state(toolkit::WindowState::Maximized);
    notepad.show();
    settle();
    view::FormWindow* window = view.window_of(notepad);
    ASSERT_NE(window, nullptr);
    const view::WindowFrame& frame = window->frame();
    EXPECT_EQ(window->x(), frame.client_left());
    EXPECT_EQ(window->y(), frame.client_top());
    EXPECT_EQ(frame.outer_width(window->w()), Fl::w());
    EXPECT_EQ(frame.outer_height(window->h()), Fl::h());

    ASSERT_TRUE(notepad.user_restore());
    settle();
    EXPECT_EQ(frame.outer_width(window->w()), 4800 / 15);
    EXPECT_EQ(window->x(), 600 / 15 + frame.client_left());
}

// Regedit's message, started just before kvx's box in the same handler, comes up above the box; a
// window that was already there when the program last waited stays beneath a new box.
TEST_F(ViewWindows, AMachineProgramsWindowOpenedJustBeforeABoxIsNotHiddenUnderIt)
{
    main.show();
    Plain regedit{app, "Registry Editor"};
    regedit.show();
    Fl_Window box(200, 100);
    box.show();
    view.box_opened(&box);
    settle();
    view::FormWindow* window = view.window_of(regedit);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(above(*window, box));
    EXPECT_TRUE(above(box, *view.window_of(main)));
    view.box_closed(&box);
    box.hide();

    Fl_Window later(200, 100);
    later.show();
    view.box_opened(&later);
    settle();
    EXPECT_TRUE(above(later, *window));
    view.box_closed(&later);
}

} // namespace
