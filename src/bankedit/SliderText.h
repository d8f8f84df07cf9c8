#pragma once

#include <string>

namespace toolkit {
class HScrollBar;
}

namespace bankedit {

// Sets a slider to a row's stored value. A value that is no number or lies outside the slider's range
// leaves the slider where it is.
void load_slider(toolkit::HScrollBar& slider, const std::string& text);

} // namespace bankedit
