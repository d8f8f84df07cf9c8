/*
 * Holds an edit box's text, caret and selection, with offsets in bytes while the maximum length
 * counts letters. Typing, pasting and set_sel_text() meet in replace_selection(), which applies
 * the limit and moves the caret; set_text() and user_edit() replace the whole text on their own.
 * Each path updates text and selection before on_change fires, so a handler reads the finished
 * state. The selection must stay within the text and on letter boundaries, since the substring
 * calls use it unchecked.
 */
#include "toolkit/TextBox.h"

#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"
#include "toolkit/Letters.h"

#include <algorithm>

namespace toolkit {

TextBox::TextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TextBox)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Opaque, BorderStyle::FixedSingle);
}

const std::string& TextBox::text() const { touch(); return text_; }

void TextBox::set_text(std::string text, AllowCallback allow)
{
    // Cuts at the byte offset where the allowed letters end, so a letter of several bytes is not
    // split. The cut comes before the comparison: text that differs only beyond the limit counts
    // as unchanged, leaves the caret alone and raises nothing.
    if (max_length_ > 0)
        text.resize(letters::offset_of(text, static_cast<std::size_t>(max_length_)));
    if (!set_property(text_, std::move(text), Property::Text))
        return;
    // Code that sets the text puts the caret at the start, as the old control did.
    sel_start_ = 0;
    sel_length_ = 0;
    if (allow == AllowCallback::Yes)
        fire(on_change);
}

bool TextBox::multiline() const { touch(); return multiline_; }
void TextBox::set_multiline(bool on) { set_property(multiline_, on, Property::Style); }
ScrollBars TextBox::scroll_bars() const { touch(); return scroll_bars_; }

void TextBox::set_scroll_bars(ScrollBars bars)
{
    // The window of an edit box gets its scroll bars when it is made, so only the design sets them.
    if (!designing())
        throw Error(Error::SetNotSupportedAtRunTime, name() + ".ScrollBars");
    scroll_bars_ = bars;
}

bool TextBox::locked() const { touch(); return locked_; }
void TextBox::set_locked(bool on) { set_property(locked_, on, Property::Locked); }
int TextBox::max_length() const { touch(); return max_length_; }
// A negative length becomes 0, which means no limit. Text already held is not shortened here.
void TextBox::set_max_length(int length) { set_property(max_length_, std::max(length, 0), Property::Style); }
Alignment TextBox::alignment() const { touch(); return alignment_; }
void TextBox::set_alignment(Alignment alignment) { set_property(alignment_, alignment, Property::Alignment); }
int TextBox::sel_start() const { touch(); return sel_start_; }

void TextBox::set_sel_start(int position)
{
    touch();
    int at = std::clamp(position, 0, static_cast<int>(text_.size()));
    // A position inside a letter moves back to that letter's first byte.
    at = static_cast<int>(letters::boundary_at_or_before(text_, static_cast<std::size_t>(at)));
    if (at == sel_start_ && sel_length_ == 0)
        return;
    sel_start_ = at;
    sel_length_ = 0;
    changed(Property::Selection);
}

int TextBox::sel_length() const { touch(); return sel_length_; }

void TextBox::set_sel_length(int length)
{
    touch();
    // In a text of 10 bytes with the caret at 7, a length of 20 becomes 3. The upper bound cannot
    // go negative while sel_start_ lies within the text.
    int len = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
    // A selection never ends inside a letter.
    len = static_cast<int>(letters::boundary_at_or_before(text_, static_cast<std::size_t>(sel_start_ + len))) -
          sel_start_;
    set_property(sel_length_, len, Property::Selection);
}

std::string TextBox::sel_text() const
{
    touch();
    return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::set_sel_text(const std::string& replacement)
{
    touch();
    replace_selection(replacement);
}

// Does not look at locked_; the user's paths check it before calling, so set_sel_text() can still
// edit a locked box.
void TextBox::replace_selection(const std::string& replacement)
{
    std::string text = text_;
    std::string insert = replacement;
    if (max_length_ > 0) {
        // The limit counts letters, and only whole letters enter.
        const auto kept = letters::count(text) - letters::count(std::string_view(text).substr(
                              static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_)));
        const auto limit = static_cast<std::size_t>(max_length_);
        // Letters about to be replaced free their room. With limit 5, text "abcd" and "bc"
        // selected, 2 letters are kept and 3 may enter: "wxyz" gives "awxyd" with the caret at 4.
        // The comparison stops the unsigned subtraction from wrapping when the text is already
        // over the limit.
        insert = letters::first(insert, kept < limit ? limit - kept : 0);
    }
    text.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), insert);
    int caret = sel_start_ + static_cast<int>(insert.size());
    // Replacing a selection with identical text still moves the caret, so that case reports only a
    // selection change.
    bool text_changed = text != text_;
    text_ = std::move(text);
    sel_start_ = caret;
    sel_length_ = 0;
    if (text_changed) {
        changed(Property::Text);
        fire(on_change);
    } else {
        changed(Property::Selection);
    }
}

void TextBox::key_press_action(int key_ascii)
{
    if (locked_)
        return;
    if (key_ascii == keys::Back) {
        if (sel_length_ == 0 && sel_start_ > 0) {
            // Backspace takes the whole letter before the caret.
            const auto start = letters::previous(text_, static_cast<std::size_t>(sel_start_));
            // Selecting the letter first lets the same replacement with nothing serve both a
            // selection and a bare caret.
            sel_length_ = sel_start_ - static_cast<int>(start);
            sel_start_ = static_cast<int>(start);
        }
        replace_selection({});
        return;
    }
    if (key_ascii == keys::Return) {
        if (multiline_)
            replace_selection("\r\n");
        return;
    }
    // Drops the remaining control codes and keeps the value in the range of the unsigned char cast
    // below.
    if (key_ascii < 32 || key_ascii > 255)
        return;
    // A key's character code is the code page's; the text holds the letter it stands for.
    replace_selection(letters::from_code_page(static_cast<unsigned char>(key_ascii)));
}

bool TextBox::user_type(std::string_view text)
{
    if (!accepts_input())
        return false;
    if (!has_focus())
        user_event([] {}, true);
    // Goes through the form rather than straight to key_press_action(), so that on_key_press sees
    // each character. The true returned below means the input was passed on, not that the text
    // changed.
    form().user_type(text);
    return true;
}

bool TextBox::user_paste(const std::string& text)
{
    return user_event(
        [&] {
            // The lock is tested inside the event, so pasting into a locked box still runs as a
            // user event but leaves the text alone.
            if (!locked_)
                replace_selection(text);
        },
        true);
}

bool TextBox::user_edit(const std::string& text)
{
    return user_event(
        [&] {
            if (locked_ || text == text_)
                return;
            text_ = text;
            // Only the resulting text is known, not where the edit took place, so the caret goes
            // to the end.
            sel_start_ = static_cast<int>(text_.size());
            sel_length_ = 0;
            changed(Property::Text);
            fire(on_change);
        },
        true);
}

} // namespace toolkit
