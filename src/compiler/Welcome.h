#pragma once

#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"

namespace compiler {

// Bankwright's first window: a greeting without a title bar, centred. "Quit now" ends the program,
// "Continue" swaps it for the menu.
class Welcome : public toolkit::Form {
public:
    Welcome(common::Context& context, toolkit::Form& menu);

    toolkit::Image Image1{*this, "Image1"};
    toolkit::Label Label1{*this, "Label1"}; // "W"
    toolkit::Label Label2{*this, "Label2"}; // "elcome!"
    toolkit::Label Label3{*this, "Label3"}; // what the program does
    toolkit::Label Label4{*this, "Label4"}; // the makers
    toolkit::CommandButton Command1{*this, "Command1"}; // "Quit now"
    toolkit::CommandButton Command2{*this, "Command2"}; // "Continue"

    void Command1_Click();
    void Command2_Click();

private:
    void design();

    common::Context& context_;
    toolkit::Form& menu_;
};

} // namespace compiler
