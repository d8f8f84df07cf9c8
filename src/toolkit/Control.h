#pragma once

#include "toolkit/Colors.h"
#include "toolkit/ControlKind.h"
#include "toolkit/Font.h"
#include "toolkit/Keys.h"
#include "toolkit/Picture.h"
#include "toolkit/Pointer.h"
#include "toolkit/Property.h"

#include <functional>
#include <string>
#include <utility>

namespace toolkit {

class Application;
class Form;

enum class BackStyle { Transparent, Opaque };
enum class BorderStyle { None, FixedSingle };
enum class Alignment { Left, Right, Center };

// The common part of every control: its form, name (and index in a control array), container,
// geometry in twips (relative to the container), visibility, enabled state, tooltip, font, colours,
// pointer, tab order and the mouse, key and focus events.
//
// Every getter and setter is an access that loads the form on its first access (Form::touch()). A setter
// returns early when the value is unchanged, assigns, tells the view, then raises the event it raises.
// While the form is being designed, setters only assign.
class Control {
public:
    Control(Form& form, std::string name, ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Position in a control array, or -1.
    int index() const { return index_; }
    void set_index(int index) { index_ = index; }
    Form& form() const { return form_; }
    Application& app() const;
    // The frame or picture box the control lies in, or nullptr for the form itself. Design only.
    Control* container() const { return container_; }
    void set_container(Control* container);
    // Whether it holds other controls (frames, picture boxes).
    virtual bool is_container() const { return false; }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);
    void move(int left, int top, int width, int height);
    bool visible() const;
    void set_visible(bool visible);
    bool enabled() const;
    void set_enabled(bool enabled);
    const std::string& tooltip() const;
    void set_tooltip(std::string text);
    const Font& font() const;
    void set_font(Font font);
    void set_font_name(std::string name);
    void set_font_size(double size_pt);
    void set_font_bold(bool bold);
    Color fore_color() const;
    void set_fore_color(Color color);
    Color back_color() const;
    void set_back_color(Color color);
    BackStyle back_style() const;
    void set_back_style(BackStyle style);
    BorderStyle border_style() const;
    void set_border_style(BorderStyle style);
    MousePointer mouse_pointer() const;
    void set_mouse_pointer(MousePointer pointer);
    const Picture& mouse_icon() const;
    void set_mouse_icon(Picture icon);
    int tab_index() const;
    void set_tab_index(int index);
    bool tab_stop() const;
    void set_tab_stop(bool on);

    // Whether this kind can hold the keyboard focus at all.
    virtual bool can_focus() const { return false; }
    // Visible, with its containers and its form; enabled, with its containers.
    bool shown_on_screen() const;
    bool enabled_in_containers() const;
    bool has_focus() const;
    // Error 5 when the control cannot take the focus now (hidden, disabled, form hidden).
    void set_focus();
    void refresh();

    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    // x and y in twips from the control's top left.
    std::function<void(MouseButton, Shift, int x, int y)> on_mouse_move;
    // Setting the key to 0 refuses it.
    std::function<void(int& key_code, Shift)> on_key_down;
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void()> on_got_focus;
    std::function<void()> on_lost_focus;

    // The user's actions (view and scripted user). False when the control takes no input now.
    bool accepts_input() const;
    bool user_click();
    bool user_dbl_click();
    bool user_mouse_move(MouseButton button, Shift shift, int x, int y);
    // A key that reaches this control (the form routes keys to the focused control).
    bool user_key_down(int key_code, Shift shift = Shift::None);
    bool user_key_press(int key_ascii);

    // --- for the form ---
    // The form's load begins: its window and controls exist, its load handler is about to run.
    virtual void form_loading() {}
    virtual void form_loaded() {}
    virtual void form_unloaded() {}
    void lost_focus_event();
    void got_focus_event();
    // A key for this control: its event (which may refuse it), then its action.
    void key_down_event(int key_code, Shift shift);
    void key_press_event(int key_ascii);
    // What a key does after the events (a text box inserts a character, a button clicks on Space).
    virtual void key_down_action(int key_code, Shift shift);
    virtual void key_press_action(int key_ascii);

protected:
    // What the user's click does: raises on_click (check boxes, lists and options change value first).
    virtual void click_action();
    virtual void dbl_click_action();
    // Design defaults of a kind, assigned in its constructor (no access, no event).
    void init_appearance(Color fore, Color back, BackStyle back_style, BorderStyle border);
    void init_tab_stop(bool on) { tab_stop_ = on; }
    // Called by set_enabled() after the change was assigned and told (timers restart on it).
    virtual void enabled_changed() {}
    void touch() const;
    bool designing() const;
    // Tells the view (when the form is loaded and not being designed).
    void changed(Property property);
    // Raises an event unless the form is being designed or the program has ended.
    template <class F, class... A>
    void fire(const F& callback, A&&... args) {
        if (!callback || !may_fire()) return;
        callback(std::forward<A>(args)...);
    }
    bool may_fire() const;
    // The setter pattern: an access, an early return when unchanged, the assignment, the view told.
    template <class T, class U>
    bool set_property(T& field, U&& value, Property property) {
        touch();
        if (field == value) return false;
        field = std::forward<U>(value);
        changed(property);
        return true;
    }
    // Runs a user action through the application's dispatch, taking the focus first when it can.
    bool user_event(const std::function<void()>& action, bool take_focus);

private:
    friend class Form;
    Form& form_;
    std::string name_;
    ControlKind kind_;
    int index_ = -1;
    Control* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tooltip_;
    Font font_;
    Color fore_color_ = colors::button_text;
    Color back_color_ = colors::button_face;
    BackStyle back_style_ = BackStyle::Opaque;
    BorderStyle border_style_ = BorderStyle::None;
    MousePointer mouse_pointer_ = MousePointer::Default;
    Picture mouse_icon_;
    int tab_index_ = 0;
    bool tab_stop_ = true;
};

} // namespace toolkit
