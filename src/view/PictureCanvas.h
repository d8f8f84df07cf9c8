#pragma once

#include <FL/Enumerations.H>

#include <string>

namespace view {

// Draws a picture in its own design units (its size at small fonts, in pixels), stretched onto the
// rectangle the control gives it, so every picture reads the same at any size.
class PictureCanvas {
public:
    PictureCanvas(int x, int y, int w, int h, double design_w, double design_h);

    int x(double u) const;
    int y(double v) const;
    int w(double u) const;
    int h(double v) const;
    // Font sizes follow the height.
    int size(double v) const;

    void fill(Fl_Color color) const;
    void rect(double u, double v, double du, double dv, Fl_Color color) const;
    void frame(double u, double v, double du, double dv, Fl_Color color) const;
    // A vertical blend from `top` to `bottom` over the band.
    void gradient(double u, double v, double du, double dv, Fl_Color top, Fl_Color bottom) const;
    void disc(double cu, double cv, double r, Fl_Color color) const;
    void ring(double cu, double cv, double r, Fl_Color color) const;
    void line(double u0, double v0, double u1, double v1, Fl_Color color, int width = 1) const;
    void triangle(double u0, double v0, double u1, double v1, double u2, double v2, Fl_Color color) const;
    enum class Fit { Clip, Shrink };
    // Text in the box, aligned as FLTK aligns (inside); `font` is an FLTK face. Shrink makes the font
    // smaller until the text fits the box's width.
    void text(const std::string& s, double u, double v, double du, double dv, Fl_Font font, double size_v,
              Fl_Color color, Fl_Align align = FL_ALIGN_CENTER, Fit fit = Fit::Clip) const;

private:
    int x0_, y0_, w_, h_;
    double sx_, sy_;
};

Fl_Color blend(Fl_Color a, Fl_Color b, double t);

} // namespace view
