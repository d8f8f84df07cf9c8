#include "view/BoxText.h"

#include "view/MnemonicScope.h"

#include <FL/fl_draw.H>

namespace view {

std::string box_lines(const std::string& text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
            continue;
        }
        lines += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return lines;
}

void measure_box_text(const std::string& text, int& w, int& h)
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    fl_font(box_text_font, box_text_size);
    h = 0;
    fl_measure(box_lines(text).c_str(), w, h, 0);
}

void draw_box_text(const std::string& text, int x, int y, int w, int h, Fl_Align align)
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    fl_font(box_text_font, box_text_size);
    fl_color(FL_BLACK);
    fl_draw(box_lines(text).c_str(), x, y, w, h, align, nullptr, 0);
}

} // namespace view
