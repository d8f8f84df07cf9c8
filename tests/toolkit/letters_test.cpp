#include "TestForm.h"

#include "support/ScriptedUser.h"
#include "toolkit/Letters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolkit;
using toolkit_test::TestForm;
using ::testing::ElementsAre;

namespace {

const std::string e_acute = "\xC3\xA9";        // é, two bytes
const std::string euro = "\xE2\x82\xAC";        // €, three bytes
const std::string clef = "\xF0\x9D\x84\x9E";    // 𝄞, four bytes

std::string repeated(const std::string& letter, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += letter;
    return out;
}

TEST(Letters, CountAndCutByCodePointsWhateverTheirBytes)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t letters;
        std::string first_two;
    };
    const std::vector<Case> cases{
        {"ascii", "abc", 3, "ab"},
        {"two-byte letters", repeated(e_acute, 8), 8, repeated(e_acute, 2)},
        {"mixed widths", "a" + euro + clef + e_acute, 4, "a" + euro},
        {"empty", "", 0, ""},
        // Bytes that start no well-formed letter count one each and are never joined to a neighbour.
        {"lone lead byte", "\xC3" "a", 2, "\xC3" "a"},
        {"lone continuation", "\xA9\xA9" "b", 3, "\xA9\xA9"},
        {"cut-off sequence at the end", "a\xE2\x82", 3, "a\xE2"},
        {"overlong form", "\xC0\xAF", 2, "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80", 3, "\xED\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(letters::count(c.text), c.letters);
        EXPECT_EQ(std::string(letters::first(c.text, 2)), c.first_two);
        EXPECT_EQ(letters::offset_of(c.text, c.letters), c.text.size());
        EXPECT_EQ(letters::offset_of(c.text, c.letters + 5), c.text.size());
    }
}

TEST(Letters, BoundariesNeverFallInsideALetter)
{
    const std::string text = "a" + euro + "b"; // bytes: a, 3 of €, b
    EXPECT_EQ(letters::boundary_at_or_before(text, 0), 0u);
    EXPECT_EQ(letters::boundary_at_or_before(text, 2), 1u);
    EXPECT_EQ(letters::boundary_at_or_before(text, 3), 1u);
    EXPECT_EQ(letters::boundary_at_or_before(text, 4), 4u);
    EXPECT_EQ(letters::boundary_at_or_before(text, 99), text.size());
    EXPECT_EQ(letters::previous(text, 5), 4u);
    EXPECT_EQ(letters::previous(text, 4), 1u);
    EXPECT_EQ(letters::previous(text, 1), 0u);
    EXPECT_EQ(letters::previous(text, 0), 0u);
}

TEST(Letters, TheCodePageHoldsOneBytePerLetter)
{
    EXPECT_EQ(letters::to_code_page("Copyright " + e_acute + " " + euro + "\r\n"), "Copyright \xE9 \x80\r\n");
    // What the code page has no place for, and a damaged byte, become one "?" each.
    EXPECT_EQ(letters::to_code_page("a" + clef + "\xC3" "b"), "a??b");
    for (const std::string& letter : {std::string("x"), e_acute, euro, std::string("\xC5\xA0") /* Š */}) {
        SCOPED_TRACE(letter);
        const std::string byte = letters::to_code_page(letter);
        ASSERT_EQ(byte.size(), 1u);
        EXPECT_EQ(letters::from_code_page(static_cast<unsigned char>(byte[0])), letter);
    }
    EXPECT_EQ(letters::from_code_page(0x81), "?");
}

struct LetterBoxTest : ::testing::Test {
    Application app{"Bankwright", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};

    LetterBoxTest()
    {
        form.Text1.set_text("", AllowCallback::No);
        form.show();
        form.log.clear();
    }
};

TEST_F(LetterBoxTest, MaxLengthCountsLettersAndLetsOnlyWholeOnesIn)
{
    form.Text1.set_max_length(8);
    user.paste(form.Text1, repeated(e_acute, 8));
    EXPECT_EQ(form.Text1.text(), repeated(e_acute, 8));

    form.Text1.set_text("", AllowCallback::No);
    user.paste(form.Text1, "a" + repeated(e_acute, 8));
    EXPECT_EQ(form.Text1.text(), "a" + repeated(e_acute, 7));

    form.Text1.set_text("abc" + repeated(euro, 7));
    EXPECT_EQ(form.Text1.text(), "abc" + repeated(euro, 5));
}

TEST_F(LetterBoxTest, TypedLettersEnterWholeAndBackspaceTakesAWholeOne)
{
    user.type(form.Text1, "a" + e_acute + clef);
    EXPECT_EQ(form.Text1.text(), "a" + e_acute + clef);
    // One change for each letter, none with half of one.
    EXPECT_THAT(form.log, ElementsAre("Text1 change a", "Text1 change a" + e_acute,
                                      "Text1 change a" + e_acute + clef));
    user.type(form.Text1, "\b");
    EXPECT_EQ(form.Text1.text(), "a" + e_acute);
    user.type(form.Text1, "\b");
    EXPECT_EQ(form.Text1.text(), "a");
}

TEST_F(LetterBoxTest, AKeyCodeOfTheCodePageEntersAsItsLetter)
{
    form.Text1.user_key_press(0xE9);
    form.Text1.user_key_press(0x80);
    EXPECT_EQ(form.Text1.text(), e_acute + euro);
}

TEST_F(LetterBoxTest, ASelectionSetInsideALetterStartsAndEndsOnItsBoundaries)
{
    form.Text1.set_text("a" + euro + "b", AllowCallback::No);
    form.Text1.set_sel_start(2);
    EXPECT_EQ(form.Text1.sel_start(), 1);
    form.Text1.set_sel_length(2);
    EXPECT_EQ(form.Text1.sel_length(), 0);
    form.Text1.set_sel_length(3);
    EXPECT_EQ(form.Text1.sel_text(), euro);
}

} // namespace
