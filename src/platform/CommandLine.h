#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A command line taken apart as Windows takes it apart.
struct CommandLine {
    std::string executable;              // the first token, without its quotes
    std::string tail;                    // the rest, leading blanks removed, otherwise untouched
    std::vector<std::string> arguments;  // the tail split with split_arguments()

    // First token: quoted, up to the closing quote; else up to the first blank (space or tab).
    static CommandLine parse(std::string_view command_line);

    // The ways the first token can be read, in the order Windows tries them. A quoted token has one
    // reading. An unquoted one containing blanks is also tried up to each further blank, so that
    // "C:\Program Files\Tool\T.EXE IN=1" finds "C:\Program Files\Tool\T.EXE" when "C:\Program" is
    // not there.
    static std::vector<CommandLine> readings(std::string_view command_line);
};

// Splits an argument tail with the C runtime's rules: blanks separate arguments outside quotes; a
// quote toggles quoting; 2n backslashes before a quote give n backslashes and the quote acts, 2n+1
// give n backslashes and a literal quote; other backslashes are literal; "" inside quotes is one
// literal quote.
std::vector<std::string> split_arguments(std::string_view tail);

// The parameters a batch file sees as %1, %2, ...: separated by blanks, commas, semicolons or equals
// signs; a quoted part keeps its quotes and its separators.
std::vector<std::string> split_batch_parameters(std::string_view tail);

} // namespace platform
