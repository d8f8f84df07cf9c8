#pragma once

#include "toolkit/Shape.h"

namespace toolkit {

// A straight line from (x1, y1) to (x2, y2), twips in its container. Its left/top/width/height follow
// the end points.
class Line : public Control {
public:
    Line(Form& form, std::string name);

    int x1() const;
    int y1() const;
    int x2() const;
    int y2() const;
    void set_x1(int twips);
    void set_y1(int twips);
    void set_x2(int twips);
    void set_y2(int twips);
    void set_points(int x1, int y1, int x2, int y2);
    int border_width() const; // pixels
    void set_border_width(int pixels);
    Color border_color() const;
    void set_border_color(Color color);
    LineStyle line_style() const;
    void set_line_style(LineStyle style);

private:
    void follow_points();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int border_width_ = 1;
    Color border_color_ = colors::window_text;
    LineStyle line_style_ = LineStyle::Solid;
};

} // namespace toolkit
