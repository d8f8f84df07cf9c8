/*
 * Measures and draws box text with the same font and the same ampersand setting, so that a
 * measured size fits what is drawn.
 */
#include "view/BoxText.h"

#include "view/MnemonicScope.h"

#include <FL/fl_draw.H>

namespace view {

void measure_box_text(const std::string& text, int& w, int& h)
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    fl_font(box_text_font, box_text_size);
    h = 0;
    fl_measure(text.c_str(), w, h, 0);
}

void draw_box_text(const std::string& text, int x, int y, int w, int h, Fl_Align align)
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    fl_font(box_text_font, box_text_size);
    fl_color(FL_BLACK);
    // Long lines wrap only if the caller's align includes FL_ALIGN_WRAP.
    fl_draw(text.c_str(), x, y, w, h, align, nullptr, 0);
}

} // namespace view
