#pragma once

#include "common/FullCopyPass.h"

#include <string_view>

namespace setup {

class Splashscreen;

enum class CleanUp { No, Yes };

// kvx's three insert lists: the twelve description lines, the twelve file-list lines, and the twelve
// vendor sections in their own order, each naming `bank_directory` exactly as given.
common::IwIniInserts kvx_inserts(std::string_view bank_directory);

// Enters the twelve patch sets into IW.INI: with CleanUp::Yes the user first removes old entries in
// Notepad; the backup in the Windows directory is made again; the bank directory is settled (the copy's
// target after a copy that went ahead, else where the bank lies) and the full-copy pass adds the lines;
// then UltraSound Properties is started so the user can enable a set. It writes no "default=" line.
// A backup or a pass that fails shows a "Red Alert!!" box saying what failed and ends the program,
// with IW.INI as it was and the settings untouched, so the next start runs the first run again.
void IwInit_Update(Splashscreen& splash, CleanUp clean_up);

} // namespace setup
