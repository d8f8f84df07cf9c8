#pragma once

#include "support/ScriptedDialogs.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Keys.h"
#include "toolkit/MediaControl.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace toolkit {
class Application;
class Control;
class DirListBox;
class DriveListBox;
class FileListBox;
class Form;
class ListBox;
class TextBox;
} // namespace toolkit

namespace support {

// The user of a program under test, on the application's virtual clock. It answers message and input
// boxes by script (ScriptedDialogs), acts inside modal windows when they wait, and clicks, types,
// selects, moves sliders and the mouse, minimises, restores and closes windows through the same
// user-action entry points the view uses. An action the window would not take (hidden, disabled,
// behind a modal window) fails the test. A modal window that waits with nothing scripted and nothing
// due fails the test too, instead of hanging it. Make it after the Application and the forms.
class ScriptedUser {
public:
    explicit ScriptedUser(toolkit::Application& app);
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    toolkit::Application& app() { return app_; }
    ScriptedDialogs& dialogs() { return dialogs_; }

    // Boxes, in the order they will be shown.
    void expect_box(std::string title, toolkit::MsgAnswer answer, BoxText text = BoxText::any());
    void expect(ExpectedBox box);
    void expect_input(std::string title, std::string answer, BoxText prompt = BoxText::any());

    // Each time `form` waits as a modal window with nothing due, the next of its actions runs.
    void when_modal(toolkit::Form& form, std::function<void()> action);

    // Virtual time: runs everything due in the next `ms` milliseconds.
    void run_for(std::int64_t ms);
    // Runs code of the test as an event (the end of the program stops it there).
    void act(const std::function<void()>& code);
    bool program_ended() const;

    void click(toolkit::Control& control);
    void dbl_click(toolkit::Control& control);
    void click(toolkit::Form& form);
    void mouse_over(toolkit::Control& control, int x = 0, int y = 0);
    void mouse_over(toolkit::Form& form, int x = 0, int y = 0);
    void type(toolkit::TextBox& box, std::string_view text);
    void paste(toolkit::TextBox& box, const std::string& text);
    void press_key(toolkit::Form& form, int key_code, toolkit::Shift shift = toolkit::Shift::None);
    void select(toolkit::ListBox& list, int index);
    void dbl_click_item(toolkit::ListBox& list, int index);
    void select(toolkit::FileListBox& list, int index);
    void select(toolkit::DirListBox& list, int index);
    void open(toolkit::DirListBox& list, int index);
    void select(toolkit::DriveListBox& list, int index);
    void move_slider(toolkit::HScrollBar& slider, int value);
    void scroll(toolkit::HScrollBar& slider, toolkit::ScrollAction action);
    void click_button(toolkit::MediaControl& bar, toolkit::MediaButton button);
    void minimise(toolkit::Form& form);
    void restore(toolkit::Form& form);
    void close(toolkit::Form& form);

    // Fails for boxes and modal actions still waiting; ran by the destructor too.
    void verify();

private:
    bool on_idle();
    void refused(const std::string& action, const toolkit::Control& control);
    void refused(const std::string& action, const toolkit::Form& form);
    std::string why_not(const toolkit::Form& form) const;

    toolkit::Application& app_;
    ScriptedDialogs dialogs_;
    std::map<toolkit::Form*, std::deque<std::function<void()>>> modal_actions_;
};

} // namespace support
