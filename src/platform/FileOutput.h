#pragma once

#include "platform/ProgramOutput.h"

#include <string>

namespace platform {

class FileSystem;

enum class RedirectMode { Truncate, Append };  // ">" and ">>"

// Output redirected into a machine file. The file is created (or emptied, for ">") when the
// redirection is made, and every write is appended to it at once, so a reader sees the output as far
// as the program has got.
class FileOutput : public Output {
public:
    // Throws the file system's Error when the file cannot be created.
    FileOutput(FileSystem& files, std::string path, RedirectMode mode);

    void write(std::string_view bytes) override;
    const std::string& path() const { return path_; }

private:
    FileSystem& files_;
    std::string path_;
};

} // namespace platform
