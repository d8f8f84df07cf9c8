#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FileSystem;
}

namespace common {

// The one way both programs add entries to IW.INI: every line is copied through the temporary file
// "C:\vornal.ini", with new lines inserted after the whole-line headers "[patch descriptions]" and
// "[vendors]" and before "[patch editor]"; the copy then replaces IW.INI and is deleted.
//
// IW.INI is read whole before anything is written and is replaced by one atomic copy, so whatever
// fails, IW.INI is either fully rewritten or left exactly as it was. The result says which step
// failed, for the caller's message. Lines end at CR LF, LF or a lone CR; every line copied keeps its
// own end and every inserted line takes IW.INI's own (rejoin_lines).
//
// IW.INI may itself be the file "C:\vornal.ini" (in any letter case, or by another path to the same
// file): the copy then goes through "C:\vornal2.ini", since copying IW.INI onto itself and deleting
// the copy would delete IW.INI.

inline constexpr std::string_view vornal_ini_path = "C:\\vornal.ini";
inline constexpr std::string_view vornal_ini_spare_path = "C:\\vornal2.ini";

inline constexpr std::string_view patch_descriptions_header = "[patch descriptions]";
inline constexpr std::string_view vendors_header = "[vendors]";
inline constexpr std::string_view patch_editor_header = "[patch editor]";

struct IwIniInserts {
    std::vector<std::string> after_descriptions;   // directly after "[patch descriptions]"
    std::vector<std::string> after_vendors;        // directly after "[vendors]"
    std::vector<std::string> before_patch_editor;  // directly before "[patch editor]"
};

enum class FullCopyStep { None, ReadIwIni, WriteTemporary, ReplaceIwIni };

struct FullCopyResult {
    FullCopyStep failed = FullCopyStep::None;
    int error = 0;          // the runtime's number of the failure
    std::string path;       // the file the failing step worked on

    bool ok() const { return failed == FullCopyStep::None; }
};

// IW.INI's lines as the pass writes them. Each line is tested against the headers once, in the order
// descriptions, vendors, editor; a line read right after a header's inserts is tested only by the
// tests after that header. A header on the last line gets its inserts and ends the copy.
std::vector<std::string> lines_with_inserts(const std::vector<std::string>& iw_ini, const IwIniInserts& inserts);

// Runs the pass over the file at `iw_ini_path`. An empty IW.INI has nothing to copy and is left alone.
FullCopyResult full_copy_pass(platform::FileSystem& files, std::string_view iw_ini_path, const IwIniInserts& inserts);

// The same route for any other change of IW.INI's lines: read whole, `rewrite` applied to the lines'
// texts, written to the temporary file, copied over IW.INI, deleted.
using IwIniRewrite = std::function<std::vector<std::string>(const std::vector<std::string>&)>;
FullCopyResult rewrite_through_temporary(platform::FileSystem& files, std::string_view iw_ini_path,
                                         const IwIniRewrite& rewrite);

// The text of the box that reports a failed pass: what failed, on which file, and that IW.INI was
// left as it was.
std::string full_copy_failure_text(const FullCopyResult& result);

} // namespace common
