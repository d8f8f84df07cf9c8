#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Browser.H>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace view {

// A list box, a file list box or a directory list box. The rows are the model's items (for a directory
// list: the open directory's ancestors, the open directory, then its subdirectories, indented as a
// tree); the selected row is the model's. A click on a row is the model's pick of that item, a double
// click its double click (a directory list opens the directory); the scroll bar is the widget's own.
// A list box's rows follow its edits one by one, so a change costs what it changes, not the length of
// the list; the file and directory lists, which their folder fills whole, are read whole.
class ListView final : public Fl_Browser, public ControlView {
public:
    ListView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    void sync() override;
    void place(int origin_x, int origin_y) override;

    int handle(int event) override;

    // The rows a directory list shows for `path` (its ancestors and itself) and its subdirectories.
    static std::vector<std::string> directory_rows(const std::vector<std::string>& ancestors_and_self,
                                                   const std::vector<std::string>& subdirectories);

private:
    struct Rows {
        std::vector<std::string> text;
        int selected = -1;   // row
        int model_base = 0;  // model index of row 0 (negative for a directory list)
    };
    Rows read_rows() const;
    // Applies the list box's edits since the rows were last shown; false when they are not kept.
    bool follow_edits();
    void rebuild(const std::vector<std::string>& rows);
    void show_selection(int row);
    void scroll_to_selection();
    void pick(int row, bool second_press);

    std::vector<std::string> shown_;    // the rows shown, for the lists that are read whole
    std::optional<std::uint64_t> shown_revision_; // the list box's revision the rows show
    int shown_selected_ = -1;           // the row shown selected
    int model_base_ = 0;
    bool placed_ = false;               // has had its place in the window
};

} // namespace view
