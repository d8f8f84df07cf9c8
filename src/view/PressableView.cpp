/*
 * Tracks whether a control's face is drawn pressed in, and asks for a repaint when that state
 * changes. Events go through the shared handling first, and its result decides whether FLTK's
 * default handler runs too.
 */
#include "view/PressableView.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>

namespace view {

PressableView::PressableView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

int PressableView::handle(int event)
{
    // Runs first so that pressed() is read after the event was processed; a negative result passes
    // the event on to Fl_Widget.
    int r = handle_common(event);
    // The face follows the held button as it moves on and off the control.
    bool down = pressed() && enabled() && Fl::event_inside(this) && event != FL_RELEASE;
    if ((event == FL_RELEASE || event == FL_PUSH || event == FL_DRAG) && down != down_) {
        down_ = down;
        redraw();
    }
    return r >= 0 ? r : Fl_Widget::handle(event);
}

void PressableView::draw_focus(int x, int y, int w, int h) const
{
    const toolkit::Control& c = control();
    if (c.has_focus() && c.form().app().active_form() == &c.form())
        bevel::focus(x + 3, y + 3, w - 6, h - 6, shades::dark_shadow());
}

} // namespace view
