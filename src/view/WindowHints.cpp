/*
 * Writes a WindowFrame's settings to the X server as window manager hints, and probes whether a
 * window manager is there to read them. apply_window_hints stores decorations and window type as
 * properties on the window itself, then asks for the task bar state through a message to the root
 * window. Both public functions work on FLTK's global display and return early when it is not
 * open.
 */
#include "view/WindowHints.h"

#include "view/WindowFrame.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xatom.h>

#include <string>

namespace view {

namespace {

// The Motif hints most window managers read for decorations and allowed actions.
struct MotifHints {
    // Xlib takes format 32 data as an array of longs, even where a long has 64 bits, so the fields
    // are long-sized and stand in the property's order.
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long input_mode;
    unsigned long status;
};

constexpr unsigned long hint_functions = 1, hint_decorations = 2;
constexpr unsigned long func_move = 4, func_minimize = 8, func_maximize = 16, func_close = 32;
constexpr unsigned long deco_border = 2, deco_title = 8, deco_menu = 16, deco_minimize = 32, deco_maximize = 64;

Atom atom(const char* name) { return XInternAtom(fl_display, name, False); }

void set_motif(Window xid, const WindowFrame& f)
{
    MotifHints h{};
    // Both masks are declared valid even when they stay zero: a frame without decorations has to
    // say so.
    h.flags = hint_functions | hint_decorations;
    if (f.moveable)
        h.functions |= func_move;
    if (f.min_box)
        h.functions |= func_minimize;
    if (f.max_box)
        h.functions |= func_maximize;
    if (f.close_box)
        h.functions |= func_close;
    if (f.decorated)
        h.decorations |= deco_border;
    if (f.title_bar)
        h.decorations |= deco_title;
    if (f.system_menu)
        h.decorations |= deco_menu;
    if (f.min_box)
        h.decorations |= deco_minimize;
    if (f.max_box)
        h.decorations |= deco_maximize;
    Atom motif = atom("_MOTIF_WM_HINTS");
    // The 5 counts the longs in MotifHints and has to change with its fields.
    XChangeProperty(fl_display, xid, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&h), 5);
}

void set_type(Window xid, const WindowFrame& f)
{
    Atom type = atom(f.tool_window ? "_NET_WM_WINDOW_TYPE_UTILITY" : "_NET_WM_WINDOW_TYPE_NORMAL");
    XChangeProperty(fl_display, xid, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
}

// A mapped window changes its state through the root window, as the window manager expects.
void set_skip_taskbar(Window xid, bool skip)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xid;
    e.xclient.message_type = atom("_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = skip ? 1 : 0; // add or remove
    e.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_SKIP_TASKBAR"));
    e.xclient.data.l[2] = static_cast<long>(atom("_NET_WM_STATE_SKIP_PAGER"));
    // Source indication 1 marks the request as coming from a normal application.
    e.xclient.data.l[3] = 1;
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

} // namespace

void apply_window_hints(Fl_Window& window, const WindowFrame& frame)
{
    // A window not yet shown has no X window to carry hints, so an earlier call does nothing.
    if (!fl_display || !window.shown())
        return;
    Window xid = fl_xid(&window);
    if (!xid)
        return;
    set_motif(xid, frame);
    set_type(xid, frame);
    set_skip_taskbar(xid, !frame.in_taskbar);
    // Xlib buffers requests; the flush sends them without waiting for the next event read.
    XFlush(fl_display);
}

bool window_manager_running()
{
    if (!fl_display)
        return false;
    // An ICCCM 2.0 manager owns WM_S<screen>; an EWMH one names its check window on the root.
    std::string selection = "WM_S" + std::to_string(fl_screen);
    if (XGetSelectionOwner(fl_display, atom(selection.c_str())) != None)
        return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, with type None and count 0, so the status alone
    // proves nothing.
    int status = XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), atom("_NET_SUPPORTING_WM_CHECK"), 0,
                                    1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    bool found = status == Success && type == XA_WINDOW && count == 1 && data != nullptr;
    if (data)
        XFree(data);
    return found;
}

} // namespace view
