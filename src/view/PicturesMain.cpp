// The control panel's pictures: its background and the faces of its four picture check boxes.

#include "view/PictureCanvas.h"
#include "view/Pictures.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <numbers>

namespace view::pictures {

namespace {

const Fl_Color night_top = fl_rgb_color(0x18, 0x22, 0x4A);
const Fl_Color night_bottom = fl_rgb_color(0x04, 0x06, 0x14);
const Fl_Color gold = fl_rgb_color(0xF0, 0xC8, 0x40);
const Fl_Color ice = fl_rgb_color(0x9C, 0xC8, 0xF0);
const Fl_Color mist = fl_rgb_color(0xB8, 0xBC, 0xC8);
const Fl_Color dim = fl_rgb_color(0x60, 0x68, 0x88);

// A few periods of a soft wave, as the soundbank's mark.
void wave(const PictureCanvas& c, double u0, double u1, double v, double amplitude, Fl_Color color)
{
    double prev_u = u0, prev_v = v;
    for (double u = u0 + 1; u <= u1; u += 1) {
        double t = (u - u0) / (u1 - u0);
        double env = std::sin(t * std::numbers::pi);
        double vv = v - amplitude * env * std::sin(t * 7 * std::numbers::pi);
        c.line(prev_u, prev_v, u, vv, color);
        prev_u = u;
        prev_v = vv;
    }
}

// A loudspeaker facing right, `size` high.
void speaker(const PictureCanvas& c, double u, double v, double size, Fl_Color color)
{
    double s = size / 10;
    c.rect(u, v + 3.5 * s, 3 * s, 3 * s, color);
    c.triangle(u + 2.5 * s, v + 3.5 * s, u + 6 * s, v, u + 6 * s, v + 10 * s, color);
    c.triangle(u + 2.5 * s, v + 3.5 * s, u + 6 * s, v + 10 * s, u + 2.5 * s, v + 6.5 * s, color);
}

void lamp(const PictureCanvas& c, double u, double v, bool on, Fl_Color lit)
{
    c.disc(u, v, 4.5, fl_rgb_color(0x10, 0x10, 0x10));
    c.disc(u, v, 3.5, on ? lit : fl_rgb_color(0x30, 0x34, 0x30));
    if (on)
        c.disc(u - 1.2, v - 1.2, 1.0, FL_WHITE);
}

} // namespace

void main_background(int x, int y, int w, int h)
{
    // Designed at 400 x 244 pixels (the client area at small fonts).
    PictureCanvas c(x, y, w, h, 400, 244);
    c.gradient(0, 0, 400, 244, night_top, night_bottom);

    // Top left: the soundbank's name; the help area lies over it.
    c.text("Vornal", 10, 2, 150, 30, FL_HELVETICA_BOLD_ITALIC, 26, gold, FL_ALIGN_LEFT);
    c.text("Zadeziroz", 14, 29, 150, 16, FL_HELVETICA_BOLD, 13, ice, FL_ALIGN_LEFT);
    c.disc(156, 14, 7, dim);
    c.text("?", 149, 7, 14, 14, FL_HELVETICA_BOLD, 11, FL_WHITE);
    c.text("Help", 140, 24, 32, 10, FL_HELVETICA, 8, mist);

    // Top right: the options area.
    c.text("Options", 250, 4, 140, 16, FL_HELVETICA_BOLD, 10, mist, FL_ALIGN_RIGHT);
    wave(c, 176, 390, 38, 8, fl_rgb_color(0x50, 0x78, 0xC0));
    c.line(8, 54, 392, 54, dim);

    // The column of switches in the middle.
    c.rect(146, 66, 102, 150, fl_rgb_color(0x0C, 0x10, 0x28));
    c.frame(146, 66, 102, 150, dim);

    // Headings of the four boxes, right above them (the boxes' tooltip areas lie over them), so that
    // the band under the top rule stays free for the caching panel.
    c.text("Windows .MID player", 36, 95, 110, 12, FL_HELVETICA_BOLD, 8, mist);
    c.text("Instruments", 251, 95, 81, 12, FL_HELVETICA_BOLD, 9, mist);
    c.text("Effects", 51, 156, 79, 12, FL_HELVETICA_BOLD, 9, mist);
    c.text("Drums", 250, 157, 81, 12, FL_HELVETICA_BOLD, 9, mist);

    // The makers' mark at the bottom right, under the "Drums" box.
    c.text("Kelvane", 241, 204, 153, 15, FL_TIMES_BOLD_ITALIC, 11, gold);
}

bool main_face(const std::string& box, bool ticked, int x, int y, int w, int h)
{
    // Designed at 80 x 28 pixels.
    PictureCanvas c(x, y, w, h, 80, 28);
    Fl_Color panel_top = ticked ? fl_rgb_color(0x20, 0x34, 0x60) : fl_rgb_color(0x2A, 0x2E, 0x3C);
    c.gradient(0, 0, 80, 28, panel_top, fl_rgb_color(0x08, 0x0A, 0x14));

    std::string word, note;
    if (box == "instruments" || box == "drums") {
        word = ticked ? "Stereo" : "Mono";
        note = box;
        speaker(c, 4, 6, 14, ice);
        if (ticked)
            speaker(c, 12, 8, 12, ice);
    } else if (box == "effects") {
        // Ticked means the effects engine is off.
        word = ticked ? "Effects off" : "Effects on";
        note = "reverb / chorus";
        lamp(c, 10, 14, true, ticked ? fl_rgb_color(0xE0, 0x20, 0x20) : fl_rgb_color(0x20, 0xE0, 0x30));
    } else if (box == "midiplayer") {
        word = ticked ? "Play.exe" : "Media Player";
        note = ticked ? "DOS player" : "Windows";
        c.triangle(5, 7, 5, 21, 17, 14, ticked ? gold : ice);
    } else {
        return false;
    }
    c.text(word, 21, 2, 57, 15, FL_HELVETICA_BOLD, 10, FL_WHITE, FL_ALIGN_LEFT, PictureCanvas::Fit::Shrink);
    c.text(note, 21, 16, 57, 10, FL_HELVETICA, 7, mist, FL_ALIGN_LEFT, PictureCanvas::Fit::Shrink);
    return true;
}

void selector(const std::string& what, int x, int y, int w, int h)
{
    // A round knob, 17 x 17 pixels, with the first letter or the number it selects.
    PictureCanvas c(x, y, w, h, 17, 17);
    c.disc(8.5, 8.5, 8, fl_rgb_color(0x20, 0x20, 0x28));
    c.disc(8.5, 8.5, 6.5, fl_rgb_color(0x70, 0x80, 0xA8));
    c.disc(7.5, 7.5, 4.5, fl_rgb_color(0x98, 0xA8, 0xD0));
    std::string mark;
    auto dot = what.find('.');
    if (dot != std::string::npos)
        mark = what.substr(dot + 1);
    else if (!what.empty())
        mark = std::string(1, static_cast<char>(what[0] - ('a' <= what[0] && what[0] <= 'z' ? 32 : 0)));
    c.text(mark, 0, 0, 17, 17, FL_HELVETICA_BOLD, mark.size() > 1 ? 7 : 9, FL_BLACK);
}

} // namespace view::pictures
