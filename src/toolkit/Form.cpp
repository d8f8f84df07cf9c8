/*
 * Carries a form through its life: design, loading on first use, showing, modal running and
 * unloading, with focus and tab order kept along the way. state_ steers this: touch() loads a form
 * that is not loaded, and tell() passes news to the view only while the form is loaded and the
 * program runs. Handlers run in the middle of many of these methods and may hide or unload the
 * form or end the program, so show() and finish_unload() check the state again. Controls are held
 * as plain pointers, added and removed through add_control() and remove_control().
 */
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Error.h"
#include "toolkit/ViewHooks.h"

#include <algorithm>

namespace toolkit {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) { app_.add_form(this); }

Form::~Form()
{
    // A detached form leaves without contacting the application. Otherwise the view is told
    // through notify() directly, because tell() would stay silent for a form that is not loaded.
    if (detached_)
        return;
    app_.remove_form(this);
    app_.notify([this](ViewHooks& hooks) { hooks.form_destroyed(*this); });
}

Control* Form::find_control(std::string_view name, int index) const
{
    for (Control* control : controls_)
        if (control->name() == name && control->index() == index)
            return control;
    return nullptr;
}

void Form::end_design()
{
    // Until this step touch() does not load the form, so properties can be set in design without
    // running on_load. Further calls change nothing.
    if (state_ == State::Design)
        state_ = State::NotLoaded;
}

// Loading counts as a state that may fire, since on_load runs in it.
bool Form::may_fire() const { return state_ != State::Design && !app_.ended(); }

void Form::tell(const std::function<void(ViewHooks&)>& call)
{
    if (notifying())
        app_.notify(call);
}

bool Form::notifying() const { return is_loaded() && !app_.ended(); }

void Form::touch() const
{
    // Even a const getter can load the form, hence the cast. Peeking reads the fields as they are,
    // without that side effect.
    if (state_ == State::NotLoaded && !app_.peeking() && !app_.ended())
        const_cast<Form*>(this)->load();
}

void Form::load()
{
    end_design();
    if (state_ != State::NotLoaded || app_.ended())
        return;
    // Set before anything else runs: a load handler that reads a property comes back to touch(),
    // which loads only from NotLoaded and so does not start a second load.
    state_ = State::Loading;
    for (Control* control : controls_)
        control->form_loading();
    auto complete = [this] {
        state_ = State::Loaded;
        // Controls finish after on_load, so they can respect what the handler set; a drive list
        // that already has entries keeps its selection.
        for (Control* control : controls_)
            control->form_loaded();
        tell([this](ViewHooks& hooks) { hooks.form_loaded(*this); });
    };
    try {
        fire(on_load);
    } catch (...) {
        // A failing load handler still leaves the form loaded and the view informed; the failure
        // then goes on to whoever caused the load.
        complete();
        throw;
    }
    complete();
}

void Form::place_for_showing()
{
    // Placed once per load: finish_unload() clears the flag, while hiding and showing again keeps
    // the position.
    if (shown_once_)
        return;
    shown_once_ = true;
    if (start_position_ == StartPosition::CenterScreen) {
        // A form first shown maximised is centred for when it is restored.
        int& left = zoomed_ ? normal_bounds_[0] : left_;
        int& top = zoomed_ ? normal_bounds_[1] : top_;
        // A form 4800 wide on a screen 12000 wide gets left = (12000 - 4800) / 2 = 3600. A form
        // wider than the screen gets a negative left.
        left = (app_.screen_width() - (zoomed_ ? normal_bounds_[2] : width_)) / 2;
        top = (app_.screen_height() - (zoomed_ ? normal_bounds_[3] : height_)) / 2;
    }
}

void Form::prepare_focus()
{
    // Focus set earlier is kept. Otherwise the first stop in tab order gets it, or nothing does
    // when there is no stop.
    if (!focused_)
        focus_control(next_tab_stop(nullptr, +1));
}

