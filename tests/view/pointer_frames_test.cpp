/*
 * Checks the pointer images: the plain arrow, the busy pointer with its turning disc, and the
 * choice between them by picture name. Whole images are compared through their raw rgba bytes, so
 * one differing pixel is enough to tell two apart.
 */
#include "view/PointerFrames.h"

#include <gtest/gtest.h>

namespace {

using view::PointerImage;

// Counts pixels with a non-zero alpha, so a faint pixel counts as much as a solid one.
int opaque_pixels(const PointerImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            n += img.alpha(x, y) != 0;
    return n;
}

TEST(PointerFrames, TheArrowPointsFromItsHotSpot)
{
    PointerImage arrow = view::arrow_pointer();
    // Four bytes for each of 32x32 pixels, 4096 in all; a wrong size stops the test before pixels
    // are looked up.
    ASSERT_EQ(arrow.rgba.size(), 32u * 32u * 4u);
    EXPECT_EQ(arrow.hot_x, 0);
    EXPECT_EQ(arrow.hot_y, 0);
    EXPECT_NE(arrow.alpha(0, 0), 0);
    EXPECT_NE(arrow.alpha(2, 8), 0);
    EXPECT_EQ(arrow.alpha(20, 2), 0);
    EXPECT_EQ(arrow.alpha(31, 31), 0);
}

TEST(PointerFrames, EveryBusyFrameDiffersAndSeventeenMakeATurn)
{
    for (int f = 0; f < view::busy_frame_count; ++f) {
        PointerImage frame = view::busy_pointer(f);
        EXPECT_GT(opaque_pixels(frame), opaque_pixels(view::arrow_pointer())) << f;
        // The modulo pairs the last frame with frame 0, so the turn has no repeated picture at the
        // seam.
        EXPECT_NE(frame.rgba, view::busy_pointer((f + 1) % view::busy_frame_count).rgba) << f;
    }
    EXPECT_EQ(view::busy_pointer(17).rgba, view::busy_pointer(0).rgba);
    // Frame numbers wrap by 17: 40 - 2 * 17 = 6.
    EXPECT_EQ(view::busy_pointer(40).rgba, view::busy_pointer(6).rgba);
    // The disc standing still is none of the turning frames.
    for (int f = 0; f < view::busy_frame_count; ++f)
        EXPECT_NE(view::busy_pointer(-1).rgba, view::busy_pointer(f).rgba) << f;
}

TEST(PointerFrames, PictureNamesPickTheirPointer)
{
    struct Case {
        const char* name;
        PointerImage expected;
    };
    // A bare splash.pointer means the still disc, frame -1. A suffix of -3 is not taken as a frame
    // number and gives the arrow, as do an empty and a non-numeric suffix.
    const Case cases[] = {
        {"splash.pointer.0", view::busy_pointer(0)},
        {"splash.pointer.16", view::busy_pointer(16)},
        {"splash.pointer.17", view::busy_pointer(0)},
        {"splash.pointer", view::busy_pointer(-1)},
        {"splash.pointer.x", view::arrow_pointer()},
        {"splash.pointer.", view::arrow_pointer()},
        {"splash.pointer.-3", view::arrow_pointer()},
        {"main.background", view::arrow_pointer()},
        {"", view::arrow_pointer()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view::pointer_for_picture(c.name).rgba, c.expected.rgba) << c.name;
}

} // namespace
