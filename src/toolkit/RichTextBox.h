#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class FindCase { Ignore, Match };
enum class FindWord { Any, Whole };

// A text editor used as a buffer: load a whole file as plain text, find text, replace the selection,
// save the whole text as plain text. The text is the file's bytes, so every line break (CR LF, a lone CR
// or LF, none at the end) is saved exactly as it was loaded. Positions count bytes from 0.
class RichTextBox : public Control {
public:
    RichTextBox(Form& form, std::string name);

    const std::string& text() const;
    void set_text(std::string text, AllowCallback allow = AllowCallback::Yes);
    // Through the application's FileAccess; its failures pass through.
    void load_file(const std::string& path);
    void save_file(const std::string& path);
    // The first occurrence of `what` in [start, end) (end -1: the end of the text); selects it and
    // returns its position, or returns -1 and leaves the selection. Case is ignored by default; a whole
    // word must not have a letter, digit or "_" on either side.
    int find(const std::string& what, int start = 0, int end = -1, FindCase match_case = FindCase::Ignore,
             FindWord word = FindWord::Any);
    int sel_start() const;
    void set_sel_start(int position); // clamped to the text; empties the selection
    int sel_length() const;
    void set_sel_length(int length);  // clamped to the text
    std::string sel_text() const;
    // Replaces the selection (an empty one inserts at sel_start); the caret ends after the new text.
    void set_sel_text(const std::string& replacement);
    bool locked() const;
    void set_locked(bool on);
    bool multiline() const;
    void set_multiline(bool on);

    std::function<void()> on_change;

    bool can_focus() const override { return true; }

private:
    std::string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
    bool locked_ = false;
    bool multiline_ = true;
};

} // namespace toolkit
