// The pictures of kvx's Options window and About box: plain faces that say what each part is.

#include "view/PictureCanvas.h"
#include "view/Pictures.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <numbers>

namespace view::pictures {

namespace {

const Fl_Color navy_top = fl_rgb_color(0x20, 0x18, 0x50);
const Fl_Color navy_bottom = fl_rgb_color(0x06, 0x08, 0x1C);
const Fl_Color gold = fl_rgb_color(0xF0, 0xC8, 0x40);
const Fl_Color sky = fl_rgb_color(0x9C, 0xC8, 0xF0);

// Draws three curves around the line v, from dark to light blue. Each is a sine of 7, 9 or 11 half
// periods, multiplied by a single arch that is zero at both ends, so the curves meet there and
// swell in the middle. The height drops by 3 a curve: an amplitude of 10 gives 10, 7 and 4, and
// one of 6 would leave the third flat.
void waves(const PictureCanvas& c, double u0, double u1, double v, double amplitude)
{
    for (int k = 0; k < 3; ++k) {
        Fl_Color color = blend(fl_rgb_color(0x30, 0x50, 0xA0), fl_rgb_color(0x90, 0xB0, 0xF0), k / 2.0);
        double prev_u = u0, prev_v = v;
        // One line per design unit, so 20 to 380 takes 360 pieces. A range shorter than one unit
        // draws nothing, which also keeps u1 - u0 from being a zero divisor.
        for (double u = u0 + 1; u <= u1; u += 1) {
            double t = (u - u0) / (u1 - u0);
            double dv = (amplitude - 3 * k) * std::sin(t * std::numbers::pi) * std::sin(t * (7 + 2 * k) * std::numbers::pi);
            c.line(prev_u, prev_v, u, v - dv, color);
            prev_u = u;
            prev_v = v - dv;
        }
    }
}

// A button face: a symbol above two short lines of text.
void button_face(const std::string& what, int x, int y, int w, int h)
{
    // Designed at 93 x 65 pixels.
    PictureCanvas c(x, y, w, h, 93, 65);
    c.gradient(0, 0, 93, 65, fl_rgb_color(0x30, 0x38, 0x80), fl_rgb_color(0x10, 0x12, 0x38));
    const char* top = "";
    const char* bottom = "";
    if (what == "restore") {
        // A page with an arrow turning back onto it.
        c.rect(38, 6, 18, 24, fl_rgb_color(0xF4, 0xF0, 0xE0));
        // Text lines at 11, 16, 21 and 26, inside the page that runs from 6 to 30.
        for (int i = 0; i < 4; ++i)
            c.line(41, 11 + 5 * i, 53, 11 + 5 * i, fl_rgb_color(0x80, 0x80, 0x90));
        // The shaft runs up to 12, past the base of the head at 14, so no gap shows between them.
        c.line(30, 24, 30, 12, gold, 2);
        c.triangle(26, 14, 34, 14, 30, 7, gold);
        top = "Restore";
        bottom = "old Iw.ini";
    } else if (what == "remove") {
        // A bin.
        c.rect(37, 10, 20, 3, sky);
        c.rect(40, 13, 14, 18, sky);
        // Grooves at 43, 47 and 51, within the bin's 40 to 54.
        for (int i = 0; i < 3; ++i)
            c.line(43 + 4 * i, 16, 43 + 4 * i, 28, navy_bottom);
        top = "Remove";
        bottom = "soundbank";
    } else if (what == "quit") {
        // A door.
        c.rect(40, 6, 14, 25, fl_rgb_color(0x8A, 0x50, 0x28));
        c.disc(51, 19, 1.5, gold);
        // The arrow points left, away from the door: the shaft ends at 30, where the head begins,
        // and the tip is at 26.
        c.line(36, 19, 30, 19, fl_rgb_color(0xE0, 0x40, 0x40), 2);
        c.triangle(30, 15, 30, 23, 26, 19, fl_rgb_color(0xE0, 0x40, 0x40));
        top = "Quit";
        bottom = "the program";
    } else {
        // A tick.
        c.line(36, 19, 44, 27, fl_rgb_color(0x60, 0xE0, 0x70), 3);
        c.line(44, 27, 58, 9, fl_rgb_color(0x60, 0xE0, 0x70), 3);
        top = "Close";
        bottom = "this window";
    }
    // The symbols end at 31, so the text rows at 34 and 48 stay clear of them. Shrinking keeps a
    // longer caption whole instead of cutting its ends.
    c.text(top, 2, 34, 89, 14, FL_HELVETICA_BOLD, 11, gold, FL_ALIGN_CENTER, PictureCanvas::Fit::Shrink);
    c.text(bottom, 2, 48, 89, 12, FL_HELVETICA, 9, sky, FL_ALIGN_CENTER, PictureCanvas::Fit::Shrink);
}

void title_banner(const char* title, const char* subtitle, int x, int y, int w, int h)
{
    // Designed at 400 x 120 pixels.
    PictureCanvas c(x, y, w, h, 400, 120);
    c.gradient(0, 0, 400, 120, navy_top, navy_bottom);
    // The title takes 10 to 54 and the subtitle 54 to 72. The waves swing at most 10 around 96, so
    // they stay below both and inside the 120 of the banner.
    c.text(title, 16, 10, 368, 44, FL_HELVETICA_BOLD_ITALIC, 34, gold, FL_ALIGN_LEFT, PictureCanvas::Fit::Shrink);
    c.text(subtitle, 20, 54, 360, 18, FL_HELVETICA, 13, sky, FL_ALIGN_LEFT, PictureCanvas::Fit::Shrink);
    waves(c, 20, 380, 96, 10);
}

void maker(int number, int x, int y, int w, int h)
{
    // Designed at 121 x 97 pixels: a face in outline on a navy tile.
    PictureCanvas c(x, y, w, h, 121, 97);
    c.gradient(0, 0, 121, 97, navy_top, navy_bottom);
    // The colour is the only difference between the two faces.
    Fl_Color line = number == 1 ? gold : sky;
    // The head spans 19 to 53, with the mouth at 43; the three lines at the end form the
    // shoulders, whose top at 64 leaves a gap for the neck.
    c.ring(60, 36, 17, line);
    c.disc(54, 33, 2, line);
    c.disc(66, 33, 2, line);
    c.line(53, 43, 67, 43, line, 2);
    c.line(30, 90, 40, 64, line, 2);
    c.line(40, 64, 80, 64, line, 2);
    c.line(80, 64, 90, 90, line, 2);
}

} // namespace

bool kvx_windows_knows(const std::string& name)
{
    // Each name here must be handled in kvx_windows(), whose last branch takes whatever the others
    // leave.
    for (const char* known : {"options.background", "options.banner", "options.restore", "options.remove",
                              "options.quit", "options.close", "about.banner", "about.maker.1", "about.maker.2",
                              "about.ok"})
        if (name == known)
            return true;
    return false;
}

bool kvx_windows(const std::string& name, int x, int y, int w, int h)
{
    if (!kvx_windows_knows(name))
        return false;
    const std::string options = "options.";
    // The background and the banner are tested before the prefix, because their names start with
    // "options." too and would otherwise be drawn as buttons with a tick.
    if (name == "options.background") {
        PictureCanvas c(x, y, w, h, 432, 232);
        c.gradient(0, 0, 432, 232, fl_rgb_color(0x18, 0x14, 0x40), navy_bottom);
    } else if (name == "options.banner") {
        title_banner("Main Options", "Put back the old Iw.ini, or take the soundbank off this computer", x, y, w, h);
    } else if (name.rfind(options, 0) == 0) {
        // Passes on the part after the prefix: "options.quit" becomes "quit".
        button_face(name.substr(options.size()), x, y, w, h);
    } else if (name == "about.banner") {
        title_banner("Vornal Zadeziroz", "the soundbank for the Gus PnP, and its control panel", x, y, w, h);
    } else if (name == "about.ok") {
        PictureCanvas c(x, y, w, h, 64, 25);
        // The same two colours as the button faces of the Options window, so the buttons of both
        // windows match.
        c.gradient(0, 0, 64, 25, fl_rgb_color(0x30, 0x38, 0x80), fl_rgb_color(0x10, 0x12, 0x38));
        c.text("OK", 0, 0, 64, 25, FL_HELVETICA_BOLD, 13, gold, FL_ALIGN_CENTER);
    } else {
        // Only the two maker names are left by now, so anything but the first is the second.
        maker(name == "about.maker.1" ? 1 : 2, x, y, w, h);
    }
    return true;
}

} // namespace view::pictures
