/*
 * Converts between SendKeys text and lists of key strokes. parse_keys walks the text once from
 * left to right, keeping the modifiers that wait for a key apart from those of an open group, and
 * leaves the inside of braces to a helper that looks names up in a table. Key::text goes the other
 * way with the same table and writes each key with its own modifiers. Malformed text throws from
 * wherever it is noticed, so a half-built list never reaches the caller.
 */
#include "platform/Keys.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"

#include <charconv>
#include <utility>

namespace platform {

namespace {

struct NamedKey {
    const char* name;
    KeyCode code;
};

// Every name SendKeys accepts, the first of each code being the one it is written back with.
constexpr NamedKey named_keys[] = {
    {"ENTER", KeyCode::Enter},       {"ESC", KeyCode::Escape},         {"ESCAPE", KeyCode::Escape},
    {"TAB", KeyCode::Tab},           {"BACKSPACE", KeyCode::Backspace}, {"BS", KeyCode::Backspace},
    {"BKSP", KeyCode::Backspace},    {"DELETE", KeyCode::Delete},      {"DEL", KeyCode::Delete},
    {"INSERT", KeyCode::Insert},     {"INS", KeyCode::Insert},         {"HOME", KeyCode::Home},
    {"END", KeyCode::End},           {"PGUP", KeyCode::PageUp},        {"PGDN", KeyCode::PageDown},
    {"LEFT", KeyCode::Left},         {"RIGHT", KeyCode::Right},        {"UP", KeyCode::Up},
    {"DOWN", KeyCode::Down},         {"BREAK", KeyCode::Break},        {"CAPSLOCK", KeyCode::CapsLock},
    {"NUMLOCK", KeyCode::NumLock},   {"SCROLLLOCK", KeyCode::ScrollLock}, {"PRTSC", KeyCode::PrintScreen},
    {"HELP", KeyCode::Help},         {"F1", KeyCode::F1},              {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},             {"F4", KeyCode::F4},              {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},             {"F7", KeyCode::F7},              {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},             {"F10", KeyCode::F10},            {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},           {"F13", KeyCode::F13},            {"F14", KeyCode::F14},
    {"F15", KeyCode::F15},           {"F16", KeyCode::F16},
};

// These characters have a meaning of their own in the notation, so Key::text must put them in
// braces for parse_keys to read them back as plain characters.
bool special(char c)
{
    switch (c) {
    case '+': case '^': case '%': case '~': case '(': case ')': case '{': case '}': case '[': case ']':
        return true;
    default:
        return false;
    }
}

[[noreturn]] void bad(std::string_view text, const char* what)
{
    throw Error(ErrorCode::InvalidCall, "SendKeys \"" + std::string(text) + "\": " + what);
}

// NoModifier is zero, so parse_keys can use the result directly as the test for a modifier
// character.
unsigned modifier_of(char c)
{
    switch (c) {
    case '+': return Shift;
    case '^': return Control;
    case '%': return Alt;
    default: return NoModifier;
    }
}

// The inside of "{...}": a name or a character, optionally followed by a blank and a count.
void braced(std::string_view text, std::string_view inside, unsigned modifiers, std::vector<Key>& out)
{
    std::string_view name = inside;
    int count = 1;
    // "{ }" is a blank, and "{} }"-style braces have been split off by the caller.
    std::size_t blank = inside.size() > 1 ? inside.rfind(' ') : std::string_view::npos;
    // The last blank splits name from count: "LEFT 3" gives LEFT and 3. A blank in first place is
    // not a separator, while two blanks and a 3 mean the blank key three times.
    if (blank != std::string_view::npos && blank > 0) {
        std::string_view digits = inside.substr(blank + 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        // The whole rest must be a number that fits an int, so "{a }" and "{a 2x}" fail.
        // from_chars accepts a minus sign, hence the extra test; a count of 0 passes and yields no
        // keys.
        if (ec != std::errc() || end != digits.data() + digits.size() || count < 0)
            bad(text, "bad repeat count");
        name = inside.substr(0, blank);
    }
    Key key;
    // A single character stands for itself, which is how "{+}" gives a plain plus. Table names
    // therefore need at least two characters to be found.
    if (name.size() == 1) {
        key = Key::of(name.front(), modifiers);
    } else {
        bool found = false;
        for (const auto& named : named_keys) {
            if (iequals(name, named.name)) {
                key = Key::of(named.code, modifiers);
                found = true;
                break;
            }
        }
        if (!found)
            bad(text, "unknown key name");
    }
    for (int i = 0; i < count; ++i)
        out.push_back(key);
}

} // namespace

std::string Key::text() const
{
    // Modifiers come out in a fixed order whatever order they were typed in: "%+a" is written back
    // as "+%a".
    std::string result;
    if (modifiers & Shift)
        result += '+';
    if (modifiers & Control)
        result += '^';
    if (modifiers & Alt)
        result += '%';
    if (code == KeyCode::Character) {
        if (special(character))
            result += std::string("{") + character + "}";
        else
            result += character;
        return result;
    }
    for (const auto& named : named_keys) {
        if (named.code == code)
            return result + "{" + named.name + "}";
    }
    // Reached only by a code with no row in named_keys. parse_keys would read this text as a
    // question mark, so a new KeyCode needs a row there.
    return result + "{?}";
}

std::vector<Key> parse_keys(std::string_view text)
{
    std::vector<Key> keys;
    unsigned pending = NoModifier;   // modifiers waiting for the next key or group
    unsigned group = NoModifier;     // modifiers of the open "( ... )" group
    bool in_group = false;
    std::size_t i = 0;
    // Using up pending here makes a modifier last for one key, while group stays until the closing
    // parenthesis. In "+(a^b)" a gets Shift and b gets Shift and Control.
    auto emit = [&](Key key) {
        key.modifiers |= pending | group;
        keys.push_back(key);
        pending = NoModifier;
    };
    while (i < text.size()) {
        char c = text[i];
        if (unsigned m = modifier_of(c)) {
            // Only waiting modifiers are compared: "++a" is refused, but "+(+a)" passes because
            // the first Shift has already moved to the group.
            if (pending & m)
                bad(text, "modifier given twice");
            pending |= m;
            ++i;
            continue;
        }
        if (c == '(') {
            if (in_group)
                bad(text, "nested group");
            in_group = true;
            // The waiting modifiers now belong to the group. Left in pending as well, they would
            // make "+()" fail at the closing parenthesis.
            group = pending;
            pending = NoModifier;
            ++i;
            continue;
        }
        if (c == ')') {
            // A modifier just before the parenthesis has no key to act on, so "(a+)" is refused
            // too.
            if (!in_group || pending != NoModifier)
                bad(text, "unmatched )");
            in_group = false;
            group = NoModifier;
            ++i;
            continue;
        }
        if (c == '{') {
            // "{}}" and "{{}" name the braces themselves.
            std::size_t close = text.find('}', i + 2);
            // When the first character inside is a closing brace, the very next one must end the
            // key. Otherwise the search could run on to a brace that belongs to a later key.
            if (i + 1 < text.size() && text[i + 1] == '}')
                close = i + 2 < text.size() && text[i + 2] == '}' ? i + 2 : std::string_view::npos;
            if (close == std::string_view::npos)
                bad(text, "unmatched {");
            std::vector<Key> braced_keys;
            braced(text, text.substr(i + 1, close - i - 1), NoModifier, braced_keys);
            for (std::size_t k = 0; k < braced_keys.size(); ++k) {
                unsigned held = pending;
                emit(braced_keys[k]);
                pending = held;  // a modifier holds for every repeat of "{key n}"
            }
            // The loop has just restored pending, or never ran for a count of 0, so it is cleared
            // here: in "+{a 0}b" the b stays without Shift.
            pending = NoModifier;
            i = close + 1;
            continue;
        }
        if (c == '}' || c == '[' || c == ']')
            bad(text, "special character outside braces");
        emit(c == '~' ? Key::of(KeyCode::Enter) : Key::of(c));
        ++i;
    }
    // The text may not end with a modifier still waiting or a group still open, as in "a+" or
    // "(a".
    if (in_group || pending != NoModifier)
        bad(text, "unfinished modifier or group");
    return keys;
}

std::string keys_text(const std::vector<Key>& keys)
{
    // Groups are not rebuilt: "+(ab)" comes back as "+a+b", which parses to the same keys.
    std::string text;
    for (const auto& key : keys)
        text += key.text();
    return text;
}

} // namespace platform
