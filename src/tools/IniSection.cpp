/*
 * Recognises an INI header line and gives its trimmed name. "[]" yields an empty name rather than
 * none, and text after the bracket makes it no header.
 */
#include "tools/IniSection.h"

#include "platform/CaseBlind.h"

namespace tools {

std::optional<std::string> section_of(std::string_view line)
{
    line = platform::trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return std::string(platform::trim(line.substr(1, line.size() - 2)));
}

} // namespace tools
