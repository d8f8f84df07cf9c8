/*
 * Paints the bar's face, then one sunken text box per panel from left to right, or a single box
 * over the full width. The panel lambda draws both forms and shares one TextStyle, changing just
 * its alignment from call to call.
 */
#include "view/StatusBarView.h"

#include "toolkit/Application.h"
#include "toolkit/StatusBar.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

namespace view {

StatusBarView::StatusBarView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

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
    // Status text shows an ampersand as it stands instead of underlining the next character.
    style.mnemonics = false;
    auto panel = [&](const std::string& text, int px, int pw, toolkit::Alignment alignment) {
        int py = y() + 2, ph = h() - 2;
        bevel::thin_sunken(px, py, pw, ph);
        style.align = align_of(alignment);
        draw_caption(text, px + 3, py + 1, pw - 6, ph - 2, style);
    };
    // A bar without panels falls back to the simple text, whatever its style.
    if (bar.style() == toolkit::StatusBarStyle::Simple || bar.panels().empty()) {
        panel(bar.simple_text(), x(), w(), toolkit::Alignment::Left);
    } else {
        Scale s = scale();
        int px = x();
        for (const auto& p : bar.panels()) {
            int pw = s.px(p.width);
            panel(p.text, px, pw, p.alignment);
            // Panel widths are scaled but the gap is a fixed 2 pixels: after a panel 100 pixels
            // wide the next starts at 102. The clip cuts off what runs past the bar.
            px += pw + 2;
        }
    }
    fl_pop_clip();
}

} // namespace view
