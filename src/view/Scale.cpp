/*
 * Converts twips to pixels, with integer rounding for positions and floating point for font sizes.
 */
#include "view/Scale.h"

#include <cmath>

namespace view {

namespace {

int round_div(long long value, long long divisor)
{
    long long half = divisor / 2;
    // With a divisor of 15, 7 gives 0 and 8 gives 1; negative values mirror this.
    return static_cast<int>(value >= 0 ? (value + half) / divisor : -((-value + half) / divisor));
}

} // namespace

// Falling back to 15 keeps the divisor positive.
Scale::Scale(int twips_per_pixel) : tpp_(twips_per_pixel > 0 ? twips_per_pixel : 15) {}

int Scale::px(int twips) const { return round_div(twips, tpp_); }

Scale::Span Scale::span(int start_twips, int length_twips) const
{
    int start = px(start_twips);
    int end = px(start_twips + length_twips);
    return {start, end - start};
}

int Scale::font_px(double size_pt) const
{
    int size = static_cast<int>(std::lround(size_pt * 20.0 / tpp_));
    return size < 1 ? 1 : size;
}

} // namespace view
