#include "panel/Lights.h"

#include "toolkit/Shape.h"

namespace panel {

void light(toolkit::Shape& shape) { shape.set_back_style(toolkit::BackStyle::Opaque); }

void darken(toolkit::Shape& shape) { shape.set_back_style(toolkit::BackStyle::Transparent); }

bool is_lit(const toolkit::Shape& shape) { return shape.back_style() == toolkit::BackStyle::Opaque; }

long long field_number(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    // Far more digits than any field holds; the cap keeps a long run of digits from overflowing.
    constexpr long long cap = 1'000'000'000'000LL;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (value < cap)
            value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

} // namespace panel
