#pragma once

#include <string>

namespace platform {
class FileSystem;
}

namespace bankedit {

class PatchRows;
class RewriteProgress;

// The bank file a compile rewrites, as the compile window names it.
struct BankRequest {
    std::string directory; // the directory the browser shows
    std::string name;      // the "Filename" box: the bank file is name + ".fff"
    std::string copyright; // the copyright box, line breaks as CR LF
};

std::string bank_path(const BankRequest& request);
// The work file "xxx.fff" beside the bank file; it keeps the rewritten file afterwards.
std::string work_path(const BankRequest& request);

enum class RewriteOutcome {
    Done,
    NoEntries,  // the patch list is empty: there is no record to give its settings
    Unreadable, // the bank file is missing or cannot be read
    NotABank,   // it does not hold the expected chunks, one record per entry
    TooLarge,   // the result would not fit the 16-bit lengths
    NotWritten, // the work file or the bank file could not be written
};

// `Compile`: puts the copyright text, each entry's reverb, chorus, pan and attenuation and the layers
// chosen for it into the bank file, selecting every entry in turn. The new file is made whole (and
// kept in the work file) before it replaces the bank file in one step, so on any outcome but Done the
// bank file is as it was.
RewriteOutcome Compile(platform::FileSystem& files, const BankRequest& request, PatchRows& rows,
                       RewriteProgress& progress);

} // namespace bankedit
