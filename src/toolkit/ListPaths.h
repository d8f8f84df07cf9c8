#pragma once

#include <string>

namespace toolkit {

class FileAccess;

// How directory and file list boxes read a path they are given: a drive alone ("c:", or a drive
// list's "c: [LABEL]") is that drive's current directory; "\X" is X on the drive of `base`; a relative
// path ("..", "SUB") is taken from `base`. The result is the machine's full path of the directory.
std::string resolve_list_path(FileAccess& files, const std::string& base, const std::string& path);
// The path resolve_list_path() hands to FileAccess::resolve_directory, not yet resolved.
std::string list_path_target(FileAccess& files, const std::string& base, const std::string& path);
// `directory` + "\" + `name`, without doubling the backslash of a root.
std::string join_path(const std::string& directory, const std::string& name);

} // namespace toolkit
