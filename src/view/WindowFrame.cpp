#include "view/WindowFrame.h"

#include "toolkit/Application.h"

#include <algorithm>

namespace view {

using toolkit::FormBorder;

WindowFrame WindowFrame::of(const Style& style)
{
    WindowFrame f;
    if (style.border == FormBorder::None) {
        // No frame and no title bar: nothing to grab, so it cannot be moved either.
        f.in_taskbar = style.show_in_taskbar;
        f.moveable = false;
        return f;
    }
    bool sizable = style.border == FormBorder::Sizable || style.border == FormBorder::SizableToolWindow;
    f.tool_window = style.border == FormBorder::FixedToolWindow || style.border == FormBorder::SizableToolWindow;
    f.decorated = true;
    f.frame_px = sizable ? sizable_frame : fixed_frame;
    // A window with neither caption nor control box has no title bar, just its frame.
    f.title_bar = style.has_caption || style.control_box;
    f.caption_px = f.title_bar ? (f.tool_window ? tool_caption_height : caption_height) : 0;
    f.system_menu = f.title_bar && style.control_box && !f.tool_window;
    f.close_box = f.title_bar && style.control_box;
    // Minimise and maximise boxes sit beside the close box; tool windows have neither.
    f.min_box = f.close_box && !f.tool_window && style.min_button;
    f.max_box = f.close_box && !f.tool_window && style.max_button;
    f.in_taskbar = style.show_in_taskbar && !f.tool_window;
    f.moveable = style.moveable;
    return f;
}

WindowFrame::Style WindowFrame::style_of(const toolkit::Form& form)
{
    toolkit::PeekScope peek(form.app());
    Style s;
    s.border = form.border_style();
    s.has_caption = !form.caption().empty();
    s.control_box = form.control_box();
    s.min_button = form.min_button();
    s.max_button = form.max_button();
    s.show_in_taskbar = form.show_in_taskbar();
    s.moveable = form.moveable();
    return s;
}

int WindowFrame::client_width(int outer_px) const { return std::max(outer_px - 2 * frame_px, 1); }

int WindowFrame::client_height(int outer_px) const { return std::max(outer_px - 2 * frame_px - caption_px, 1); }

} // namespace view
