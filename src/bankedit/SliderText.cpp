/*
 * Uses the slider's own limits to decide whether a stored number may move it.
 */
#include "bankedit/SliderText.h"

#include "toolkit/HScrollBar.h"

#include <charconv>

namespace bankedit {

void load_slider(toolkit::HScrollBar& slider, const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "64x" parses as 64 but stops before the x.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    if (value >= slider.min() && value <= slider.max())
        slider.set_value(value);
}

} // namespace bankedit
