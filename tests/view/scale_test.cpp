/*
 * Checks Scale, which turns twips into pixels, spans and font heights from a twips-per-pixel
 * figure.
 */
#include "view/Scale.h"

#include <gtest/gtest.h>

namespace {

struct PxCase {
    int tpp;
    int twips;
    int px;
};

TEST(Scale, TwipsRoundToTheNearestPixelAtBothFontSizes)
{
    // 8 / 15 = 0.53 rounds up to 1 and 7 / 15 = 0.47 down to 0; the tie 6 / 12 = 0.5 goes up.
    const PxCase cases[] = {
        {15, 0, 0},     {15, 7, 0},     {15, 8, 1},     {15, 15, 1},    {15, 5985, 399}, {15, 3915, 261},
        {15, 1190, 79}, {15, -8, -1},   {15, -7, 0},    {12, 5985, 499}, {12, 6, 1},     {12, 5, 0},
        {12, 3660, 305},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view::Scale(c.tpp).px(c.twips), c.px) << c.twips << " twips at " << c.tpp;
}

TEST(Scale, NeighbouringSpansMeetWithoutGapOrOverlap)
{
    view::Scale s(15);
    // Three controls side by side whose widths do not divide by 15.
    auto a = s.span(100, 1190), b = s.span(1290, 1190), c = s.span(2480, 7);
    // Starts 100, 1290 and 2480 round to pixels 7, 86 and 165, so the first two lengths must both
    // be 79.
    EXPECT_EQ(a.start + a.length, b.start);
    EXPECT_EQ(b.start + b.length, c.start);
    EXPECT_EQ(s.span(0, 6000).length, 400);
}

TEST(Scale, FontHeightFollowsTheScreensDotsPerInch)
{
    EXPECT_EQ(view::Scale(15).font_px(8.25), 11); // 96 dpi
    // 1440 / 12 = 120 dpi, and 8.25 * 120 / 72 = 13.75 rounds to 14.
    EXPECT_EQ(view::Scale(12).font_px(8.25), 14); // 120 dpi
    EXPECT_EQ(view::Scale(15).font_px(24), 32);
    // 0.1 point is about 0.13 pixel, so the height is held at a minimum of 1.
    EXPECT_EQ(view::Scale(15).font_px(0.1), 1);
}

TEST(Scale, AMissingFontSizeCountsAsSmallFonts)
{
    // Zero and negative figures fall back to 15, which also keeps zero from becoming a divisor.
    EXPECT_EQ(view::Scale(0).twips_per_pixel(), 15);
    EXPECT_EQ(view::Scale(-3).px(150), 10);
    EXPECT_EQ(view::Scale(12).twips(10), 120);
}

} // namespace
