/*
 * Toggles between the control panel window and the player window, with the mode kept as text in
 * the MIDI_Player control. Both directions first shut the caching panel, then switch the flag, the
 * windows and the label's look.
 */
#include "panel/PlayerMode.h"

#include "common/Flags.h"
#include "panel/Main.h"

#include <string>

namespace panel {

namespace {

void close_caching_panel(Main& main)
{
    // The timers stop before the controls they may drive are hidden.
    main.Timer11.set_enabled(false);
    main.Timer13.set_enabled(false);
    main.Timer15.set_enabled(false);
    make_plain(main.Label11);

    for (toolkit::Label* label : {&main.Label15, &main.Label16, &main.Label17, &main.Label18, &main.Label19, &main.Label20})
        label->set_visible(false);
    // Colours are reset while hidden, so no highlight outlasts the closing.
    main.Label18.set_fore_color(toolkit::colors::white);
    make_plain(main.Label19);
    main.Label20.set_fore_color(toolkit::colors::white);
    for (toolkit::Shape* light : {&main.Shape1, &main.Shape2, &main.Shape3, &main.Shape4, &main.Shape5, &main.Shape6,
                                  &main.Shape7, &main.Shape8, &main.Shape9, &main.Shape10, &main.Shape11})
        light->set_visible(false);
    for (toolkit::Image* selector : {&main.Image2, &main.Image3, &main.Image4, &main.Image5, &main.Image6, &main.Image7,
                                     &main.Image8, &main.Image9, &main.Image10, &main.Image11, &main.Image12})
        selector->set_visible(false);
}

} // namespace

void Label5_Click(Main& main)
{
    close_caching_panel(main);

    // Any text but "off" counts as player mode and leads back to the panel.
    if (main.MIDI_Player.text() != common::flag::off) {
        main.MIDI_Player.set_text(std::string(common::flag::off));
        if (main.hide_player_window)
            main.hide_player_window();
        main.show();
        main.Label11.set_visible(true);
        make_plain(main.Label5);
        return;
    }
    main.MIDI_Player.set_text(std::string(common::flag::on));
    // The callback is optional; the panel hides even without one.
    if (main.show_player_window)
        main.show_player_window();
    main.hide();
    main.Label11.set_visible(false);
    highlight(main.Label5);
}

} // namespace panel
