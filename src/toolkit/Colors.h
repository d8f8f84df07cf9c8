/*
 * Describes colours as windows store them, separately from the RGB they are drawn with. A Color is
 * either fixed RGB or the name of a system colour, and keeps that choice until ColorResolver
 * converts it. The constants below are ready-made values of both kinds. Everything on Color is
 * constexpr, so they can be built at compile time.
 */
#pragma once

#include <cstdint>

namespace toolkit {

// The system colours of the Windows 95 scheme that the windows use.
enum class SystemColor : std::uint8_t {
    // The resolver matches these by name, so their order does not matter to it. A new one needs
    // its own case in system_rgb(), or it resolves to black.
    ScrollBars, Desktop, ActiveTitle, InactiveTitle, MenuBar, WindowBackground, WindowFrame, MenuText,
    WindowText, TitleText, ActiveBorder, InactiveBorder, ApplicationWorkspace, Highlight, HighlightText,
    ButtonFace, ButtonShadow, GrayText, ButtonText, InactiveTitleText, ButtonHighlight, DarkShadow3D,
    Light3D, TooltipText, TooltipBackground,
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    // A defaulted comparison is implicitly constexpr where it can be, which the constexpr
    // comparison of Color relies on.
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour as a window stores it: either plain RGB or a system colour, resolved when drawn.
class Color {
public:
    // Gives plain black, equal to colors::black.
    constexpr Color() = default;
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color(Rgb{r, g, b}); }
    static constexpr Color system(SystemColor c) { return Color(c); }

    constexpr bool is_system() const { return is_system_; }
    constexpr Rgb rgb_value() const { return rgb_; }         // meaningful when !is_system()
    constexpr SystemColor system_value() const { return system_; } // meaningful when is_system()

    // Compares the kind and then only the half in use. colors::silver and colors::button_face both
    // resolve to {0xC0, 0xC0, 0xC0}, yet they are not equal, because one is fixed and the other is
    // a system colour.
    friend constexpr bool operator==(const Color& a, const Color& b) {
        return a.is_system_ == b.is_system_ && (a.is_system_ ? a.system_ == b.system_ : a.rgb_ == b.rgb_);
    }

private:
    // The constructors are private, so a caller states the kind through rgb() or system().
    constexpr explicit Color(Rgb v) : rgb_(v) {}
    constexpr explicit Color(SystemColor c) : is_system_(true), system_(c) {}
    bool is_system_ = false;
    Rgb rgb_{};
    // Plain colours carry this initial value too, so read it only after is_system().
    SystemColor system_ = SystemColor::ButtonFace;
};

namespace colors {
inline constexpr Color black = Color::rgb(0, 0, 0);
inline constexpr Color white = Color::rgb(0xFF, 0xFF, 0xFF);
inline constexpr Color red = Color::rgb(0xFF, 0, 0);
inline constexpr Color green = Color::rgb(0, 0xFF, 0);
inline constexpr Color blue = Color::rgb(0, 0, 0xFF);
inline constexpr Color yellow = Color::rgb(0xFF, 0xFF, 0);
inline constexpr Color silver = Color::rgb(0xC0, 0xC0, 0xC0);
inline constexpr Color gray = Color::rgb(0x80, 0x80, 0x80);
// From here on the constants name system colours, so what they look like is decided in
// system_rgb() and not here.
inline constexpr Color button_face = Color::system(SystemColor::ButtonFace);
inline constexpr Color button_text = Color::system(SystemColor::ButtonText);
inline constexpr Color window_background = Color::system(SystemColor::WindowBackground);
inline constexpr Color window_text = Color::system(SystemColor::WindowText);
inline constexpr Color tooltip_text = Color::system(SystemColor::TooltipText);
inline constexpr Color tooltip_background = Color::system(SystemColor::TooltipBackground);
inline constexpr Color highlight = Color::system(SystemColor::Highlight);
} // namespace colors

// Turns a colour into RGB with the Windows 95 standard scheme.
class ColorResolver {
public:
    static Rgb resolve(Color c);
    static Rgb system_rgb(SystemColor c);
};

} // namespace toolkit
