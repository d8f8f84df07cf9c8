#include "compiler/GipcStart.h"

#include "compiler/CompileWindow.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "toolkit/ErrorPolicy.h"

namespace compiler {

std::string gipc_command_line(const Main& main)
{
    return main.Gipc_Dir.text() + "\\gipc.exe d:" + main.File1.path() + " i:" + main.File1.file_name() + " n:"
        + main.Text1.text() + ".fff";
}

void Main::Command4_Click()
{
    auto& machine = context.machine;
    // gIPC writes its output into the current directory's configuration folder.
    toolkit::resume_next([&] { machine.files().ch_dir(File1.path()); });
    toolkit::resume_next([&] { machine.files().ch_drive(File1.path()); });

    // Nothing waits for gIPC; the user lets it finish before pressing "Compile".
    const bool started = toolkit::skip_on_error(
        [&] { machine.programs().start(gipc_command_line(*this), platform::WindowStyle::NormalNoFocus); });
    if (!started) {
        // Without a .FFF file on the way there is nothing to compile yet: the name stays editable.
        Label7.set_caption("gIPC.EXE could not be started from \"" + Gipc_Dir.text() + "\"");
        return;
    }
    Command2.set_enabled(true);
    Frame4.set_enabled(false);
}

} // namespace compiler
