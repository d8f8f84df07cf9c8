/*
 * Turns a path given to a list into a full directory path: list_path_target() fills in a missing
 * drive or directory from the base or from FileAccess, and resolve_list_path() has FileAccess
 * resolve the result.
 */
#include "toolkit/ListPaths.h"

#include "toolkit/FileAccess.h"
#include "toolkit/TextOrder.h"

namespace toolkit {

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::string join_path(const std::string& directory, const std::string& name)
{
    if (directory.empty())
        return name;
    if (directory.back() == '\\')
        return directory + name;
    return directory + "\\" + name;
}

std::string list_path_target(FileAccess& files, const std::string& base, const std::string& path)
{
    bool has_drive = path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
    // The size test comes first so that path[2] exists. The blank tells "c: [LABEL]" from
    // "c:\SUB", which is returned unchanged below.
    if (has_drive && (path.size() == 2 || path[2] == ' '))
        return files.current_directory(lower_ascii(path[0]));
    if (has_drive)
        return path;
    if (!path.empty() && path[0] == '\\') {
        // Base "d:\A" with path "\B" gives "d:\B"; a base without a drive falls back to the
        // current one.
        std::string drive = base.size() >= 2 && base[1] == ':' ? base.substr(0, 2)
                                                               : std::string(1, files.current_drive()) + ":";
        return drive + path;
    }
    std::string from = base.empty() ? files.current_directory(files.current_drive()) : base;
    if (path.empty())
        return from;
    return join_path(from, path);
}

std::string resolve_list_path(FileAccess& files, const std::string& base, const std::string& path)
{
    return files.resolve_directory(list_path_target(files, base, path));
}

} // namespace toolkit
