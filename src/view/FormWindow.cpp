#include "view/FormWindow.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/TextBox.h"
#include "view/ColorMap.h"
#include "view/ControlView.h"
#include "view/ControlViews.h"
#include "view/KeyMap.h"
#include "view/MinimisedBar.h"
#include "view/Pictures.h"
#include "view/Pointers.h"
#include "view/View.h"
#include "view/WindowHints.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace view {

using toolkit::PeekScope;
using toolkit::Property;

namespace {

bool lies_inside(const toolkit::Control& control, const toolkit::Control& container)
{
    for (const toolkit::Control* c = control.container(); c; c = c->container())
        if (c == &container)
            return true;
    return false;
}

// Sets a flag for as long as it lives, so the window tells its own moves from the user's.
struct Guard {
    // The old value is kept so that guards can nest: when an inner one ends, the flag stays true
    // for the outer one.
    explicit Guard(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~Guard() { flag_ = saved_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    bool& flag_;
    bool saved_;
};

} // namespace

FormWindow::FormWindow(View& view, toolkit::Form& form) : Fl_Double_Window(100, 100), view_(view), form_(form)
{
    // Constructing an FLTK window makes it the current group; ending it keeps widgets made later
    // from landing in it by accident.
    end();
    resizable(nullptr);
    // Replaces FLTK's default for the close button, which would hide the window without asking the
    // form.
    callback(close_box, this);
}

// The list of views holds plain pointers. The widgets are deleted by the groups they were added
// to.
FormWindow::~FormWindow() = default;

Scale FormWindow::scale() const { return Scale(form_.app().twips_per_pixel()); }

ControlView* FormWindow::view_of(const toolkit::Control* control) const
{
    // A null control is never in the map, so a control that lies directly on the form gets a null
    // holder.
    auto it = by_control_.find(control);
    return it == by_control_.end() ? nullptr : it->second;
}

void FormWindow::build()
{
    if (built_)
        return;
    built_ = true;
    PeekScope peek(form_.app());
    Fl_Group* saved = Fl_Group::current();
    // An FLTK widget joins the current group as it is constructed. Clearing that keeps the new
    // widgets out of whatever group was current; the loops below choose their parents.
    Fl_Group::current(nullptr);
    for (toolkit::Control* control : form_.controls()) {
        ControlView* v = make_control_view(*this, *control);
        if (!v)
            continue;
        views_.push_back(v);
        by_control_[control] = v;
    }
    Fl_Group::current(saved);
    // Windowless controls first, so every windowed control of the same container lies above them.
    for (bool windowless : {true, false})
        for (ControlView* v : views_) {
            // FLTK draws children in the order they were added and offers mouse events to the last
            // one first, so two passes settle both.
            if (v->windowless() != windowless)
                continue;
            ControlView* holder = view_of(v->control().container());
            // A control without a holder, or whose holder is no group, goes straight into the
            // window.
            Fl_Group* group = holder && holder->as_group() ? holder->as_group() : this;
            group->add(v->widget());
        }
    for (ControlView* v : views_)
        v->sync();
}

void FormWindow::place_widgets()
{
    PeekScope peek(form_.app());
    // Containers come before the controls they hold, so each origin is in place when it is needed.
    for (ControlView* v : views_) {
        ControlView* holder = view_of(v->control().container());
        int ox = holder ? holder->widget().x() : 0;
        int oy = holder ? holder->widget().y() : 0;
        v->place(ox, oy);
    }
    redraw();
}

void FormWindow::apply_style()
{
    frame_ = WindowFrame::of(WindowFrame::style_of(form_));
    // FLTK decides on the decorations when the window is made, so a change needs a new one.
    bool decorated = border() != 0;
    if (decorated != frame_.decorated) {
        bool was_shown = shown();
        if (was_shown) {
            // Without the guard, handle could take the hide for a minimise by the user.
            Guard g(programmatic_);
            hide();
        }
        border(frame_.decorated ? 1 : 0);
        if (was_shown) {
            Guard g(programmatic_);
            show();
        }
    }
    if (shown())
        apply_hints();
}

void FormWindow::apply_hints() { apply_window_hints(*this, frame_); }

void FormWindow::apply_geometry()
{
    PeekScope peek(form_.app());
    Scale s = scale();
    int cw = frame_.client_width(s.px(form_.width()));
    int ch = frame_.client_height(s.px(form_.height()));
    Guard g(programmatic_);
    size_range(cw, ch, cw, ch);
    // A window the window system placed stays where it was put until the program moves it.
    // A maximised one covers the screen wherever it was.
    bool system_placed = !maximised() && form_.start_position() == toolkit::StartPosition::WindowsDefault &&
                         !positioned_ && form_.left() == known_left_ && form_.top() == known_top_;
    if (system_placed) {
        size(cw, ch);
        return;
    }
    positioned_ = true;
    known_left_ = form_.left();
    known_top_ = form_.top();
    resize(s.px(form_.left()) + frame_.client_left(), s.px(form_.top()) + frame_.client_top(), cw, ch);
}

void FormWindow::show_form()
{
    build();
    {
        PeekScope peek(form_.app());
        copy_label(form_.caption().c_str());
        if (!shown_once_) {
            shown_once_ = true;
            known_left_ = form_.left();
            known_top_ = form_.top();
        }
    }
    apply_style();
    apply_geometry();
    place_widgets();
    form_shown_ = true;
    if (minimised()) {
        // Started minimised: it never comes up at its normal size first.
        minimise_on_screen();
        return;
    }
    {
        Guard g(programmatic_);
        show();
    }
    after_mapping();
}

void FormWindow::after_mapping()
{
    if (!shown())
        return;
    apply_hints();
    apply_pointer();
    PeekScope peek(form_.app());
    focus_changed(form_.focused_control());
}

void FormWindow::hide_form()
{
    Guard g(programmatic_);
    form_shown_ = false;
    iconic_ = false;
    hide_bar();
    hide();
}

void FormWindow::form_changed(Property property)
{
    PeekScope peek(form_.app());
    switch (property) {
    case Property::Caption:
        copy_label(form_.caption().c_str());
        if (bar_)
            bar_->set_caption(form_.caption());
        // A handler may type the caption letter by letter without returning to the loop.
        if (shown() && fl_display)
            XFlush(fl_display);
        break;
    case Property::Geometry:
        apply_geometry();
        place_widgets();
        break;
    case Property::WindowStyle:
        apply_style();
        apply_geometry();
        break;
    case Property::WindowState:
        apply_window_state();
        break;
    case Property::MousePointer:
        apply_pointer();
        break;
    default:
        redraw();
        break;
    }
}

void FormWindow::control_changed(toolkit::Control& control, Property property)
{
    ControlView* v = view_of(&control);
    if (!v)
        return;
    PeekScope peek(form_.app());
    switch (property) {
    case Property::Geometry:
    case Property::Visible:
    case Property::Container:
        place_widgets();
        break;
    case Property::MousePointer:
        if (v == hover_)
            apply_pointer();
        break;
    default:
        break;
    }
    v->sync();
    // Each widget mirrors whether it is enabled with all its containers, so what a container holds
    // follows it.
    if (control.is_container() && (property == Property::Enabled || property == Property::Container))
        for (ControlView* inner : views_)
            if (inner != v && lies_inside(inner->control(), control))
                inner->sync();
}

void FormWindow::focus_changed(toolkit::Control* control)
{
    if (!shown())
        return;
    // Only the window that has the keyboard moves FLTK's focus; the others follow when they get it.
    Fl_Widget* now = Fl::focus();
    // The window itself is tested separately, because window() names the window around a widget
    // and so never returns the widget itself.
    if (now && now != this && now->window() != this)
        return;
    ControlView* v = view_of(control);
    // visible_r also looks at the parents, so a control inside a hidden frame is passed over. The
    // window then takes the focus and keys still reach handle.
    if (v && v->wants_keyboard_focus() && v->widget().visible_r())
        Fl::focus(&v->widget());
    else
        Fl::focus(this);
}

void FormWindow::pointer_changed() { apply_pointer(); }

void FormWindow::modal_changed()
{
    // A modal form comes to the front; the model refuses input to the forms behind it.
    raise();
}

void FormWindow::raise()
{
    if (shown() && !iconic_) {
        Guard g(programmatic_);
        show();
    }
}

void FormWindow::flush_now()
{
    // Draws what is waiting to be redrawn without handling events, so no user action can start in
    // here.
    if (shown())
        Fl::flush();
}

bool FormWindow::live() const { return !forgotten_ && view_.alive(form_); }

bool FormWindow::minimised() const
{
    PeekScope peek(form_.app());
    return form_.window_state() == toolkit::WindowState::Minimized;
}

bool FormWindow::maximised() const
{
    PeekScope peek(form_.app());
    return form_.window_state() == toolkit::WindowState::Maximized;
}

void FormWindow::apply_window_state()
{
    if (!form_shown_)
        return;
    if (minimised())
        minimise_on_screen();
    else
        restore_on_screen();
}

void FormWindow::minimise_on_screen()
{
    if (iconic_)
        return;
    iconic_ = true;
    Guard g(programmatic_);
    if (window_manager_running()) {
        // Before the first showing this maps the window iconic, so it is never drawn at full size.
        iconize();
        apply_hints();
        apply_pointer();
        return;
    }
    // Nothing would keep it minimised: the window goes, its title bar stands for it.
    if (shown())
        hide();
    show_bar();
}

void FormWindow::restore_on_screen()
{
    if (!iconic_)
        return;
    iconic_ = false;
    hide_bar();
    {
        Guard g(programmatic_);
        show();
    }
    after_mapping();
}

void FormWindow::show_bar()
{
    if (!bar_) {
        Fl_Group* saved = Fl_Group::current();
        Fl_Group::current(nullptr);
        bar_ = std::make_unique<MinimisedBar>();
        Fl_Group::current(saved);
        bar_->on_restore = [this] {
            if (!live() || held())
                return;
            view_.note_user_action("restore", form_, form_.user_restore());
        };
    }
    {
        PeekScope peek(form_.app());
        bar_->set_caption(form_.caption());
    }
    if (bar_slot_ < 0)
        bar_slot_ = view_.take_bar_slot();
    bar_->show_at(bar_slot_);
}

void FormWindow::hide_bar()
{
    if (bar_)
        bar_->hide();
    if (bar_slot_ >= 0) {
        view_.free_bar_slot(bar_slot_);
        bar_slot_ = -1;
    }
}

void FormWindow::hovering(ControlView* control)
{
    if (hover_ == control)
        return;
    hover_ = control;
    apply_pointer();
}

void FormWindow::apply_pointer()
{
    if (!shown())
        return;
    PeekScope peek(form_.app());
    toolkit::MousePointer pointer = form_.mouse_pointer();
    toolkit::Picture icon = form_.mouse_icon();
    // A control's own pointer wins over the form's unless it is the default. The icon comes from
    // the same source as the pointer.
    if (hover_ && hover_->control().mouse_pointer() != toolkit::MousePointer::Default) {
        pointer = hover_->control().mouse_pointer();
        icon = hover_->control().mouse_icon();
    }
    set_window_pointer(*this, pointer, icon);
}

bool FormWindow::held()
{
    // Asking also brings the waiting box to the front, so an attempt to use the form behind it
    // shows the user what has to be answered. Callers drop the event when this is true.
    if (Fl_Window* box = view_.box_holding(form_)) {
        box->show();
        return true;
    }
    return false;
}

// Passes a key through the model in a fixed order: key down, then key press or pasted text, and
// last the widget for what is left over.
void FormWindow::route_key(int fl_event)
{
    if (held())
        return;
    const char* typed = Fl::event_text();
    KeyStroke key = key_stroke(Fl::event_key(), Fl::event_state(), typed ? typed : "");
    toolkit::Control* focused = nullptr;
    {
        // The scope ends before the user actions below, which therefore run outside it.
        PeekScope peek(form_.app());
        focused = form_.focused_control();
    }
    if (ControlView* v = view_of(focused))
        v->before_key();
    bool taken = false;
    if (key.key_code != 0)
        taken = form_.user_key_down(key.key_code, key.shift);
    // The call stands before the || so that it is made even when the key down was already taken.
    if (key.ascii != 0)
        taken = form_.user_key_press(key.ascii) || taken;
    else if (!key.text.empty() && focused && focused->kind() == toolkit::ControlKind::TextBox)
        taken = static_cast<toolkit::TextBox*>(focused)->user_paste(key.text) || taken;
    view_.note_user_action("key", form_, taken);
    // What the model does not do with a key (moving a caret, copying) the widget may still do.
    bool typed_by_model = key.ascii >= 32 || !key.text.empty() || typed_by_form(key.key_code);
    // The letter a, ascii 97, stops here. A key with no text and an ascii below 32 goes on unless
    // typed_by_form claims it, and a combination with Ctrl always goes on.
    if (typed_by_model && !has(key.shift, toolkit::Shift::Ctrl))
        return;
    PeekScope peek(form_.app());
    // The focus is read again because a key handler may have moved it.
    if (ControlView* v = view_of(form_.focused_control()))
        v->key_left_over(fl_event);
}

void FormWindow::bare_mouse_move()
{
    hovering(nullptr);
    if (held())
        return;
    Scale s = scale();
    form_.user_mouse_move(buttons_of(Fl::event_state()), shift_of(Fl::event_state()), s.twips(Fl::event_x()),
                          s.twips(Fl::event_y()));
}

int FormWindow::handle(int event)
{
    if (!live())
        return 0;
    switch (event) {
    case FL_PUSH: {
        // A window manager that ignores the request leaves a minimised window on screen; a click on it
        // restores it, as its task-bar button would.
        if (iconic_ && !held() && minimised()) {
            iconic_ = false;
            view_.note_user_action("restore", form_, form_.user_restore());
            if (live() && shown()) {
                Guard g(programmatic_);
                show(); // raises it above the windows that covered it
            }
            return 1;
        }
        if (!held()) {
            PeekScope peek(form_.app());
            toolkit::Form* modal = form_.app().modal_top_for(form_);
            if (modal && modal != &form_) {
                if (FormWindow* top = view_.window_of(*modal))
                    top->modal_changed();
            } else if (form_.app().active_form() != &form_) {
                form_.user_activate();
            }
        }
        if (Fl_Double_Window::handle(event))
            return 1;
        if (Fl::event_button() == FL_LEFT_MOUSE && !held()) {
            if (Fl::event_clicks() > 0) {
                Fl::event_clicks(0);
                bare_pressed_ = false;
                if (form_.on_dbl_click)
                    view_.note_user_action("double click", form_, form_.user_dbl_click());
            } else {
                bare_pressed_ = true;
            }
        }
        return 1;
    }
    case FL_RELEASE:
        if (bare_pressed_ && Fl::event_button() == FL_LEFT_MOUSE) {
            bare_pressed_ = false;
            if (Fl::event_inside(0, 0, w(), h()) && !held())
                view_.note_user_action("click", form_, form_.user_click());
            return 1;
        }
        return Fl_Double_Window::handle(event);
    case FL_ENTER:
    case FL_MOVE:
    case FL_DRAG: {
        int r = Fl_Double_Window::handle(event);
        if (Fl::belowmouse() == this || !r)
            bare_mouse_move();
        return 1;
    }
    case FL_KEYBOARD:
    case FL_SHORTCUT:
        route_key(event);
        return 1;
    case FL_FOCUS: {
        Fl_Double_Window::handle(event);
        PeekScope peek(form_.app());
        focus_changed(form_.focused_control());
        return 1;
    }
    case FL_HIDE: {
        int r = Fl_Double_Window::handle(event);
        // Still shown while hidden: the window system iconified it.
        if (!programmatic_ && shown() && !iconic_) {
            iconic_ = true;
            bool taken = form_.user_minimise();
            view_.note_user_action("minimise", form_, taken);
            if (!taken) {
                PeekScope peek(form_.app());
                if (form_.window_state() != toolkit::WindowState::Minimized) {
                    iconic_ = false;
                    Guard g(programmatic_);
                    show();
                }
            }
        }
        return r;
    }
    case FL_SHOW: {
        int r = Fl_Double_Window::handle(event);
        if (!programmatic_ && iconic_) {
            iconic_ = false;
            view_.note_user_action("restore", form_, form_.user_restore());
        }
        return r;
    }
    default:
        return Fl_Double_Window::handle(event);
    }
}

void FormWindow::draw()
{
    if (!live())
        return;
    PeekScope peek(form_.app());
    fl_color(fl_color_of(form_.back_color()));
    fl_rectf(0, 0, w(), h());
    const toolkit::Picture& picture = form_.picture();
    if (!picture.empty()) {
        // A form's picture lies at its top left at its own size; without one, it fills the window.
        int pw = picture.width_px > 0 ? picture.width_px : w();
        int ph = picture.height_px > 0 ? picture.height_px : h();
        draw_picture(picture, 0, 0, pw, ph);
    }
    draw_children();
}

void FormWindow::resize(int x, int y, int w, int h)
{
    bool moved = x != this->x() || y != this->y();
    Fl_Double_Window::resize(x, y, w, h);
    if (programmatic_ || !moved || !shown() || !live())
        return;
    // The user (or the window system placing the window) moved it: the form learns where it is.
    Scale s = scale();
    int left = x - frame_.client_left(), top = y - frame_.client_top();
    PeekScope peek(form_.app());
    if (s.px(form_.left()) == left && s.px(form_.top()) == top)
        return;
    if (form_.user_move(s.twips(left), s.twips(top))) {
        known_left_ = form_.left();
        known_top_ = form_.top();
    }
}

void FormWindow::close_box(Fl_Widget*, void* data)
{
    auto* self = static_cast<FormWindow*>(data);
    if (!self->live() || self->held())
        return;
    self->view_.note_user_action("close", self->form_, self->form_.user_close());
}

} // namespace view
