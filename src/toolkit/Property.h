#pragma once

namespace toolkit {

// What changed, as told to the view. Coarse on purpose: the view redraws the object's part that the
// property names.
enum class Property {
    Caption, Text, Geometry, Visible, Enabled, Tooltip, Font, ForeColor, BackColor, BackStyle,
    BorderStyle, MousePointer, TabOrder, Alignment, Picture, Value, Items, Selection, Path, Range,
    Panels, Style, Container, Locked, WindowState, WindowStyle, Media, Timer,
};

// Setters that raise an event take this, for the few places that must not raise it.
enum class AllowCallback { Yes, No };

const char* to_string(Property property);

} // namespace toolkit
