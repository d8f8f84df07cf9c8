#pragma once

#include "common/Context.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PictureButton.h"

namespace panel {

class Main;

// The About box: a picture page on the makers of the soundbank and the control panel. The control
// panel window disables itself before showing it; the box's button gives it back.
class AboutBox : public toolkit::Form {
public:
    AboutBox(common::Context& context, Main& main);

    common::Context& context;
    Main& main;

    toolkit::Image Image1{*this, "Image1"}; // across the top half
    toolkit::Label Label1{*this, "Label1"}; // the makers' paragraph
    toolkit::Image Image2{*this, "Image2"};
    toolkit::Label Label2{*this, "Label2"}; // name and role under Image2
    toolkit::Image Image3{*this, "Image3"};
    toolkit::Label Label3{*this, "Label3"}; // name and role under Image3
    toolkit::Label Label4{*this, "Label4"}; // title and version
    toolkit::PictureButton Command1{*this, "Command1"};

    void Command1_Click();

private:
    void design();
};

} // namespace panel
