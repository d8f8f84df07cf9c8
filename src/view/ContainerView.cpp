/*
 * An FLTK group that stands for a container control. Apart from releases, events go to the
 * children first, and handle_common() gets what they leave.
 */
#include "view/ContainerView.h"

#include <FL/Fl.H>

namespace view {

ContainerView::ContainerView(FormWindow& window, toolkit::Control& control)
    : Fl_Group(0, 0, 1, 1), ControlView(window, control)
{
    // The Fl_Group constructor makes itself the current group; without end(), widgets created next
    // would become its children.
    end();
    resizable(nullptr);
    clip_children(1);
}

int ContainerView::handle(int event)
{
    switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_DRAG: {
        int r = Fl_Group::handle(event);
        if (Fl::belowmouse() == this || !r)
            return handle_common(event);
        return r;
    }
    case FL_PUSH:
        if (Fl_Group::handle(event))
            return 1;
        return handle_common(event);
    case FL_RELEASE:
        return handle_common(event);
    default: {
        int r = Fl_Group::handle(event);
        if (r)
            return r;
        r = handle_common(event);
        // A negative result becomes 0, which tells FLTK the event was not used.
        return r >= 0 ? r : 0;
    }
    }
}

} // namespace view
