// What the widgets work out before they draw: text positions across line breaks, the scroll bar's
// thumb, the progress bar's fill, a directory list's rows, the status bar's panels, a text's size that
// fits its control.

#include "view/ListView.h"
#include "view/ProgressBarView.h"
#include "view/ScrollBarView.h"
#include "view/StatusBarView.h"
#include "view/TextBoxView.h"
#include "view/TextDraw.h"

#include <gtest/gtest.h>

namespace {

using view::TextBoxView;

TEST(TextBoxPositions, LineBreaksAreShownAsOneCharacter)
{
    // The model string has 11 characters with CRs at 2, 6 and 8; the shown text drops those three
    // and has 8.
    const std::string model = "ab\r\ncd\r\n\r\ne";
    EXPECT_EQ(TextBoxView::shown_text(model), "ab\ncd\n\ne");
    struct Case {
        int model, shown;
    };
    // A shown position is the model position less the CRs before it: 'e' is at 10 with three CRs
    // ahead, so it shows at 7. The last pair is the end of both texts. Model positions 3, 7 and 9,
    // between a CR and its LF, are left out because they could not come back unchanged from the
    // shown side.
    const Case cases[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextBoxView::shown_position(model, c.model), c.shown) << c.model;
        EXPECT_EQ(TextBoxView::model_position(model, c.shown), c.model) << c.shown;
    }
    // Beyond either end: clamped.
    EXPECT_EQ(TextBoxView::shown_position(model, 99), 8);
    EXPECT_EQ(TextBoxView::model_position(model, 99), 11);
    EXPECT_EQ(TextBoxView::shown_position(model, -4), 0);
}

TEST(TextBoxPositions, TheWidgetsTextGoesBackWithTheModelsLineBreaks)
{
    EXPECT_EQ(TextBoxView::model_text("ab\ncd\n", true), "ab\r\ncd\r\n");
    // A line break that already has its CR must not get a second one.
    EXPECT_EQ(TextBoxView::model_text("ab\r\ncd", true), "ab\r\ncd");
    EXPECT_EQ(TextBoxView::model_text("ab\ncd", false), "ab\ncd");
    // A lone CR is no line break of the model's and is shown as it is.
    EXPECT_EQ(TextBoxView::shown_text("a\rb"), "a\rb");
    EXPECT_EQ(TextBoxView::model_text(TextBoxView::shown_text("x\r\ny\r\n"), true), "x\r\ny\r\n");
}

