#pragma once

#include "toolkit/Control.h"

#include <vector>

namespace toolkit {

enum class StatusBarStyle { Normal, Simple };

// A status bar with panels, numbered from 1 as the old runtime numbered them (an index outside the
// panels is error 35600). The simple style shows simple_text across the whole bar instead.
class StatusBar : public Control {
public:
    struct Panel {
        std::string text;
        int width = 1440; // twips
        Alignment alignment = Alignment::Left;
        friend bool operator==(const Panel&, const Panel&) = default;
    };

    StatusBar(Form& form, std::string name);

    StatusBarStyle style() const;
    void set_style(StatusBarStyle style);
    const std::string& simple_text() const;
    void set_simple_text(std::string text);
    int panel_count() const;
    const std::vector<Panel>& panels() const;
    // Returns the new panel's number.
    int add_panel(std::string text, int width = 1440);
    const std::string& panel_text(int number) const;
    void set_panel_text(int number, std::string text);
    int panel_width(int number) const;
    void set_panel_width(int number, int width);

private:
    void check(int number) const;

    StatusBarStyle style_ = StatusBarStyle::Normal;
    std::string simple_text_;
    std::vector<Panel> panels_;
};

} // namespace toolkit
