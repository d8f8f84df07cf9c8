#include "view/WidgetView.h"

namespace view {

WidgetView::WidgetView(FormWindow& window, toolkit::Control& control, Mouse mouse)
    : Fl_Widget(0, 0, 1, 1), ControlView(window, control), mouse_(mouse)
{
}

int WidgetView::handle(int event)
{
    if (mouse_ == Mouse::PassedBeneath) {
        // No mouse event of its own: they belong to what lies beneath.
        if (event == FL_ENTER || event == FL_MOVE || event == FL_PUSH)
            return 0;
        return Fl_Widget::handle(event);
    }
    int r = handle_common(event);
    return r >= 0 ? r : Fl_Widget::handle(event);
}

} // namespace view
