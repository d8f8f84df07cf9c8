/*
 * Keeps patches cached by sending requests to a MIDI output on timer ticks. The lit shapes and the
 * highlighted label are the state: click handlers change them and the timer handlers read them
 * afresh at each tick. A frequency choice sets up Timer11, whose pass finds a device, sends the
 * requests of the lit mode and arms Timer13 to flash the label. The ten-minute choice stops
 * Timer11 and lets Timer15 count down and call the pass itself. Pre-caching and uncaching bypass
 * the modes and timers and go straight to the mapper.
 */
#include "panel/Caching.h"

#include "panel/Lights.h"
#include "panel/Main.h"
#include "panel/MidiProbe.h"
#include "platform/Machine.h"
#include "platform/Midi.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace panel {

namespace {

constexpr unsigned cache_bestfit = 2;
constexpr unsigned cache_query = 3;
constexpr unsigned uncache = 4;
// Not a request the interface defines; the driver gets it as it is.
constexpr unsigned cache_code_7 = 7;

constexpr const char* mapper_name = "MIDI Mapper";
// Devices -1 (the mapper) to 11 are tried; later numbers never.
constexpr int last_device = 11;

// The ten-minute choice counts down a minute at each tick of `Timer15`.
constexpr long long ten_minutes_ms = 600000;
constexpr long long minute_ms = 60000;

struct Request {
    bool drum;
    unsigned code;
};

// A one-shot or repeating timer started anew: its count begins again even when it was running.
void arm(toolkit::Timer& timer)
{
    timer.set_enabled(false);
    timer.set_enabled(true);
}

std::array<toolkit::Shape*, 5> frequency_lights(Main& main)
{
    return {&main.Shape7, &main.Shape8, &main.Shape9, &main.Shape10, &main.Shape11};
}

// The whole group is darkened first and `lit` lit last, because `lit` is itself a member of the
// group in each call.
void light_only(toolkit::Shape& lit, std::initializer_list<toolkit::Shape*> group)
{
    for (toolkit::Shape* shape : group)
        darken(*shape);
    light(lit);
}

void light_frequency(Main& main, toolkit::Shape& lit)
{
    for (toolkit::Shape* shape : frequency_lights(main))
        darken(*shape);
    light(lit);
}

// The requests of the lit mode after the two queries.
std::vector<Request> mode_requests(Main& main)
{
    if (is_lit(main.Shape3))
        return {{true, cache_query}, {true, cache_bestfit}};
    if (is_lit(main.Shape2))
        return {{false, cache_query}, {false, cache_bestfit}, {false, cache_code_7}};
    if (is_lit(main.Shape1))
        return {{false, cache_query}, {false, cache_bestfit}, {true, cache_query}, {true, cache_bestfit}};
    // With no mode lit, a pass sends only its two opening queries.
    return {};
}

// One array for all requests of a pass or handler, each seeing it as the one before left it.
void send(platform::Midi& midi, int device, const std::vector<Request>& requests)
{
    platform::PatchArray array{};
    // No result is checked: after a failed open the requests and the close are still issued, with
    // whatever the handle then holds.
    platform::MidiHandle handle = 0;
    (void)midi.out_open(handle, device);
    for (const Request& request : requests) {
        if (request.drum)
            (void)midi.out_cache_drum_patches(handle, 0, array, request.code);
        else
            (void)midi.out_cache_patches(handle, 0, array, request.code);
    }
    (void)midi.out_close(handle);
}

// The names are matched as substrings, so extra text around them does not matter. A device that
// gave no answer is refused before its name is looked at.
bool qualifies(const DeviceLook& look)
{
    if (!look.answered)
        return false;
    return look.name.find(mapper_name) != std::string::npos
        || look.name.find(platform::card_synth_name) != std::string::npos;
}

// `cache_interval` is the text for the box, the same number as `pass_ms` in the four uses below.
// `flash_ms` is the delay from a pass to the colour change; it must stay shorter than `pass_ms`,
// or the next pass would restart Timer13 before it fires.
struct Frequency {
    const char* cache_interval;
    int pass_ms;
    int flash_ms;
};

void choose_frequency(Main& main, toolkit::Shape& lit, const Frequency& frequency)
{
    light_frequency(main, lit);
    main.Cache_Interval.set_text(frequency.cache_interval);
    main.Timer11.set_interval(frequency.pass_ms);
    main.Timer13.set_interval(frequency.flash_ms);
    // The ten-minute countdown may still be running; from here Timer11 alone makes the passes, the
    // first one a full interval after the click.
    main.Timer15.set_enabled(false);
    arm(main.Timer11);
}

} // namespace

