#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A picture on the form, stretched to the control's size when `stretch` is on.
class Image : public Control {
public:
    Image(Form& form, std::string name);

    const Picture& picture() const;
    void set_picture(Picture picture);
    bool stretch() const;
    void set_stretch(bool on);

private:
    Picture picture_;
    bool stretch_ = false;
};

} // namespace toolkit
