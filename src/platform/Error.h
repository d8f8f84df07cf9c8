#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The error numbers of the runtime the programs were written for. Handlers test them, so they keep
// their old values.
enum class ErrorCode : int {
    InvalidCall = 5,        // "Invalid procedure call or argument"
    Overflow = 6,           // "Overflow"
    BadFileName = 52,       // "Bad file name or number"
    FileNotFound = 53,      // "File not found"
    FileAlreadyOpen = 55,   // "File already open"
    DeviceIoError = 57,     // "Device I/O error"
    FileAlreadyExists = 58, // "File already exists"
    DiskFull = 61,          // "Disk full"
    InputPastEnd = 62,      // "Input past end of file"
    DeviceUnavailable = 68, // "Device unavailable"
    PermissionDenied = 70,  // "Permission denied"
    DiskNotReady = 71,      // "Disk not ready"
    RenameAcrossDrives = 74,// "Can't rename with different drive"
    PathFileAccess = 75,    // "Path/File access error"
    PathNotFound = 76,      // "Path not found"
};

// A failure of a machine service, carrying the old runtime's number. The message is the runtime's
// text, followed by the path or detail when there is one: "File not found: C:\IWAVE\IW.INI".
class Error : public std::runtime_error {
public:
    explicit Error(ErrorCode code, std::string_view detail = {});
    explicit Error(int code, std::string_view detail = {});

    int code() const { return code_; }
    ErrorCode error_code() const { return static_cast<ErrorCode>(code_); }
    const std::string& detail() const { return detail_; }

    // The runtime's own text for a number ("File not found"), or "Application-defined or
    // object-defined error" for one it has no text for.
    static std::string text_of(int code);

private:
    int code_;
    std::string detail_;
};

// A text file of the machine (its description, its registry) that cannot be read as its format
// says. The message names the file, the line number and what was expected there.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string file, int line, std::string expected);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& expected() const { return expected_; }

private:
    std::string file_;
    int line_;
    std::string expected_;
};

// A malformed line of the machine description, machine.ini.
class DescriptionError : public FormatError {
public:
    using FormatError::FormatError;
};

// A registry file (registry.reg or an imported .REG text) that is not valid REGEDIT4.
class RegistryFormatError : public FormatError {
public:
    using FormatError::FormatError;
};

} // namespace platform
