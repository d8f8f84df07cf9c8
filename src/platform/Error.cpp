/*
 * Builds the messages and stored fields of the platform's exceptions: numbered runtime errors, and
 * format errors that point to a line of a text file.
 */
#include "platform/Error.h"

namespace platform {

namespace {

// A free function because the base class needs the finished message before any member of Error
// exists. An empty detail adds no colon.
std::string message_of(int code, std::string_view detail)
{
    std::string text = Error::text_of(code);
    if (!detail.empty()) {
        text += ": ";
        text += detail;
    }
    return text;
}

} // namespace

Error::Error(ErrorCode code, std::string_view detail)
    : Error(static_cast<int>(code), detail)
{
}

Error::Error(int code, std::string_view detail)
    : std::runtime_error(message_of(code, detail))
    , code_(code)
    , detail_(detail)
{
}

// Knows more numbers than ErrorCode lists, such as 7 and 67; these can only come in through the
// int constructor. Handlers go by the number, so an unlisted one keeps its code and gets just the
// general text.
std::string Error::text_of(int code)
{
    switch (code) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Application-defined or object-defined error";
    }
}

FormatError::FormatError(std::string file, int line, std::string expected)
    : std::runtime_error(file + ", line " + std::to_string(line) + ": expected " + expected)
    , file_(std::move(file))
    , line_(line)
    , expected_(std::move(expected))
{
}

} // namespace platform
