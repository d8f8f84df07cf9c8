#pragma once

#include <string_view>

namespace toolkit {
class Shape;
}

namespace panel {

// An indicator light is lit when it is opaque in its own colour (its back colour), dark when it is
// transparent, so only its outline shows.
void light(toolkit::Shape& shape);
void darken(toolkit::Shape& shape);
bool is_lit(const toolkit::Shape& shape);

// A hidden field's text taken as a number the way the old runtime's Val takes it: the leading
// decimal digits after blanks, 0 when there are none ("Text18" is 0, "15 min" is 15).
long long field_number(std::string_view text);

} // namespace panel
