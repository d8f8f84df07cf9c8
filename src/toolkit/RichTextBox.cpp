/*
 * Keeps a text buffer and one selection, given as a start and a length in bytes. Loading goes
 * through set_text, which resets the selection, while find moves the selection so that
 * set_sel_text can then replace what was found. Every path keeps sel_start_ + sel_length_ within
 * the text, and sel_text and set_sel_text index on that basis without checking again.
 */
#include "toolkit/RichTextBox.h"

#include "toolkit/Application.h"
#include "toolkit/FileAccess.h"
#include "toolkit/TextOrder.h"

#include <algorithm>

namespace toolkit {

namespace {

bool word_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Ignoring case folds ASCII letters only; other bytes must be equal in both modes.
bool same(char a, char b, FindCase match_case) { return match_case == FindCase::Match ? a == b : lower_ascii(a) == lower_ascii(b); }

} // namespace

RichTextBox::RichTextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::RichTextBox)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Opaque, BorderStyle::FixedSingle);
}

const std::string& RichTextBox::text() const { touch(); return text_; }

void RichTextBox::set_text(std::string text, AllowCallback allow)
{
    // When set_property reports no change, the selection stays where it was and on_change is not
    // raised.
    if (!set_property(text_, std::move(text), Property::Text))
        return;
    sel_start_ = 0;
    sel_length_ = 0;
    if (allow == AllowCallback::Yes)
        fire(on_change);
}

void RichTextBox::load_file(const std::string& path)
{
    touch();
    // Read first: a failed load leaves the text as it was.
    std::string bytes = app().require_file_access().read_file(path);
    // Uses the default AllowCallback::Yes, so a load that changes the text raises on_change.
    set_text(std::move(bytes));
}

void RichTextBox::save_file(const std::string& path)
{
    touch();
    app().require_file_access().write_file(path, text_);
}

int RichTextBox::find(const std::string& what, int start, int end, FindCase match_case, FindWord word)
{
    touch();
    int size = static_cast<int>(text_.size());
    int from = std::clamp(start, 0, size);
    // The end is clamped to no less than `from`, so a reversed range becomes empty and finds
    // nothing.
    int to = end < 0 ? size : std::clamp(end, from, size);
    int length = static_cast<int>(what.size());
    // An empty search text would otherwise match at once at `from` and clear the selection.
    if (length == 0)
        return -1;
    for (int at = from; at + length <= to; ++at) {
        bool hit = true;
        for (int i = 0; i < length && hit; ++i)
            hit = same(text_[static_cast<std::size_t>(at + i)], what[static_cast<std::size_t>(i)], match_case);
        if (!hit)
            continue;
        // The neighbours are looked up in the whole text, not just in the searched range.
        // Searching "concat cat" for the whole word "cat" rejects position 3, because "n" stands
        // before it, and returns 7.
        if (word == FindWord::Whole) {
            bool open_left = at == 0 || !word_char(text_[static_cast<std::size_t>(at - 1)]);
            bool open_right = at + length == size || !word_char(text_[static_cast<std::size_t>(at + length)]);
            if (!open_left || !open_right)
                continue;
        }
        sel_start_ = at;
        sel_length_ = length;
        changed(Property::Selection);
        return at;
    }
    return -1;
}

int RichTextBox::sel_start() const { touch(); return sel_start_; }

void RichTextBox::set_sel_start(int position)
{
    touch();
    sel_start_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    sel_length_ = 0;
    changed(Property::Selection);
}

int RichTextBox::sel_length() const { touch(); return sel_length_; }

void RichTextBox::set_sel_length(int length)
{
    touch();
    // sel_start_ never passes the end of the text, so the upper bound cannot fall below 0, as
    // std::clamp requires.
    set_property(sel_length_, std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_), Property::Selection);
}

std::string RichTextBox::sel_text() const
{
    touch();
    return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void RichTextBox::set_sel_text(const std::string& replacement)
{
    touch();
    std::string text = text_;
    text.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), replacement);
    // Replacing 2 bytes at position 1 of "abcd" with "X" gives "aXd" and puts the caret at 1 + 1 =
    // 2.
    int caret = sel_start_ + static_cast<int>(replacement.size());
    bool text_changed = text != text_;
    text_ = std::move(text);
    sel_start_ = caret;
    sel_length_ = 0;
    changed(text_changed ? Property::Text : Property::Selection);
    // Runs last, so the handler already sees the new text and caret.
    if (text_changed)
        fire(on_change);
}

bool RichTextBox::locked() const { touch(); return locked_; }
void RichTextBox::set_locked(bool on) { set_property(locked_, on, Property::Locked); }
bool RichTextBox::multiline() const { touch(); return multiline_; }
void RichTextBox::set_multiline(bool on) { set_property(multiline_, on, Property::Style); }

} // namespace toolkit
