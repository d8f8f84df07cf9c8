#pragma once

#include "setup/DriveSelection.h"
#include "setup/Search.h"

namespace setup {

class Splashscreen;

// kvx's first-run installer: the directory chooser and the search with its installer steps, hooked
// into the start-up window so that its install check runs them on a first run.
class Installer {
public:
    Installer(common::Context& context, Splashscreen& splash);
    ~Installer();
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    Drive_Selection& chooser() { return chooser_; }
    Search& search() { return search_; }

private:
    Splashscreen& splash_;
    Drive_Selection chooser_;
    Search search_;
};

} // namespace setup
