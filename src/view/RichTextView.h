#pragma once

#include "view/WidgetView.h"

namespace view {

// A rich-text box: its text in a sunken white well, wrapped, from the top. The programs use it as a
// hidden buffer; shown, it is for reading.
class RichTextView final : public WidgetView {
public:
    RichTextView(FormWindow& window, toolkit::Control& control);


    void draw() override;
};

} // namespace view
