#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

class Form;
class Control;
class ViewHooks;
class FileAccess;
class Sequencer;

enum class ClockKind { Real, Virtual };

// The program object: its event loop and clock, its message and input boxes, its title, the screen it
// runs on, its forms, the observers of its view, the file and sequencer providers of its controls, and
// the end of the program.
//
// The application must outlive its forms.
//
// Every event (a task of the loop, a user action, a modal window's loop) runs through dispatch(): an
// error that no handler caught is shown in a box and ends the program, as the old runtime did, and at
// the outermost level the end of the program is caught and stops the loop for good.
class Application {
public:
    explicit Application(std::string title, ClockKind clock = ClockKind::Real);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    EventLoop& loop() { return loop_; }

    // The program title: the title of a box that has none of its own.
    const std::string& title() const { return title_; }
    void set_title(std::string title) { title_ = std::move(title); }

    // Twips per screen pixel: 15 with small fonts, 12 with large.
    int twips_per_pixel() const { return twips_per_pixel_; }
    void set_twips_per_pixel(int twips) { twips_per_pixel_ = twips; }
    // The screen in twips (for centred windows).
    int screen_width() const { return screen_width_; }
    int screen_height() const { return screen_height_; }
    void set_screen_size(int width_twips, int height_twips);

    // Boxes. The dialogs default to one that fails loudly; the view or a script installs its own.
    void set_dialogs(Dialogs* dialogs); // nullptr: the failing default
    Dialogs& dialogs();
    // An empty title shows the program title.
    MsgAnswer msg_box(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      const std::string& title = {});
    std::string input_box(const std::string& prompt, const std::string& title = {}, const std::string& default_text = {});

    // Providers for the controls that need files or a sequencer (nullptr until a bridge is set).
    void set_file_access(FileAccess* files) { file_access_ = files; }
    FileAccess* file_access() const { return file_access_; }
    FileAccess& require_file_access() const; // throws Error(InvalidCall) when none is set
    void set_sequencer(Sequencer* sequencer) { sequencer_ = sequencer; }
    Sequencer* sequencer() const { return sequencer_; }

    // Forms in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* find_form(const std::string& name) const;
    // Ends the design of every form made so far: from now on the first access loads a form.
    void finish_design();

    void add_view_hooks(ViewHooks* hooks);
    void remove_view_hooks(ViewHooks* hooks);
    const std::vector<ViewHooks*>& view_hooks() const { return hooks_; }
    void notify(const std::function<void(ViewHooks&)>& call);

    // Modal windows, innermost last.
    const std::vector<Form*>& modal_stack() const { return modal_stack_; }
    Form* modal_top() const { return modal_stack_.empty() ? nullptr : modal_stack_.back(); }
    // The innermost modal window of the program that `form` belongs to, or nullptr.
    Form* modal_top_for(const Form& form) const;
    // The active form (the one with the keyboard focus), or nullptr.
    Form* active_form() const { return active_form_; }

    // Ends the program at once: no further handler, timer or window runs. Throws ProgramEnded, which
    // unwinds to the outermost dispatch.
    [[noreturn]] void end_program();
    bool ended() const { return ended_; }

    // Runs the loop until the program ends (or quit()).
    void run();
    // Runs one event on behalf of the loop or of the user (see the class comment). Returns false when it
    // did not run (the program has ended) or did not finish.
    bool dispatch(const std::function<void()>& event);
    int dispatch_depth() const { return dispatch_depth_; }

    // An error that reached dispatch(). Default: a critical box with the error's text, then the end.
    std::function<void(const std::exception&)> on_unhandled_error;

    // While a peek is active, reading or writing a property does not load a form (tests and the view
    // look at a form without touching it). See PeekScope.
    bool peeking() const { return peek_depth_ > 0; }

private:
    friend class Form;
    friend class PeekScope;
    void add_form(Form* form);
    void remove_form(Form* form);
    void push_modal(Form* form);
    void pop_modal(Form* form);
    void set_active_form(Form* form);
    void default_unhandled_error(const std::exception& error);

    std::string title_;
    EventLoop loop_;
    int twips_per_pixel_ = 15;
    int screen_width_ = 800 * 15;
    int screen_height_ = 600 * 15;
    std::unique_ptr<Dialogs> failing_dialogs_;
    Dialogs* dialogs_ = nullptr;
    FileAccess* file_access_ = nullptr;
    Sequencer* sequencer_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<ViewHooks*> hooks_;
    std::vector<Form*> modal_stack_;
    Form* active_form_ = nullptr;
    bool ended_ = false;
    int dispatch_depth_ = 0;
    int peek_depth_ = 0;
};

// Looks at forms without loading them, for as long as it lives.
class PeekScope {
public:
    explicit PeekScope(Application& app) : app_(app) { ++app_.peek_depth_; }
    ~PeekScope() { --app_.peek_depth_; }
    PeekScope(const PeekScope&) = delete;
    PeekScope& operator=(const PeekScope&) = delete;

private:
    Application& app_;
};

} // namespace toolkit
