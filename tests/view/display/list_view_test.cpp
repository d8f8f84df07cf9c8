// A list box's rows in the view follow the model's edits one by one, without reading the list again.

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "view/FormWindow.h"
#include "view/ListView.h"
#include "view/Run.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The browser measures its rows with the display's fonts: without a display of its own, the test
// starts a private Xvfb for the whole binary (and skips when there is none).
class PrivateDisplay {
public:
    static bool open()
    {
        static PrivateDisplay display;
        return display.open_;
    }

private:
    PrivateDisplay()
    {
        const char* current = std::getenv("DISPLAY");
        if (!current || !*current)
            start_xvfb();
        open_ = view::open_display(std::cerr);
    }
    ~PrivateDisplay()
    {
        if (xvfb_ > 0) {
            ::kill(xvfb_, SIGTERM);
            ::waitpid(xvfb_, nullptr, 0);
        }
    }

    void start_xvfb()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        xvfb_ = ::fork();
        if (xvfb_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(fds[0]);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::poll(&p, 1, 200) <= 0)
                continue;
            char c;
            if (::read(fds[0], &c, 1) <= 0 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty())
            ::setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    pid_t xvfb_ = -1;
    bool open_ = false;
};

class ListViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_open = PrivateDisplay::open(); }
    void SetUp() override
    {
        if (!display_open)
            GTEST_SKIP() << "no X display and no Xvfb to start one";
        form.end_design();
        form.load();
    }
    static inline bool display_open = false;

    // The rows as the browser shows them (without the prefix that keeps FLTK from reading codes).
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int line = 1; line <= rows_view.size(); ++line)
            out.push_back(std::string(rows_view.text(line)).substr(2));
        return out;
    }
    int selected_row() { return rows_view.value() - 1; }

    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    toolkit::Form form{app, "PlayerWindow"};
    toolkit::ListBox list{form, "List1"};
    view::View owner{app};
    view::FormWindow window{owner, form};
    view::ListView rows_view{window, list};
};

TEST_F(ListViewTest, RowsFollowEveryKindOfEdit)
{
    struct Step {
        const char* what;
        void (*edit)(toolkit::ListBox&);
    } steps[] = {
        {"append", [](toolkit::ListBox& l) { l.add_item("C:\\b.mid"); }},
        {"append again", [](toolkit::ListBox& l) { l.add_item("C:\\a.mid"); }},
        {"insert at the top", [](toolkit::ListBox& l) { l.add_item("C:\\c.mid", 0); }},
        {"select", [](toolkit::ListBox& l) { l.set_list_index(1); }},
        {"insert above the selection", [](toolkit::ListBox& l) { l.add_item("C:\\d.mid", 1); }},
        {"replace a row", [](toolkit::ListBox& l) { l.set_list(0, "C:\\e.mid"); }},
        {"remove above the selection", [](toolkit::ListBox& l) { l.remove_item(0); }},
        {"remove the selection", [](toolkit::ListBox& l) { l.remove_item(1); }},
        {"sort", [](toolkit::ListBox& l) { l.set_sorted(true); }},
        {"select after sorting", [](toolkit::ListBox& l) { l.set_list_index(0); }},
        {"clear", [](toolkit::ListBox& l) { l.clear(); }},
        {"append after clearing", [](toolkit::ListBox& l) { l.add_item("C:\\f.mid"); }},
    };
    rows_view.sync();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit(list);
        rows_view.sync();
        EXPECT_EQ(rows(), list.items());
        EXPECT_EQ(selected_row(), list.list_index());
    }
}

TEST_F(ListViewTest, EditsOfOneEventAreAppliedAtTheNextSync)
{
    list.add_item("C:\\keep.mid");
    rows_view.sync();
    for (int i = 0; i < 50; ++i)
        list.add_item("C:\\song" + std::to_string(i) + ".mid");
    list.remove_item(3);
    list.set_list(10, "C:\\changed.mid");
    list.add_item("C:\\first.mid", 0);
    list.set_list_index(20);
    rows_view.sync();
    EXPECT_EQ(rows(), list.items());
    EXPECT_EQ(selected_row(), 20);
}

// A row that is already shown stays the same row of the browser when rows are added after it: the
// list is not built again for every change.
TEST_F(ListViewTest, AnAddedRowLeavesTheRowsBeforeItAlone)
{
    list.add_item("C:\\a.mid");
    rows_view.sync();
    int mark = 0;
    rows_view.data(1, &mark);
    for (int i = 0; i < 100; ++i) {
        list.add_item("C:\\more.mid");
        rows_view.sync();
    }
    EXPECT_EQ(rows_view.data(1), &mark);
    EXPECT_EQ(rows_view.size(), 101);
}

// Further behind than the list keeps edits: the rows are read whole.
TEST_F(ListViewTest, AViewFarBehindReadsTheListWhole)
{
    rows_view.sync();
    for (int i = 0; i < 5000; ++i)
        list.add_item("C:\\song" + std::to_string(i) + ".mid");
    list.set_list_index(4999);
    rows_view.sync();
    EXPECT_EQ(rows(), list.items());
    EXPECT_EQ(selected_row(), 4999);
}

} // namespace
