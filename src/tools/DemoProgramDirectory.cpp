/*
 * Fills one directory with the control panel's files, on whichever drive the caller names.
 */
#include "tools/DemoProgramDirectory.h"

#include "tools/DemoCdrom.h"
#include "tools/SupportFileContents.h"

#include "platform/MachineLayout.h"
#include "platform/ProgramRegistry.h"

#include <string>

namespace tools {

void add_program_directory(platform::MachineLayout& layout, std::string_view directory)
{
    const std::string dir(directory);
    layout.add_file(dir + "\\KVX.EXE", platform::ProgramRegistry::stub_bytes("kvx.exe"));
    for (int n = 1; n <= 8; ++n)
        layout.add_file(dir + "\\" + support_file_name(n), support_file_bytes(n));
    layout.add_file(dir + "\\README.TXT", DemoCdrom::readme_text());
    // The registry file is made with the CD-ROM's bank directory, even when this directory itself
    // lies on drive C.
    layout.add_file(dir + "\\" + std::string(setup_nt_reg_name), setup_nt_reg_bytes(DemoCdrom::bank_directory));
}

} // namespace tools
