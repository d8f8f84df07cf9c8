#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// A rich-text box: its text in a sunken white well, wrapped, from the top. The programs use it as a
// hidden buffer; shown, it is for reading.
class RichTextView final : public Fl_Widget, public ControlView {
public:
    RichTextView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;
    void draw() override;
};

} // namespace view
