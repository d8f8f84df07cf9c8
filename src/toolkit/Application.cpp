/*
 * Keeps the program-wide lists of forms, observers and modal windows and runs events inside a
 * guard that turns uncaught errors into the end of the program. The constructor installs
 * dispatch() as the loop's dispatcher, and run() wraps the whole loop in one more dispatch, so
 * events nest. Ending works by exception: end_program() marks the program ended, empties the loop
 * and throws, nested dispatches rethrow, and the outermost one swallows it. Once `ended_` is set,
 * dispatch() refuses further events.
 */
#include "toolkit/Application.h"

#include "toolkit/DepthGuard.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"
#include "toolkit/ProgramEnded.h"
#include "toolkit/RealClock.h"
#include "toolkit/ViewHooks.h"
#include "toolkit/VirtualClock.h"

#include <algorithm>
#include <cstdio>

namespace toolkit {

namespace {

std::unique_ptr<Clock> make_clock(ClockKind kind)
{
    if (kind == ClockKind::Virtual)
        return std::make_unique<VirtualClock>();
    return std::make_unique<RealClock>();
}

// Until the view or a script answers boxes, a box is a fault of the setup: say so and stop.
class UnansweredDialogs final : public Dialogs {
public:
    explicit UnansweredDialogs(EventLoop& loop) : loop_(loop) {}

    MsgAnswer message_box(const MessageBoxRequest& request) override
    {
        fail("message box \"" + request.title + "\" (" + request.text + ")");
    }
    std::string input_box(const InputBoxRequest& request) override
    {
        fail("input box \"" + request.title + "\" (" + request.prompt + ")");
    }

private:
    // Leaves by throwing, which is why the two overrides above have no return statement. The
    // message goes to `on_stall` when one is set, otherwise to stderr.
    [[noreturn]] void fail(const std::string& what)
    {
        std::string message = what + " shown with no one to answer it";
        if (loop_.on_stall)
            loop_.on_stall(message);
        else
            std::fprintf(stderr, "toolkit: %s\n", message.c_str());
        throw LoopStalled{};
    }
    EventLoop& loop_;
};

} // namespace

// `loop_` is declared before `failing_dialogs_` in the class, so the loop exists by the time the
// dialogs bind their reference to it; keep that order.
Application::Application(std::string title, ClockKind clock)
    : title_(std::move(title)), loop_(make_clock(clock)), failing_dialogs_(std::make_unique<UnansweredDialogs>(loop_))
{
    dialogs_ = failing_dialogs_.get();
    loop_.set_dispatcher([this](const std::function<void()>& task) { dispatch(task); });
}

Application::~Application()
{
    for (Form* form : forms_)
        form->app_detached();
}

void Application::set_screen_size(int width_twips, int height_twips)
{
    screen_width_ = width_twips;
    screen_height_ = height_twips;
}

// The pointer is not owned, so the dialogs must stay alive while installed. Falling back to the
// failing default keeps `dialogs_` from ever being null after construction.
void Application::set_dialogs(Dialogs* dialogs) { dialogs_ = dialogs ? dialogs : failing_dialogs_.get(); }

Dialogs& Application::dialogs() { return *dialogs_; }

MsgAnswer Application::msg_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    MessageBoxRequest request{text, title.empty() ? title_ : title, buttons, icon};
    return dialogs_->message_box(request);
}

std::string Application::input_box(const std::string& prompt, const std::string& title, const std::string& default_text)
{
    InputBoxRequest request{prompt, title.empty() ? title_ : title, default_text};
    return dialogs_->input_box(request);
}

FileAccess& Application::require_file_access() const
{
    if (!file_access_)
        throw Error(Error::InvalidCall, "no file access for list and text controls");
    return *file_access_;
}

Form* Application::find_form(const std::string& name) const
{
    for (Form* form : forms_)
        if (form->name() == name)
            return form;
    return nullptr;
}

void Application::finish_design()
{
    for (Form* form : forms_)
        if (form->designing())
            form->end_design();
}

