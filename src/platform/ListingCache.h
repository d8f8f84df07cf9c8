#pragma once

#include "platform/DirectoryListing.h"

#include <memory>
#include <string>

#include <sys/stat.h>
#include <time.h>

namespace platform {

// The last directory read from the host, so that the directory and the file list of one folder
// read it once. A kept listing is given out only while the folder's host status is exactly as it
// was before the read: any entry made, removed or renamed in it, by this program or another, moves
// its modification time. A folder changed too shortly before the read to tell a later change by
// its time is not kept. The file system forgets the listing on every change it makes.
class ListingCache {
public:
    // The listing of host folder `folder` when `seen` (its status now) matches the kept one; else null.
    std::shared_ptr<const DirectoryListing> find(const std::string& folder, const struct ::stat& seen) const;
    // Keeps `listing`, read from `folder` from `started` on after the folder showed `seen`.
    void keep(const std::string& folder, const struct ::stat& seen, const ::timespec& started,
              std::shared_ptr<const DirectoryListing> listing);
    void forget();

private:
    std::string folder_;
    struct ::stat seen_ {};
    std::shared_ptr<const DirectoryListing> listing_;
};

} // namespace platform
