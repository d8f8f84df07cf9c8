/*
 * Converts and compares text by ASCII letter case alone, without the locale, so other bytes pass
 * unchanged. Both comparisons fold to upper case, and trim() narrows a view without copying.
 */
#include "platform/CaseBlind.h"

#include <algorithm>

namespace platform {

namespace {
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string to_upper_ascii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

std::string to_lower_ascii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool iequals(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, because this std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

bool iless(std::string_view a, std::string_view b)
{
    auto ua = to_upper_ascii(a);
    auto ub = to_upper_ascii(b);
    // Folding to upper case puts '_' after the letters. The exact text only parts names such as
    // "ab" and "AB", where "AB" comes first.
    if (ua != ub)
        return ua < ub;
    return a < b;
}

// The result points into the caller's text and is valid no longer than that text.
std::string_view trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace platform
