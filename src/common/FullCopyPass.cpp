/*
 * Rewrites Iw.ini as a whole, either by inserting blocks of lines at three known headers or by a
 * rewrite the caller supplies. The file is read and split into lines, the new text goes to a
 * temporary file, and that file is then copied over Iw.ini and deleted. Iw.ini is not written to
 * until the temporary copy is complete. A failure comes back as the step, the error code and the
 * path concerned, from which the message for the user is built.
 */
#include "common/FullCopyPass.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/TextLines.h"

#include <filesystem>

namespace common {

namespace {

void append(std::vector<std::string>& out, const std::vector<std::string>& lines)
{
    out.insert(out.end(), lines.begin(), lines.end());
}

FullCopyResult failure(FullCopyStep step, const platform::Error& error, std::string_view path)
{
    return {step, error.code(), std::string(path)};
}

// Paths that match apart from letter case count as the same file at once. Otherwise both must
// exist, and the file system decides, which also catches two different paths leading to one file.
// An error on the way counts as not the same.
bool same_file(const platform::FileSystem& files, std::string_view a, std::string_view b)
{
    try {
        if (platform::iequals(files.full_path(a), files.full_path(b)))
            return true;
        if (!files.file_exists(a) || !files.file_exists(b))
            return false;
        std::error_code ec;
        return std::filesystem::equivalent(files.host_path(a), files.host_path(b), ec);
    } catch (const platform::Error&) {
        return false;
    }
}

// If Iw.ini were its own temporary, the first write would overwrite the original and the final
// delete would remove it, so the spare path is used in that case.
std::string temporary_for(const platform::FileSystem& files, std::string_view iw_ini_path)
{
    return std::string(same_file(files, iw_ini_path, vornal_ini_path) ? vornal_ini_spare_path : vornal_ini_path);
}

} // namespace

// A header must equal the whole line to count. Descriptions and vendors blocks follow their
// header, while the patch editor block precedes its own. With the descriptions header directly
// followed by the vendors header, the result is descriptions header, its block, vendors header,
// its block, then the rest.
std::vector<std::string> lines_with_inserts(const std::vector<std::string>& iw_ini, const IwIniInserts& inserts)
{
    std::vector<std::string> out;
    out.reserve(iw_ini.size() + inserts.after_descriptions.size() + inserts.after_vendors.size()
                + inserts.before_patch_editor.size());
    std::size_t next = 0;
    while (next < iw_ini.size()) {
        const std::string* line = &iw_ini[next++];
        if (*line == patch_descriptions_header) {
            out.push_back(*line);
            append(out, inserts.after_descriptions);
            // A header on the last line has nothing after it to read.
            if (next == iw_ini.size())
                break;
            // Steps on to the line after the header, which still has to pass the tests below
            // because it may be a header itself.
            line = &iw_ini[next++];
        }
        if (*line == vendors_header) {
            out.push_back(*line);
            append(out, inserts.after_vendors);
            if (next == iw_ini.size())
                break;
            line = &iw_ini[next++];
        }
        if (*line == patch_editor_header)
            append(out, inserts.before_patch_editor);
        out.push_back(*line);
    }
    return out;
}

FullCopyResult full_copy_pass(platform::FileSystem& files, std::string_view iw_ini_path, const IwIniInserts& inserts)
{
    return rewrite_through_temporary(files, iw_ini_path, [&inserts](const std::vector<std::string>& lines) {
        return lines_with_inserts(lines, inserts);
    });
}

FullCopyResult rewrite_through_temporary(platform::FileSystem& files, std::string_view iw_ini_path,
                                         const IwIniRewrite& rewrite)
{
    std::string original;
    try {
        original = files.read_bytes(iw_ini_path);
    } catch (const platform::Error& error) {
        return failure(FullCopyStep::ReadIwIni, error, iw_ini_path);
    }
    const std::vector<std::string> lines = platform::split_lines(original);
    // An Iw.ini without lines ends the pass here: no temporary is written and the rewrite is not
    // called.
    if (lines.empty())
        return {};

    const std::string temporary = temporary_for(files, iw_ini_path);
    try {
        // The rewrite runs inside this try, so a platform::Error it throws is reported as a
        // failure to write the temporary file.
        files.write_bytes(temporary, platform::rejoin_lines(original, rewrite(lines)));
    } catch (const platform::Error& error) {
        return failure(FullCopyStep::WriteTemporary, error, temporary);
    }

    FullCopyResult result;
    try {
        files.copy_file(temporary, iw_ini_path);
    } catch (const platform::Error& error) {
        // The failure is kept rather than returned, so that the delete below still runs.
        result = failure(FullCopyStep::ReplaceIwIni, error, iw_ini_path);
    }
    // The temporary copy goes either way; one left behind is emptied by the next pass.
    try {
        // A failed delete is ignored and leaves the result as the copy step set it.
        files.kill(temporary);
    } catch (const platform::Error&) {
    }
    return result;
}

std::string full_copy_failure_text(const FullCopyResult& result)
{
    // Holds the closing full stop and two spaces, so each message runs straight on into its next
    // sentence.
    const std::string reason = " (" + platform::Error::text_of(result.error) + ").  ";
    switch (result.failed) {
    case FullCopyStep::None:
        return {};
    case FullCopyStep::ReadIwIni:
        return "Your Iw.ini could not be read from " + result.path + reason
            + "Nothing has been changed in it and no patchsets have been added.  "
              "Close any program that may be using it and try again.";
    case FullCopyStep::WriteTemporary:
        return "The temporary file " + result.path + " could not be written" + reason
            + "Your Iw.ini has been left as it was and no patchsets have been added.  "
              "Make sure drive C: is a writable harddrive and try again.";
    case FullCopyStep::ReplaceIwIni:
        return "Your Iw.ini at " + result.path + " could not be replaced" + reason
            + "It has been left as it was and no patchsets have been added.  "
              "Close any program that may be using it and try again.";
    }
    // Reached only by a step value that none of the cases names.
    return {};
}

} // namespace common
