#pragma once

namespace toolkit {
class Control;
}

namespace view {

class ControlView;
class FormWindow;

// The widget for a control of any kind, or nullptr for a kind that shows nothing (timers). The widget
// is made without a parent; the window adds it to its group.
ControlView* make_control_view(FormWindow& window, toolkit::Control& control);

} // namespace view
