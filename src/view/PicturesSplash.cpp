// The start-up window's pictures: its background, and the busy pointer's frames shown as pictures.

#include "view/PictureCanvas.h"
#include "view/Pictures.h"
#include "view/PointerFrames.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <numbers>

namespace view::pictures {

// Paints in layers: backdrop, titles, waves, then the rule beneath them, since later calls cover
// earlier ones.
void splash_background(int x, int y, int w, int h)
{
    // Designed at 496 x 208 pixels.
    PictureCanvas c(x, y, w, h, 496, 208);
    c.gradient(0, 0, 496, 160, fl_rgb_color(0x20, 0x18, 0x50), fl_rgb_color(0x06, 0x08, 0x1C));
    // Continues the gradient's final colour below row 160, so the two areas join without a seam.
    c.rect(0, 160, 496, 48, fl_rgb_color(0x06, 0x08, 0x1C));

    c.text("Vornal Zadeziroz", 24, 14, 460, 52, FL_HELVETICA_BOLD_ITALIC, 40, fl_rgb_color(0xF0, 0xC8, 0x40),
           FL_ALIGN_LEFT);
    c.text("a soundbank for the Gus PnP", 30, 66, 440, 20, FL_HELVETICA, 14, fl_rgb_color(0x9C, 0xC8, 0xF0),
           FL_ALIGN_LEFT);
    c.text("Vornal Control Panel", 30, 88, 440, 16, FL_HELVETICA_BOLD, 11, fl_rgb_color(0xB8, 0xBC, 0xC8),
           FL_ALIGN_LEFT);

    // A band of waves across the lower half, brighter towards the middle.
    for (int k = 0; k < 3; ++k) {
        double prev_u = 24, prev_v = 132;
        Fl_Color color = blend(fl_rgb_color(0x30, 0x50, 0xA0), fl_rgb_color(0x90, 0xB0, 0xF0), k / 2.0);
        for (double u = 25; u <= 472; u += 1) {
            double t = (u - 24) / 448;
            // The first sine is zero at both ends and so pins each wave to 132 there; the second
            // gives 9, 11 and 13 half-waves, with heights of 10, 7 and 4 as k rises.
            double v = 132 - (10 - 3 * k) * std::sin(t * std::numbers::pi) * std::sin(t * (9 + 2 * k) * std::numbers::pi);
            c.line(prev_u, prev_v, u, v, color);
            prev_u = u;
            prev_v = v;
        }
    }
    c.line(16, 156, 480, 156, fl_rgb_color(0x40, 0x48, 0x70));
}

void pointer_picture(const std::string& name, int x, int y, int w, int h)
{
    PointerImage img = pointer_for_picture(name);
    fl_color(FL_WHITE);
    // This white ground stays visible wherever the pointer's pixel has alpha 0, as those are
    // skipped below.
    fl_rectf(x, y, w, h);
    for (int py = 0; py < img.height; ++py)
        for (int px = 0; px < img.width; ++px) {
            if (img.alpha(px, py) == 0)
                continue;
            auto at = static_cast<std::size_t>((py * img.width + px) * 4);
            fl_color(fl_rgb_color(img.rgba[at], img.rgba[at + 1], img.rgba[at + 2]));
            // Both edges come from the same integer formula, so neighbouring cells meet exactly.
            // At w = 48, pixel 0 covers 0 to 1 and pixel 1 covers 1 to 3; when shrunk, some cells
            // get width 0.
            int x0 = x + px * w / img.width, x1 = x + (px + 1) * w / img.width;
            int y0 = y + py * h / img.height, y1 = y + (py + 1) * h / img.height;
            fl_rectf(x0, y0, x1 - x0, y1 - y0);
        }
}

} // namespace view::pictures
