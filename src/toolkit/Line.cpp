/*
 * Keeps a line's two end points and derives the control's rectangle from them. The
 * single-coordinate setters go through set_points(), which stores the points and then has
 * follow_points() move the control. The derivation runs one way: nothing here carries a move of
 * the rectangle back to the points.
 */
#include "toolkit/Line.h"

#include "toolkit/Error.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

Line::Line(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Line)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Transparent, BorderStyle::None);
    init_tab_stop(false);
    follow_points();
}

int Line::x1() const { touch(); return x1_; }
int Line::y1() const { touch(); return y1_; }
int Line::x2() const { touch(); return x2_; }
int Line::y2() const { touch(); return y2_; }

void Line::set_x1(int twips) { set_points(twips, y1_, x2_, y2_); }
void Line::set_y1(int twips) { set_points(x1_, twips, x2_, y2_); }
void Line::set_x2(int twips) { set_points(x1_, y1_, twips, y2_); }
void Line::set_y2(int twips) { set_points(x1_, y1_, x2_, twips); }

void Line::set_points(int x1, int y1, int x2, int y2)
{
    touch();
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    follow_points();
}

// From (300, 100) to (50, 400) the box has left 50, top 100, width 250 and height 300. The box
// does not tell which diagonal the line takes; only the points do.
void Line::follow_points()
{
    // The bounding box, so generic code (hit tests, containers) sees where the line lies.
    move(std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_));
}

int Line::border_width() const { touch(); return border_width_; }

void Line::set_border_width(int pixels)
{
    if (pixels < 1)
        throw Error(Error::InvalidPropertyValue, name() + ".BorderWidth");
    // Reported under the same property as the line style, so the notice does not say which of the
    // two changed.
    set_property(border_width_, pixels, Property::BorderStyle);
}

Color Line::border_color() const { touch(); return border_color_; }
void Line::set_border_color(Color color) { set_property(border_color_, color, Property::ForeColor); }
LineStyle Line::line_style() const { touch(); return line_style_; }
void Line::set_line_style(LineStyle style) { set_property(line_style_, style, Property::BorderStyle); }

} // namespace toolkit
