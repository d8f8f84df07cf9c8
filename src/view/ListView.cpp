#include "view/ListView.h"

#include "toolkit/Application.h"
#include "view/FormWindow.h"
#include "toolkit/DirListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/ListBox.h"
#include "view/ColorMap.h"
#include "view/NativeLook.h"

#include <FL/Fl.H>

namespace view {

using toolkit::ControlKind;

namespace {

// "c:\docs\work" gives "work". A root ends in its backslash, so cutting there would leave an empty
// name.
std::string last_part(const std::string& path)
{
    if (path.size() <= 3)
        return path; // a root, "c:\"
    auto cut = path.find_last_of('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Rows are shown verbatim: "@." stops FLTK reading formatting codes in the text.
std::string verbatim(const std::string& text) { return "@." + text; }

} // namespace

ListView::ListView(FormWindow& window, toolkit::Control& control)
    : Fl_Browser(0, 0, 1, 1), ControlView(window, control)
{
    type(FL_HOLD_BROWSER);
    box(FL_DOWN_BOX);
    has_scrollbar(VERTICAL);
    // The browser runs no callback of its own for a selection; handle() reports clicks through
    // pick().
    when(FL_WHEN_NEVER);
}

// Open directories stand in brackets from the root down, each two spaces deeper, followed by the
// subdirectories one level further in. "C:\" and "C:\docs" with the subdirectory "C:\docs\a" give
// "[c:\]", "  [docs]" and "    a".
std::vector<std::string> ListView::directory_rows(const std::vector<std::string>& ancestors_and_self,
                                                  const std::vector<std::string>& subdirectories)
{
    std::vector<std::string> rows;
    int depth = 0;
    for (const auto& path : ancestors_and_self) {
        std::string name = last_part(path);
        if (depth == 0 && !name.empty())
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        rows.push_back(std::string(static_cast<std::size_t>(depth * 2), ' ') + "[" + name + "]");
        ++depth;
    }
    for (const auto& path : subdirectories)
        rows.push_back(std::string(static_cast<std::size_t>(depth * 2), ' ') + last_part(path));
    return rows;
}

ListView::Rows ListView::read_rows() const
{
    Rows rows;
    const toolkit::Control& c = control();
    switch (c.kind()) {
    case ControlKind::ListBox: {
        const auto& list = static_cast<const toolkit::ListBox&>(c);
        rows.text = list.items();
        rows.selected = list.list_index();
        break;
    }
    case ControlKind::FileListBox: {
        const auto& list = static_cast<const toolkit::FileListBox&>(c);
        for (int i = 0; i < list.list_count(); ++i)
            rows.text.push_back(list.list(i));
        rows.selected = list.list_index();
        break;
    }
    case ControlKind::DirListBox: {
        const auto& list = static_cast<const toolkit::DirListBox&>(c);
        // list(-1) is the open directory, list(-2) its parent, and so on up to the root.
        std::vector<std::string> up;
        // The walk ends at the first empty path; the bound stops it after 63 levels if none comes.
        for (int i = -1; i > -64; --i) {
            std::string path = list.list(i);
            if (path.empty())
                break;
            // Inserting at the front turns the upward walk into root-first order.
            up.insert(up.begin(), path);
        }
        std::vector<std::string> subs;
        for (int i = 0; i < list.list_count(); ++i)
            subs.push_back(list.list(i));
        rows.text = directory_rows(up, subs);
        // Row 0 is the root. With three open levels the base is -3, so row 2 is index -1, the open
        // directory, and row 3 is index 0, the first subdirectory.
        rows.model_base = -static_cast<int>(up.size());
        rows.selected = list.list_index() - rows.model_base;
        break;
    }
    default:
        break;
    }
    return rows;
}

void ListView::rebuild(const std::vector<std::string>& rows)
{
    clear();
    for (const auto& text : rows)
        add(verbatim(text).c_str());
    shown_selected_ = -1;
}

bool ListView::follow_edits()
{
    const auto& list = static_cast<const toolkit::ListBox&>(control());
    if (!shown_revision_)
        return false;
    auto edits = list.edits_since(*shown_revision_);
    if (!edits)
        return false;
    using Kind = toolkit::ListBox::Edit::Kind;
    for (const auto& edit : *edits) {
        int line = edit.index + 1;
        switch (edit.kind) {
        case Kind::Insert:
            if (line > size())
                add(verbatim(edit.text).c_str());
            else
                insert(line, verbatim(edit.text).c_str());
            if (shown_selected_ >= edit.index)
                ++shown_selected_;
            break;
        case Kind::Remove:
            remove(line);
            if (shown_selected_ == edit.index)
                shown_selected_ = -1;
            else if (shown_selected_ > edit.index)
                --shown_selected_;
            break;
        case Kind::Set:
            text(line, verbatim(edit.text).c_str());
            break;
        }
    }
    shown_revision_ = list.items_revision();
    return true;
}

// Only a change of the selected row touches the browser's selection: clearing it all would walk
// every row.
void ListView::show_selection(int row)
{
    if (row < 0 || row >= size())
        row = -1;
    if (row != shown_selected_) {
        if (shown_selected_ >= 0 && shown_selected_ < size())
            select(shown_selected_ + 1, 0);
        if (row >= 0)
            select(row + 1);
        shown_selected_ = row;
    }
    scroll_to_selection();
}

// Scrolled only at the list's real size: a position worked out for the size it is made with (the
// browser scrolls to a row it selects) would stay after it is placed, past the end of a short list.
void ListView::scroll_to_selection()
{
    if (placed_ && shown_selected_ >= 0 && shown_selected_ < size() && !displayed(shown_selected_ + 1))
        middleline(shown_selected_ + 1);
}

void ListView::place(int origin_x, int origin_y)
{
    ControlView::place(origin_x, origin_y);
    if (!placed_) {
        placed_ = true;
        position(0);
        scroll_to_selection();
    }
}

void ListView::sync()
{
    const toolkit::Control& c = control();
    // A new text size makes the browser forget which row it holds selected, though the row stays
    // marked: the next selection would mark a second row. The row is made its selection again.
    int size_before = textsize();
    mirror_native_look(*this, c, font());
    if (textsize() != size_before && shown_selected_ >= 0 && shown_selected_ < size())
        select(shown_selected_ + 1);
    if (c.kind() == ControlKind::ListBox) {
        const auto& list = static_cast<const toolkit::ListBox&>(c);
        if (!follow_edits()) {
            rebuild(list.items());
            shown_revision_ = list.items_revision();
        }
        model_base_ = 0;
        show_selection(list.list_index());
    } else {
        Rows rows = read_rows();
        if (rows.text != shown_) {
            rebuild(rows.text);
            shown_ = rows.text;
        }
        model_base_ = rows.model_base;
        show_selection(rows.selected);
    }
    selection_color(fl_color_of(toolkit::colors::highlight));
    ControlView::sync();
}

// `row` counts from 0 at the top of the browser. In a directory list with base -3, row 1 becomes
// index -2, the parent of the open directory.
void ListView::pick(int row, bool second_press)
{
    int index = row + model_base_;
    toolkit::Control& c = control();
    switch (c.kind()) {
    case ControlKind::ListBox: {
        auto& list = static_cast<toolkit::ListBox&>(c);
        noted(second_press ? "double click item" : "select", second_press ? list.user_dbl_click_item(index)
                                                                            : list.user_select(index));
        break;
    }
    case ControlKind::FileListBox: {
        auto& list = static_cast<toolkit::FileListBox&>(c);
        noted(second_press ? "double click item" : "select", second_press ? list.user_dbl_click_item(index)
                                                                            : list.user_select(index));
        break;
    }
    case ControlKind::DirListBox: {
        auto& list = static_cast<toolkit::DirListBox&>(c);
        noted(second_press ? "open" : "select", second_press ? list.user_open(index) : list.user_select(index));
        break;
    }
    default:
        break;
    }
}

int ListView::handle(int event)
{
    switch (event) {
    case FL_PUSH: {
        // Returning 1 uses up the press, so the browser does not act on it either.
        if (Fl::event_button() != FL_LEFT_MOUSE || form_window().held())
            return 1;
        if (scrollbar.visible() && Fl::event_inside(&scrollbar))
            return Fl_Browser::handle(event);
        bool second = Fl::event_clicks() > 0;
        // The count is cleared before the model is told, so code run by the pick does not take
        // this press for a double click again.
        if (second)
            Fl::event_clicks(0);
        void* item = find_item(Fl::event_y());
        // A press below the last row finds no item and picks nothing.
        if (item)
            pick(lineno(item) - 1, second);
        return 1;
    }
    case FL_DRAG:
    case FL_RELEASE:
        // A drag begun on the scrollbar stays with it wherever the mouse goes; others are treated
        // as plain moves, which keeps the browser from dragging its selection along.
        if (Fl::pushed() == &scrollbar)
            return Fl_Browser::handle(event);
        handle_common(FL_MOVE);
        return 1;
    case FL_MOUSEWHEEL:
        return Fl_Browser::handle(event);
    default: {
        int r = handle_common(event);
        // A negative result hands the event on to the browser.
        return r >= 0 ? r : Fl_Browser::handle(event);
    }
    }
}

} // namespace view
