/*
 * Builds an Error's text from its number and an optional detail, so code 68 with detail "x" reads
 * "Device unavailable: x", while code() keeps the bare number for handlers.
 */
#include "toolkit/Error.h"

namespace toolkit {

namespace {

std::string message_of(int code, const std::string& detail)
{
    std::string text = Error::text_of(code);
    if (!detail.empty())
        text += ": " + detail;
    return text;
}

} // namespace

Error::Error(int code, const std::string& detail) : std::runtime_error(message_of(code, detail)), code_(code) {}

std::string Error::text_of(int code)
{
    switch (code) {
    case InvalidCall: return "Invalid procedure call or argument";
    case DeviceUnavailable: return "Device unavailable";
    case InvalidPropertyValue: return "Invalid property value";
    case InvalidArrayIndex: return "Invalid property array index";
    case SetNotSupportedAtRunTime: return "Set not supported at runtime";
    case FormAlreadyShown: return "Form already displayed; can't show modally";
    case IndexOutOfBounds: return "Index out of bounds";
    // A number without a text of its own still makes a valid Error; code() returns it unchanged.
    default: return "Application-defined or object-defined error";
    }
}

} // namespace toolkit
