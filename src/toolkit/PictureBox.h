#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A picture that can hold other controls; it takes the focus like a button.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name);

    const Picture& picture() const;
    void set_picture(Picture picture);
    bool autosize() const;
    void set_autosize(bool on);

    bool is_container() const override { return true; }
    bool can_focus() const override { return true; }

private:
    Picture picture_;
    bool autosize_ = false;
};

} // namespace toolkit
