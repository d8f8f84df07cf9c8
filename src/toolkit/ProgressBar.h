#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A progress bar with real-valued min, max and value. A value outside min..max is error 380, and so is a
// max not above min or a min not below max; moving a bound past the value takes the value along.
class ProgressBar : public Control {
public:
    ProgressBar(Form& form, std::string name);

    float min() const;
    void set_min(float value);
    float max() const;
    void set_max(float value);
    float value() const;
    void set_value(float value);

private:
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
};

} // namespace toolkit
