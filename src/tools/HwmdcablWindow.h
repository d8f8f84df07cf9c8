#pragma once

#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <string>

namespace tools {

// The cable's one window: its title names the input and the output it joins ("<input> * <output>"),
// which is how other programs find it; its two lines say the same in words.
class HwmdcablWindow : public toolkit::Form {
public:
    HwmdcablWindow(toolkit::Application& app, const std::string& input_name, const std::string& output_part);

    toolkit::Label input_label;
    toolkit::Label output_label;
};

} // namespace tools
