/*
 * Checks the key-text notation in both directions: platform::parse_keys turns text into a list of
 * Key values, each a key or character with its modifiers, and platform::keys_text writes such a
 * list back. Accepted texts are compared with whole key lists, and refused ones must throw
 * platform::Error with code 5.
 */
#include "platform/Error.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

using platform::Key;
using platform::KeyCode;

namespace {

TEST(SendKeysText, ReadsKeysAndModifiers)
{
    struct Case {
        const char* text;
        std::vector<Key> keys;
    };
    // A modifier binds only to the next key, braced key or bracketed group: in "+(ab)c" Shift
    // covers a and b, not c. Modifiers apply to each repeat, so "+{x 2}" gives two shifted x keys.
    const Case cases[] = {
        {"~", {Key::of(KeyCode::Enter)}},
        {"{ENTER}{ESC}", {Key::of(KeyCode::Enter), Key::of(KeyCode::Escape)}},
        {"{enter}{Escape}{TAB}", {Key::of(KeyCode::Enter), Key::of(KeyCode::Escape), Key::of(KeyCode::Tab)}},
        {"{F1}{F12}", {Key::of(KeyCode::F1), Key::of(KeyCode::F12)}},
        {"ab", {Key::of('a'), Key::of('b')}},
        {"+{TAB}", {Key::of(KeyCode::Tab, platform::Shift)}},
        {"^a%{F4}", {Key::of('a', platform::Control), Key::of(KeyCode::F4, platform::Alt)}},
        {"+^x", {Key::of('x', platform::Shift | platform::Control)}},
        {"+(ab)c", {Key::of('a', platform::Shift), Key::of('b', platform::Shift), Key::of('c')}},
        {"{ENTER 3}", {Key::of(KeyCode::Enter), Key::of(KeyCode::Enter), Key::of(KeyCode::Enter)}},
        {"+{x 2}", {Key::of('x', platform::Shift), Key::of('x', platform::Shift)}},
        {"{+}{~}{%}{^}", {Key::of('+'), Key::of('~'), Key::of('%'), Key::of('^')}},
        {"{{}{}}{(}{)}", {Key::of('{'), Key::of('}'), Key::of('('), Key::of(')')}},
        {"{ }", {Key::of(' ')}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::parse_keys(c.text), c.keys);
    }
}

TEST(SendKeysText, MalformedTextIsError5)
{
    for (const char* text : {"{", "{ENTER", "{BOGUS}", "{}", "+", "a+", "(a", "a)", "}", "[", "{ENTER x}", "++a", "(a(b))"}) {
        SCOPED_TRACE(text);
        try {
            platform::parse_keys(text);
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.code(), 5);
        }
    }
}

TEST(SendKeysText, KeysAreWrittenBackInTheirNotation)
{
    // A Key holds no trace of its spelling, so "~" comes back as {ENTER}. The literal plus stays
    // braced, since a bare one would read as Shift.
    EXPECT_EQ(platform::keys_text(platform::parse_keys("~{esc}+{tab}a{+}%{f4}")), "{ENTER}{ESC}+{TAB}a{+}%{F4}");
}

} // namespace
