#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The entries a directory list control can show: subdirectories and files, each sorted case-blind.
// Host entries without a Windows name, the temporary copies of writes and links that lead outside
// the drive are left out.
struct DirectoryListing {
    std::vector<std::string> directories;
    std::vector<std::string> files;
};

// An existing directory's full path in its stored case, with its entries.
struct DirectoryContents {
    std::string path;
    std::shared_ptr<const DirectoryListing> entries;
};

} // namespace platform
