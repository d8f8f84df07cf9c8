#pragma once

#include <string>
#include <vector>

namespace toolkit {

// The files and drives that drive, directory and file list boxes and the rich-text box show. The
// toolkit knows no machine: a bridge implements this over it. Paths are Windows paths ("C:\IWAVE").
// Failures are thrown by the implementation (the machine's numbered errors) and reach the program's
// handlers untouched.
class FileAccess {
public:
    struct Drive {
        char letter = 'c';     // lower case
        std::string label;     // volume label, may be empty
    };
    enum class Entries { Subdirectories, Files };
    // A directory as a list box opens it: its full path and the names of one kind of its entries.
    struct Listing {
        std::string directory;
        std::vector<std::string> names;
    };

    virtual ~FileAccess() = default;

    // Every drive the machine has, ready or not, in letter order.
    virtual std::vector<Drive> drives() = 0;
    // The current drive (lower case), where list boxes open when nothing else is set.
    virtual char current_drive() { return 'c'; }
    // The current directory of a drive, full path ("C:\WINDOWS").
    virtual std::string current_directory(char drive_letter) = 0;
    // The full path of an existing directory, in its stored letter case, without a trailing
    // backslash except for a root ("C:\"). Resolves "." and "..". Throws when it does not exist or
    // its drive is not ready.
    virtual std::string resolve_directory(const std::string& path) = 0;
    // Names of the subdirectories and of the files of a directory (any order).
    virtual std::vector<std::string> subdirectories(const std::string& directory) = 0;
    virtual std::vector<std::string> files(const std::string& directory) = 0;
    // resolve_directory(path) and then its subdirectories or files; a bridge may do both in one lookup.
    virtual Listing open_directory(const std::string& path, Entries entries)
    {
        Listing listing{resolve_directory(path), {}};
        listing.names = entries == Entries::Subdirectories ? subdirectories(listing.directory) : files(listing.directory);
        return listing;
    }
    // A whole file as bytes, and a whole file written from bytes.
    virtual std::string read_file(const std::string& path) = 0;
    virtual void write_file(const std::string& path, const std::string& bytes) = 0;
};

} // namespace toolkit
