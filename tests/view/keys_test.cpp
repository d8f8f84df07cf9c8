/*
 * Checks how FLTK key and mouse state is translated for the toolkit's events. A table feeds
 * key_stroke() a key, a modifier state and the text that came with it, then compares the key code,
 * shift flags, ASCII code and remaining text. The other tests cover which key codes the form types
 * by itself and how held buttons become flags.
 */
#include "view/KeyMap.h"

#include <FL/Enumerations.H>

#include <gtest/gtest.h>

namespace {

using toolkit::Shift;

// One row: fl_key, fl_state and text go in; code, shift, ascii and typed must come out. At most
// one of ascii and typed is filled, so a character is not delivered twice.
struct Case {
    const char* what;
    int fl_key;
    int fl_state;
    const char* text;
    int code;
    Shift shift;
    int ascii;
    const char* typed;
};

TEST(KeyMap, FltkKeysBecomeTheModelsKeyDownAndKeyPress)
{
    // Letters report their capital's code, so 'a' gives 65 while ascii keeps 97. Keypad 5 gives 96
    // + 5 = 101, and F12 gives 112 + 11 = 123.
    const Case cases[] = {
        {"a letter", 'a', 0, "a", 65, Shift::None, 'a', ""},
        {"a capital", 'a', FL_SHIFT, "A", 65, Shift::Shift, 'A', ""},
        {"a digit", '7', 0, "7", 55, Shift::None, '7', ""},
        {"a shifted digit", '1', FL_SHIFT, "!", 49, Shift::Shift, '!', ""},
        {"space", ' ', 0, " ", 32, Shift::None, ' ', ""},
        {"keypad digit", FL_KP + '5', 0, "5", 101, Shift::None, '5', ""},
        {"Ctrl+C types its control character", 'c', FL_CTRL, "\x03", 67, Shift::Ctrl, 3, ""},
        {"Enter is typed by the form", FL_Enter, 0, "\r", 13, Shift::None, 0, ""},
        {"keypad Enter too", FL_KP_Enter, 0, "\r", 13, Shift::None, 0, ""},
        {"Tab", FL_Tab, FL_SHIFT, "\t", 9, Shift::Shift, 0, ""},
        {"Esc", FL_Escape, 0, "\x1b", 27, Shift::None, 0, ""},
        {"Backspace", FL_BackSpace, 0, "\b", 8, Shift::None, 0, ""},
        {"Delete is a key, not a character", FL_Delete, 0, "\x7f", 46, Shift::None, 0, ""},
        {"arrow", FL_Left, 0, "", 37, Shift::None, 0, ""},
        {"F1", FL_F + 1, 0, "", 112, Shift::None, 0, ""},
        {"F12", FL_F + 12, FL_ALT, "", 123, Shift::Alt, 0, ""},
        {"a character beyond ASCII arrives as text", 'e', 0, "\xC3\xA9", 69, Shift::None, 0, "\xC3\xA9"},
        {"mu", 'm', FL_ALT | FL_CTRL, "\xC2\xB5", 77, Shift::Alt | Shift::Ctrl, 0, "\xC2\xB5"},
        {"a modifier alone", FL_Shift_L, FL_SHIFT, "", 16, Shift::Shift, 0, ""},
        {"an unknown key types nothing", 0xfe20, 0, "", 0, Shift::None, 0, ""},
    };
    for (const auto& c : cases) {
        view::KeyStroke k = view::key_stroke(c.fl_key, c.fl_state, c.text);
        EXPECT_EQ(k.key_code, c.code) << c.what;
        EXPECT_EQ(k.shift, c.shift) << c.what;
        EXPECT_EQ(k.ascii, c.ascii) << c.what;
        EXPECT_EQ(k.text, c.typed) << c.what;
    }
}

TEST(KeyMap, OnlyTabEnterEscAndBackspaceAreTypedByTheForm)
{
    for (int code : {9, 13, 27, 8})
        EXPECT_TRUE(view::typed_by_form(code)) << code;
    // 46 is Delete: its ascii is 0 like Backspace's, yet the form does not type it.
    for (int code : {0, 32, 46, 37, 65})
        EXPECT_FALSE(view::typed_by_form(code)) << code;
}

TEST(KeyMap, MouseButtonsHeldAreFlags)
{
    EXPECT_EQ(view::buttons_of(0), toolkit::MouseButton::None);
    EXPECT_EQ(view::buttons_of(FL_BUTTON1), toolkit::MouseButton::Left);
    // Left is 1 and right, FL_BUTTON3, is 2; the Shift bit in the same state must not leak into
    // the result.
    EXPECT_EQ(static_cast<int>(view::buttons_of(FL_BUTTON1 | FL_BUTTON3 | FL_SHIFT)), 1 | 2);
    EXPECT_EQ(view::buttons_of(FL_BUTTON2), toolkit::MouseButton::Middle);
}

} // namespace
