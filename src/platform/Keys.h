#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class KeyCode {
    Character,  // a printable character, in Key::character
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    Break,
    CapsLock,
    NumLock,
    ScrollLock,
    PrintScreen,
    Help,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16,
};

enum KeyModifier : unsigned {
    NoModifier = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
};

// One key stroke typed into a window.
struct Key {
    KeyCode code = KeyCode::Character;
    char character = 0;     // for KeyCode::Character
    unsigned modifiers = NoModifier;

    static Key of(char c, unsigned modifiers = NoModifier) { return {KeyCode::Character, c, modifiers}; }
    static Key of(KeyCode code, unsigned modifiers = NoModifier) { return {code, 0, modifiers}; }

    // The key in SendKeys notation: "a", "{ENTER}", "+{TAB}", "{+}".
    std::string text() const;

    bool operator==(const Key&) const = default;
};

// Reads SendKeys notation: plain characters; "~" for Enter; "{ENTER}", "{ESC}", "{TAB}", "{F1}" and the
// other key names; "{x}" for a character that is otherwise special (+ ^ % ~ ( ) { } [ ]); "{key n}"
// repeats; "+", "^" and "%" hold Shift, Control and Alt for the next key or the next "( ... )" group.
// Malformed text is Error 5 and gives no keys at all.
std::vector<Key> parse_keys(std::string_view text);

// The keys back in SendKeys notation, one after the other.
std::string keys_text(const std::vector<Key>& keys);

} // namespace platform
