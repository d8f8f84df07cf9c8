#pragma once

#include "toolkit/Form.h"

namespace view {

// What a form's window looks like around its client area, as the old window system drew it at small
// fonts: the frame's width on each side, the title bar's height, which boxes the title bar carries, and
// how the window sits on the desktop. A form's width and height in twips are the outer size; its
// controls are placed in the client area.
struct WindowFrame {
    struct Style {
        toolkit::FormBorder border = toolkit::FormBorder::Sizable;
        bool has_caption = true;
        bool control_box = true;
        bool min_button = true;
        bool max_button = true;
        bool show_in_taskbar = true;
        bool moveable = true;
    };

    static constexpr int caption_height = 18;
    static constexpr int tool_caption_height = 16;
    static constexpr int fixed_frame = 3;
    static constexpr int sizable_frame = 4;

    int frame_px = 0;   // each side
    int caption_px = 0; // 0 without a title bar
    bool decorated = false;
    bool title_bar = false;
    bool system_menu = false;
    bool close_box = false;
    bool min_box = false;
    bool max_box = false;
    bool tool_window = false;
    bool in_taskbar = true;
    bool moveable = true;

    static WindowFrame of(const Style& style);
    // The style of a form, read without loading it.
    static Style style_of(const toolkit::Form& form);

    int client_width(int outer_px) const;
    int client_height(int outer_px) const;
    int outer_width(int client_px) const { return client_px + 2 * frame_px; }
    int outer_height(int client_px) const { return client_px + 2 * frame_px + caption_px; }
    // Where the client area lies inside the outer rectangle.
    int client_left() const { return frame_px; }
    int client_top() const { return frame_px + caption_px; }
};

} // namespace view
