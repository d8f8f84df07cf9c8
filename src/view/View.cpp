/*
 * Follows the application's model and keeps at most one FormWindow for each form. attach()
 * registers the hooks and replays form_shown() for forms already visible; from then on the model's
 * calls are passed to the form's window, if it has one. Forms are known by address, so what is
 * stored about one has to go when it is destroyed, before a new form can take that address.
 */
#include "view/View.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "view/EventLog.h"
#include "view/FormWindow.h"

#include <FL/Fl.H>

#include <algorithm>

namespace view {

View::View(toolkit::Application& app) : app_(app) {}

View::~View() { detach(); }

void View::attach()
{
    if (attached_)
        return;
    attached_ = true;
    // Taken before any later form can exist: is_programs() goes by this set unless
    // is_programs_form is given.
    own_forms_ = std::set<const toolkit::Form*>(app_.forms().begin(), app_.forms().end());
    app_.add_view_hooks(this);
    // FLTK runs checks each time its loop is about to wait, and that empties fresh_.
    Fl::add_check(loop_waits, this);
    std::vector<toolkit::Form*> shown;
    {
        toolkit::PeekScope peek(app_);
        for (toolkit::Form* form : app_.forms())
            if (form->is_loaded() && form->visible())
                shown.push_back(form);
    }
    // The list was gathered first, so showing a form happens outside the peek and cannot disturb a
    // walk over app_.forms().
    for (toolkit::Form* form : shown)
        form_shown(*form);
}

void View::detach()
{
    if (!attached_)
        return;
    attached_ = false;
    app_.remove_view_hooks(this);
    Fl::remove_check(loop_waits, this);
    fresh_.clear();
    // A copy, because drop_window() erases from windows_ during the loop.
    auto windows = windows_;
    for (auto& [form, window] : windows)
        drop_window(*form);
}

// Compares addresses and never looks inside the form, so it can be asked about one that may be
// gone.
bool View::alive(const toolkit::Form& form) const
{
    const auto& forms = app_.forms();
    return std::find(forms.begin(), forms.end(), &form) != forms.end();
}

FormWindow* View::window_of(const toolkit::Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

// form_shown() is the one caller, so a mere change to a form never makes a window. The map holds
// the window until drop_window() hands it to FLTK for deletion.
FormWindow& View::window_for(toolkit::Form& form)
{
    if (FormWindow* w = window_of(form))
        return *w;
    auto* w = new FormWindow(*this, form);
    windows_[&form] = w;
    return *w;
}

void View::drop_window(const toolkit::Form& form)
{
    auto it = windows_.find(&form);
    if (it == windows_.end())
        return;
    FormWindow* w = it->second;
    // Out of the map before hiding, so a hook called meanwhile no longer finds this window.
    windows_.erase(it);
    w->hide_form();
    // Until FLTK deletes it, the window must not reach its form: a new form may take its address.
    w->forget_form();
    // The window may be inside one of its own handlers now.
    Fl::delete_widget(w);
}

void View::box_opened(Fl_Window* box)
{
    boxes_.push_back(box);
    // Works on a copy and checks each form again, in case raising one window changes the list or
    // ends a form.
    auto fresh = fresh_;
    for (const toolkit::Form* form : fresh)
        if (FormWindow* w = alive(*form) ? window_of(*form) : nullptr)
            w->raise();
}

void View::loop_waits(void* view) { static_cast<View*>(view)->fresh_.clear(); }

void View::forget_fresh(const toolkit::Form& form)
{
    fresh_.erase(std::remove(fresh_.begin(), fresh_.end(), &form), fresh_.end());
}

bool View::is_programs(const toolkit::Form& form) const
{
    return is_programs_form ? is_programs_form(form) : own_forms_.count(&form) > 0;
}

// Gives the lowest free place: with 0 and 2 taken it returns 1, and with all three taken it adds
// place 3. Places are marked free again but never removed, so numbers in use stay valid.
int View::take_bar_slot()
{
    auto free = std::find(bar_slots_.begin(), bar_slots_.end(), false);
    if (free == bar_slots_.end()) {
        bar_slots_.push_back(true);
        return static_cast<int>(bar_slots_.size()) - 1;
    }
    *free = true;
    return static_cast<int>(free - bar_slots_.begin());
}

void View::free_bar_slot(int slot)
{
    if (slot >= 0 && slot < static_cast<int>(bar_slots_.size()))
        bar_slots_[static_cast<std::size_t>(slot)] = false;
}

void View::box_closed(Fl_Window* box) { boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end()); }

// Boxes are kept in the order they opened, and the newest holds the program's forms; when it
// closes, the one before it holds them again.
Fl_Window* View::box_holding(const toolkit::Form& form) const
{
    if (boxes_.empty())
        return nullptr;
    return is_programs(form) ? boxes_.back() : nullptr;
}

void View::note_user_action(const char* action, const toolkit::Control* control, bool taken) const
{
    if (log_ && control)
        log_->user_action(action, EventLog::name_of(*control), taken);
}

void View::note_user_action(const char* action, const toolkit::Form& form, bool taken) const
{
    if (log_)
        log_->user_action(action, form.name(), taken);
}

void View::form_loaded(toolkit::Form&) {}

// The form stays in own_forms_, so it still counts as the program's own if it is loaded again;
// form_destroyed() is what removes it there.
void View::form_unloaded(toolkit::Form& form)
{
    forget_fresh(form);
    drop_window(form);
}

void View::form_destroyed(toolkit::Form& form)
{
    drop_window(form);
    own_forms_.erase(&form);
    forget_fresh(form);
}

void View::form_shown(toolkit::Form& form)
{
    window_for(form).show_form();
    if (!is_programs(form))
        fresh_.push_back(&form);
}

// The window is hidden but kept, and the next form_shown() uses it again.
void View::form_hidden(toolkit::Form& form)
{
    forget_fresh(form);
    if (FormWindow* w = window_of(form))
        w->hide_form();
}

void View::form_changed(toolkit::Form& form, toolkit::Property property)
{
    if (FormWindow* w = window_of(form))
        w->form_changed(property);
}

void View::control_changed(toolkit::Control& control, toolkit::Property property)
{
    if (FormWindow* w = window_of(control.form()))
        w->control_changed(control, property);
}

void View::pointer_changed(toolkit::Form& form)
{
    if (FormWindow* w = window_of(form))
        w->pointer_changed();
}

void View::focus_changed(toolkit::Form& form, toolkit::Control* control)
{
    if (FormWindow* w = window_of(form))
        w->focus_changed(control);
}

void View::refresh_requested(toolkit::Form& form)
{
    if (FormWindow* w = window_of(form))
        w->flush_now();
}

void View::modal_begin(toolkit::Form& form)
{
    if (FormWindow* w = window_of(form))
        w->modal_changed();
}

void View::modal_end(toolkit::Form&) {}

// Closes the windows but leaves the hooks and the loop check in place; detach() still has to
// remove those.
void View::program_ended()
{
    auto windows = windows_;
    for (auto& [form, window] : windows)
        drop_window(*form);
}

} // namespace view
