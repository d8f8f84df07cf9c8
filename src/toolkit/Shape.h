#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class FillStyle { Solid, Transparent, HorizontalLine, VerticalLine, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };
enum class LineStyle { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };

// A drawn figure (indicator lights, the start-up progress bar). Its back colour fills it when its back
// style is opaque; the fill style draws over that in the fill colour.
class Shape : public Control {
public:
    Shape(Form& form, std::string name);

    ShapeKind shape() const;
    void set_shape(ShapeKind kind);
    FillStyle fill_style() const;
    void set_fill_style(FillStyle style);
    Color fill_color() const;
    void set_fill_color(Color color);
    Color border_color() const;
    void set_border_color(Color color);
    int border_width() const; // pixels
    void set_border_width(int pixels);
    LineStyle line_style() const;
    void set_line_style(LineStyle style);

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    FillStyle fill_style_ = FillStyle::Transparent;
    Color fill_color_ = colors::black;
    Color border_color_ = colors::window_text;
    int border_width_ = 1;
    LineStyle line_style_ = LineStyle::Solid;
};

} // namespace toolkit
