#include "bankedit/FindFile.h"

#include "platform/FileSystem.h"
#include "platform/Machine.h"

namespace bankedit {

// The machine's lookup takes no wildcards and reports 0 for anything it cannot find.
std::uint64_t Find_File(platform::Machine& machine, std::string_view path)
{
    return machine.files().find_first_size(path);
}

} // namespace bankedit
