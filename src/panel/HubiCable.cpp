/*
 * Finds out from WIN.INI and from window titles how Hubi's MIDI cable is running, and restarts it
 * on the other output. read_cable_config supplies the numbers and the input name; restart_cable
 * builds the window title from that name and an output name, closes the window it finds and starts
 * the program again. When the switch goes from the mapper to the synthesiser, the device comes
 * from `Synth_Device`, so that field has to hold the number before restart_cable runs. Expected
 * obstacles leave as HubiTrouble with a text ready to be shown.
 */
#include "panel/HubiCable.h"

#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "panel/Lights.h"
#include "panel/Main.h"
#include "panel/MidiProbe.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Midi.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace panel {

namespace {

constexpr std::string_view section_header = "[Hubi's MIDI cable]";
constexpr const char* mapper_name = "MIDI Mapper";
constexpr int last_device = 11;

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A short run of decimal digits, nothing else.
std::optional<int> cable_number(const std::string& text)
{
    // At most six digits, so std::stoi cannot overflow. A sign is refused as well: "-1" is no
    // number here.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// A line shorter than `count` gives an empty text, where substr alone would throw. The empty text
// is then refused as not a number.
std::string cut(const std::string& line, std::size_t count) { return line.size() > count ? line.substr(count) : ""; }

// Input "Loop 1" on the mapper gives "Loop 1 * MIDI Mapper"; the lookup depends on this exact
// spelling.
std::string title_of(const std::string& input_name, const std::string& part) { return input_name + " * " + part; }

platform::WindowHandle look_for(Main& main, const std::string& title)
{
    main.Hubi_Title.set_text(title);
    return main.context.machine.windows().find(title);
}

} // namespace

CableConfig read_cable_config(Main& main)
{
    auto& machine = main.context.machine;
    const std::string win_ini = common::WindowsDirectory(machine) + "\\WIN.INI";
    std::vector<std::string> lines;
    try {
        lines = machine.files().read_lines(win_ini);
    } catch (const std::exception&) {
        throw HubiTrouble("Hubi's MIDI cable cannot be restarted: " + win_ini + " cannot be read.");
    }
    std::size_t at = 0;
    // The first line that contains the header counts, in exactly this upper and lower case; text
    // around it on the line does not matter.
    while (at < lines.size() && lines[at].find(section_header) == std::string::npos)
        ++at;
    // Covers both a missing header, where `at` equals the line count, and one too close to the
    // end. With 10 lines, a header at index 7 still has its two lines at 8 and 9; at index 8 it is
    // refused.
    if (at + 2 >= lines.size())
        throw HubiTrouble("Hubi's MIDI cable cannot be restarted: " + win_ini
                          + " has no \"[Hubi's MIDI cable]\" section with its input and output lines.");

    CableConfig config;
    main.Hubi_Scratch.set_text(lines[at + 1]);
    // The cut goes by position and looks for no key: an 8-character line keeps its last 2
    // characters here, and its last one at the second cut, which takes 7.
    main.Hubi_Scratch.set_text(cut(main.Hubi_Scratch.text(), 6));
    // IN goes on the cable's command line just as WIN.INI holds it; blanks around the digits only
    // matter to the cable itself.
    config.in = main.Hubi_Scratch.text();
    main.Hubi_Scratch.set_text(lines[at + 2]);
    main.Hubi_Scratch.set_text(cut(main.Hubi_Scratch.text(), 7));
    const std::string out = trimmed(main.Hubi_Scratch.text());

    const auto in_number = cable_number(trimmed(config.in));
    const auto out_number = cable_number(out);
    if (!in_number || !out_number)
        throw HubiTrouble("Hubi's MIDI cable cannot be restarted: the input or output number under "
                          "\"[Hubi's MIDI cable]\" in " + win_ini + " is not a number.");
    config.out = *out_number;

    // IN counts from 1, so IN=1 looks at device 0. IN=0 would mean device -1 and is not looked up
    // at all.
    const DeviceLook input = *in_number >= 1 ? look_at_input(machine.midi(), *in_number - 1) : DeviceLook{};
    if (!input.named)
        throw HubiTrouble("Hubi's MIDI cable cannot be restarted: its input " + trimmed(config.in)
                          + " is not a MIDI input device of this machine.");
    config.input_name = input.name;
    return config;
}

int find_synth_device(Main& main)
{
    auto& midi = main.context.machine.midi();
    bool closed_once = false;
    for (int device = platform::midi_mapper; device <= last_device; ++device) {
        const DeviceLook look = look_at_output(midi, device);
        // An answer counts for the device that gave it and for those after it. A synthesiser at 0
        // is passed over when neither -1 nor 0 answered, even if device 1 answers later.
        closed_once = closed_once || look.answered;
        if (closed_once && look.name.find(platform::card_synth_name) != std::string::npos)
            return device;
    }
    throw HubiTrouble(std::string("Hubi's MIDI cable cannot be restarted: no MIDI output device is named \"")
                      + platform::card_synth_name + "\".");
}

std::string output_name(Main& main, int device) { return look_at_output(main.context.machine.midi(), device).name; }

std::string cable_command_line(const std::string& path, const std::string& in, int out)
{
    // For example, C:\My Cable\cable.exe with IN 1 and OUT 3 becomes "C:\My Cable\cable.exe" IN=1
    // OUT=3, with the quotes around the path only.
    const bool blank = path.find_first_of(" \t") != std::string::npos;
    const std::string program = blank ? "\"" + path + "\"" : path;
    return program + " IN=" + in + " OUT=" + std::to_string(out);
}

void restart_cable(Main& main, const std::string& path, const CableConfig& config, std::string assumed_part)
{
    auto& machine = main.context.machine;
    std::string part = std::move(assumed_part);
    platform::WindowHandle running = look_for(main, title_of(config.input_name, part));
    if (running == 0) {
        // An assumed mapper is swapped for the synthesiser, and every other assumption, "No
        // Output" included, for the mapper. The choice of output below follows the name tried
        // last, whether or not its window was found.
        part = part == mapper_name ? platform::card_synth_name : mapper_name;
        running = look_for(main, title_of(config.input_name, part));
    }
    // Closed by its handle, so the new instance, which may carry the same title, is left alone.
    if (running != 0)
        machine.windows().post_message(running, platform::wm_close);

    // OUT is two above the device number, so OUT=3 is device 1 and stays OUT=3 when 2 is added
    // again at the start. The mapper, device -1, becomes OUT=1.
    int device = config.out - 2;
    if (part == platform::card_synth_name)
        device = platform::midi_mapper;
    else if (part == mapper_name)
        device = static_cast<int>(field_number(main.Synth_Device.text()));

    // A path typed with its own quotes around it stands for the path inside them.
    std::string program = path;
    // The length check keeps a lone quote from serving as both ends; it stays in the path and is
    // refused below.
    if (program.size() >= 2 && program.front() == '"' && program.back() == '"')
        program = program.substr(1, program.size() - 2);

    // Does not return, so no start is tried after a refused path.
    const auto fail = [&](const std::string& why) {
        // Asked for again at the next turn-on instead of failing for good.
        common::settings::save(machine, common::settings::hubi_directory, "");
        throw HubiTrouble("Hubi's MIDI cable could not be started from \"" + path + "\" (" + why
                          + ").  Turn Hubi on again to enter its full path once more.");
    };
    // A quote in the path would end the quoted program name early and pass the rest as arguments.
    if (program.empty() || program.find('"') != std::string::npos)
        fail("not a program path");
    // The reason given by a failed start goes into the message, next to the path as it was typed.
    try {
        machine.programs().start(cable_command_line(program, config.in, device + 2),
                                 platform::WindowStyle::NormalNoFocus);
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

} // namespace panel
