#pragma once

#include "toolkit/Keys.h"

#include <string>
#include <string_view>

namespace view {

// One key stroke of FLTK as the model takes it: the key-down code (0: a key the model has no code for),
// the modifiers, and what it types. Tab, Enter, Esc and Backspace type nothing here: the form makes
// their characters from the key down. A plain character is an ASCII key press; a character beyond
// ASCII arrives as text, because the model's texts are UTF-8 and its key press takes one byte.
struct KeyStroke {
    int key_code = 0;
    toolkit::Shift shift = toolkit::Shift::None;
    int ascii = 0;     // 0: no key press
    std::string text;  // non-ASCII characters typed

    bool types() const { return ascii != 0 || !text.empty(); }
};

// `fl_key` and `fl_state` as Fl::event_key() and Fl::event_state() give them, `text` as Fl::event_text().
KeyStroke key_stroke(int fl_key, int fl_state, std::string_view text);

// Tab, Enter, Esc and Backspace: the form types them from the key down.
bool typed_by_form(int key_code);

toolkit::Shift shift_of(int fl_state);
toolkit::MouseButton buttons_of(int fl_state);

} // namespace view
