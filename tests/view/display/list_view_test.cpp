// A list box's rows in the view follow the model's edits one by one, without reading the list again.

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "view/FormWindow.h"
#include "view/ListView.h"
#include "view/Run.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PrivateDisplay.h"

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The browser measures its rows with the display's fonts.
        if (!support::private_display())
            GTEST_SKIP() << "no Xvfb to show real windows on";
        form.end_design();
        form.load();
    }

    // The rows as the browser shows them (without the prefix that keeps FLTK from reading codes).
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int line = 1; line <= rows_view.size(); ++line)
            out.push_back(std::string(rows_view.text(line)).substr(2));
        return out;
    }
    int selected_row() { return rows_view.value() - 1; }
    // The rows the browser draws highlighted.
    std::vector<int> marked_rows()
    {
        std::vector<int> out;
        for (int line = 1; line <= rows_view.size(); ++line)
            if (rows_view.selected(line))
                out.push_back(line - 1);
        return out;
    }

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

// A row selected before the rows are first shown, or while the list's font changes size, stays the
// only row drawn highlighted when the user picks another.
TEST_F(ListViewTest, OneRowIsHighlightedAfterTheFontOrTheFirstShowing)
{
    struct Case {
        const char* what;
        void (*before_pick)(toolkit::ListBox&, view::ListView&);
    } cases[] = {
        {"selected before the first showing", [](toolkit::ListBox&, view::ListView&) {}},
        {"font made larger", [](toolkit::ListBox& l, view::ListView& v) { l.set_font_size(14); v.sync(); }},
        {"font made smaller", [](toolkit::ListBox& l, view::ListView& v) { l.set_font_size(6); v.sync(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list.clear();
        list.set_font_size(8.25);
        for (int i = 0; i < 15; ++i)
            list.add_item("set " + std::to_string(i));
        list.set_list_index(12);
        rows_view.sync();
        c.before_pick(list, rows_view);
        EXPECT_EQ(marked_rows(), std::vector<int>{12});
        EXPECT_EQ(selected_row(), 12);
        for (int pick : {0, 4}) {
            list.set_list_index(pick);
            rows_view.sync();
            EXPECT_EQ(marked_rows(), std::vector<int>{pick});
            EXPECT_EQ(selected_row(), pick);
        }
    }
}

} // namespace
