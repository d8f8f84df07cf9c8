/*
 * Checks the two device numbers given at the start, looks up the names of those devices, records
 * the numbers in WIN.INI and opens the window that shows the names. Each check that fails goes
 * through refuse and leaves start at once, so WIN.INI is written and the window opened only for
 * numbers that passed. Failing to write WIN.INI does not stop the program.
 */
#include "tools/Hwmdcabl.h"

#include "tools/HwmdcablWindow.h"
#include "tools/ProgramFile.h"

#include "platform/CaseBlind.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"
#include "platform/Midi.h"
#include "platform/ProgramRegistry.h"
#include "toolkit/Application.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

namespace {

constexpr const char* no_output = "No Output";

// The number after "<key>=" among the arguments (letter case of the key ignored).
std::optional<int> number_argument(const std::vector<std::string>& arguments, std::string_view key)
{
    for (const std::string& argument : arguments) {
        // An argument that is just the key, with nothing after it, is passed over as if it were
        // not there.
        if (argument.size() <= key.size() || !platform::iequals(std::string_view(argument).substr(0, key.size()), key))
            continue;
        const std::string digits = argument.substr(key.size());
        // The first argument with the key decides, even when its number is bad. At most six digits
        // are taken, so std::stoi cannot overflow, and a sign is refused, so the result is never
        // negative.
        if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(digits);
    }
    return std::nullopt;
}

constexpr std::string_view section_header = "[Hubi's MIDI cable]";

// The cable keeps the devices it joins as the two lines after its section header of WIN.INI, so its
// next start (and whoever reads them) finds the present ones.
void remember(platform::Machine& machine, int in, int out)
{
    const std::string win_ini = machine.system().windows_directory() + "\\WIN.INI";
    auto& files = machine.files();
    std::vector<std::string> lines;
    try {
        if (files.file_exists(win_ini))
            lines = files.read_lines(win_ini);
        std::size_t at = 0;
        // The header may stand anywhere in its line, but its letter case has to match.
        while (at < lines.size() && lines[at].find(section_header) == std::string::npos)
            ++at;
        if (at == lines.size())
            lines.emplace_back(section_header);
        // The two lines are replaced, or added where the next section (or the end) comes first.
        const std::string mine[] = {"Input=" + std::to_string(in), "Output=" + std::to_string(out)};
        // The index never passes the end: the first round makes sure that line at + 1 exists
        // before the second looks at at + 2. With the header directly followed by "[fonts]", both
        // lines are inserted and "[fonts]" moves down by two.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t line = at + 1 + i;
            if (line < lines.size() && !lines[line].starts_with('['))
                lines[line] = mine[i];
            else
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), mine[i]);
        }
        files.write_lines(win_ini, lines);
    } catch (const std::exception&) {
        // A WIN.INI that cannot be written only loses the remembered devices.
    }
}

} // namespace

Hwmdcabl::Hwmdcabl(toolkit::Application& app) : WindowProgram(app) {}

Hwmdcabl::~Hwmdcabl() = default;

void Hwmdcabl::start()
{
    auto& midi = machine().midi();
    const auto in = number_argument(context().arguments, "IN=");
    const auto out = number_argument(context().arguments, "OUT=");
    if (!in || !out) {
        refuse("Start it as HWMDCABL.EXE IN=<input> OUT=<output>.");
        return;
    }
    platform::MidiCaps caps;
    // Input 0 is refused before the call, because subtracting 1 would give -1 as the device
    // number.
    if (*in < 1 || midi.in_get_dev_caps(*in - 1, caps) != platform::MmResult::NoError) {
        refuse("There is no MIDI input " + std::to_string(*in) + ".");
        return;
    }
    const std::string input_name = caps.name();
    std::string output_part = no_output;
    if (*out != 0) {
        // Output 1 becomes -1, the MIDI Mapper, and output 2 becomes device 0. Output 0 is not
        // looked up and keeps the "No Output" text. The same caps is filled again here, which is
        // why the input's name was copied out first.
        if (midi.out_get_dev_caps(*out - 2, caps) != platform::MmResult::NoError) {
            refuse("There is no MIDI output " + std::to_string(*out) + ".");
            return;
        }
        output_part = caps.name();
    }
    remember(machine(), *in, *out);
    open(std::make_unique<HwmdcablWindow>(app(), input_name, output_part), Maximize::AsNormal);
}

// Both calls are needed: the box tells the user why, and exit(1) ends a program that has no window
// whose closing could end it.
void Hwmdcabl::refuse(const std::string& why)
{
    app().msg_box(why, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, app_title);
    exit(1);
}

void Hwmdcabl::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    // The factory keeps a reference to the application, which must outlive the registry's use of
    // it.
    registry.add(program_name, [&app] { return std::make_unique<Hwmdcabl>(app); });
}

void Hwmdcabl::add_to_demo(platform::MachineLayout& layout)
{
    add_program_file(layout, "C:\\Program Files\\Hubis midi cable", "HWMDCABL.EXE", program_name);
}

} // namespace tools
