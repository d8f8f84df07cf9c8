#include "toolkit/Letters.h"

#include <array>

namespace toolkit::letters {

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 marks the bytes the code page leaves unassigned. From 0xA0 on
// the code page is Latin-1, whose bytes are their own code points.
constexpr std::array<char32_t, 32> high_controls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Letter {
    std::size_t length; // bytes, at least 1
    char32_t code;      // what the bytes stand for; a lone byte stands for nothing
    bool well_formed;
};

// The letter that starts at `at` (at < text.size()).
Letter letter_at(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {1, lead, true};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms are overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates are no letters
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return {1, 0, false};
    }
    if (at + length > text.size())
        return {1, 0, false};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!continuation(byte) || (i == 1 && (byte < low || byte > high)))
            return {1, 0, false};
        code = (code << 6) | (byte & 0x3F);
    }
    return {length, code, true};
}

void append_utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

char code_page_byte(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < high_controls.size(); ++i)
        if (high_controls[i] != 0 && high_controls[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::size_t count(std::string_view text)
{
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); at += letter_at(text, at).length)
        ++letters;
    return letters;
}

std::size_t offset_of(std::string_view text, std::size_t index)
{
    std::size_t at = 0;
    for (std::size_t letter = 0; letter < index && at < text.size(); ++letter)
        at += letter_at(text, at).length;
    return at;
}

std::string_view first(std::string_view text, std::size_t limit) { return text.substr(0, offset_of(text, limit)); }

std::size_t boundary_at_or_before(std::string_view text, std::size_t offset)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = at + letter_at(text, at).length;
        if (next > offset)
            break;
        at = next;
    }
    return at;
}

std::size_t previous(std::string_view text, std::size_t offset)
{
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size() && at < offset; at += letter_at(text, at).length)
        start = at;
    return start;
}

std::string to_code_page(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Letter letter = letter_at(text, at);
        out.push_back(letter.well_formed ? code_page_byte(letter.code) : '?');
        at += letter.length;
    }
    return out;
}

std::string from_code_page(unsigned char byte)
{
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) {
        code = high_controls[byte - 0x80U];
        if (code == 0)
            return "?";
    }
    std::string out;
    append_utf8(out, code);
    return out;
}

} // namespace toolkit::letters
