#pragma once

#include "toolkit/Property.h"
#include "view/Scale.h"
#include "view/WindowFrame.h"

#include <FL/Fl_Double_Window.H>

#include <map>
#include <memory>
#include <vector>

namespace toolkit {
class Control;
class Form;
} // namespace toolkit

namespace view {

class ControlView;
class MinimisedBar;
class View;

// The real window of one form: the client area at the form's geometry, the form's background colour
// and picture, one widget per control (timers have none), the frame and title bar the form's border
// style asks for. It turns the user's actions on the window itself into the form's events: mouse moves
// and clicks on the bare surface, keys (routed to the focused control by the form), the close box,
// minimise and restore, moves.
class FormWindow final : public Fl_Double_Window {
public:
    FormWindow(View& view, toolkit::Form& form);
    ~FormWindow() override;

    toolkit::Form& form() const { return form_; }
    View& owner() const { return view_; }
    Scale scale() const;
    const WindowFrame& frame() const { return frame_; }

    // Shows the window (building it the first time), hides it.
    void show_form();
    void hide_form();
    void form_changed(toolkit::Property property);
    void control_changed(toolkit::Control& control, toolkit::Property property);
    void focus_changed(toolkit::Control* control);
    void pointer_changed();
    void modal_changed();
    // Brings the window to the front, unless it is minimised.
    void raise();
    // The bar that stands for the window while it is minimised without a window manager, or nullptr.
    MinimisedBar* minimised_bar() const { return bar_.get(); }
    // Draws what is pending now (a long handler asked for it).
    void flush_now();
    // The window is going: from now on it does nothing with its form (which may be gone).
    void forget_form() { forgotten_ = true; }

    ControlView* view_of(const toolkit::Control* control) const;
    // The key event FLTK holds now, given to the form. Also called by the widgets.
    void route_key(int fl_event);
    // The mouse is over `control` (nullptr: the bare window); the pointer follows.
    void hovering(ControlView* control);
    // A user action of this window is held back: a message box holds the program, or a modal form of
    // the model lies above. Brings the holder to the front.
    bool held();

    int handle(int event) override;
    void draw() override;
    void resize(int x, int y, int w, int h) override;

private:
    void build();
    void place_widgets();
    void place(ControlView& view, int origin_x, int origin_y);
    void apply_geometry();
    void apply_style();
    void apply_hints();
    void apply_pointer();
    void apply_window_state();
    void minimise_on_screen();
    void restore_on_screen();
    void show_bar();
    void hide_bar();
    void after_mapping();
    bool minimised() const;
    bool maximised() const;
    // The form is there and this window still stands for it.
    bool live() const;
    void bare_mouse_move();
    static void close_box(Fl_Widget* widget, void* data);

    View& view_;
    toolkit::Form& form_;
    WindowFrame frame_;
    std::vector<ControlView*> views_; // owned by FLTK as children
    std::map<const toolkit::Control*, ControlView*> by_control_;
    ControlView* hover_ = nullptr;
    bool built_ = false;
    bool forgotten_ = false;
    bool form_shown_ = false; // the model shows the form, on screen or minimised
    std::unique_ptr<MinimisedBar> bar_;
    int bar_slot_ = -1;
    bool programmatic_ = false; // the view itself is showing, hiding or moving the window
    bool iconic_ = false;
    bool bare_pressed_ = false;
    bool shown_once_ = false;
    bool positioned_ = false; // the model's left and top place the window
    int known_left_ = 0, known_top_ = 0;
};

} // namespace view
