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
    NoEntries,        // the patch list is empty: there is no record to give its settings
    Missing,          // there is no bank file
    Unreadable,       // the bank file cannot be read
    BadHeader,        // its header does not give its length as the file size less 8, or its text runs past it
    BadLayout,        // its chunks after the header do not make the bank head and whole patch records
    RecordCount,      // it holds another number of patch records than the patch list has entries
    CopyrightTooLong, // the copyright text would not fit its one-byte length
    RecordTooLarge,   // a patch with its layers would pass what one record's length holds
    TooLarge,         // the file would pass what its 16-bit length holds
    NotWritten,       // the work file or the bank file could not be written
};

struct RewriteResult {
    RewriteOutcome outcome = RewriteOutcome::Done;
    int records = 0;        // the patch records the bank file holds, once its layout has been read
    int entries = 0;        // the patch list's entries
    std::string entry_line; // RecordTooLarge: the entry whose record would not fit
};

// `Compile`: puts the copyright text, each entry's reverb, chorus, pan and attenuation and the layers
// chosen for it into the bank file, selecting every entry in turn. Each record takes the settings of
// the entry at its position, so a bank file that does not hold exactly one record per entry is refused
// before anything is written. The new file is made whole (and kept in the work file) before it
// replaces the bank file in one step, so on any outcome but Done the bank file is as it was.
RewriteResult Compile(platform::FileSystem& files, const BankRequest& request, PatchRows& rows,
                      RewriteProgress& progress);

} // namespace bankedit
