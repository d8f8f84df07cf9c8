#include "view/BoxText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A box's text breaks its lines where a Windows box does; nothing of a line itself is dropped.
TEST(BoxText, EveryLineEndBreaksTheLine)
{
    const struct {
        std::string text;
        std::string lines;
    } cases[] = {
        {"one\r\n\r\ntwo", "one\n\ntwo"},
        {"one\ntwo", "one\ntwo"},
        {"one\rtwo\r", "one\ntwo\n"},
        {"one\n\rtwo", "one\n\ntwo"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view::box_lines(c.text), c.lines) << c.text;
}

} // namespace
