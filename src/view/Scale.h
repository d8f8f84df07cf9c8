#pragma once

namespace view {

// Twips and screen pixels at the program's font size: 15 twips a pixel with small fonts, 12 with large.
class Scale {
public:
    explicit Scale(int twips_per_pixel);

    int twips_per_pixel() const { return tpp_; }
    // Nearest pixel; halves round away from zero.
    int px(int twips) const;
    int twips(int px) const { return px * tpp_; }

    // A run of twips as pixels. Both ends are rounded, so runs that meet in twips meet in pixels too.
    struct Span {
        int start;
        int length;
    };
    Span span(int start_twips, int length_twips) const;

    // A font's height in pixels: points at the screen's 1440 / tpp dots per inch.
    int font_px(double size_pt) const;

private:
    int tpp_;
};

} // namespace view
