/*
 * Keeps min below max and the value between them: each setter refuses bad input before storing it,
 * and a moved bound takes the value along.
 */
#include "toolkit/ProgressBar.h"

#include "toolkit/Error.h"

namespace toolkit {

ProgressBar::ProgressBar(Form& form, std::string name) : Control(form, std::move(name), ControlKind::ProgressBar)
{
    init_tab_stop(false);
}

float ProgressBar::min() const { touch(); return min_; }
float ProgressBar::max() const { touch(); return max_; }
float ProgressBar::value() const { touch(); return value_; }

void ProgressBar::set_min(float value)
{
    touch();
    // Negated so that NaN, which fails any ordered comparison, is refused too.
    if (!(value < max_))
        throw Error(Error::InvalidPropertyValue, name() + ".Min");
    if (!set_property(min_, value, Property::Range))
        return;
    // With the value at 0, raising min to 10 makes the value 10, passed on as a Value change after
    // the Range one.
    if (value_ < min_)
        set_property(value_, min_, Property::Value);
}

void ProgressBar::set_max(float value)
{
    touch();
    if (!(value > min_))
        throw Error(Error::InvalidPropertyValue, name() + ".Max");
    if (!set_property(max_, value, Property::Range))
        return;
    if (value_ > max_)
        set_property(value_, max_, Property::Value);
}

void ProgressBar::set_value(float value)
{
    touch();
    if (!(value >= min_ && value <= max_))
        throw Error(Error::InvalidPropertyValue, name() + ".Value");
    set_property(value_, value, Property::Value);
}

} // namespace toolkit
