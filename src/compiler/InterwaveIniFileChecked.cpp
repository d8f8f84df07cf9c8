/*
 * Reads the "Interwave" variable afresh on each call and hands its value back as a path; only
 * emptiness is tested, not whether the file exists.
 */
#include "compiler/InterwaveIniFileChecked.h"

#include "common/Context.h"
#include "platform/Environment.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"

namespace compiler {

namespace {

constexpr const char* missing_variable_text =
    "There seems to be a problem with the system registry Interwave variable.  You should re-install the Gus PnP "
    "software to fix this properly";

}

std::string InterwaveIniFile_Checked(common::Context& context)
{
    std::string path = context.machine.environment().get_environment_variable("Interwave");
    if (path.empty()) {
        // The box comes first, or the program would vanish without a reason.
        context.app.msg_box(missing_variable_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical);
        context.app.end_program();
    }
    return path;
}

} // namespace compiler