void Form::show()
{
    load();
    if (app_.ended() || !is_loaded())
        return;
    // Showing a visible form just makes it active; on_resize and on_activate do not run again.
    if (visible_) {
        app_.set_active_form(this);
        return;
    }
    place_for_showing();
    visible_ = true;
    tell([this](ViewHooks& hooks) { hooks.form_shown(*this); });
    raise_resize();
    // The resize handler may have hidden the form or ended the program, in which case it must not
    // become active.
    if (visible_ && !app_.ended()) {
        prepare_focus();
        app_.set_active_form(this);
        fire(on_activate);
    }
}

void Form::show_modal()
{
    load();
    if (app_.ended() || !is_loaded())
        return;
    if (visible_)
        throw Error(Error::FormAlreadyShown, name_);
    // When the modal form goes, the form that was active before it is active again.
    struct ModalGuard {
        Form& form;
        Form* owner;
        ~ModalGuard()
        {
            form.modal_ = false;
            form.app_.pop_modal(&form);
            form.tell([this](ViewHooks& hooks) { hooks.modal_end(form); });
            const auto& forms = form.app_.forms();
            // The owner may have been destroyed while the modal loop ran, so its pointer is looked
            // up among the living forms before it is used. It becomes active only if no other form
            // has become so meanwhile.
            bool owner_alive = owner && std::find(forms.begin(), forms.end(), owner) != forms.end();
            if (!form.app_.active_form() && owner_alive && owner->visible_ && !form.app_.ended())
                form.app_.set_active_form(owner);
        }
    };
    Form* owner = app_.active_form() == this ? nullptr : app_.active_form();
    modal_ = true;
    app_.push_modal(this);
    // Made before show(), so a failure in a resize or activate handler also takes the form off the
    // modal stack.
    ModalGuard guard{*this, owner};
    tell([this](ViewHooks& hooks) { hooks.modal_begin(*this); });
    show();
    // Hiding is enough to end the wait; the form can stay loaded, so the caller can still read its
    // properties afterwards.
    app_.loop().run_until([this] { return !visible_ || !is_loaded() || app_.ended(); },
                          "the modal form " + name_ + " to close");
}

void Form::hide()
{
    touch();
    if (!visible_)
        return;
    // Only visibility goes: the form stays loaded with its properties and focused control.
    visible_ = false;
    if (app_.active_form() == this)
        app_.set_active_form(nullptr);
    tell([this](ViewHooks& hooks) { hooks.form_hidden(*this); });
}

void Form::unload()
{
    if (!is_loaded())
        return;
    unload_asked(UnloadMode::Code);
}

void Form::unload_asked(UnloadMode mode)
{
    // Either handler can keep the form open by setting cancel, and a refusal in on_query_unload
    // means on_unload does not run.
    Cancel cancel = Cancel::No;
    fire(on_query_unload, mode, cancel);
    if (cancel == Cancel::Yes)
        return;
    fire(on_unload, cancel);
    if (cancel == Cancel::Yes)
        return;
    finish_unload();
}

void Form::finish_unload()
{
    // A handler may already have unloaded the form, and the steps below must not run twice.
    if (!is_loaded())
        return;
    bool was_visible = visible_;
    visible_ = false;
    if (app_.active_form() == this)
        app_.set_active_form(nullptr);
    if (was_visible)
        tell([this](ViewHooks& hooks) { hooks.form_hidden(*this); });
    for (Control* control : controls_)
        control->form_unloaded();
    // Dropped without a lost-focus event; the next showing picks the first tab stop afresh.
    focused_ = nullptr;
    shown_once_ = false;
    tell([this](ViewHooks& hooks) { hooks.form_unloaded(*this); });
    // Comes last because tell() needs a loaded form to deliver form_unloaded. From here on, the
    // next touch() loads the form again and runs on_load anew.
    state_ = State::NotLoaded;
}

void Form::raise_resize() { fire(on_resize); }

