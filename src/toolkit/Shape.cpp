/*
 * Holds the drawing properties of a figure that takes no tab stop and starts out transparent and
 * without a control border. The setters pass the new value to set_property together with the
 * Property it is reported under; several share one, so a change of shape and a change of fill
 * style both arrive as Style.
 */
#include "toolkit/Shape.h"

#include "toolkit/Error.h"

namespace toolkit {

Shape::Shape(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Shape)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Transparent, BorderStyle::None);
    init_tab_stop(false);
}

ShapeKind Shape::shape() const { touch(); return shape_; }
void Shape::set_shape(ShapeKind kind) { set_property(shape_, kind, Property::Style); }
FillStyle Shape::fill_style() const { touch(); return fill_style_; }
void Shape::set_fill_style(FillStyle style) { set_property(fill_style_, style, Property::Style); }
Color Shape::fill_color() const { touch(); return fill_color_; }
void Shape::set_fill_color(Color color) { set_property(fill_color_, color, Property::BackColor); }
Color Shape::border_color() const { touch(); return border_color_; }
void Shape::set_border_color(Color color) { set_property(border_color_, color, Property::ForeColor); }
int Shape::border_width() const { touch(); return border_width_; }

void Shape::set_border_width(int pixels)
{
    // Checked before anything is stored, so border_width_ stays at 1 or more and a refused value
    // leaves the old width.
    if (pixels < 1)
        throw Error(Error::InvalidPropertyValue, name() + ".BorderWidth");
    set_property(border_width_, pixels, Property::BorderStyle);
}

LineStyle Shape::line_style() const { touch(); return line_style_; }
void Shape::set_line_style(LineStyle style) { set_property(line_style_, style, Property::BorderStyle); }

} // namespace toolkit
