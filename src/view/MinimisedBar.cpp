#include "view/MinimisedBar.h"

#include "toolkit/Colors.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace view {

MinimisedBar::MinimisedBar() : Fl_Double_Window(bar_width, bar_height)
{
    end();
    border(0);
    clear_visible_focus();
}

void MinimisedBar::set_caption(const std::string& caption)
{
    caption_ = caption;
    copy_label(caption_.c_str());
    redraw();
}

void MinimisedBar::show_at(int slot)
{
    position(Fl::x() + slot * bar_width, Fl::y() + Fl::h() - bar_height);
    show();
}

int MinimisedBar::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        return 1;
    case FL_RELEASE:
        if (Fl::event_button() == FL_LEFT_MOUSE && Fl::event_inside(0, 0, w(), h()) && on_restore)
            on_restore();
        return 1;
    default:
        return Fl_Double_Window::handle(event);
    }
}

void MinimisedBar::draw()
{
    using toolkit::SystemColor;
    fl_color(shades::face());
    fl_rectf(0, 0, w(), h());
    bevel::raised(0, 0, w(), h());
    fl_color(fl_color_of(toolkit::Color::system(SystemColor::InactiveTitle)));
    fl_rectf(3, 3, w() - 6, h() - 6);
    fl_color(fl_color_of(toolkit::Color::system(SystemColor::InactiveTitleText)));
    fl_font(FL_HELVETICA_BOLD, 11);
    fl_push_clip(6, 3, w() - 12, h() - 6);
    fl_draw(caption_.c_str(), 6, 3, w() - 12, h() - 6, FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    fl_pop_clip();
}

} // namespace view