const std::string& Form::caption() const { touch(); return caption_; }
void Form::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }
int Form::left() const { touch(); return left_; }
int Form::top() const { touch(); return top_; }
int Form::width() const { touch(); return width_; }
int Form::height() const { touch(); return height_; }
void Form::set_left(int twips) { set_property(left_, twips, Property::Geometry); }
void Form::set_top(int twips) { set_property(top_, twips, Property::Geometry); }

void Form::set_width(int twips)
{
    // A size set while hidden raises nothing here, because show() raises on_resize itself when the
    // form appears.
    if (set_property(width_, twips, Property::Geometry) && visible_)
        raise_resize();
}

void Form::set_height(int twips)
{
    if (set_property(height_, twips, Property::Geometry) && visible_)
        raise_resize();
}

void Form::move(int left, int top, int width, int height)
{
    touch();
    bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_)
        return;
    // All four values are stored before the view and the handler are told, so neither sees a
    // half-moved form, and a change of both width and height raises on_resize once. A change of
    // position alone raises none.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Property::Geometry);
    if (resized && visible_)
        raise_resize();
}

StartPosition Form::start_position() const { touch(); return start_position_; }
void Form::set_start_position(StartPosition position) { set_property(start_position_, position, Property::Geometry); }
FormBorder Form::border_style() const { touch(); return border_; }
void Form::set_border_style(FormBorder border) { set_property(border_, border, Property::WindowStyle); }
bool Form::control_box() const { touch(); return control_box_; }
void Form::set_control_box(bool on) { set_property(control_box_, on, Property::WindowStyle); }
bool Form::min_button() const { touch(); return min_button_; }
void Form::set_min_button(bool on) { set_property(min_button_, on, Property::WindowStyle); }
bool Form::max_button() const { touch(); return max_button_; }
void Form::set_max_button(bool on) { set_property(max_button_, on, Property::WindowStyle); }
bool Form::show_in_taskbar() const { touch(); return show_in_taskbar_; }
void Form::set_show_in_taskbar(bool on) { set_property(show_in_taskbar_, on, Property::WindowStyle); }
bool Form::moveable() const { touch(); return moveable_; }
void Form::set_moveable(bool on) { set_property(moveable_, on, Property::WindowStyle); }
Color Form::back_color() const { touch(); return back_color_; }
void Form::set_back_color(Color color) { set_property(back_color_, color, Property::BackColor); }
const Picture& Form::picture() const { touch(); return picture_; }
void Form::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }
MousePointer Form::mouse_pointer() const { touch(); return mouse_pointer_; }

void Form::set_mouse_pointer(MousePointer pointer)
{
    if (set_property(mouse_pointer_, pointer, Property::MousePointer))
        tell([this](ViewHooks& hooks) { hooks.pointer_changed(*this); });
}

const Picture& Form::mouse_icon() const { touch(); return mouse_icon_; }

void Form::set_mouse_icon(Picture icon)
{
    if (set_property(mouse_icon_, std::move(icon), Property::MousePointer))
        tell([this](ViewHooks& hooks) { hooks.pointer_changed(*this); });
}

WindowState Form::window_state() const { touch(); return window_state_; }

void Form::set_window_state(WindowState state)
{
    touch();
    if (window_state_ == state)
        return;
    window_state_ = state;
    // A maximised window covers the screen; restoring it gives back the place and size it had.
    if (state == WindowState::Maximized) {
        // The bounds are saved only on the first step into the maximised state. zoomed_ stays set
        // until Normal, so maximising again from some other state does not overwrite the saved
        // bounds with the screen's size.
        if (!zoomed_) {
            zoomed_ = true;
            normal_bounds_ = {left_, top_, width_, height_};
        }
        left_ = 0;
        top_ = 0;
        width_ = app_.screen_width();
        height_ = app_.screen_height();
        changed(Property::Geometry);
    } else if (state == WindowState::Normal && zoomed_) {
        zoomed_ = false;
        left_ = normal_bounds_[0];
        top_ = normal_bounds_[1];
        width_ = normal_bounds_[2];
        height_ = normal_bounds_[3];
        changed(Property::Geometry);
    }
    changed(Property::WindowState);
    if (visible_)
        raise_resize();
}

