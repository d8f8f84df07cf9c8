#pragma once

#include "tools/WindowProgram.h"

#include <string>

namespace toolkit {
class Application;
}
namespace platform {
class MachineLayout;
class ProgramRegistry;
}

namespace tools {

class HwmdcablWindow;

// HWMDCABL.EXE, Hubi's MIDI cable: a MIDI loop-back from input IN to output OUT, started as
// "HWMDCABL.EXE IN=<n> OUT=<m>". Input n is MIDI input device n - 1; output m is output device
// m - 2, so 1 is the MIDI Mapper, and 0 is no output. It shows one window titled
// "<input name> * <output name>" ("No Output" for 0) and ends when that window is closed (a posted
// WM_CLOSE included). Arguments that name no device are refused in a box, and the cable ends.
// It joins nothing itself: the devices are only named, never held. It keeps IN and OUT as the
// two lines after "[Hubi's MIDI cable]" in WIN.INI ("Input=<n>", "Output=<m>"), adding the section
// when it is missing.
class Hwmdcabl : public WindowProgram<HwmdcablWindow> {
public:
    static constexpr const char* program_name = "hwmdcabl.exe";
    static constexpr const char* app_title = "Hubi's MIDI cable";
    static constexpr const char* demo_path = "C:\\Program Files\\Hubis midi cable\\HWMDCABL.EXE";

    explicit Hwmdcabl(toolkit::Application& app);
    ~Hwmdcabl() override;

    // window() stays nullptr after refused arguments.
    void start() override;

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);
    // The program at demo_path on a machine being laid out.
    static void add_to_demo(platform::MachineLayout& layout);

private:
    void refuse(const std::string& why);
};

} // namespace tools
