#pragma once

#include "toolkit/Colors.h"
#include "toolkit/Keys.h"
#include "toolkit/Picture.h"
#include "toolkit/Pointer.h"
#include "toolkit/Property.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

class Application;
class Control;

enum class FormBorder { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };
enum class StartPosition { Manual, CenterScreen, WindowsDefault };
enum class WindowState { Normal, Minimized, Maximized };
enum class UnloadMode { Code, CloseBox };
enum class Cancel { No, Yes };

// A window. A window of a program is a class deriving from Form with its controls as members.
//
// Design and load: the constructor sets the design values (its own and its controls'); they do not load
// the form. The constructor ends with end_design() (or the program calls Application::finish_design()).
// From then on the first access to the form or to any property of any of its controls loads it: on_load
// runs first, then the access takes effect. Showing loads a form that is not loaded. Unloading runs
// on_unload; the next access loads it again (controls keep their values).
//
// Showing raises on_resize every time the form goes from hidden to shown; so does every change of the
// window state (minimise, restore, maximise) and of the size. Maximising gives the form the whole
// screen (left and top 0, the screen's width and height); restoring it gives back its own.
// show_modal() runs a nested loop until the form is hidden or unloaded.
//
// user_* methods are the user's actions, called by the view and by the scripted user alike; each returns
// false when the form does not take input now (not shown, disabled, behind a modal window, ended).
class Form {
public:
    enum class State { Design, NotLoaded, Loading, Loaded };

    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    // Controls in creation order (container before the controls it holds, as declared).
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find_control(std::string_view name, int index = -1) const;

    void end_design();
    // False once the application has gone (forms should not outlive it; this keeps teardown safe).
    bool attached() const { return !detached_; }
    State state() const { return state_; }
    bool designing() const { return state_ == State::Design; }
    bool is_loaded() const { return state_ == State::Loading || state_ == State::Loaded; }

    void load();
    void show();
    void show_modal();
    void hide();
    void unload();
    bool is_modal() const { return modal_; }
    // The program the form belongs to: 0 for the application's own; a program of the machine that
    // opens its windows in this application (a tool) gives them its own number. A modal window holds
    // the forms of its own program only, as it would between processes.
    unsigned task() const { return task_; }
    void set_task(unsigned task) { task_ = task; }

    const std::string& caption() const;
    void set_caption(std::string caption);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);
    void move(int left, int top, int width, int height);
    StartPosition start_position() const;
    void set_start_position(StartPosition position);
    FormBorder border_style() const;
    void set_border_style(FormBorder border);
    bool control_box() const;
    void set_control_box(bool on);
    bool min_button() const;
    void set_min_button(bool on);
    bool max_button() const;
    void set_max_button(bool on);
    bool show_in_taskbar() const;
    void set_show_in_taskbar(bool on);
    bool moveable() const;
    void set_moveable(bool on);
    Color back_color() const;
    void set_back_color(Color color);
    const Picture& picture() const;
    void set_picture(Picture picture);
    MousePointer mouse_pointer() const;
    void set_mouse_pointer(MousePointer pointer);
    const Picture& mouse_icon() const;
    void set_mouse_icon(Picture icon);
    WindowState window_state() const;
    void set_window_state(WindowState state);
    bool visible() const;
    void set_visible(bool visible); // show() / hide()
    bool enabled() const;
    void set_enabled(bool enabled);
    bool key_preview() const;
    void set_key_preview(bool on);

    // Makes this the active form; the control that last had the focus keeps it. Error 5 when hidden.
    void set_focus();
    Control* focused_control() const { return focused_; }
    void refresh();

    std::function<void()> on_load;
    std::function<void()> on_resize;
    std::function<void()> on_activate;
    std::function<void(UnloadMode, Cancel&)> on_query_unload;
    std::function<void(Cancel&)> on_unload;
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    // Over the bare surface; x and y in twips from the client area's top left.
    std::function<void(MouseButton, Shift, int x, int y)> on_mouse_move;
    // With key_preview on, the form sees keys before the focused control; setting the key to 0 refuses it.
    std::function<void(int& key_code, Shift)> on_key_down;
    std::function<void(int& key_ascii)> on_key_press;

    bool accepts_input() const;
    bool user_click();
    bool user_dbl_click();
    bool user_mouse_move(MouseButton button, Shift shift, int x, int y);
    bool user_minimise();
    bool user_restore();
    bool user_maximise();
    // The close box: on_query_unload, then the unload, unless cancelled.
    bool user_close();
    bool user_move(int left, int top);
    // The user clicked the window's frame or title: it becomes the active form.
    bool user_activate();
    // A key typed while the form is active: goes to the focused control. Tab and Shift+Tab move the focus,
    // Enter clicks the default button, Esc the cancel button.
    bool user_key_down(int key_code, Shift shift = Shift::None);
    bool user_key_press(int key_ascii);
    // Types each character: key down (for Tab, Enter, Esc) or key press (for the others).
    bool user_type(std::string_view text);

    // --- for controls ---
    // Loads the form if this access is its first (see the class comment).
    void touch() const;
    void changed(Property property);
    void control_changed(Control& control, Property property);
    bool notifying() const;
    void focus_control(Control* control); // nullptr: no control has the focus
    // The next (or previous) control that takes the focus by Tab, after `from` (nullptr: from the start).
    Control* next_tab_stop(const Control* from, int direction = +1) const;
    int next_tab_index();
    void renumber_tab(Control& control, int tab_index);
    void add_control(Control* control);
    void remove_control(Control* control);

private:
    friend class Application;
    void app_detached() { detached_ = true; }
    template <class F, class... A>
    void fire(const F& callback, A&&... args) {
        if (callback && may_fire()) callback(std::forward<A>(args)...);
    }
    bool may_fire() const;
    template <class T, class U>
    bool set_property(T& field, U&& value, Property property) {
        touch();
        if (field == value) return false;
        field = std::forward<U>(value);
        changed(property);
        return true;
    }
    bool takes_window_action() const;
    bool user_event(const std::function<void()>& action);
    void raise_resize();
    // on_query_unload, on_unload, then the unload itself, unless either cancels.
    void unload_asked(UnloadMode mode);
    void finish_unload();
    void place_for_showing();
    void prepare_focus();
    void key_down_action(int key_code, Shift shift);
    void key_press_action(int key_ascii);
    void tell(const std::function<void(class ViewHooks&)>& call);

    Application& app_;
    std::string name_;
    State state_ = State::Design;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    bool modal_ = false;
    unsigned task_ = 0;
    bool detached_ = false;
    bool shown_once_ = false;
    int tab_counter_ = 0;

    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    StartPosition start_position_ = StartPosition::WindowsDefault;
    FormBorder border_ = FormBorder::Sizable;
    bool control_box_ = true;
    bool min_button_ = true;
    bool max_button_ = true;
    bool show_in_taskbar_ = true;
    bool moveable_ = true;
    Color back_color_ = colors::button_face;
    Picture picture_;
    MousePointer mouse_pointer_ = MousePointer::Default;
    Picture mouse_icon_;
    WindowState window_state_ = WindowState::Normal;
    bool zoomed_ = false; // maximised, or minimised from maximised
    std::array<int, 4> normal_bounds_{};
    bool visible_ = false;
    bool enabled_ = true;
    bool key_preview_ = false;
};

} // namespace toolkit
