/*
 * Keeps the panels in a vector and reports changes to them, and to the simple text, as
 * Property::Panels. Callers count panels from 1 while the vector counts from 0, so the methods
 * that take a number first pass it through check and then subtract 1.
 */
#include "toolkit/StatusBar.h"

#include "toolkit/Error.h"

namespace toolkit {

StatusBar::StatusBar(Form& form, std::string name) : Control(form, std::move(name), ControlKind::StatusBar)
{
    init_tab_stop(false);
}

StatusBarStyle StatusBar::style() const { touch(); return style_; }
void StatusBar::set_style(StatusBarStyle style) { set_property(style_, style, Property::Style); }
const std::string& StatusBar::simple_text() const { touch(); return simple_text_; }
void StatusBar::set_simple_text(std::string text) { set_property(simple_text_, std::move(text), Property::Panels); }
int StatusBar::panel_count() const { touch(); return static_cast<int>(panels_.size()); }
const std::vector<StatusBar::Panel>& StatusBar::panels() const { touch(); return panels_; }

int StatusBar::add_panel(std::string text, int width)
{
    touch();
    // Appending leaves the earlier panels' numbers alone, and the new size is the new panel's
    // number.
    panels_.push_back(Panel{std::move(text), width, Alignment::Left});
    changed(Property::Panels);
    return static_cast<int>(panels_.size());
}

void StatusBar::check(int number) const
{
    // With 3 panels, 0 and 4 throw and 3 leads to panels_[2]. The vector's own indexing does no
    // such check.
    if (number < 1 || number > static_cast<int>(panels_.size()))
        throw Error(Error::IndexOutOfBounds, name() + ".Panels(" + std::to_string(number) + ")");
}

const std::string& StatusBar::panel_text(int number) const
{
    touch();
    check(number);
    // The reference points into the vector, so a later add_panel may invalidate it.
    return panels_[static_cast<std::size_t>(number - 1)].text;
}

void StatusBar::set_panel_text(int number, std::string text)
{
    touch();
    check(number);
    set_property(panels_[static_cast<std::size_t>(number - 1)].text, std::move(text), Property::Panels);
}

int StatusBar::panel_width(int number) const
{
    touch();
    check(number);
    return panels_[static_cast<std::size_t>(number - 1)].width;
}

void StatusBar::set_panel_width(int number, int width)
{
    touch();
    check(number);
    set_property(panels_[static_cast<std::size_t>(number - 1)].width, width, Property::Panels);
}

} // namespace toolkit
