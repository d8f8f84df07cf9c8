#include "compiler/ConfigurationReader.h"

#include "toolkit/Letters.h"

#include <cstddef>
#include <string_view>

namespace compiler {

namespace {

constexpr std::string_view ultrasound_header = "[Ultrasound]";
constexpr std::string_view melodic_header = "[Melodic Bank";
constexpr std::string_view drum_header = "[Drum Bank";
constexpr std::size_t melodic_header_limit = 18; // "[Melodic Bank 999]"
constexpr std::size_t drum_header_limit = 14;    // "[Drum Bank 99]"

enum class State { NotValid, SeekingMelodicBank, MelodicEntries, SeekingDrumBank, DrumEntries };

bool contains(const std::string& line, std::string_view text) { return line.find(text) != std::string::npos; }

} // namespace

ConfigurationRead read_configuration(const std::vector<std::string>& lines)
{
    ConfigurationRead read;
    State state = State::NotValid;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        switch (state) {
        case State::NotValid:
            if (contains(line, ultrasound_header)) {
                read.valid = true;
                state = State::SeekingMelodicBank;
            }
            break;
        case State::SeekingMelodicBank:
            if (contains(line, melodic_header) && toolkit::letters::count(line) <= melodic_header_limit) {
                // The bank's name line, then its directory line; both are taken out of the list.
                if (at + 2 < lines.size())
                    read.patch_dir_line = lines[at + 2];
                at += 2;
                state = State::MelodicEntries;
            }
            break;
        case State::SeekingDrumBank:
            if (contains(line, drum_header) && toolkit::letters::count(line) <= drum_header_limit) {
                at += 2;
                state = State::DrumEntries;
            }
            break;
        case State::MelodicEntries:
        case State::DrumEntries:
            if (line.empty())
                state = State::SeekingDrumBank;
            else if (line.front() != '#')
                read.entries.push_back(line);
            break;
        }
    }
    return read;
}

} // namespace compiler
