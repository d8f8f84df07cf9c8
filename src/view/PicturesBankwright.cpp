// Bankwright's pictures: the welcome window's emblem, the menu's button faces and the picture buttons
// of the .INI compiler and the layer editor.

#include "view/PictureCanvas.h"
#include "view/Pictures.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <numbers>

namespace view::pictures {

namespace {

// Bankwright's pictures are built here from plain shapes, placed in fixed design units on a canvas
// made for the rectangle given. The name alone decides what is drawn, and nothing is kept between
// calls. bankwright() turns away unknown names first, then tries the welcome emblem, then the tool
// buttons, and takes what is left for a menu face. That order matters, because the menu step cuts
// off its prefix without checking it.
const Fl_Color navy = fl_rgb_color(0x18, 0x20, 0x58);
const Fl_Color gold = fl_rgb_color(0xF0, 0xC8, 0x40);
const Fl_Color paper = fl_rgb_color(0xF4, 0xF0, 0xE0);
const Fl_Color ink = fl_rgb_color(0x30, 0x30, 0x30);

// A wave across the box, `cycles` periods long.
void wave(const PictureCanvas& c, double u, double v, double du, double dv, double cycles, Fl_Color color)
{
    double prev_u = u, prev_v = v + dv / 2;
    // The bound lies a little above 1 because repeated adding of 0.02 can overshoot it; with a
    // plain 1 the last of the 50 pieces could be lost and the wave end short of the right edge.
    for (double t = 0.02; t <= 1.0001; t += 0.02) {
        double nu = u + t * du;
        // v grows downwards, so the minus makes the wave rise first. With v = 16, dv = 24 and 2.5
        // cycles, t = 0.1 gives a sine of 1 and the crest at 28 - 12 = 16, the top of the box.
        double nv = v + dv / 2 - dv / 2 * std::sin(t * cycles * 2 * std::numbers::pi);
        c.line(prev_u, prev_v, nu, nv, color, 2);
        prev_u = nu;
        prev_v = nv;
    }
}

void sheet(const PictureCanvas& c)
{
    c.rect(12, 8, 32, 40, paper);
    c.frame(12, 8, 32, 40, ink);
    for (double v = 16; v < 44; v += 6)
        c.line(16, v, 40, v, fl_rgb_color(0x90, 0x90, 0x90));
}

void face(const std::string& what, int x, int y, int w, int h)
{
    // Designed at 56 x 56 pixels.
    PictureCanvas c(x, y, w, h, 56, 56);
    c.gradient(0, 0, 56, 56, fl_rgb_color(0xD8, 0xDC, 0xE8), fl_rgb_color(0xA8, 0xB0, 0xC8));
    if (what == "ini") {
        sheet(c);
        c.text(".INI", 12, 20, 32, 14, FL_HELVETICA_BOLD, 11, navy);
    } else if (what == "compile") {
        c.rect(6, 10, 44, 36, navy);
        wave(c, 10, 16, 36, 24, 2.5, gold);
    } else if (what == "install") {
        c.rect(8, 30, 40, 18, fl_rgb_color(0x20, 0x60, 0x30));
        // Six pins, at 12, 18 and so on to 42; each starts 2 units inside the chip's lower edge,
        // so no gap shows.
        for (double u = 12; u < 46; u += 6)
            c.rect(u, 46, 3, 5, gold);
        c.triangle(28, 26, 18, 14, 38, 14, navy);
        c.rect(24, 4, 8, 10, navy);
    } else if (what == "help") {
        c.disc(28, 28, 20, navy);
        c.text("?", 8, 8, 40, 40, FL_HELVETICA_BOLD, 30, gold);
    } else if (what == "exit") {
        c.rect(16, 6, 24, 44, fl_rgb_color(0x70, 0x40, 0x20));
        c.disc(34, 30, 2.5, gold);
        c.line(6, 28, 14, 28, fl_rgb_color(0xA0, 0x10, 0x10), 3);
        c.triangle(4, 28, 10, 22, 10, 34, fl_rgb_color(0xA0, 0x10, 0x10));
    } else {
        // Any word not matched above lands here; bankwright_knows() lets only "about" get this
        // far.
        c.disc(28, 28, 20, fl_rgb_color(0xF8, 0xF8, 0xF0));
        c.ring(28, 28, 20, navy);
        c.text("i", 8, 8, 40, 40, FL_TIMES_BOLD_ITALIC, 30, navy);
    }
}

// The small picture buttons' faces, designed at 40 x 32 pixels on the button's own face colour. A
// disabled face is drawn in greys.
void tool_face(const std::string& what, bool disabled, int x, int y, int w, int h)
{
    PictureCanvas c(x, y, w, h, 40, 32);
    Fl_Color dark = disabled ? fl_rgb_color(0x80, 0x80, 0x80) : ink;
    Fl_Color light = disabled ? fl_rgb_color(0xC8, 0xC8, 0xC8) : fl_rgb_color(0xA0, 0xA8, 0xB0);
    if (what == "trash") {
        // A can with its lid and ribs.
        c.rect(12, 9, 16, 20, light);
        c.frame(12, 9, 16, 20, dark);
        for (double u = 16; u < 26; u += 4)
            c.line(u, 12, u, 26, dark);
        c.rect(10, 6, 20, 3, dark);
        c.rect(17, 3, 6, 3, dark);
    } else {
        // An arrow towards the layer list (add) or back from it (remove).
        Fl_Color body = disabled ? fl_rgb_color(0x80, 0x80, 0x80)
                                 : (what == "add" ? fl_rgb_color(0x20, 0x70, 0x30) : fl_rgb_color(0xA0, 0x20, 0x20));
        if (what == "add") {
            c.rect(6, 12, 16, 8, body);
            c.triangle(22, 6, 34, 16, 22, 26, body);
        } else {
            // The add arrow mirrored about the middle, u = 20, so a change to one shape needs the
            // same change in the other.
            c.rect(18, 12, 16, 8, body);
            c.triangle(18, 6, 6, 16, 18, 26, body);
        }
    }
}

bool is_tool_face(const std::string& name, std::string& what, bool& disabled)
{
    for (const char* known : {"bankwright.ini.trash", "bankwright.layers.add", "bankwright.layers.remove"}) {
        std::string k = known;
        if (name == k || name == k + ".disabled") {
            // The word comes from the known name, not from `name`, whose last part may be
            // "disabled": "bankwright.layers.add.disabled" gives "add", and its 30 characters
            // against 21 set `disabled`. Both outputs stay untouched when nothing matches.
            what = k.substr(k.rfind('.') + 1);
            disabled = name.size() > k.size();
            return true;
        }
    }
    return false;
}

} // namespace

// A new menu name must be added both here and as a branch in face(), or it is refused or gets the
// "i" face.
bool bankwright_knows(const std::string& name)
{
    for (const char* known : {"bankwright.welcome", "bankwright.menu.ini", "bankwright.menu.compile",
                              "bankwright.menu.install", "bankwright.menu.help", "bankwright.menu.exit",
                              "bankwright.menu.about"})
        if (name == known)
            return true;
    std::string what;
    bool disabled = false;
    return is_tool_face(name, what, disabled);
}

bool bankwright(const std::string& name, int x, int y, int w, int h)
{
    if (!bankwright_knows(name))
        return false;
    if (name == "bankwright.welcome") {
        // Designed at 96 x 96 pixels: a bank of waves on a navy tile.
        PictureCanvas c(x, y, w, h, 96, 96);
        c.gradient(0, 0, 96, 96, fl_rgb_color(0x28, 0x30, 0x78), fl_rgb_color(0x08, 0x0A, 0x20));
        // Bands start at 18, 36 and 54 with 2, 3 and 4 periods. Dividing by 2.0 gives blend
        // weights 0, 0.5 and 1; whole-number division would give 0, 0 and 1.
        for (int k = 0; k < 3; ++k)
            wave(c, 10, 18 + 18 * k, 76, 14, 2 + k, blend(fl_rgb_color(0x50, 0x80, 0xD0), gold, k / 2.0));
        c.text("Bankwright", 4, 74, 88, 16, FL_HELVETICA_BOLD_ITALIC, 13, gold, FL_ALIGN_CENTER,
               PictureCanvas::Fit::Shrink);
        return true;
    }
    std::string what;
    bool disabled = false;
    if (is_tool_face(name, what, disabled)) {
        tool_face(what, disabled, x, y, w, h);
        return true;
    }
    // Only menu names are left here, so "bankwright.menu.ini" becomes "ini"; substr would throw on
    // a name shorter than the prefix.
    face(name.substr(std::string("bankwright.menu.").size()), x, y, w, h);
    return true;
}

} // namespace view::pictures
