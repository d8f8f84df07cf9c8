#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// The widget of a control that draws itself from the model. It takes the mouse as every control does,
// or, for lines and shapes, lets it pass to what lies beneath.
class WidgetView : public Fl_Widget, public ControlView {
public:
    enum class Mouse { Taken, PassedBeneath };

    WidgetView(FormWindow& window, toolkit::Control& control, Mouse mouse = Mouse::Taken);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;

private:
    Mouse mouse_;
};

} // namespace view
