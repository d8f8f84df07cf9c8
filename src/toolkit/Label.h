#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// Static text. Labels take no focus; they raise click and mouse-move events like any control.
class Label : public Control {
public:
    Label(Form& form, std::string name);

    const std::string& caption() const;
    void set_caption(std::string caption);
    Alignment alignment() const;
    void set_alignment(Alignment alignment);
    // The view sizes an autosized label to its text; the model keeps the flag only.
    bool autosize() const;
    void set_autosize(bool on);
    bool word_wrap() const;
    void set_word_wrap(bool on);

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool autosize_ = false;
    bool word_wrap_ = false;
};

} // namespace toolkit
