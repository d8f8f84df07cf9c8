/*
 * Carries events both ways between a control of the model and its FLTK widget. sync and place copy
 * the model's state to the widget, while handle_common turns FLTK events into the model's user
 * actions. A click spans two events: the push sets pressed_, and the release reads it, so both
 * flags must be right before any handler runs. Moves and presses stop here while a box holds the
 * window. A disabled control's moves and clicks go to its holder, or to the form when it has none.
 */
#include "view/ControlView.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "view/FormWindow.h"
#include "view/KeyMap.h"
#include "view/TextDraw.h"
#include "view/View.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <string>

namespace view {

ControlView::ControlView(FormWindow& window, toolkit::Control& control) : window_(window), control_(control) {}

bool ControlView::enabled() const
{
    toolkit::PeekScope peek(app());
    return control_.enabled_in_containers();
}

toolkit::Application& ControlView::app() const { return control_.app(); }

Scale ControlView::scale() const { return window_.scale(); }

FontChoice ControlView::font() const
{
    toolkit::PeekScope peek(app());
    return font_of(control_.font(), scale());
}

int ControlView::event_x_twips() const
{
    auto& w = const_cast<ControlView*>(this)->widget();
    // FLTK gives the pointer and the widget's corner both in window pixels, so their difference is
    // the offset inside the control.
    return scale().twips(Fl::event_x() - w.x());
}

int ControlView::event_y_twips() const
{
    auto& w = const_cast<ControlView*>(this)->widget();
    return scale().twips(Fl::event_y() - w.y());
}

bool ControlView::noted(const char* action, bool taken) const
{
    // The action has already run when this is called, because it is evaluated as the argument;
    // whatever it changed is therefore reported before the action itself.
    window_.owner().note_user_action(action, &control_, taken);
    return taken;
}

void ControlView::draw_caption(const std::string& text, int x, int y, int w, int h, const TextStyle& style) const
{
    if (enabled())
        draw_text(text, x, y, w, h, style);
    else
        draw_disabled_text(text, x, y, w, h, style);
}

void ControlView::refresh_drawing()
{
    // Everything of a window is drawn in one pass into its back buffer, so the window redraws whole:
    // a transparent control then always shows what lies beneath it.
    window_.redraw();
}

void ControlView::sync()
{
    const std::string& tip = control_.tooltip();
    // A null tooltip lets FLTK show the one of the enclosing group, which an empty string would
    // suppress.
    widget().copy_tooltip(tip.empty() ? nullptr : tip.c_str());
    refresh_drawing();
}

void ControlView::place(int origin_x, int origin_y)
{
    Scale s = scale();
    auto h = s.span(control_.left(), control_.width());
    auto v = s.span(control_.top(), control_.height());
    // FLTK children are placed in window coordinates, not in those of their group, so the
    // container's origin is added here.
    widget().resize(origin_x + h.start, origin_y + v.start, h.length, v.length);
    if (control_.visible())
        widget().show();
    else
        widget().hide();
}

void ControlView::click() { noted("click", control_.user_click()); }

// A disabled control passes the mouse on to what holds it, as the old system did.
void ControlView::pass_to_container(int event)
{
    toolkit::Control* holder = control_.container();
    ControlView* holder_view = holder ? window_.view_of(holder) : nullptr;
    // With no holder the origin stays 0, since event coordinates already count from the form's
    // window. With a holder at x 100, a pointer at 130 gives 30 pixels, then converted to twips.
    int ox = holder_view ? holder_view->widget().x() : 0;
    int oy = holder_view ? holder_view->widget().y() : 0;
    auto buttons = buttons_of(Fl::event_state());
    auto shift = shift_of(Fl::event_state());
    int x = scale().twips(Fl::event_x() - ox), y = scale().twips(Fl::event_y() - oy);
    if (event == FL_RELEASE) {
        if (holder_view)
            holder_view->noted("click", holder->user_click());
        else
            window_.owner().note_user_action("click", window_.form(), window_.form().user_click());
        return;
    }
    if (holder)
        holder->user_mouse_move(buttons, shift, x, y);
    else
        window_.form().user_mouse_move(buttons, shift, x, y);
}

void ControlView::second_press()
{
    // Without a handler nothing is sent or logged for the second press.
    if (control_.on_dbl_click)
        noted("double click", control_.user_dbl_click());
}

// Returns 1 for an event that is used up, 0 to refuse the focus and -1 to leave the event to the
// caller. A push must return 1, or FLTK would not send this widget the matching release.
int ControlView::handle_common(int event)
{
    switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_DRAG:
        window_.hovering(this);
        if (window_.held())
            return 1;
        if (!enabled())
            pass_to_container(event);
        else
            control_.user_mouse_move(buttons_of(Fl::event_state()), shift_of(Fl::event_state()), event_x_twips(),
                                     event_y_twips());
        return 1;
    case FL_LEAVE:
        return 1;
    case FL_PUSH:
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return 1;
        if (window_.held())
            return 1;
        // FLTK counts 0 for a first press and 1 for the second of a double click.
        if (Fl::event_clicks() > 0 && !double_click_is_click()) {
            // The release that ends a double click is no click of its own.
            Fl::event_clicks(0);
            skip_release_ = true;
            pressed_ = false;
            second_press();
            return 1;
        }
        pressed_ = true;
        skip_release_ = false;
        return 1;
    case FL_RELEASE:
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return 1;
        // Letting go outside the widget cancels the click, and so does a release that follows a
        // double click.
        if (pressed_ && !skip_release_ && Fl::event_inside(&widget())) {
            if (enabled())
                click();
            else
                pass_to_container(FL_RELEASE);
        }
        pressed_ = false;
        skip_release_ = false;
        return 1;
    case FL_KEYBOARD:
        // The key goes to the window, because the model's focused control receives it and that
        // need not be this one.
        window_.route_key(event);
        return 1;
    case FL_FOCUS:
        return wants_keyboard_focus() ? 1 : 0;
    case FL_UNFOCUS:
        return 1;
    default:
        return -1;
    }
}

} // namespace view
