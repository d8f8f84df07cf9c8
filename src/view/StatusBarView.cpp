/*
 * Paints a status bar straight from the model at each draw and keeps no copy of its own. draw()
 * turns the panels' widths into pixels, has panel_spans() lay them out and paints those with room
 * left; in the simple style, or with no panels, one box takes the whole bar.
 */
#include "view/StatusBarView.h"

#include "toolkit/Application.h"
#include "toolkit/StatusBar.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

StatusBarView::StatusBarView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

// Widths 100, 50 and 80 in a bar of 180 give 100 pixels at 0, 50 at 102 and 26 at 154; a fourth
// panel would start at 236 with width 0. Such empty spans stay in the list, so indexes still match
// the panels.
std::vector<StatusBarView::Span> StatusBarView::panel_spans(const std::vector<int>& widths_px, int bar_width)
{
    std::vector<Span> spans;
    int left = 0;
    for (int width : widths_px) {
        // A panel ends at the bar's end at the latest, so its frame is drawn whole inside the bar.
        int room = std::max(bar_width - left, 0);
        spans.push_back({left, std::clamp(width, 0, room)});
        left += width + gap;
    }
    return spans;
}

void StatusBarView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& bar = static_cast<const toolkit::StatusBar&>(control());
    fl_push_clip(x(), y(), w(), h());
    fl_color(shades::face());
    fl_rectf(x(), y(), w(), h());
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(bar.fore_color());
    style.mnemonics = false;
    const FontChoice own_font = style.font;
    auto panel = [&](const std::string& text, int px, int pw, toolkit::Alignment alignment) {
        int py = y() + 2, ph = h() - 2;
        bevel::thin_sunken(px, py, pw, ph);
        style.align = align_of(alignment);
        // All panels share one style, so the full font goes back in before each fit; otherwise a
        // panel would start from the size its neighbour was shrunk to.
        style.font = own_font;
        style.font = fitted_font(text, pw - 6, ph - 2, style);
        draw_caption(text, px + 3, py + 1, pw - 6, ph - 2, style);
    };
    if (bar.style() == toolkit::StatusBarStyle::Simple || bar.panels().empty()) {
        panel(bar.simple_text(), x(), w(), toolkit::Alignment::Left);
    } else {
        Scale s = scale();
        std::vector<int> widths;
        for (const auto& p : bar.panels())
            widths.push_back(s.px(p.width));
        std::vector<Span> spans = panel_spans(widths, w());
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (spans[i].width > 0)
                panel(bar.panels()[i].text, x() + spans[i].left, spans[i].width, bar.panels()[i].alignment);
    }
    fl_pop_clip();
}

} // namespace view
