/*
 * Checks how a command line is split into executable, tail and arguments, and how batch parameters
 * are split by different rules. parse() gives one reading; readings() gives the candidates for an
 * unquoted path with blanks, shortest executable first, so a caller can try them in turn. The tail
 * keeps its quotes and inner blanks as typed, while the arguments are unquoted.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

using platform::CommandLine;

namespace {

struct ParseCase {
    const char* line;
    const char* executable;
    const char* tail;
    std::vector<std::string> arguments;
};

TEST(CommandLine, TakesApartAsWindowsDoes)
{
    const ParseCase cases[] = {
        {R"(C:\IWAVE\iwinit.bat)", R"(C:\IWAVE\iwinit.bat)", "", {}},
        {R"(regedit C:\WINDOWS\MIDMEDIA.REG)", "regedit", R"(C:\WINDOWS\MIDMEDIA.REG)", {R"(C:\WINDOWS\MIDMEDIA.REG)"}},
        {R"(  notepad   C:\My Dir\README.TXT)", "notepad", R"(C:\My Dir\README.TXT)", {R"(C:\My)", R"(Dir\README.TXT)"}},
        {R"("C:\Program Files\x.exe" a  b)", R"(C:\Program Files\x.exe)", "a  b", {"a", "b"}},
        {R"("C:\x.exe"tail)", R"(C:\x.exe)", "tail", {"tail"}},
        {R"("unterminated quote)", "unterminated quote", "", {}},
        {R"(HWMDCABL.EXE IN=1 OUT=3)", "HWMDCABL.EXE", "IN=1 OUT=3", {"IN=1", "OUT=3"}},
        {"x.exe\t-v9", "x.exe", "-v9", {"-v9"}},
        {R"(x.exe "a b" c)", "x.exe", R"("a b" c)", {"a b", "c"}},
        {R"(x.exe a\\\"b)", "x.exe", R"(a\\\"b)", {R"(a\"b)"}},
        {R"(x.exe "a\\" b)", "x.exe", R"("a\\" b)", {R"(a\)", "b"}},
        {R"(x.exe C:\dir\ d\\e)", "x.exe", R"(C:\dir\ d\\e)", {R"(C:\dir\)", R"(d\\e)"}},
        {R"(x.exe "a""b")", "x.exe", R"("a""b")", {R"(a"b)"}},
        {R"(x.exe "" z)", "x.exe", R"("" z)", {"", "z"}},
        {R"(x.exe a"b c"d)", "x.exe", R"(a"b c"d)", {"ab cd"}},
        {"", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CommandLine parsed = CommandLine::parse(c.line);
        EXPECT_EQ(parsed.executable, c.executable);
        EXPECT_EQ(parsed.tail, c.tail);
        EXPECT_EQ(parsed.arguments, c.arguments);
    }
}

TEST(CommandLine, UnquotedPathWithBlanksIsReadUpToEachBlankInTurn)
{
    auto readings = CommandLine::readings(R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE IN=1 OUT=3)");
    std::vector<std::string> executables;
    for (const auto& r : readings)
        executables.push_back(r.executable);
    // Each blank outside quotes ends one reading and the whole line is the last, so five blanks
    // give six readings.
    EXPECT_EQ(executables, (std::vector<std::string>{
                               R"(C:\Program)",
                               R"(C:\Program Files\Hubis)",
                               R"(C:\Program Files\Hubis midi)",
                               R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE)",
                               R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE IN=1)",
                               R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE IN=1 OUT=3)",
                           }));
    EXPECT_EQ(readings[3].tail, "IN=1 OUT=3");
    EXPECT_EQ(readings[3].arguments, (std::vector<std::string>{"IN=1", "OUT=3"}));

    EXPECT_EQ(CommandLine::readings(R"("C:\Program Files\x.exe" a b)").size(), 1u);
}

TEST(CommandLine, BatchParametersSplitAtDosSeparatorsAndKeepQuotes)
{
    // Here = , and ; separate as blanks do, so c=d becomes two parameters, where parse() keeps
    // IN=1 as one argument. Quotes stay in the result.
    EXPECT_EQ(platform::split_batch_parameters(R"(a,b;c=d  "e f;g" h)"),
              (std::vector<std::string>{"a", "b", "c", "d", R"("e f;g")", "h"}));
    EXPECT_EQ(platform::split_batch_parameters(R"(C:\tempxx.mid)"), (std::vector<std::string>{R"(C:\tempxx.mid)"}));
    EXPECT_TRUE(platform::split_batch_parameters("  ,; ").empty());
}

} // namespace