void Application::add_view_hooks(ViewHooks* hooks)
{
    if (hooks && std::find(hooks_.begin(), hooks_.end(), hooks) == hooks_.end())
        hooks_.push_back(hooks);
}

void Application::remove_view_hooks(ViewHooks* hooks)
{
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hooks), hooks_.end());
}

// An observer removed during a round is still called in that round, so it must stay alive until
// the round ends.
void Application::notify(const std::function<void(ViewHooks&)>& call)
{
    // A copy: an observer may remove itself while told.
    auto hooks = hooks_;
    for (ViewHooks* hook : hooks)
        call(*hook);
}

void Application::end_program()
{
    // The flag is set before the observers are told, so a nested call skips the shutdown steps and
    // just throws.
    if (!ended_) {
        ended_ = true;
        loop_.clear();
        loop_.stop_all();
        notify([](ViewHooks& hooks) { hooks.program_ended(); });
    }
    throw ProgramEnded{};
}

void Application::run()
{
    finish_design();
    dispatch([this] { loop_.run(); });
}

bool Application::dispatch(const std::function<void()>& event)
{
    if (ended_)
        return false;
    // Declared outside the try blocks so that the catch clauses still see this event's own depth:
    // 1 is the outermost, and a task run inside run() is at 2.
    DepthGuard depth(dispatch_depth_);
    try {
        // Two nested tries are needed because the error handler itself may throw ProgramEnded or
        // LoopStalled, which a sibling catch clause would miss. If `on_unhandled_error` returns
        // normally, the program carries on.
        try {
            event();
            return true;
        } catch (const std::exception& error) {
            // Nothing handled it: the old runtime showed it and ended the program.
            if (on_unhandled_error)
                on_unhandled_error(error);
            else
                default_unhandled_error(error);
            return false;
        }
    } catch (const ProgramEnded&) {
        if (dispatch_depth_ > 1)
            throw;
        return false;
    } catch (const LoopStalled&) {
        if (dispatch_depth_ > 1)
            throw;
        // The stall has been reported; the program cannot go on.
        if (!ended_) {
            ended_ = true;
            loop_.clear();
            loop_.stop_all();
            notify([](ViewHooks& hooks) { hooks.program_ended(); });
        }
        return false;
    }
}

void Application::default_unhandled_error(const std::exception& error)
{
    // With the default dialogs this box throws LoopStalled, so the next line is not reached and
    // dispatch() does the shutdown in its stall branch.
    msg_box(std::string("Run-time error:\n\n") + error.what(), MsgButtons::Ok, MsgIcon::Critical, title_);
    end_program();
}

void Application::add_form(Form* form) { forms_.push_back(form); }

void Application::remove_form(Form* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), form), modal_stack_.end());
    if (active_form_ == form)
        active_form_ = nullptr;
}

Form* Application::modal_top_for(const Form& form) const
{
    // With A (task 1) below B (task 2) on the stack, a form of task 1 gets A, although B is on
    // top.
    for (auto it = modal_stack_.rbegin(); it != modal_stack_.rend(); ++it)
        if ((*it)->task() == form.task())
            return *it;
    return nullptr;
}

void Application::push_modal(Form* form) { modal_stack_.push_back(form); }

void Application::pop_modal(Form* form)
{
    auto it = std::find(modal_stack_.rbegin(), modal_stack_.rend(), form);
    // Erases just the innermost entry: popping A from {A, B, A} leaves {A, B}. A reverse
    // iterator's base() lies one element further on, hence the std::next.
    if (it != modal_stack_.rend())
        modal_stack_.erase(std::next(it).base());
}

void Application::set_active_form(Form* form)
{
    if (active_form_ == form)
        return;
    // Clearing to nullptr is recorded without telling the observers.
    active_form_ = form;
    if (form && !ended_)
        notify([form](ViewHooks& hooks) { hooks.focus_changed(*form, form->focused_control()); });
}

} // namespace toolkit
