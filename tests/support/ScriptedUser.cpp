/*
 * Plays the user in tests: it answers boxes from a script, acts on controls and forms, and turns
 * whatever the program would not accept into a test failure. The constructor hooks it into the
 * application's dialogs and event loop, and the destructor unhooks it. User actions call the
 * matching user_ method, and a false result goes to refused(), which works out the reason. Actions
 * for modal forms are queued beforehand and run from the loop's idle hook, since the test's own
 * code is blocked while such a form is up.
 */
#include "support/ScriptedUser.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace support {

namespace {

// Names a control for failure messages, such as Main.Option(2) for index 2. A negative index adds
// no suffix.
std::string name_of(const toolkit::Control& control)
{
    std::string name = control.form().name() + "." + control.name();
    if (control.index() >= 0)
        name += "(" + std::to_string(control.index()) + ")";
    return name;
}

} // namespace

// The clock is checked before the hooks are set, so a throw leaves the application as it was. The
// hooks capture this, so the object must stay at one address until its destructor clears them.
ScriptedUser::ScriptedUser(toolkit::Application& app) : app_(app)
{
    if (!app_.loop().virtual_clock())
        throw std::logic_error("the scripted user needs an application on the virtual clock");
    app_.set_dialogs(&dialogs_);
    app_.loop().on_idle = [this] { return on_idle(); };
    // A stall is reported with the names of the open modal forms, joined by commas, since one
    // waiting for an unscripted action is a likely cause.
    app_.loop().on_stall = [this](const std::string& why) {
        std::string modal;
        for (auto* form : app_.modal_stack())
            modal += (modal.empty() ? "" : ", ") + form->name();
        ADD_FAILURE() << "the event loop stalled " << why
                      << (modal.empty() ? std::string() : " (modal windows: " + modal + ")");
    };
}

// Leftover expectations are reported first, then the hooks are cleared. The application must still
// exist here; KvxRun sees to that by declaring its user after the host.
ScriptedUser::~ScriptedUser()
{
    verify();
    app_.set_dialogs(nullptr);
    app_.loop().on_idle = nullptr;
    app_.loop().on_stall = nullptr;
}

void ScriptedUser::expect_box(std::string title, toolkit::MsgAnswer answer, BoxText text)
{
    dialogs_.expect_box(std::move(title), answer, std::move(text));
}

void ScriptedUser::expect(ExpectedBox box) { dialogs_.expect(std::move(box)); }

void ScriptedUser::expect_input(std::string title, std::string answer, BoxText prompt)
{
    dialogs_.expect_input(std::move(title), std::move(answer), std::move(prompt));
}

// Actions for one form run in the order they were added, one for each idle call. The form is
// remembered by address, so it must still exist when verify() names it.
void ScriptedUser::when_modal(toolkit::Form& form, std::function<void()> action)
{
    modal_actions_[&form].push_back(std::move(action));
}

// Looks only at the topmost modal form, so actions for a form beneath it wait until it is on top
// again. Returns true only when an action has run.
bool ScriptedUser::on_idle()
{
    toolkit::Form* top = app_.modal_top();
    if (!top)
        return false;
    auto it = modal_actions_.find(top);
    if (it == modal_actions_.end() || it->second.empty())
        return false;
    // The action is taken off the queue before it runs. It may open another modal form or queue
    // more actions, and a nested idle call must not find the same action again.
    auto action = std::move(it->second.front());
    it->second.pop_front();
    action();
    return true;
}

// Moves the virtual clock on by ms inside a dispatch, so no real time is waited for.
void ScriptedUser::run_for(std::int64_t ms)
{
    app_.finish_design();
    app_.dispatch([&] { app_.loop().advance(ms); });
}

// Runs test code through the application's dispatch, as run_for() does for timed work. Boxes that
// the code raises need their answers queued before this call.
void ScriptedUser::act(const std::function<void()>& code)
{
    app_.finish_design();
    app_.dispatch(code);
}

bool ScriptedUser::program_ended() const { return app_.ended(); }

// Gives the first reason that applies, going from the program as a whole to the state of the form,
// so a hidden and disabled form is called hidden. The last text is the fallback when no check
// explains the refusal.
std::string ScriptedUser::why_not(const toolkit::Form& form) const
{
    toolkit::PeekScope peek(app_);
    if (app_.ended())
        return "the program has ended";
    if (form.designing())
        return "the form " + form.name() + " is still in design (its constructor did not call end_design())";
    if (!form.is_loaded())
        return "the form " + form.name() + " is not loaded";
    if (!form.visible())
        return "the form " + form.name() + " is hidden";
    if (!form.enabled())
        return "the form " + form.name() + " is disabled";
    // A form that is itself the topmost modal one is not blocked, hence the comparison with &form.
    if (app_.modal_top_for(form) && app_.modal_top_for(form) != &form)
        return "the modal form " + app_.modal_top_for(form)->name() + " is in front";
    if (form.window_state() == toolkit::WindowState::Minimized)
        return "the form " + form.name() + " is minimised";
    return "the form " + form.name() + " takes no such action";
}

