#pragma once

#include "toolkit/Form.h"
#include "toolkit/TextBox.h"

#include <string_view>

namespace tools {

// gipc.exe's DOS window: its screen shows every line the compile writes. It is titled "GIPC" while
// gIPC runs. When gIPC has ended without closing it (a compile that failed), the title says so, as
// Windows titles a DOS window that does not close on exit, and the window stays until the user
// closes it.
class GipcWindow : public toolkit::Form {
public:
    static constexpr const char* title = "GIPC";
    static constexpr const char* finished_title = "Finished - GIPC";

    explicit GipcWindow(toolkit::Application& app);

    void add_line(std::string_view line);
    // The program in it has ended; the window stays.
    void program_ended();

    toolkit::TextBox screen;
};

} // namespace tools
