/*
 * Runs the timed restart of the MIDI cable. A click on Label19 leads to turn_on, which settles the
 * cable's path, makes the first restart and only then starts Timer14; its ticks add up in
 * Hubi_Minutes until they reach Hubi_Period and the cable is restarted again. The state is kept in
 * the window's own fields and label colours. A HubiTrouble from either restart goes through
 * Hubi_Off to one message box.
 */
#include "panel/Hubi.h"

#include "common/SettingsKeys.h"
#include "panel/HubiCable.h"
#include "panel/Lights.h"
#include "panel/Main.h"
#include "toolkit/Application.h"

#include <initializer_list>
#include <string>

namespace panel {

namespace {

constexpr const char* path_prompt =
    "Please enter full path for Hubi's MIDI cable.  Example:  C:\\Program Files\\Hubis midi "
    "cable\\HWMDCABL.EXE.  Be sure to enter the correct one, or KVX will malfunction!";
constexpr const char* path_title = "Lock up full path for Hubi's MIDI cable .EXE";
constexpr const char* trouble_title = "Hubi's MIDI cable";

// Hubi_Minutes is left as it is, so a new period counts from the next tick: with 12 counted
// towards 30, choosing 10 makes that tick 13 and restarts. All three lights go dark first because
// `lit` is one of them.
void choose_period(Main& main, toolkit::Shape& lit, const char* minutes)
{
    main.Hubi_Period.set_text(minutes);
    for (toolkit::Shape* shape : {&main.Shape4, &main.Shape5, &main.Shape6})
        darken(*shape);
    light(lit);
}

void report(Main& main, const HubiTrouble& trouble)
{
    main.context.app.msg_box(trouble.what(), toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, trouble_title);
}

void turn_on(Main& main)
{
    auto& machine = main.context.machine;
    // The list type is spelled out because pointers to different control classes give no common
    // type to deduce.
    for (toolkit::Control* control :
         std::initializer_list<toolkit::Control*>{&main.Image5, &main.Image6, &main.Image7, &main.Shape4, &main.Shape5,
                                                  &main.Shape6})
        control->set_visible(true);
    choose_period(main, main.Shape5, "10");
    highlight(main.Label19);
    main.Label20.set_visible(true);
    main.Label20.set_fore_color(toolkit::colors::green);

    std::string path = common::settings::get(machine, common::settings::hubi_directory);
    if (path.empty()) {
        path = main.context.app.input_box(path_prompt, path_title);
        if (path.empty()) {
            Hubi_Off(main);
            return;
        }
        // Saved before it is tried; restart_cable empties the setting again when the start fails.
        common::settings::save(machine, common::settings::hubi_directory, path);
    }

    try {
        const CableConfig config = read_cable_config(main);
        const int synth = find_synth_device(main);
        // Must be set before the restart: restart_cable reads Synth_Device when the output goes to
        // the synthesiser.
        main.Synth_Device.set_text(std::to_string(synth));
        restart_cable(main, path, config, config.out != 0 ? output_name(main, synth) : no_output);
        main.Timer14.set_enabled(true);
    } catch (const HubiTrouble& trouble) {
        // Hubi goes off before the box opens, so Timer14 is already stopped while the box is up.
        Hubi_Off(main);
        report(main, trouble);
    }
}

} // namespace

void Label19_Click(Main& main)
{
    if (is_highlighted(main.Label19))
        Hubi_Off(main);
    else
        turn_on(main);
}

void Hubi_Off(Main& main)
{
    // The ten-minute countdown is caching too, so it stops with the pass timer.
    for (toolkit::Timer* timer : {&main.Timer11, &main.Timer14, &main.Timer15})
        timer->set_enabled(false);
    make_plain(main.Label19);
    main.Label20.set_visible(false);
    main.Label20.set_fore_color(toolkit::colors::white);
    for (toolkit::Control* control :
         std::initializer_list<toolkit::Control*>{&main.Shape4, &main.Shape5, &main.Shape6, &main.Image5, &main.Image6,
                                                  &main.Image7})
        control->set_visible(false);
}

void Image5_Click(Main& main) { choose_period(main, main.Shape4, "1"); }
void Image6_Click(Main& main) { choose_period(main, main.Shape5, "10"); }
void Image7_Click(Main& main) { choose_period(main, main.Shape6, "30"); }

void Timer14_Timer(Main& main)
{
    // With a period of 10, "8" becomes 9 and the tick ends below; "9" becomes 10 and the restart
    // runs.
    const long long minutes = field_number(main.Hubi_Minutes.text()) + 1;
    main.Hubi_Minutes.set_text(std::to_string(minutes));
    if (minutes < field_number(main.Hubi_Period.text()))
        return;
    main.Hubi_Minutes.set_text("0");
    main.Label20.set_fore_color(main.Label20.fore_color() == toolkit::colors::green ? toolkit::colors::yellow
                                                                                     : toolkit::colors::green);

    const std::string path = common::settings::get(main.context.machine, common::settings::hubi_directory);
    try {
        const CableConfig config = read_cable_config(main);
        // OUT 1 gives device -1, the MIDI Mapper, and OUT 5 gives device 3.
        restart_cable(main, path, config, config.out != 0 ? output_name(main, config.out - 2) : no_output);
    } catch (const HubiTrouble& trouble) {
        Hubi_Off(main);
        report(main, trouble);
    }
}

} // namespace panel