// The highlight of `Label11` is the panel's open flag: this handler flips it and Timer15_Timer
// tests it. Opening starts no timer, so no pass is made until a frequency is clicked.
void Label11_Click(Main& main)
{
    if (!is_highlighted(main.Label11)) {
        highlight(main.Label11);
        for (toolkit::Label* label : {&main.Label16, &main.Label15, &main.Label17, &main.Label18})
            label->set_visible(true);
        main.Label18.set_fore_color(toolkit::colors::white);
        main.Label19.set_visible(true);
        main.Label20.set_visible(true);
        main.Label20.set_fore_color(toolkit::colors::white);
        for (toolkit::Shape* shape : {&main.Shape1, &main.Shape2, &main.Shape3})
            shape->set_visible(true);
        light_only(main.Shape2, {&main.Shape1, &main.Shape2, &main.Shape3});
        light_only(main.Shape5, {&main.Shape4, &main.Shape5, &main.Shape6});
        for (toolkit::Shape* shape : frequency_lights(main)) {
            darken(*shape);
            shape->set_visible(true);
        }
        for (toolkit::Image* image : {&main.Image2, &main.Image3, &main.Image4, &main.Image5, &main.Image6,
                                      &main.Image7, &main.Image8, &main.Image9, &main.Image10, &main.Image11,
                                      &main.Image12})
            image->set_visible(true);
        return;
    }

    // Stopped before the controls are hidden, so that no pass or flash goes on behind a closed
    // panel.
    for (toolkit::Timer* timer : {&main.Timer11, &main.Timer13, &main.Timer14, &main.Timer15})
        timer->set_enabled(false);
    make_plain(main.Label11);
    make_plain(main.Label19);
    for (toolkit::Label* label :
         {&main.Label16, &main.Label15, &main.Label17, &main.Label18, &main.Label19, &main.Label20})
        label->set_visible(false);
    // Timer13 may have been stopped while the label was red, so the colour is put back here.
    main.Label18.set_fore_color(toolkit::colors::white);
    main.Label20.set_fore_color(toolkit::colors::white);
    for (toolkit::Shape* shape : {&main.Shape1, &main.Shape2, &main.Shape3, &main.Shape4, &main.Shape5, &main.Shape6,
                                  &main.Shape7, &main.Shape8, &main.Shape9, &main.Shape10, &main.Shape11})
        shape->set_visible(false);
    for (toolkit::Image* image : {&main.Image2, &main.Image3, &main.Image4, &main.Image5, &main.Image6, &main.Image7,
                                  &main.Image8, &main.Image9, &main.Image10, &main.Image11, &main.Image12})
        image->set_visible(false);
}

void Image2_Click(Main& main) { light_only(main.Shape3, {&main.Shape1, &main.Shape2, &main.Shape3}); }
void Image3_Click(Main& main) { light_only(main.Shape2, {&main.Shape1, &main.Shape2, &main.Shape3}); }
void Image4_Click(Main& main) { light_only(main.Shape1, {&main.Shape1, &main.Shape2, &main.Shape3}); }

void Image8_Click(Main& main) { choose_frequency(main, main.Shape7, {"200", 200, 50}); }
void Image9_Click(Main& main) { choose_frequency(main, main.Shape8, {"500", 500, 200}); }
// Every ten seconds, whatever its tooltip says.
void Image10_Click(Main& main) { choose_frequency(main, main.Shape9, {"10000", 10000, 600}); }
void Image11_Click(Main& main) { choose_frequency(main, main.Shape10, {"60000", 60000, 1000}); }

void Image12_Click(Main& main)
{
    light_frequency(main, main.Shape11);
    main.Timer11.set_interval(1000);
    main.Timer13.set_interval(2000);
    // The countdown makes the passes; a pass timer left running from an earlier choice would go on
    // passing every second.
    main.Timer11.set_enabled(false);
    // In this mode the box holds the time left, not the pace; Timer15_Timer reads it back at each
    // tick.
    main.Cache_Interval.set_text(std::to_string(ten_minutes_ms));
    arm(main.Timer15);
}

void Timer11_Timer(Main& main)
{
    auto& midi = main.context.machine.midi();
    bool reached = false;
    for (int device = platform::midi_mapper; device <= last_device; ++device) {
        if (!qualifies(look_at_output(midi, device)))
            continue;
        // Both queries go out in every mode, followed by the mode's own list: with Drums lit that
        // makes 2 + 2 = 4 requests, with Instruments 2 + 3 = 5, with Both 2 + 4 = 6.
        std::vector<Request> requests{{false, cache_query}, {true, cache_query}};
        for (const Request& request : mode_requests(main))
            requests.push_back(request);
        send(midi, device, requests);
        reached = true;
        break;
    }
    // `reached` says that a qualifying device was found, not that it accepted the requests.
    // Without one, a flash still pending from an earlier pass is cancelled.
    if (reached)
        arm(main.Timer13);
    else
        main.Timer13.set_enabled(false);
}

void Timer13_Timer(Main& main)
{
    // One-shot: each pass brings one colour change, not a full blink. At the 200 ms pace the label
    // turns red 50 ms after one pass and white 50 ms after the next.
    main.Timer13.set_enabled(false);
    const toolkit::Color colour = main.Label18.fore_color();
    if (colour == toolkit::colors::red || colour == toolkit::colors::green)
        main.Label18.set_fore_color(toolkit::colors::white);
    else
        main.Label18.set_fore_color(toolkit::colors::red);
    main.Label18.refresh();
}

void Timer15_Timer(Main& main)
{
    // From the window's load until a frequency is chosen the timer runs with nothing to count.
    if (!is_highlighted(main.Label11) || !is_lit(main.Shape11))
        return;
    // The box is the only store of the countdown; a number outside 1 to 600000 starts it over.
    // From 600000 the first tick leaves 540000, the ninth 60000, and the tenth reaches 0, refills
    // the box and makes the pass.
    long long left = field_number(main.Cache_Interval.text());
    if (left <= 0 || left > ten_minutes_ms)
        left = ten_minutes_ms;
    left -= minute_ms;
    if (left > 0) {
        main.Cache_Interval.set_text(std::to_string(left));
        return;
    }
    main.Cache_Interval.set_text(std::to_string(ten_minutes_ms));
    Timer11_Timer(main);
}

void PreCache_Click(Main& main)
{
    // Skips the device search and the lit mode, and asks for melodic patches only.
    send(main.context.machine.midi(), platform::midi_mapper, {{false, cache_bestfit}});
}

void ResetRAM_Click(Main& main) { Uncache_All(main.context.machine); }

void Uncache_All(platform::Machine& machine)
{
    send(machine.midi(), platform::midi_mapper, {{false, uncache}, {true, uncache}});
}

} // namespace panel
