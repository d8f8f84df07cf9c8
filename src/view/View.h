#pragma once

#include "toolkit/ViewHooks.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class Fl_Window;

namespace toolkit {
class Application;
class Control;
class Form;
} // namespace toolkit

namespace view {

class EventLog;
class FormWindow;

// Shows the application's forms as real windows and follows every change of the model: a form gets
// its window when it is first shown and loses it when it is unloaded; a changed property is mirrored
// at once. Message boxes (FltkDialogs) register here while they are open: they hold the program's own
// windows, as a box holds its program, while the windows of the machine's other programs (Notepad,
// UltraSound Properties) stay usable, since the user works in them while a box waits.
class View final : public toolkit::ViewHooks {
public:
    explicit View(toolkit::Application& app);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    toolkit::Application& app() const { return app_; }

    // Starts following the model and shows the forms already shown. The forms that exist now are the
    // program's own; forms made later belong to the machine's programs, unless `is_programs_form`
    // says otherwise.
    void attach();
    void detach();
    std::function<bool(const toolkit::Form&)> is_programs_form;

    FormWindow* window_of(const toolkit::Form& form) const;

    // A box of the program opened (it is shown by now). The windows of other programs that opened in
    // the same moment, before the program went back to waiting for events, come up above it: a
    // program started just before the box appears after it, as separate processes do.
    void box_opened(Fl_Window* box);
    void box_closed(Fl_Window* box);
    // The open box that holds `form`, or nullptr.
    Fl_Window* box_holding(const toolkit::Form& form) const;

    // Places along the bottom of the screen for minimised windows when no window manager keeps them.
    int take_bar_slot();
    void free_bar_slot(int slot);

    // Records user actions and model changes when a log is set (the smoke test reads it).
    void set_log(EventLog* log) { log_ = log; }
    void note_user_action(const char* action, const toolkit::Control* control, bool taken) const;
    void note_user_action(const char* action, const toolkit::Form& form, bool taken) const;

    void form_loaded(toolkit::Form& form) override;
    void form_unloaded(toolkit::Form& form) override;
    void form_destroyed(toolkit::Form& form) override;
    void form_shown(toolkit::Form& form) override;
    void form_hidden(toolkit::Form& form) override;
    void form_changed(toolkit::Form& form, toolkit::Property property) override;
    void control_changed(toolkit::Control& control, toolkit::Property property) override;
    void pointer_changed(toolkit::Form& form) override;
    void focus_changed(toolkit::Form& form, toolkit::Control* control) override;
    void refresh_requested(toolkit::Form& form) override;
    void modal_begin(toolkit::Form& form) override;
    void modal_end(toolkit::Form& form) override;
    void program_ended() override;

    // Whether the form still exists (a machine program's window may be destroyed with its program).
    bool alive(const toolkit::Form& form) const;

private:
    FormWindow& window_for(toolkit::Form& form);
    void drop_window(const toolkit::Form& form);
    bool is_programs(const toolkit::Form& form) const;
    void forget_fresh(const toolkit::Form& form);
    static void loop_waits(void* view);

    toolkit::Application& app_;
    std::map<const toolkit::Form*, FormWindow*> windows_;
    std::set<const toolkit::Form*> own_forms_;
    std::vector<Fl_Window*> boxes_;
    std::vector<const toolkit::Form*> fresh_; // other programs' forms shown since the loop last waited
    std::vector<bool> bar_slots_;
    EventLog* log_ = nullptr;
    bool attached_ = false;
};

} // namespace view