TEST(StatusBarPanels, PanelsLieSideBySideAndEndInsideTheBar)
{
    using Span = view::StatusBarView::Span;
    using Spans = std::vector<Span>;
    struct Case {
        const char* what;
        std::vector<int> widths;
        int bar;
        Spans spans;
    } cases[] = {
        {"room for both", {100, 100}, 300, Spans{{0, 100}, {102, 100}}},
        // The control panel: two panels of 2950 twips in a bar of 5895, at 15 twips a pixel.
        {"the last panel is cut at the bar's end", {197, 197}, 393, Spans{{0, 197}, {199, 194}}},
        {"a panel past the end has no width", {200, 50, 50}, 220, Spans{{0, 200}, {202, 18}, {254, 0}}},
        {"the first panel alone wider than the bar", {500}, 393, Spans{{0, 393}}},
        {"no panels", {}, 393, Spans{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view::StatusBarView::panel_spans(c.widths, c.bar), c.spans) << c.what;
}

TEST(TextFit, TheLargestSizeThatFitsIsTakenDownToTheFloor)
{
    // A text 6 pixels wide per pixel of font size, in 100 pixels: 16 is the largest that fits.
    auto fits_100 = [](int size) { return 6 * size <= 100; };
    EXPECT_EQ(view::fitted_size(11, 8, fits_100), 11);
    EXPECT_EQ(view::fitted_size(20, 8, fits_100), 16);
    EXPECT_EQ(view::fitted_size(16, 8, fits_100), 16);
    // Nothing fits: the floor; a size already under the floor stays as it is.
    EXPECT_EQ(view::fitted_size(20, 8, [](int) { return false; }), 8);
    EXPECT_EQ(view::fitted_size(6, 8, [](int) { return false; }), 6);
    // Each size is tried once, from the largest down, and the search stops at the first that fits.
    std::vector<int> tried;
    view::fitted_size(14, 8, [&](int size) {
        tried.push_back(size);
        return size <= 11;
    });
    EXPECT_EQ(tried, (std::vector<int>{14, 13, 12, 11}));
}

struct ThumbCase {
    int value, min, max, track, offset;
};

TEST(ScrollBarThumb, TheThumbShowsTheValueAcrossTheTrack)
{
    // The offset is (value - min) / (max - min) * track: 30 in 0..100 on 200 pixels gives 60, and
    // -5 in -10..10 on 40 gives 5 / 20 * 40 = 10. With min above max the same formula holds, so 10
    // in 10..0 sits at 0. An empty range or a zero track gives 0, and 200 in 0..100 stops at the
    // track's end, 50.
    const ThumbCase cases[] = {
        {0, 0, 100, 200, 0},   {100, 0, 100, 200, 200}, {30, 0, 100, 200, 60}, {5, 5, 5, 200, 0},
        {10, 10, 0, 100, 0},   {0, 10, 0, 100, 100},    {-5, -10, 10, 40, 10}, {50, 0, 100, 0, 0},
        {200, 0, 100, 50, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view::ScrollBarView::thumb_offset(c.value, c.min, c.max, c.track), c.offset)
            << c.value << " in " << c.min << ".." << c.max;
}

// This is the inverse of thumb_offset, with places off the track clamped to its ends. The closing
// loop uses a track that 20 does not divide: one step is 6.85 pixels, so value 4 belongs at 27.4,
// and pixel 27 is worth 3.94, which still has to come back as 4.
TEST(ScrollBarThumb, AThumbLetGoGivesTheValueAtItsPlace)
{
    EXPECT_EQ(view::ScrollBarView::value_at(60, 0, 100, 200), 30);
    EXPECT_EQ(view::ScrollBarView::value_at(0, 0, 100, 200), 0);
    EXPECT_EQ(view::ScrollBarView::value_at(500, 0, 100, 200), 100);
    EXPECT_EQ(view::ScrollBarView::value_at(-10, 0, 100, 200), 0);
    // A reversed range runs the other way.
    EXPECT_EQ(view::ScrollBarView::value_at(25, 100, 0, 100), 75);
    // A track without length has no places to divide by, so the result is min.
    EXPECT_EQ(view::ScrollBarView::value_at(10, 7, 9, 0), 7);
    // Every thumb place of a value gives that value back.
    for (int v = 0; v <= 20; ++v)
        EXPECT_EQ(view::ScrollBarView::value_at(view::ScrollBarView::thumb_offset(v, 0, 20, 137), 0, 20, 137), v);
}

TEST(ProgressFill, TheBarFillsItsShareOfTheWidth)
{
    EXPECT_EQ(view::ProgressBarView::filled(0, 0, 100, 300), 0);
    EXPECT_EQ(view::ProgressBarView::filled(50, 0, 100, 300), 150);
    EXPECT_EQ(view::ProgressBarView::filled(100, 0, 100, 300), 300);
    // The share is taken from min, not from zero: (7.5 - 5) / (10 - 5) is half of 100 pixels.
    EXPECT_EQ(view::ProgressBarView::filled(7.5f, 5, 10, 100), 50);
    EXPECT_EQ(view::ProgressBarView::filled(150, 0, 100, 300), 300);
    // An empty range leaves the bar empty rather than dividing by zero.
    EXPECT_EQ(view::ProgressBarView::filled(5, 5, 5, 300), 0);
    EXPECT_EQ(view::ProgressBarView::filled(5, 0, 10, 0), 0);
}

TEST(DirectoryRows, AncestorsThenSubdirectoriesIndentedAsATree)
{
    // The ancestors come as full paths from the root down, and each row shows only the last part,
    // two spaces deeper per level. Ancestors stand in brackets, subdirectories do not, and the
    // drive is shown in lower case.
    auto rows = view::ListView::directory_rows({"C:\\", "C:\\IWAVE", "C:\\IWAVE\\MIDI"},
                                               {"C:\\IWAVE\\MIDI\\Jazz", "C:\\IWAVE\\MIDI\\Rock"});
    std::vector<std::string> expected = {"[c:\\]", "  [IWAVE]", "    [MIDI]", "      Jazz", "      Rock"};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(view::ListView::directory_rows({"D:\\"}, {}), std::vector<std::string>{"[d:\\]"});
}

} // namespace
