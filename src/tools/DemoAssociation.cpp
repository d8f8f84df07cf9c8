/*
 * Links the .mid extension to a class and the class to its open command, where the quotes keep a
 * path with spaces one argument.
 */
#include "tools/DemoAssociation.h"

#include "tools/SupportFileContents.h"

#include "platform/MachineLayout.h"
#include "platform/Registry.h"

namespace tools {

void add_demo_mid_association(platform::MachineLayout& layout)
{
    auto& registry = layout.registry();
    registry.set_string("HKEY_CLASSES_ROOT\\.mid", "", "midfile");
    registry.set_string("HKEY_CLASSES_ROOT\\midfile", "", "MIDI Sequence");
    registry.set_string(midfile_open_command_key, "", "mplayer.exe /play /close \"%1\"");
}

} // namespace tools
