/*
 * Checks the functions that cut text into lines, join it again and rewrite a file without
 * disturbing line ends that need not change. Splitting keeps each end beside its text, so joining
 * can restore the exact bytes. Rewriting builds on that: lines found in the old text keep their
 * ends, and new ones take the end that line_end_of finds most often. The tests are tables of input
 * and expected bytes, followed by two large inputs that try the matching of old and new lines.
 */
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

TEST(Lines, EndAtCrLfLfOrALoneCrAndALastLineNeedsNoEnd)
{
    struct Case {
        std::string bytes;
        std::vector<TextLine> lines;
    };
    // A CR followed by LF is one end, so "a\r\r\nb" gives "a" ended by CR, an empty line ended by
    // CR LF, and "b". An end closes its line and opens no further one: "a\n" is one line, and
    // empty input has none.
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {{"a", "\r\n"}, {"b", "\r\n"}}},
        {"a\nb\n", {{"a", "\n"}, {"b", "\n"}}},
        {"a\rb\r", {{"a", "\r"}, {"b", "\r"}}},
        {"a\r\nb", {{"a", "\r\n"}, {"b", ""}}},
        {"a\nb", {{"a", "\n"}, {"b", ""}}},
        {"a\r\n\r\n", {{"a", "\r\n"}, {"", "\r\n"}}},
        {"\n", {{"", "\n"}}},
        {"a\r\r\nb", {{"a", "\r"}, {"", "\r\n"}, {"b", ""}}},
        {"a\n\rb", {{"a", "\n"}, {"", "\r"}, {"b", ""}}},  // LF CR is two ends
        {"a\r\nb\nc\rd", {{"a", "\r\n"}, {"b", "\n"}, {"c", "\r"}, {"d", ""}}},
        {"  blanks stay \t\n", {{"  blanks stay \t", "\n"}}},
    };
    for (const auto& c : cases) {
        // Prints the bytes with escapes, since raw CR and LF would garble the failure message.
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(split_text_lines(c.bytes), c.lines);
        Lines texts;
        for (const auto& line : c.lines)
            texts.push_back(line.text);
        EXPECT_EQ(split_lines(c.bytes), texts);
        // Splitting and joining must give back the input byte for byte; rewriting a file relies on
        // this.
        EXPECT_EQ(join_text_lines(split_text_lines(c.bytes)), c.bytes);
    }
    // Here the last line gets an end too, unlike in joined text lines, which end as they came.
    EXPECT_EQ(join_lines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(join_lines({"a", "b"}, "\n"), "a\nb\n");
}

TEST(Lines, AFileHasTheLineEndMostOfItsLinesHave)
{
    struct Case {
        std::string bytes;
        std::string end;
    };
    // A last line without an end has no vote: "a\nb" counts one LF. Text with no end at all falls
    // back to CR LF.
    const Case cases[] = {
        {"", "\r\n"},            // a new file
        {"one line", "\r\n"},
        {"a\r\nb\r\n", "\r\n"},
        {"a\nb", "\n"},
        {"a\rb\r", "\r"},
        {"a\r\nb\nc\n", "\n"},
        {"a\nb\r\n", "\n"},      // a tie goes to the first seen
        {"a\r\nb\n", "\r\n"},
        {"a\rb\r\nc\r", "\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line_end_of(c.bytes), c.end) << testing::PrintToString(c.bytes);
}

TEST(Lines, ARewriteKeepsTheEndsOfKeptLinesAndGivesNewOnesTheFilesOwn)
{
    struct Case {
        const char* what;
        std::string original;
        Lines lines;
        std::string expected;
    };
    // A missing final end belongs to the file and not to the line: appending "c" to "a\nb" gives
    // "b" an LF and leaves "c" without one. Equal texts are matched in order, so the two empty
    // lines keep LF and CR LF respectively; the ends are then tied two to two, and "z" takes LF,
    // the first seen.
    const Case cases[] = {
        {"a new file", "", {"a", "b"}, "a\r\nb\r\n"},
        {"LF, a line replaced", "a\nb\nc\n", {"a", "B", "c"}, "a\nB\nc\n"},
        {"CR, a line inserted", "a\rb\r", {"a", "x", "b"}, "a\rx\rb\r"},
        {"CR LF, lines inserted at three places", "h1\r\na\r\nh2\r\nb\r\nh3\r\n",
         {"h1", "n1", "a", "h2", "n2", "n3", "b", "n4", "h3"},
         "h1\r\nn1\r\na\r\nh2\r\nn2\r\nn3\r\nb\r\nn4\r\nh3\r\n"},
        {"mixed: every kept line keeps its own end", "a\r\nb\nc\rd\n", {"a", "new", "b", "c", "d", "last"},
         "a\r\nnew\nb\nc\rd\nlast\n"},
        {"mixed, a line dropped", "a\r\nb\nc\r", {"a", "c"}, "a\r\nc\r"},
        {"no final end: stays so after an append", "a\nb", {"a", "b", "c"}, "a\nb\nc"},
        {"no final end: stays so when the last line is replaced", "a\nb", {"a", "B"}, "a\nB"},
        {"no final end: a line before it", "a\nb", {"a", "x", "b"}, "a\nx\nb"},
        {"the same text twice", "x\n\ny\r\n\r\n", {"x", "", "y", "", "z"}, "x\n\ny\r\n\r\nz\n"},
        {"all lines gone", "a\nb\n", {}, ""},
        {"every line new", "a\nb\n", {"c", "d"}, "c\nd\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rejoin_lines(c.original, c.lines), c.expected) << c.what;
}

// A long play list rewritten with one entry more and one less: the kept lines are found at once.
TEST(Lines, ALongFileRewrittenInTwoPlacesKeepsEveryOtherEnd)
{
    Lines lines;
    std::string original;
    // Just SONG15000 ends in CR, so it shows whether a kept line still has its own end after the
    // edits.
    for (int i = 0; i < 20000; ++i) {
        lines.push_back("C:\\MIDI\\SONG" + std::to_string(i) + ".MID");
        original += lines.back() + (i == 15000 ? "\r" : "\n");
    }
    Lines changed = lines;
    changed.insert(changed.begin() + 3000, "C:\\MIDI\\NEW.MID");
    // The insertion has moved everything after it by one, so index 12000 now holds SONG11999, and
    // that is the line dropped.
    changed.erase(changed.begin() + 12000);
    std::string expected;
    for (std::size_t i = 0; i < changed.size(); ++i)
        expected += changed[i] + (changed[i] == "C:\\MIDI\\SONG15000.MID" ? "\r" : "\n");
    EXPECT_EQ(rejoin_lines(original, changed), expected);
}

// Past the longest edit searched, the changed part counts as new text: it takes the file's own end.
TEST(Lines, ARewriteTooDifferentToMatchTakesTheFilesOwnEnd)
{
    std::string original = "head\r\n";
    Lines changed{"head"};
    for (int i = 0; i < 1500; ++i) {
        original += "old" + std::to_string(i) + (i == 0 ? "\r\n" : "\n");
        changed.push_back("new" + std::to_string(i));
    }
    // "old0" stood in the original with CR LF, but matching it would mean passing over 1499 old
    // lines and 1500 new ones. The search gives up before that, so the line counts as new and
    // takes LF, the majority end. "head" keeps its CR LF because it matches at the very start.
    changed.push_back("old0");
    std::string expected = "head\r\n";
    for (std::size_t i = 1; i < changed.size(); ++i)
        expected += changed[i] + "\n";
    EXPECT_EQ(rejoin_lines(original, changed), expected);
}

} // namespace
