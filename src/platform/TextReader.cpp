/*
 * Hands out stored lines one by one; a read past the end throws without moving the position.
 */
#include "platform/TextReader.h"

#include "platform/Error.h"

namespace platform {

TextReader::TextReader(std::string path, std::vector<std::string> lines)
    : path_(std::move(path))
    , lines_(std::move(lines))
{
}

std::string TextReader::read_line()
{
    if (eof())
        throw Error(ErrorCode::InputPastEnd, path_);
    return lines_[next_++];
}

} // namespace platform
