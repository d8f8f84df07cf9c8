/*
 * Checks how toolkit colours and fonts are turned into what FLTK draws with. Colours go through
 * fl_color_of() and back through rgb_of(), so the tests compare plain RGB values. Fonts go through
 * font_of() together with a Scale, which affects the pixel size, while name, bold and italic
 * choose the face.
 */
#include "view/ColorMap.h"
#include "view/FontMap.h"
#include "view/Scale.h"

#include <gtest/gtest.h>

namespace {

using toolkit::Color;
using toolkit::Rgb;
using toolkit::SystemColor;

struct ColorCase {
    Color color;
    Rgb rgb;
};

TEST(ColorMap, SystemColoursAreDrawnInTheStandardSchemesRgb)
{
    const ColorCase cases[] = {
        // A label that is on is drawn on the tooltip-text colour: black in the standard scheme.
        {Color::system(SystemColor::TooltipText), {0x00, 0x00, 0x00}},
        {Color::system(SystemColor::TooltipBackground), {0xFF, 0xFF, 0xE1}},
        {Color::system(SystemColor::ButtonFace), {0xC0, 0xC0, 0xC0}},
        {Color::system(SystemColor::Highlight), {0x00, 0x00, 0x80}},
        {Color::system(SystemColor::WindowBackground), {0xFF, 0xFF, 0xFF}},
        {Color::rgb(0xC0, 0xC0, 0xC0), {0xC0, 0xC0, 0xC0}},
        {Color::rgb(0x12, 0x34, 0x56), {0x12, 0x34, 0x56}},
        {toolkit::colors::red, {0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        // The round trip would show a colour that had been moved to a near palette entry: 0x12,
        // 0x34, 0x56 must come back exactly.
        Rgb got = view::rgb_of(view::fl_color_of(c.color));
        // The parts are cast to int so that a failure prints numbers and not characters.
        EXPECT_EQ(got, c.rgb) << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

TEST(ColorMap, ShadesComeFromTheSystemColours)
{
    EXPECT_EQ(view::rgb_of(view::shades::shadow()), (Rgb{0x80, 0x80, 0x80}));
    EXPECT_EQ(view::rgb_of(view::shades::highlight()), (Rgb{0xFF, 0xFF, 0xFF}));
    // 0xDF is 223, halfway between the button face at 192 and the highlight at 255, rounded down.
    EXPECT_EQ(view::rgb_of(view::shades::light()), (Rgb{0xDF, 0xDF, 0xDF}));
}

struct FontCase {
    const char* name;
    bool bold, italic;
    Fl_Font face;
};

TEST(FontMap, FontNamesPickTheNearestFltkFace)
{
    // Sans serif names give Helvetica, fixed-width ones such as Fixedsys give Courier, and serif
    // ones give Times. Symbol has a single face, so bold and italic change nothing there.
    const FontCase cases[] = {
        {"MS Sans Serif", false, false, FL_HELVETICA},
        {"MS Sans Serif", true, false, FL_HELVETICA_BOLD},
        {"Arial", false, true, FL_HELVETICA_ITALIC},
        {"Arial", true, true, FL_HELVETICA_BOLD_ITALIC},
        {"Courier New", false, false, FL_COURIER},
        {"Fixedsys", true, false, FL_COURIER_BOLD},
        {"Times New Roman", false, false, FL_TIMES},
        {"MS Serif", true, false, FL_TIMES_BOLD},
        {"Symbol", true, true, FL_SYMBOL},
        {"", false, false, FL_HELVETICA},
    };
    view::Scale small(15);
    for (const auto& c : cases) {
        toolkit::Font f;
        f.name = c.name;
        f.bold = c.bold;
        f.italic = c.italic;
        EXPECT_EQ(view::font_of(f, small).face, c.face) << c.name << (c.bold ? " bold" : "") << (c.italic ? " italic" : "");
    }
}

TEST(FontMap, SizeFollowsTheFontSizeAndUnderlineIsKept)
{
    toolkit::Font f;
    f.size_pt = 8.25;
    f.underline = true;
    // A point has 20 twips, so 8.25 points are 165 twips. At 15 twips per pixel that is 11 pixels;
    // at 12 it is 13.75, which must round up to 14 and not be cut to 13.
    EXPECT_EQ(view::font_of(f, view::Scale(15)).size_px, 11);
    EXPECT_EQ(view::font_of(f, view::Scale(12)).size_px, 14);
    EXPECT_TRUE(view::font_of(f, view::Scale(15)).underline);
}

} // namespace
