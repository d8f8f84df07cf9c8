/*
 * Pins down which names view::knows_picture accepts, with one list it must take and one of near
 * misses it must refuse.
 */
#include "view/Pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(Pictures, TheProgramsPictureNamesAreDrawnByOurOwnCode)
{
    // EXPECT_TRUE carries on after a failure, so one run reports each name that is refused, not
    // just the first.
    for (const char* name :
         {"main.background", "main.instruments.clear", "main.instruments.ticked", "main.drums.clear",
          "main.drums.ticked", "main.effects.clear", "main.effects.ticked", "main.midiplayer.clear",
          "main.midiplayer.ticked", "main.selector.drums", "main.selector.hubi.10", "main.selector.frequency.3",
          "splash.background", "splash.pointer", "splash.pointer.0", "splash.pointer.16", "splash.pointer.17", "bankwright.welcome",
          "bankwright.menu.ini", "bankwright.menu.help", "bankwright.menu.about", "bankwright.ini.trash",
          "bankwright.layers.add", "bankwright.layers.remove", "bankwright.layers.remove.disabled", "options.background",
          "options.banner", "options.restore", "options.remove", "options.quit", "options.close", "about.banner",
          "about.maker.1", "about.maker.2", "about.ok"})
        EXPECT_TRUE(view::knows_picture(name)) << name;
}

TEST(Pictures, OtherNamesAreLeftToThePlaceholder)
{
    // The whole name has to match, case included: "splash.backgrounds" adds one letter to an
    // accepted name, "bankwright.ini.trash." a trailing dot, and "Main.background" differs only in
    // its capital. Numbers count too, as about.maker.1 and .2 are known but .3 is not.
    for (const char* name : {"", "main", "main.instruments", "main.piano.ticked", "main.drums.half",
                             "about.logo", "splash.backgrounds", "Main.background",
                             "bankwright.menu.trash", "bankwright.menu.", "bankwright.ini.trash.", "bankwright.layers.", "options.", "about.maker.3"})
        EXPECT_FALSE(view::knows_picture(name)) << name;
}

} // namespace
