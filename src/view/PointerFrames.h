#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace view {

// Mouse pointers drawn pixel by pixel: the arrow, and the busy pointer of the start-up search (the
// arrow with a small compact disc beside it whose bright sector turns one step per frame, 17 steps a
// turn, for a program that is searching its drives for a soundbank).
struct PointerImage {
    static constexpr int size = 32;
    int width = size;
    int height = size;
    int hot_x = 0;
    int hot_y = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, row by row

    std::uint8_t alpha(int x, int y) const { return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)]; }
};

inline constexpr int busy_frame_count = 17;

PointerImage arrow_pointer();
// `frame` counts modulo 17; -1 is the disc standing still (no sector lit).
PointerImage busy_pointer(int frame);

// The pointer a mouse-icon picture names: "...pointer.<n>" is busy frame n, "...pointer" the disc
// standing still; anything else is the plain arrow.
PointerImage pointer_for_picture(const std::string& name);

} // namespace view
