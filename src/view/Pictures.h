#pragma once

#include "toolkit/Picture.h"

#include <string>

namespace view {

// The programs' pictures, drawn by our own code and named as the windows name them:
//   main.background                  the control panel's background
//   main.<box>.clear / .ticked       faces of its picture check boxes; <box> is instruments or drums
//                                    (ticked: stereo, clear: mono), effects (ticked: effects off, clear:
//                                    on) or midiplayer (ticked: Play.exe opens .MID files, clear: Media
//                                    Player)
//   main.selector.<what>             the small selector knobs of the caching and Hubi panel
//   splash.background                the start-up window's background
//   splash.pointer[.<n>]             the busy pointer and its frames, as pictures
//   bankwright.welcome               Bankwright's emblem on its welcome window
//   bankwright.menu.<what>           faces of its menu buttons: ini, compile, install, help, exit, about
//   bankwright.ini.trash[.disabled]  the .INI compiler's trash can
//   bankwright.layers.add[.disabled], bankwright.layers.remove[.disabled]
//                                    the layer editor's add and remove buttons
// Any other name is drawn as a neutral placeholder frame carrying the name.
//
// Every picture is drawn stretched over the rectangle given, clipped to it.
void draw_picture(const toolkit::Picture& picture, int x, int y, int w, int h);

// Whether the name is one of the pictures above.
bool knows_picture(const std::string& name);

// Drawers of the picture families (Pictures*.cpp).
namespace pictures {
void main_background(int x, int y, int w, int h);
// `box` is "instruments", "drums", "effects" or "midiplayer"; false when it is none of them.
bool main_face(const std::string& box, bool ticked, int x, int y, int w, int h);
void selector(const std::string& what, int x, int y, int w, int h);
void splash_background(int x, int y, int w, int h);
void pointer_picture(const std::string& name, int x, int y, int w, int h);
void placeholder(const std::string& name, int x, int y, int w, int h);
// False when the name is none of Bankwright's pictures (nothing is drawn then).
bool bankwright_knows(const std::string& name);
bool bankwright(const std::string& name, int x, int y, int w, int h);
// The same for kvx's Options window and About box.
bool kvx_windows_knows(const std::string& name);
bool kvx_windows(const std::string& name, int x, int y, int w, int h);
} // namespace pictures

} // namespace view