// Form-level reasons win over the control's own: a disabled button on a hidden form is reported as
// the form being hidden. The failure is non-fatal, so the test carries on after it.
void ScriptedUser::refused(const std::string& action, const toolkit::Control& control)
{
    std::string reason;
    {
        // why_not() opens a PeekScope of its own inside this one, so the scopes have to nest. The
        // braces end this one before the failure is reported.
        toolkit::PeekScope peek(app_);
        if (app_.ended() || !control.form().accepts_input() ||
            control.form().window_state() == toolkit::WindowState::Minimized)
            reason = why_not(control.form());
        else if (!control.shown_on_screen())
            reason = "it is hidden";
        else if (!control.enabled_in_containers())
            reason = "it is disabled";
        else
            reason = "it takes no such action";
    }
    ADD_FAILURE() << "the user cannot " << action << " " << name_of(control) << ": " << reason;
}

void ScriptedUser::refused(const std::string& action, const toolkit::Form& form)
{
    ADD_FAILURE() << "the user cannot " << action << " the form " << form.name() << ": " << why_not(form);
}

// The action is tried first and explained only if refused, so the reason describes the state after
// the attempt. The other actions follow this pattern.
void ScriptedUser::click(toolkit::Control& control)
{
    if (!control.user_click())
        refused("click", control);
}

void ScriptedUser::dbl_click(toolkit::Control& control)
{
    if (!control.user_dbl_click())
        refused("double-click", control);
}

void ScriptedUser::click(toolkit::Form& form)
{
    if (!form.user_click())
        refused("click", form);
}

void ScriptedUser::mouse_over(toolkit::Control& control, int x, int y)
{
    if (!control.user_mouse_move(toolkit::MouseButton::None, toolkit::Shift::None, x, y))
        refused("move the mouse over", control);
}

void ScriptedUser::mouse_over(toolkit::Form& form, int x, int y)
{
    if (!form.user_mouse_move(toolkit::MouseButton::None, toolkit::Shift::None, x, y))
        refused("move the mouse over", form);
}

void ScriptedUser::type(toolkit::TextBox& box, std::string_view text)
{
    if (!box.user_type(text))
        refused("type into", box);
}

void ScriptedUser::paste(toolkit::TextBox& box, const std::string& text)
{
    if (!box.user_paste(text))
        refused("paste into", box);
}

void ScriptedUser::press_key(toolkit::Form& form, int key_code, toolkit::Shift shift)
{
    if (!form.user_key_down(key_code, shift))
        refused("press a key in", form);
}

// The action text ends in "of" because refused() puts the control's name right after it, as in
// "cannot select item 3 of Main.List".
void ScriptedUser::select(toolkit::ListBox& list, int index)
{
    if (!list.user_select(index))
        refused("select item " + std::to_string(index) + " of", list);
}

void ScriptedUser::dbl_click_item(toolkit::ListBox& list, int index)
{
    if (!list.user_dbl_click_item(index))
        refused("double-click item " + std::to_string(index) + " of", list);
}

void ScriptedUser::select(toolkit::FileListBox& list, int index)
{
    if (!list.user_select(index))
        refused("select file " + std::to_string(index) + " of", list);
}

void ScriptedUser::select(toolkit::DirListBox& list, int index)
{
    if (!list.user_select(index))
        refused("select directory " + std::to_string(index) + " of", list);
}

void ScriptedUser::open(toolkit::DirListBox& list, int index)
{
    if (!list.user_open(index))
        refused("open directory " + std::to_string(index) + " of", list);
}

void ScriptedUser::select(toolkit::DriveListBox& list, int index)
{
    if (!list.user_select(index))
        refused("select drive " + std::to_string(index) + " of", list);
}

void ScriptedUser::move_slider(toolkit::HScrollBar& slider, int value)
{
    if (!slider.user_drag_to(value))
        refused("move", slider);
}

void ScriptedUser::scroll(toolkit::HScrollBar& slider, toolkit::ScrollAction action)
{
    if (!slider.user_scroll(action))
        refused("scroll", slider);
}

void ScriptedUser::click_button(toolkit::MediaControl& bar, toolkit::MediaButton button)
{
    if (!bar.user_click_button(button))
        refused(std::string("click the ") + toolkit::to_string(button) + " button of", bar);
}

void ScriptedUser::minimise(toolkit::Form& form)
{
    if (!form.user_minimise())
        refused("minimise", form);
}

void ScriptedUser::restore(toolkit::Form& form)
{
    if (!form.user_restore())
        refused("restore", form);
}

void ScriptedUser::close(toolkit::Form& form)
{
    if (!form.user_close())
        refused("close", form);
}

// Clears what it has reported, so a test may call it midway and the destructor will not report the
// same actions again.
void ScriptedUser::verify()
{
    dialogs_.verify();
    for (auto& [form, actions] : modal_actions_)
        if (!actions.empty())
            ADD_FAILURE() << actions.size() << " action(s) scripted for the modal form " << form->name()
                          << " never ran";
    modal_actions_.clear();
}

} // namespace support
