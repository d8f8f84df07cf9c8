/*
 * Translates FLTK's key and state values into the model's key codes, modifier flags and mouse
 * buttons. key_stroke joins the pieces: code_of gives the key-down code, shift_of the modifiers,
 * and the text is then kept as one ASCII byte or as a UTF-8 string, or dropped. No state is held,
 * so a result depends on the arguments alone.
 */
#include "view/KeyMap.h"

#include <FL/Enumerations.H>

namespace view {

namespace keys = toolkit::keys;
using toolkit::Shift;

namespace {

int code_of(int k)
{
    // FLTK names a letter key by its lower-case character even with Shift down; the model's code
    // is the capital, so 'a' (97) gives 65.
    if (k >= 'a' && k <= 'z')
        return k - 'a' + 'A';
    if (k >= '0' && k <= '9')
        return k;
    // Keypad digits get codes apart from the digit row: FL_KP + '5' gives 96 + 5 = 101.
    if (k >= FL_KP + '0' && k <= FL_KP + '9')
        return 96 + (k - FL_KP - '0');
    // F1 is FL_F + 1, hence the - 1: FL_F + 5 gives keys::F1 + 4.
    if (k > FL_F && k <= FL_F + 16)
        return keys::F1 + (k - FL_F - 1);
    switch (k) {
    case FL_BackSpace: return keys::Back;
    case FL_Tab: return keys::Tab;
    case FL_Enter:
    case FL_KP_Enter: return keys::Return;
    case FL_Escape: return keys::Escape;
    case ' ': return keys::Space;
    case FL_Page_Up: return keys::PageUp;
    case FL_Page_Down: return keys::PageDown;
    case FL_End: return keys::End;
    case FL_Home: return keys::Home;
    case FL_Left: return keys::Left;
    case FL_Up: return keys::Up;
    case FL_Right: return keys::Right;
    case FL_Down: return keys::Down;
    case FL_Insert: return 45;
    case FL_Delete: return keys::Delete;
    case FL_Shift_L:
    case FL_Shift_R: return keys::Shift;
    case FL_Control_L:
    case FL_Control_R: return keys::Control;
    case FL_Alt_L:
    case FL_Alt_R: return 18;
    case FL_KP + '*': return 106;
    case FL_KP + '+': return 107;
    case FL_KP + '-': return 109;
    case FL_KP + '.': return 110;
    case FL_KP + '/': return 111;
    case ';': return 186;
    case '=': return 187;
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '/': return 191;
    case '`': return 192;
    case '[': return 219;
    case '\\': return 220;
    case ']': return 221;
    case '\'': return 222;
    default: return 0;
    }
}

} // namespace

bool typed_by_form(int key_code)
{
    return key_code == keys::Tab || key_code == keys::Return || key_code == keys::Escape || key_code == keys::Back;
}

Shift shift_of(int fl_state)
{
    Shift s = Shift::None;
    if (fl_state & FL_SHIFT)
        s = s | Shift::Shift;
    if (fl_state & FL_CTRL)
        s = s | Shift::Ctrl;
    if (fl_state & FL_ALT)
        s = s | Shift::Alt;
    return s;
}

toolkit::MouseButton buttons_of(int fl_state)
{
    // Buttons held together are OR-ed, so the result can carry more than one enumerator.
    int b = 0;
    if (fl_state & FL_BUTTON1)
        b |= static_cast<int>(toolkit::MouseButton::Left);
    // FLTK counts the middle button as 2 and the right one as 3.
    if (fl_state & FL_BUTTON3)
        b |= static_cast<int>(toolkit::MouseButton::Right);
    if (fl_state & FL_BUTTON2)
        b |= static_cast<int>(toolkit::MouseButton::Middle);
    return static_cast<toolkit::MouseButton>(b);
}

KeyStroke key_stroke(int fl_key, int fl_state, std::string_view text)
{
    KeyStroke k;
    k.key_code = code_of(fl_key);
    k.shift = shift_of(fl_state);
    // Their text is dropped because the form makes the character from the key down; passing it on
    // too would type it twice.
    if (typed_by_form(k.key_code))
        return k;
    if (text.empty())
        return k;
    auto first = static_cast<unsigned char>(text[0]);
    // "a" is one byte and gives ascii 97; "é" is two bytes starting with 0xC3 and goes to `text`
    // below.
    if (text.size() == 1 && first < 0x80) {
        // Delete arrives as a character 127 on some keyboards; it is a key, not text.
        if (first != 0x7F)
            k.ascii = first;
        return k;
    }
    if (first >= 0x80)
        k.text = std::string(text);
    return k;
}

} // namespace view
