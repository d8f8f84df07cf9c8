/*
 * Holds the state shared by the controls and guards access to it. A property setter touches the
 * form first, because that access can load it, then compares, assigns and reports through
 * changed(), which stays silent unless the form is notifying. User input takes another path:
 * user_event() checks accepts_input(), enters the application's dispatch, asks for the focus if
 * wanted and runs the action, whose handlers are raised by fire(). Focus and tab numbering are
 * kept by the form, so changes to them go through it.
 */
#include "toolkit/Control.h"

#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"
#include "toolkit/ViewHooks.h"

namespace toolkit {

Control::Control(Form& form, std::string name, ControlKind kind) : form_(form), name_(std::move(name)), kind_(kind)
{
    tab_index_ = form_.next_tab_index();
    // Registration happens while only the Control part exists, so a virtual call made on this
    // pointer inside add_control() would not reach a derived override.
    form_.add_control(this);
}

// The derived part is already destroyed here; the form has to drop its pointer before the object
// is gone.
Control::~Control() { form_.remove_control(this); }

Application& Control::app() const { return form_.app(); }

void Control::set_container(Control* container)
{
    if (container && !container->is_container())
        throw Error(Error::InvalidPropertyValue, name_ + ": " + container->name() + " holds no controls");
    if (container_ == container)
        return;
    container_ = container;
    changed(Property::Container);
}

void Control::init_appearance(Color fore, Color back, BackStyle back_style, BorderStyle border)
{
    fore_color_ = fore;
    back_color_ = back;
    back_style_ = back_style;
    border_style_ = border;
}

void Control::touch() const { form_.touch(); }
bool Control::designing() const { return form_.designing(); }
// Asked on every fire() that has a handler, so a handler that ends the program also silences the
// events that would follow it.
bool Control::may_fire() const { return !form_.designing() && !app().ended(); }

void Control::changed(Property property)
{
    if (form_.notifying())
        form_.control_changed(*this, property);
}

int Control::left() const { touch(); return left_; }
int Control::top() const { touch(); return top_; }
int Control::width() const { touch(); return width_; }
int Control::height() const { touch(); return height_; }
void Control::set_left(int twips) { set_property(left_, twips, Property::Geometry); }
void Control::set_top(int twips) { set_property(top_, twips, Property::Geometry); }
void Control::set_width(int twips) { set_property(width_, twips, Property::Geometry); }
void Control::set_height(int twips) { set_property(height_, twips, Property::Geometry); }

void Control::move(int left, int top, int width, int height)
{
    touch();
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Assigning the four fields directly gives one Geometry report for the whole move; the single
    // setters would send up to four.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Property::Geometry);
}

bool Control::visible() const { touch(); return visible_; }

void Control::set_visible(bool visible)
{
    // set_property() is false when nothing changed, so hiding an already hidden control leaves the
    // focus alone.
    if (set_property(visible_, visible, Property::Visible) && !visible && form_.focused_control() == this)
        form_.focus_control(nullptr);
}

bool Control::enabled() const { touch(); return enabled_; }

void Control::set_enabled(bool enabled)
{
    if (!set_property(enabled_, enabled, Property::Enabled))
        return;
    if (!enabled && form_.focused_control() == this)
        form_.focus_control(nullptr);
    // Runs last, so an override sees the new state after the focus has been given up.
    enabled_changed();
}

const std::string& Control::tooltip() const { touch(); return tooltip_; }
void Control::set_tooltip(std::string text) { set_property(tooltip_, std::move(text), Property::Tooltip); }
const Font& Control::font() const { touch(); return font_; }
void Control::set_font(Font font) { set_property(font_, std::move(font), Property::Font); }

void Control::set_font_name(std::string name)
{
    // Touch before copying: loading the form may run code that changes the font, and an earlier
    // copy would write the old one back.
    touch();
    Font font = font_;
    font.name = std::move(name);
    set_font(std::move(font));
}

void Control::set_font_size(double size_pt)
{
    touch();
    Font font = font_;
    font.size_pt = size_pt;
    set_font(std::move(font));
}

void Control::set_font_bold(bool bold)
{
    touch();
    Font font = font_;
    font.bold = bold;
    set_font(std::move(font));
}

Color Control::fore_color() const { touch(); return fore_color_; }
void Control::set_fore_color(Color color) { set_property(fore_color_, color, Property::ForeColor); }
Color Control::back_color() const { touch(); return back_color_; }
void Control::set_back_color(Color color) { set_property(back_color_, color, Property::BackColor); }
BackStyle Control::back_style() const { touch(); return back_style_; }
void Control::set_back_style(BackStyle style) { set_property(back_style_, style, Property::BackStyle); }
BorderStyle Control::border_style() const { touch(); return border_style_; }
void Control::set_border_style(BorderStyle style) { set_property(border_style_, style, Property::BorderStyle); }
MousePointer Control::mouse_pointer() const { touch(); return mouse_pointer_; }

void Control::set_mouse_pointer(MousePointer pointer)
{
    if (set_property(mouse_pointer_, pointer, Property::MousePointer) && form_.notifying())
        app().notify([this](ViewHooks& hooks) { hooks.pointer_changed(form_); });
}

const Picture& Control::mouse_icon() const { touch(); return mouse_icon_; }

void Control::set_mouse_icon(Picture icon)
{
    if (set_property(mouse_icon_, std::move(icon), Property::MousePointer) && form_.notifying())
        app().notify([this](ViewHooks& hooks) { hooks.pointer_changed(form_); });
}

int Control::tab_index() const { touch(); return tab_index_; }

void Control::set_tab_index(int index)
{
    touch();
    if (index < 0)
        throw Error(Error::InvalidPropertyValue, name_ + ".TabIndex");
    if (index == tab_index_)
        return;
    // tab_index_ is not assigned here; storing the new number is left to renumber_tab().
    form_.renumber_tab(*this, index);
    changed(Property::TabOrder);
}

bool Control::tab_stop() const { touch(); return tab_stop_; }
void Control::set_tab_stop(bool on) { set_property(tab_stop_, on, Property::TabOrder); }

bool Control::shown_on_screen() const
{
    if (!form_.is_loaded() || !form_.visible())
        return false;
    // Walks outwards from the control to the form and reads the fields directly, so asking is not
    // an access. A visible button in a hidden frame gives false. The chain of containers must end
    // in nullptr, or the loop would not stop.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return true;
}

bool Control::enabled_in_containers() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

bool Control::has_focus() const { return form_.focused_control() == this; }

void Control::set_focus()
{
    // The access may load the form, which shown_on_screen() requires, so it comes before the test.
    touch();
    if (!can_focus() || !shown_on_screen() || !enabled_in_containers())
        throw Error(Error::InvalidCall, name_ + " cannot take the focus now");
    form_.focus_control(this);
    form_.set_focus();
}

void Control::refresh()
{
    touch();
    if (form_.notifying())
        app().notify([this](ViewHooks& hooks) { hooks.refresh_requested(form_); });
}

void Control::lost_focus_event() { fire(on_lost_focus); }
void Control::got_focus_event() { fire(on_got_focus); }

void Control::key_down_event(int key_code, Shift shift)
{
    // The handler gets this copy by reference and can change or clear it. With no handler, or when
    // events are held back, the key stays as it was and the action still runs.
    int key = key_code;
    fire(on_key_down, key, shift);
    if (key != 0)
        key_down_action(key, shift);
}

void Control::key_press_event(int key_ascii)
{
    // A handler that turns 97 into 65 makes the action receive 65; one that sets 0 stops it.
    int key = key_ascii;
    fire(on_key_press, key);
    if (key != 0)
        key_press_action(key);
}

void Control::key_down_action(int, Shift) {}
void Control::key_press_action(int) {}
void Control::click_action() { fire(on_click); }

void Control::dbl_click_action()
{
    click_action();
    fire(on_dbl_click);
}

bool Control::accepts_input() const
{
    if (app().ended() || !form_.accepts_input() || form_.window_state() == WindowState::Minimized)
        return false;
    return shown_on_screen() && enabled_in_containers();
}

bool Control::user_event(const std::function<void()>& action, bool take_focus)
{
    if (!accepts_input())
        return false;
    // The lambda captures by reference, so dispatch() has to run it before returning. The focus is
    // requested first, so that the action's handlers find it here.
    app().dispatch([&] {
        if (take_focus && can_focus())
            form_.focus_control(this);
        action();
    });
    // True means the input was accepted, even if no handler was set.
    return true;
}

bool Control::user_click() { return user_event([this] { click_action(); }, true); }
bool Control::user_dbl_click() { return user_event([this] { dbl_click_action(); }, true); }

bool Control::user_mouse_move(MouseButton button, Shift shift, int x, int y)
{
    // Passing false keeps mere pointer movement from moving the focus.
    return user_event([&] { fire(on_mouse_move, button, shift, x, y); }, false);
}

bool Control::user_key_down(int key_code, Shift shift)
{
    return user_event([&] { key_down_event(key_code, shift); }, true);
}

bool Control::user_key_press(int key_ascii)
{
    return user_event([&] { key_press_event(key_ascii); }, true);
}

} // namespace toolkit
