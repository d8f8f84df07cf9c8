#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A captioned group that holds other controls (and groups option buttons).
class Frame : public Control {
public:
    Frame(Form& form, std::string name);

    const std::string& caption() const;
    void set_caption(std::string caption);

    bool is_container() const override { return true; }

private:
    std::string caption_;
};

} // namespace toolkit
