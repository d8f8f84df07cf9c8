/*
 * Ends a line with CR LF and hands it to write() in one piece.
 */
#include "platform/ProgramOutput.h"

#include <string>

namespace platform {

void Output::write_line(std::string_view line)
{
    std::string text(line);
    text += "\r\n";
    write(text);
}

} // namespace platform
