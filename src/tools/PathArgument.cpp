/*
 * Reduces a raw argument tail to a bare path, leaving blanks inside it alone.
 */
#include "tools/PathArgument.h"

#include "platform/CaseBlind.h"

namespace tools {

std::string path_argument(std::string_view tail)
{
    std::string_view path = platform::trim(tail);
    // A lone quote is both front and back, hence the length test.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return std::string(path);
}

} // namespace tools
