/*
 * Shows the model's drives in an FLTK choice and hands the user's pick back to the model. The menu
 * points into items_, and those point into the strings of entries_, so both must live unchanged
 * while the menu is in use. After a pick, sync sets the list back to the model's own selection.
 */
#include "view/DriveView.h"

#include "toolkit/Application.h"
#include "view/FormWindow.h"
#include "toolkit/DriveListBox.h"
#include "view/NativeLook.h"

#include <FL/Fl.H>

namespace view {

DriveView::DriveView(FormWindow& window, toolkit::Control& control)
    : Fl_Choice(0, 0, 1, 1), ControlView(window, control)
{
    down_box(FL_FLAT_BOX);
    callback(picked, this);
    when(FL_WHEN_CHANGED);
}

void DriveView::sync()
{
    const auto& drives = static_cast<const toolkit::DriveListBox&>(control());
    std::vector<std::string> entries;
    for (int i = 0; i < drives.list_count(); ++i)
        entries.push_back(drives.list(i));
    if (entries != entries_) {
        entries_ = std::move(entries);
        // The extra item has a null text, which ends an FLTK menu: two drives need three items.
        items_.assign(entries_.size() + 1, Fl_Menu_Item{});
        for (std::size_t i = 0; i < entries_.size(); ++i)
            items_[i].text = entries_[i].c_str();
        menu(items_.data());
    }
    int index = drives.list_index();
    // An index outside the list leaves the choice blank.
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        value(index);
    else
        value(-1);
    mirror_native_look(*this, drives, font());
    ControlView::sync();
}

void DriveView::picked(Fl_Widget*, void* data)
{
    auto* self = static_cast<DriveView*>(data);
    int index = self->value();
    auto& drives = static_cast<toolkit::DriveListBox&>(self->control());
    if (!self->form_window().held())
        self->noted("select", drives.user_select(index));
    // The model's drive is what the list shows, whatever became of the pick.
    toolkit::PeekScope peek(self->app());
    self->sync();
}

int DriveView::handle(int event)
{
    // Presses are left to Fl_Choice, which opens its menu on them.
    switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_LEAVE:
    case FL_KEYBOARD:
        return handle_common(event);
    default:
        return Fl_Choice::handle(event);
    }
}

} // namespace view
