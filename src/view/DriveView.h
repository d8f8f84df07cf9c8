#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

namespace view {

// A drive list box: a drop-down list of the model's drive entries ("c: [LABEL]"); the user's pick is
// the model's pick of that entry.
class DriveView final : public Fl_Choice, public ControlView {
public:
    DriveView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    void sync() override;

    int handle(int event) override;

private:
    static void picked(Fl_Widget* widget, void* data);

    std::vector<std::string> entries_;
    std::vector<Fl_Menu_Item> items_;
};

} // namespace view
