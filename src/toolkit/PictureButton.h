#pragma once

#include "toolkit/CommandButton.h"

namespace toolkit {

// A push button that shows pictures instead of (or beside) its caption.
class PictureButton : public CommandButton {
public:
    PictureButton(Form& form, std::string name);

    const Picture& picture() const;
    void set_picture(Picture picture);
    const Picture& down_picture() const;
    void set_down_picture(Picture picture);
    const Picture& disabled_picture() const;
    void set_disabled_picture(Picture picture);

private:
    Picture picture_;
    Picture down_picture_;
    Picture disabled_picture_;
};

} // namespace toolkit
