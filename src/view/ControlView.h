#pragma once

#include "toolkit/Property.h"
#include "view/FontMap.h"
#include "view/Scale.h"

#include <string>

class Fl_Group;
class Fl_Widget;

namespace toolkit {
class Application;
class Control;
} // namespace toolkit

namespace view {

class FormWindow;
struct TextStyle;

// The widget of one control. Each kind of control has a widget class deriving from an FLTK widget and
// from this; the form's window places it (geometry, visibility and container are the window's), the
// widget mirrors every other property in sync(), and turns the user's actions into the control's
// user-action entry points. What an action does is the model's to decide: a click goes to the model
// even on a disabled control, and the model refuses it.
class ControlView {
public:
    ControlView(FormWindow& window, toolkit::Control& control);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    toolkit::Control& control() const { return control_; }
    FormWindow& form_window() const { return window_; }
    virtual Fl_Widget& widget() = 0;

    // Mirrors the control after one of its properties changed (what FLTK keeps itself: values, items,
    // tooltip, enabled state), then redraws. Most kinds read the control while drawing. Called while the
    // application peeks.
    virtual void sync();
    // The rectangle the control takes in window pixels, its container's origin given. Lines cover their
    // end points.
    virtual void place(int origin_x, int origin_y);
    // Labels, images, shapes and lines lie beneath the other controls of their container, as the old
    // system drew its windowless controls.
    virtual bool windowless() const { return false; }
    // The group that holds the controls of a frame or picture box.
    virtual Fl_Group* as_group() { return nullptr; }
    // The control got the model's focus: a control that edits takes FLTK's keyboard focus.
    virtual bool wants_keyboard_focus() const { return false; }
    // Before a key goes to the model (a text box hands it its caret).
    virtual void before_key() {}
    // A key the model had no use for, offered to the widget (caret movement in a text box). True when
    // the widget used it.
    virtual bool key_left_over(int fl_event) { (void)fl_event; return false; }

protected:
    // What every kind shares: mouse moves, a click when the button is let go inside the control, the
    // second press of a double click, and keys. -1 for an event the widget handles itself.
    int handle_common(int event);
    // The left button let go over the control after pressing it there.
    virtual void click();
    // The second press of a double click: by default the model's double click when the control has a
    // handler for it (labels, images, text boxes).
    virtual void second_press();
    // Buttons, check boxes and option buttons take a double click as two clicks.
    virtual bool double_click_is_click() const { return false; }
    // Whether the left button went down on the control and is still held.
    bool pressed() const { return pressed_; }
    // Redraws the control (and what lies beneath it, when it is transparent).
    void refresh_drawing();

    toolkit::Application& app() const;
    // Enabled, with its containers (the model refuses input to it otherwise).
    bool enabled() const;
    Scale scale() const;
    FontChoice font() const;
    // Pointer position in twips from the control's top left.
    int event_x_twips() const;
    int event_y_twips() const;
    // Logs a user action and whether the model took it; returns `taken`.
    bool noted(const char* action, bool taken) const;
    // Text in the style, embossed grey while the control is disabled.
    void draw_caption(const std::string& text, int x, int y, int w, int h, const TextStyle& style) const;

private:
    void pass_to_container(int event);

    FormWindow& window_;
    toolkit::Control& control_;
    bool pressed_ = false;
    bool skip_release_ = false;
};

} // namespace view
