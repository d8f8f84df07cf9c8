/*
 * Finds the drawer for a picture by its name and runs it inside a clip. draw_picture() passes the
 * name to draw_known(), which tries exact names, prefixes and then the two picture families, and
 * falls back to the placeholder when none matches. knows_picture() repeats the same tests without
 * drawing, so a name added to one must be added to the other.
 */
#include "view/Pictures.h"

#include "view/MnemonicScope.h"
#include "view/PictureCanvas.h"

#include <FL/fl_draw.H>

namespace view {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool ends_with(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "main.<box>.clear" / "main.<box>.ticked" -> box and state.
bool face_of(const std::string& name, std::string& box, bool& ticked)
{
    if (!starts_with(name, "main."))
        return false;
    for (const char* state : {".clear", ".ticked"}) {
        if (ends_with(name, state)) {
            // 5 is the length of "main.": "main.drums.ticked" has 17 characters, and 17 - 5 - 7
            // leaves the 5 of "drums". For "main.clear" the count wraps round to a huge value,
            // substr gives "clear", and the list below rejects it. box and ticked are then already
            // overwritten, so they count only when the result is true.
            box = name.substr(5, name.size() - 5 - std::string(state).size());
            ticked = std::string(state) == ".ticked";
            return box == "instruments" || box == "drums" || box == "effects" || box == "midiplayer";
        }
    }
    return false;
}

bool is_pointer(const std::string& name) { return starts_with(name, "splash.pointer"); }

// Draws the known picture; false for an unknown name.
bool draw_known(const std::string& name, int x, int y, int w, int h)
{
    std::string box;
    bool ticked = false;
    if (name == "main.background")
        pictures::main_background(x, y, w, h);
    else if (face_of(name, box, ticked))
        pictures::main_face(box, ticked, x, y, w, h);
    else if (starts_with(name, "main.selector."))
        pictures::selector(name.substr(14), x, y, w, h);
    else if (name == "splash.background")
        pictures::splash_background(x, y, w, h);
    else if (is_pointer(name))
        pictures::pointer_picture(name, x, y, w, h);
    else if (pictures::bankwright(name, x, y, w, h) || pictures::kvx_windows(name, x, y, w, h))
        return true;
    else
        return false;
    return true;
}

} // namespace

bool knows_picture(const std::string& name)
{
    std::string box;
    bool ticked = false;
    return name == "main.background" || face_of(name, box, ticked) || starts_with(name, "main.selector.") ||
           name == "splash.background" || is_pointer(name) ||
           pictures::bankwright_knows(name) || pictures::kvx_windows_knows(name);
}

void draw_picture(const toolkit::Picture& picture, int x, int y, int w, int h)
{
    if (picture.empty() || w <= 0 || h <= 0)
        return;
    // The push must be matched by the pop below on every path, or later drawing stays clipped to
    // this picture.
    fl_push_clip(x, y, w, h);
    if (!draw_known(picture.name, x, y, w, h))
        pictures::placeholder(picture.name, x, y, w, h);
    fl_pop_clip();
}

namespace pictures {

void placeholder(const std::string& name, int x, int y, int w, int h)
{
    Fl_Color paper = fl_rgb_color(0xE8, 0xE8, 0xE8), ink = fl_rgb_color(0x80, 0x80, 0x80);
    fl_color(paper);
    fl_rectf(x, y, w, h);
    fl_color(ink);
    fl_rect(x, y, w, h);
    fl_line(x, y, x + w - 1, y + h - 1);
    fl_line(x, y + h - 1, x + w - 1, y);
    // In a smaller box the name would be unreadable, so only the crossed frame is drawn.
    if (h >= 10 && w >= 20) {
        MnemonicScope plain(MnemonicScope::Ampersand::Plain);
        fl_font(FL_HELVETICA, h < 24 ? 8 : 10);
        int tw = 0, th = 0;
        fl_measure(name.c_str(), tw, th, 0);
        // Two pixels of padding a side, but never over the frame: in a box 60 wide, a name of 70
        // is cut to 58 and starts at x + 1.
        tw = std::min(tw + 4, w - 2);
        int tx = x + (w - tw) / 2, ty = y + (h - th) / 2;
        fl_color(paper);
        fl_rectf(tx, ty, tw, th);
        fl_color(FL_BLACK);
        fl_draw(name.c_str(), tx, ty, tw, th, FL_ALIGN_CENTER | FL_ALIGN_CLIP, nullptr, 0);
    }
}

} // namespace pictures

} // namespace view
