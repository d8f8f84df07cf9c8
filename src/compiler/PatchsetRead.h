#pragma once

#include <string>

namespace compiler {

class Main;

// Reading a gIPC configuration into the compile window, run by the file pick (Main::File1_Click).

// Empties the patch list and its rows, reads the clicked file and, when it is a configuration, fills
// one entry per line with default settings and totals the sizes. A file that cannot be read is no
// configuration.
void Check_File(Main& main);
// Keeps the text after the first "=" of `Patch_Dir`, selects every entry in turn (with everything a
// selection does) and adds each entry's .PAT size to the total; then selects the first entry.
void patchset_size(Main& main);
// Adds the size of the file at `path` to the total box; a missing or empty file says so on the status line.
void Add_patch_size(Main& main, const std::string& path);

} // namespace compiler
