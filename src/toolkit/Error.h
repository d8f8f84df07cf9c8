#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A failure of a control's property or method, numbered as the old runtime numbered it, so handlers and
// their failure policies treat it like any other runtime error.
class Error : public std::runtime_error {
public:
    static constexpr int InvalidCall = 5;             // "Invalid procedure call or argument"
    static constexpr int DeviceUnavailable = 68;      // "Device unavailable"
    static constexpr int InvalidPropertyValue = 380;  // "Invalid property value"
    static constexpr int InvalidArrayIndex = 381;     // "Invalid property array index"
    static constexpr int SetNotSupportedAtRunTime = 382; // "Set not supported at runtime"
    static constexpr int FormAlreadyShown = 400;      // "Form already displayed; can't show modally"
    static constexpr int IndexOutOfBounds = 35600;    // "Index out of bounds"

    explicit Error(int code, const std::string& detail = {});

    int code() const { return code_; }
    static std::string text_of(int code);

private:
    int code_;
};

} // namespace toolkit
