#include "view/Pointers.h"

#include "view/PointerFrames.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <map>
#include <memory>
#include <string>

namespace view {

namespace {

struct CursorImage {
    PointerImage pixels;
    std::unique_ptr<Fl_RGB_Image> image;
};

// Pointer images are made once per name and kept: FLTK reads the pixels when it makes the cursor.
const CursorImage& cursor_image(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<CursorImage>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_unique<CursorImage>();
        slot->pixels = pointer_for_picture(name);
        slot->image = std::make_unique<Fl_RGB_Image>(slot->pixels.rgba.data(), slot->pixels.width,
                                                     slot->pixels.height, 4);
    }
    return *slot;
}

} // namespace

void set_window_pointer(Fl_Window& window, toolkit::MousePointer pointer, const toolkit::Picture& icon)
{
    if (!window.shown())
        return;
    switch (pointer) {
    case toolkit::MousePointer::Default:
    case toolkit::MousePointer::Arrow:
        window.cursor(FL_CURSOR_DEFAULT);
        break;
    case toolkit::MousePointer::Hourglass:
        window.cursor(FL_CURSOR_WAIT);
        break;
    case toolkit::MousePointer::Custom: {
        const CursorImage& c = cursor_image(icon.name);
        window.cursor(c.image.get(), c.pixels.hot_x, c.pixels.hot_y);
        break;
    }
    }
    // A long handler may change the pointer without returning to the loop: show it now.
    if (fl_display)
        XFlush(fl_display);
}

} // namespace view
