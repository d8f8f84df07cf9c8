/*
 * Turns stored colours into the RGB values to draw with. resolve() passes plain colours through
 * and looks system colours up in a fixed table, so the result does not depend on the colour
 * settings of the machine it runs on. Both functions are static and keep no state.
 */
#include "toolkit/Colors.h"

namespace toolkit {

// Tests the kind first because only the matching half of a Color is meaningful: colors::red comes
// back as {0xFF, 0, 0}, while colors::highlight goes through the table and becomes {0, 0, 0x80}.
Rgb ColorResolver::resolve(Color c) { return c.is_system() ? system_rgb(c.system_value()) : c.rgb_value(); }

Rgb ColorResolver::system_rgb(SystemColor c)
{
    // The standard Windows 95 scheme.
    switch (c) {
    case SystemColor::ScrollBars: return {0xC0, 0xC0, 0xC0};
    case SystemColor::Desktop: return {0x00, 0x80, 0x80};
    case SystemColor::ActiveTitle: return {0x00, 0x00, 0x80};
    case SystemColor::InactiveTitle: return {0x80, 0x80, 0x80};
    case SystemColor::MenuBar: return {0xC0, 0xC0, 0xC0};
    case SystemColor::WindowBackground: return {0xFF, 0xFF, 0xFF};
    case SystemColor::WindowFrame: return {0x00, 0x00, 0x00};
    case SystemColor::MenuText: return {0x00, 0x00, 0x00};
    case SystemColor::WindowText: return {0x00, 0x00, 0x00};
    case SystemColor::TitleText: return {0xFF, 0xFF, 0xFF};
    case SystemColor::ActiveBorder: return {0xC0, 0xC0, 0xC0};
    case SystemColor::InactiveBorder: return {0xC0, 0xC0, 0xC0};
    case SystemColor::ApplicationWorkspace: return {0x80, 0x80, 0x80};
    case SystemColor::Highlight: return {0x00, 0x00, 0x80};
    case SystemColor::HighlightText: return {0xFF, 0xFF, 0xFF};
    case SystemColor::ButtonFace: return {0xC0, 0xC0, 0xC0};
    case SystemColor::ButtonShadow: return {0x80, 0x80, 0x80};
    case SystemColor::GrayText: return {0x80, 0x80, 0x80};
    case SystemColor::ButtonText: return {0x00, 0x00, 0x00};
    case SystemColor::InactiveTitleText: return {0xC0, 0xC0, 0xC0};
    case SystemColor::ButtonHighlight: return {0xFF, 0xFF, 0xFF};
    case SystemColor::DarkShadow3D: return {0x00, 0x00, 0x00};
    case SystemColor::Light3D: return {0xDF, 0xDF, 0xDF};
    case SystemColor::TooltipText: return {0x00, 0x00, 0x00};
    case SystemColor::TooltipBackground: return {0xFF, 0xFF, 0xE1};
    }
    // Reached only by a value outside the enumerators, and gives black. Leaving out a default case
    // lets compilers warn when a new enumerator has no entry.
    return {};
}

} // namespace toolkit
