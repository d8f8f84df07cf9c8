#include "view/ImageView.h"

#include "toolkit/Application.h"
#include "toolkit/Image.h"
#include "view/Bevel.h"
#include "view/Pictures.h"

#include <FL/fl_draw.H>

namespace view {

ImageView::ImageView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

void ImageView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& image = static_cast<const toolkit::Image&>(control());
    const toolkit::Picture& picture = image.picture();
    // Unstretched, a picture keeps its own size when it has one; ours are drawn to fit otherwise.
    int pw = w(), ph = h();
    if (!image.stretch() && picture.width_px > 0 && picture.height_px > 0) {
        pw = picture.width_px;
        ph = picture.height_px;
    }
    fl_push_clip(x(), y(), w(), h());
    draw_picture(picture, x(), y(), pw, ph);
    fl_pop_clip();
    if (image.border_style() == toolkit::BorderStyle::FixedSingle)
        bevel::thin_sunken(x(), y(), w(), h());
}

} // namespace view
