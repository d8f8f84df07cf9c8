#pragma once

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/ListBox.h"
#include "toolkit/OptionButton.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Shape.h"
#include "toolkit/StatusBar.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

namespace view_demo {

// A small window with one control of most kinds, for driving the view in real windows: a label that
// changes when clicked, a text box that refuses digits, picture and plain check boxes, options in a
// frame, a list, a slider, a shape, a line, a status bar and a progress bar a timer moves. Its close
// box ends the program.
class DemoForm final : public toolkit::Form {
public:
    explicit DemoForm(toolkit::Application& app);

    toolkit::Image Background{*this, "Background"};
    toolkit::Label Label1{*this, "Label1"};
    toolkit::Label Hint{*this, "Hint"};
    toolkit::TextBox Text1{*this, "Text1"};
    toolkit::CheckBox Instruments{*this, "Instruments"};
    toolkit::CheckBox Check1{*this, "Check1"};
    toolkit::Frame Frame1{*this, "Frame1"};
    toolkit::OptionButton Option1{*this, "Option1"};
    toolkit::OptionButton Option2{*this, "Option2"};
    toolkit::ListBox List1{*this, "List1"};
    toolkit::HScrollBar Slider{*this, "Slider"};
    toolkit::Shape Light{*this, "Light"};
    toolkit::Line Rule{*this, "Rule"};
    toolkit::CommandButton Button1{*this, "Button1"};
    toolkit::ProgressBar Progress{*this, "Progress"};
    toolkit::StatusBar Status{*this, "Status"};
    toolkit::Timer Ticker{*this, "Ticker"};
};

} // namespace view_demo
