#pragma once

#include <stdexcept>
#include <string>

namespace panel {

class Main;

// Hubi's MIDI cable as the control panel sees it: its input and output numbers from the two lines
// after "[Hubi's MIDI cable]" in WIN.INI, its window found by title, and its restart with the other
// output. Its numbering: input IN is MIDI input device IN - 1, output OUT is output device OUT - 2
// (OUT 1 is the MIDI Mapper), OUT 0 is no output.

// Something that keeps Hubi from being restarted; what() is the text the user is shown.
class HubiTrouble : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CableConfig {
    std::string in;  // the input line without its first 6 characters, blanks and all
    int out = 0;
    std::string input_name;
};

inline constexpr const char* no_output = "No Output";

// Reads WIN.INI in the Windows directory, cutting the two lines in `Hubi_Scratch`. Throws
// HubiTrouble when the file, the section or its lines are missing, IN or OUT is not a number, or
// input device IN - 1 is not there.
CableConfig read_cable_config(Main& main);

// The first output from -1 to 11 named "UltraSound MIDI Synth" once some device of the search has
// closed; it need not open itself. Throws HubiTrouble when there is none.
int find_synth_device(Main& main);

// The name of output device `device` as one look reads it; empty when it is not there.
std::string output_name(Main& main, int device);

// Closes the running cable by its title (trying the other output's title when the assumed one is
// not found) and starts a new one with the other output: the synthesiser becomes the MIDI Mapper,
// the mapper becomes `Synth_Device`, any other output stays. Throws HubiTrouble, after forgetting
// the saved path, when the cable cannot be started from `path`.
void restart_cable(Main& main, const std::string& path, const CableConfig& config, std::string assumed_part);

// The command line of a start: the path (quoted when it holds a blank, so no shorter path is tried
// in its place), " IN=", IN and " OUT=" with the output number.
std::string cable_command_line(const std::string& path, const std::string& in, int out);

} // namespace panel
