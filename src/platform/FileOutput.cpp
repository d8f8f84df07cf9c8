/*
 * Passes program output on to a FileSystem, which must outlive this object.
 */
#include "platform/FileOutput.h"

#include "platform/FileSystem.h"

namespace platform {

FileOutput::FileOutput(FileSystem& files, std::string path, RedirectMode mode)
    : files_(files)
    , path_(std::move(path))
{
    // Append mode must leave existing bytes alone, yet still creates a missing file.
    if (mode == RedirectMode::Truncate || !files_.file_exists(path_))
        files_.write_bytes(path_, {});
}

void FileOutput::write(std::string_view bytes)
{
    files_.append_bytes(path_, bytes);
}

} // namespace platform
