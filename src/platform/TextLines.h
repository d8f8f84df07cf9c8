#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Lines as the machine's text files hold them. A line ends at CR LF, LF or a lone CR, since host
// editors write LF where Windows wrote CR LF; a last line may lack an end.

// A line with its own end: "\r\n", "\n", "\r", or "" for a last line without one.
struct TextLine {
    std::string text;
    std::string end;

    bool operator==(const TextLine&) const = default;
};

std::vector<TextLine> split_text_lines(std::string_view bytes);
std::vector<std::string> split_lines(std::string_view bytes);
std::string join_text_lines(const std::vector<TextLine>& lines);
// Every line ends with `end`.
std::string join_lines(const std::vector<std::string>& lines, std::string_view end = "\r\n");

// The file's own line end: the one most of its lines end with (the first seen of those that tie),
// CR LF when no line has an end.
std::string_view line_end_of(std::string_view bytes);

// `lines` as a rewrite of the file that held `original`: a line kept from it keeps its own end, a
// replaced or inserted line takes the file's own end, and the file ends as it ended (with a line end
// or without). Kept lines are found by a shortest edit between the old lines and the new.
std::string rejoin_lines(std::string_view original, const std::vector<std::string>& lines);

} // namespace platform
