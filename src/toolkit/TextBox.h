#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// A text field. Hidden text boxes serve the programs as variables, so text() and set_text() matter most:
// setting the text from code raises on_change when it changed, exactly like an edit by the user.
// The user types through key presses, which on_key_press may change or refuse (set the key to 0).
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name);

    const std::string& text() const;
    void set_text(std::string text, AllowCallback allow = AllowCallback::Yes);
    bool multiline() const;
    void set_multiline(bool on);
    // The box's scroll bars, a design value: a multi-line box with a vertical bar scrolls its lines with
    // it. Setting it at run time is refused (error 382).
    ScrollBars scroll_bars() const;
    void set_scroll_bars(ScrollBars bars);
    // A locked box shows its text and takes the focus, but the user cannot change it.
    bool locked() const;
    void set_locked(bool on);
    // 0: no limit.
    int max_length() const;
    void set_max_length(int length);
    Alignment alignment() const;
    void set_alignment(Alignment alignment);
    int sel_start() const;
    void set_sel_start(int position);
    int sel_length() const;
    void set_sel_length(int length);
    std::string sel_text() const;
    // Replaces the selection; raises on_change when the text changed.
    void set_sel_text(const std::string& replacement);

    std::function<void()> on_change;

    bool can_focus() const override { return true; }
    // Each character as a key press (Backspace deletes, Enter breaks a multiline box's line).
    bool user_type(std::string_view text);
    // Text that enters without key events (a paste): replaces the selection unchanged.
    bool user_paste(const std::string& text);
    // The user's edit left the whole text as `text`, for edits that are no keystrokes (cut, delete by
    // the mouse). Keystrokes should come through user_type / the form's key entry points, so that
    // on_key_press can change or refuse them.
    bool user_edit(const std::string& text);

    void key_press_action(int key_ascii) override;

private:
    void replace_selection(const std::string& replacement);

    std::string text_;
    bool multiline_ = false;
    ScrollBars scroll_bars_ = ScrollBars::None;
    bool locked_ = false;
    int max_length_ = 0;
    Alignment alignment_ = Alignment::Left;
    int sel_start_ = 0;
    int sel_length_ = 0;
};

} // namespace toolkit