bool Form::visible() const { touch(); return visible_; }

void Form::set_visible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

bool Form::enabled() const { touch(); return enabled_; }
void Form::set_enabled(bool enabled) { set_property(enabled_, enabled, Property::Enabled); }
bool Form::key_preview() const { touch(); return key_preview_; }
void Form::set_key_preview(bool on)
{
    touch();
    key_preview_ = on;
}

void Form::set_focus()
{
    touch();
    // Tested after touch(), so the call may load the form and still fail because it is not shown.
    if (!visible_)
        throw Error(Error::InvalidCall, "the form " + name_ + " is not shown");
    prepare_focus();
    app_.set_active_form(this);
}

void Form::refresh()
{
    touch();
    tell([this](ViewHooks& hooks) { hooks.refresh_requested(*this); });
}

void Form::changed(Property property)
{
    tell([this, property](ViewHooks& hooks) { hooks.form_changed(*this, property); });
}

void Form::control_changed(Control& control, Property property)
{
    tell([&control, property](ViewHooks& hooks) { hooks.control_changed(control, property); });
}

void Form::focus_control(Control* control)
{
    if (control == focused_)
        return;
    Control* old = focused_;
    // Changed before the events, so a handler that asks already sees the new focus. The old
    // control hears of its loss before the new one hears of its gain.
    focused_ = control;
    if (old)
        old->lost_focus_event();
    if (control)
        control->got_focus_event();
    tell([this, control](ViewHooks& hooks) { hooks.focus_changed(*this, control); });
}

Control* Form::next_tab_stop(const Control* from, int direction) const
{
    std::vector<Control*> stops;
    for (Control* control : controls_)
        if (control->can_focus() && control->tab_stop_ && control->shown_on_screen() && control->enabled_in_containers())
            stops.push_back(control);
    if (stops.empty())
        return nullptr;
    // The stable sort keeps controls with equal tab indexes in the order they were added.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tab_index_ < b->tab_index_; });
    auto it = std::find(stops.begin(), stops.end(), from);
    // A start that is not a stop itself, such as nullptr or a disabled control, gives the first
    // stop going forward and the last going back.
    if (it == stops.end())
        return direction >= 0 ? stops.front() : stops.back();
    auto n = static_cast<long>(stops.size());
    // Wraps at both ends. With three stops, going back from the first gives (0 - 1 + 3) % 3 = 2,
    // the last; adding n keeps the remainder from being negative.
    long at = (static_cast<long>(it - stops.begin()) + (direction >= 0 ? 1 : -1) + n) % n;
    return stops[static_cast<std::size_t>(at)];
}

int Form::next_tab_index() { return tab_counter_++; }

void Form::renumber_tab(Control& control, int tab_index)
{
    std::vector<Control*> order(controls_.begin(), controls_.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tab_index_ < b->tab_index_; });
    // The control is taken out before its new place is counted. With A, B, C at 0, 1, 2, moving A
    // to 1 leaves B, C and then gives B, A, C, numbered 0 to 2 without gaps.
    order.erase(std::remove(order.begin(), order.end(), &control), order.end());
    // A negative index puts the control first, one past the end puts it last.
    auto at = static_cast<std::size_t>(std::clamp(tab_index, 0, static_cast<int>(order.size())));
    order.insert(order.begin() + static_cast<long>(at), &control);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->tab_index_ = static_cast<int>(i);
    // The next index handed out follows the last one used here.
    tab_counter_ = static_cast<int>(order.size());
}

void Form::add_control(Control* control) { controls_.push_back(control); }

void Form::remove_control(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // Clears the pointer so that no later focus change calls into a removed control; no focus
    // event is raised.
    if (focused_ == control)
        focused_ = nullptr;
}

} // namespace toolkit
