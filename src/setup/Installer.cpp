/*
 * Hooks the search into the start-up window, which must outlive this object because the destructor
 * clears the hook.
 */
#include "setup/Installer.h"

#include "setup/Splashscreen.h"

namespace setup {

Installer::Installer(common::Context& context, Splashscreen& splash)
    : splash_(splash), chooser_(context, splash), search_(splash, chooser_)
{
    splash_.search_for_files = [this] { search_.Search_For_Files(); };
}

Installer::~Installer() { splash_.search_for_files = nullptr; }

} // namespace setup
