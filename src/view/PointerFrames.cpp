/*
 * Computes 32 x 32 RGBA pointer images in memory, without a drawing library. An image starts
 * transparent and gets opaque pixels stamped on it, the disc first and the arrow second. A picture
 * name is parsed into a frame number, which becomes the angle of the disc's lit sector; names that
 * do not parse give the plain arrow.
 */
#include "view/PointerFrames.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace view {

namespace {

struct Point {
    double x, y;
};

// The classic arrow. Its tip reaches above the first row, so the hot spot's own pixel is drawn.
constexpr Point arrow_shape[] = {{0, -1}, {0, 17}, {4, 13}, {7, 19.5}, {9.5, 18.5}, {6.5, 12}, {13, 12}};

// Even-odd test: counts the outline edges crossed to the right of the point, and an odd count
// means inside. At (0.5, 0.5) only the edge from (13, 12) to the tip is crossed, at x = 1.5, so
// the first pixel is in.
bool inside_arrow(double x, double y)
{
    bool in = false;
    constexpr int n = sizeof(arrow_shape) / sizeof(arrow_shape[0]);
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = arrow_shape[i];
        const Point& b = arrow_shape[j];
        // The first half skips horizontal edges, which would otherwise divide by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

void put(PointerImage& img, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    auto at = static_cast<std::size_t>((y * img.width + x) * 4);
    img.rgba[at] = r;
    img.rgba[at + 1] = g;
    img.rgba[at + 2] = b;
    img.rgba[at + 3] = 255;
}

PointerImage blank()
{
    PointerImage img;
    img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 0);
    return img;
}

void draw_arrow(PointerImage& img)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (!inside_arrow(x + 0.5, y + 0.5))
                continue;
            // A pixel whose left, right, upper or lower neighbour has its centre outside is rim,
            // so the black outline lies within the shape.
            bool edge = !inside_arrow(x - 0.5, y + 0.5) || !inside_arrow(x + 1.5, y + 0.5) ||
                        !inside_arrow(x + 0.5, y - 0.5) || !inside_arrow(x + 0.5, y + 1.5);
            if (edge)
                put(img, x, y, 0, 0, 0);
            else
                put(img, x, y, 255, 255, 255);
        }
}

// A disc centred at (cx, cy): black rim, silver face, a hole, and the lit sector at `angle` (radians,
// clockwise from the top) unless negative.
void draw_disc(PointerImage& img, double cx, double cy, double radius, double angle)
{
    constexpr double pi = std::numbers::pi;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d > radius || d < 2.0)
                continue;
            if (d > radius - 1.2 || d < 3.0) {
                put(img, x, y, 0, 0, 0);
                continue;
            }
            bool lit = false;
            if (angle >= 0) {
                // Passing dx first and negating dy puts zero at the top and makes angles grow
                // clockwise, as screen y runs down.
                double a = std::atan2(dx, -dy);
                if (a < 0)
                    a += 2 * pi;
                double diff = std::fabs(a - angle);
                // Takes the short way round: 6.2 against 0 becomes 0.08, so the sector can span
                // the top.
                if (diff > pi)
                    diff = 2 * pi - diff;
                lit = diff < pi / 6;
            }
            if (lit)
                put(img, x, y, 255, 210, 0);
            else
                put(img, x, y, 200, 200, 210);
        }
}

} // namespace

PointerImage arrow_pointer()
{
    PointerImage img = blank();
    draw_arrow(img);
    return img;
}

PointerImage busy_pointer(int frame)
{
    PointerImage img = blank();
    double angle = -1;
    // Frame 17 wraps to 0; frame 4 gives about 85 degrees.
    if (frame >= 0)
        angle = (frame % busy_frame_count) * 2 * std::numbers::pi / busy_frame_count;
    draw_disc(img, 21.5, 21.5, 9.5, angle);
    draw_arrow(img);
    return img;
}

PointerImage pointer_for_picture(const std::string& name)
{
    static const std::string key = "pointer";
    auto at = name.rfind(key);
    if (at == std::string::npos)
        return arrow_pointer();
    std::string rest = name.substr(at + key.size());
    if (rest.empty())
        return busy_pointer(-1);
    if (rest[0] != '.' || rest.size() < 2)
        return arrow_pointer();
    char* end = nullptr;
    long frame = std::strtol(rest.c_str() + 1, &end, 10);
    // Trailing text spoils the number: "pointer.3" is frame 3, "pointer.3x" the arrow.
    if (*end != '\0' || frame < 0)
        return arrow_pointer();
    return busy_pointer(static_cast<int>(frame));
}

} // namespace view
