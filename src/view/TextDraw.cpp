/*
 * Draws, measures and fits the controls' text through FLTK's drawing calls. Drawing and measuring
 * both set the ampersand mode and the font from the style first, so a measured size matches what
 * is drawn; fitted_font() measures at smaller and smaller sizes on top of that.
 */
#include "view/TextDraw.h"

#include "view/ColorMap.h"
#include "view/MnemonicScope.h"

#include <FL/fl_draw.H>

namespace view {

namespace {

MnemonicScope::Ampersand ampersand_of(const TextStyle& style)
{
    return style.mnemonics ? MnemonicScope::Ampersand::Marks : MnemonicScope::Ampersand::Plain;
}

Fl_Align flags(const TextStyle& style)
{
    Fl_Align a = style.align | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
    if (style.wrap)
        a |= FL_ALIGN_WRAP;
    return a;
}

} // namespace

void draw_text(const std::string& text, int x, int y, int w, int h, const TextStyle& style)
{
    if (text.empty() || w <= 0 || h <= 0)
        return;
    MnemonicScope mnemonics(ampersand_of(style));
    const char* s = text.c_str();
    set_draw_font(style.font);
    fl_color(style.color);
    fl_draw(s, x, y, w, h, flags(style), nullptr, 0);
    if (!style.font.underline)
        return;
    // One underline below the first line of text, as wide as that line.
    int tw = w, th = 0;
    fl_measure(s, tw, th, 0);
    int line_w = tw < w ? tw : w;
    int lx = x;
    if (style.align & FL_ALIGN_RIGHT)
        lx = x + w - line_w;
    else if (!(style.align & FL_ALIGN_LEFT))
        lx = x + (w - line_w) / 2;
    // One pixel under the baseline: with y 10, line height 12 and descent 3 this is 20. When the
    // text is not at the top, half the spare height is added.
    int ly = y + fl_height() - fl_descent() + 1;
    if (!(style.align & FL_ALIGN_TOP))
        ly = y + (h - th) / 2 + fl_height() - fl_descent() + 1;
    fl_xyline(lx, ly, lx + line_w - 1);
}

void draw_disabled_text(const std::string& text, int x, int y, int w, int h, TextStyle style)
{
    // The light copy goes first, one pixel down and right, so that the dark text lies over it.
    style.color = shades::highlight();
    draw_text(text, x + 1, y + 1, w, h, style);
    style.color = shades::shadow();
    draw_text(text, x, y, w, h, style);
}

void measure_text(const std::string& text, int& w, int& h, const TextStyle& style)
{
    MnemonicScope mnemonics(ampersand_of(style));
    set_draw_font(style.font);
    // FLTK takes a width other than 0 as the limit to wrap at, so without wrapping the caller's
    // value must be cleared.
    if (!style.wrap)
        w = 0;
    h = 0;
    fl_measure(text.c_str(), w, h, 0);
}

// From 12 with a minimum of 8 and a fit at 10, it tries 12, 11 and 10. The minimum is returned
// untried, and a start below it comes back as it is.
int fitted_size(int size_px, int min_px, const std::function<bool(int size_px)>& fits)
{
    int size = size_px;
    while (size > min_px && !fits(size))
        --size;
    return size;
}

FontChoice fitted_font(const std::string& text, int w, int h, const TextStyle& style, int min_px)
{
    TextStyle trial = style;
    // The result must be stored again: when 9 fails and the minimum is 8, the trial still holds 9.
    trial.font.size_px = fitted_size(style.font.size_px, min_px, [&](int size_px) {
        trial.font.size_px = size_px;
        int tw = w, th = 0;
        measure_text(text, tw, th, trial);
        return tw <= w && th <= h;
    });
    return trial.font;
}

Fl_Align align_of(toolkit::Alignment alignment)
{
    switch (alignment) {
    case toolkit::Alignment::Right: return FL_ALIGN_RIGHT;
    case toolkit::Alignment::Center: return FL_ALIGN_CENTER;
    case toolkit::Alignment::Left: break;
    }
    return FL_ALIGN_LEFT;
}

} // namespace view
