/*
 * Cuts a command line into executable, tail and arguments. parse() finds the end of the first
 * token and make() builds the rest from what follows; readings() starts from parse() and moves
 * that end forward one word at a time. make() splits the tail with split_arguments(), while
 * split_batch_parameters() stands apart, with more separators and the quotes left in.
 */
#include "platform/CommandLine.h"

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    return text.substr(i);
}

CommandLine make(std::string executable, std::string_view rest)
{
    CommandLine line;
    line.executable = std::move(executable);
    line.tail = std::string(skip_blanks(rest));
    line.arguments = split_arguments(line.tail);
    return line;
}

} // namespace

CommandLine CommandLine::parse(std::string_view command_line)
{
    std::string_view text = skip_blanks(command_line);
    if (!text.empty() && text.front() == '"') {
        std::size_t close = text.find('"', 1);
        // Without a closing quote the whole remainder is the executable and the tail is empty.
        if (close == std::string_view::npos)
            return make(std::string(text.substr(1)), {});
        // The tail starts right behind the quote, even without a blank: "A B"C gives the
        // executable A B and the tail C.
        return make(std::string(text.substr(1, close - 1)), text.substr(close + 1));
    }
    std::size_t end = 0;
    while (end < text.size() && !is_blank(text[end]))
        ++end;
    return make(std::string(text.substr(0, end)), text.substr(end));
}

std::vector<CommandLine> CommandLine::readings(std::string_view command_line)
{
    std::vector<CommandLine> result{parse(command_line)};
    // Skips the same blanks as parse(), so that the length of the first executable is also the
    // offset in text where it ends.
    std::string_view text = skip_blanks(command_line);
    if (text.empty() || text.front() == '"')
        return result;
    // Each further blank-separated word may still belong to the executable's path.
    std::size_t end = result.front().executable.size();
    while (end < text.size()) {
        std::size_t word = end;
        while (word < text.size() && is_blank(text[word]))
            ++word;
        // Trailing blanks start no further word and so give no further reading.
        if (word == text.size())
            break;
        std::size_t next = word;
        while (next < text.size() && !is_blank(text[next]))
            ++next;
        // C:\A B X gives the executables C:\A, then C:\A B, then C:\A B X; the blanks between the
        // words stay as written.
        result.push_back(make(std::string(text.substr(0, next)), text.substr(next)));
        end = next;
    }
    return result;
}

std::vector<std::string> split_arguments(std::string_view tail)
{
    std::vector<std::string> args;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    std::size_t i = 0;
    while (i < tail.size()) {
        char c = tail[i];
        if (is_blank(c) && !quoted) {
            if (in_argument)
                args.push_back(std::move(current));
            // The string may have been moved from, which leaves its content unspecified, so it is
            // cleared before reuse.
            current.clear();
            in_argument = false;
            ++i;
            continue;
        }
        // Set before the character is examined, so that a bare "" still yields an empty argument.
        in_argument = true;
        if (c == '\\') {
            std::size_t run = 0;
            while (i < tail.size() && tail[i] == '\\') {
                ++run;
                ++i;
            }
            if (i < tail.size() && tail[i] == '"') {
                // Three backslashes before a quote give one backslash and a literal quote. Two
                // give one backslash, and the quote stays at i for the next round, where it
                // toggles quoting.
                current.append(run / 2, '\\');
                if (run % 2 == 1) {
                    current.push_back('"');
                    ++i;
                }
            } else {
                current.append(run, '\\');
            }
            continue;
        }
        if (c == '"') {
            // The doubled quote leaves quoting on: "a""b" is the single argument a"b.
            if (quoted && i + 1 < tail.size() && tail[i + 1] == '"') {
                current.push_back('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    // The last argument has no blank behind it to push it; a quote still open here simply ends
    // with the text.
    if (in_argument)
        args.push_back(std::move(current));
    return args;
}

std::vector<std::string> split_batch_parameters(std::string_view tail)
{
    auto separator = [](char c) { return is_blank(c) || c == ',' || c == ';' || c == '='; };
    std::vector<std::string> params;
    std::string current;
    bool quoted = false;
    for (char c : tail) {
        // Runs of separators give no empty parameters: a,,"b c";d is a, then "b c" with its
        // quotes, then d.
        if (!quoted && separator(c)) {
            if (!current.empty())
                params.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        current.push_back(c);
    }
    if (!current.empty())
        params.push_back(std::move(current));
    return params;
}

} // namespace platform
