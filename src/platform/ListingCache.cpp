#include "platform/ListingCache.h"

namespace platform {

namespace {

// Host file systems keep modification times in steps of up to two seconds; a change within one step
// of the read might leave the time as it was.
constexpr ::time_t unsure_seconds = 2;

bool same_time(const ::timespec& a, const ::timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool same_status(const struct ::stat& a, const struct ::stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_nlink == b.st_nlink
        && same_time(a.st_mtim, b.st_mtim) && same_time(a.st_ctim, b.st_ctim);
}

bool earlier(const ::timespec& a, const ::timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

std::shared_ptr<const DirectoryListing> ListingCache::find(const std::string& folder, const struct ::stat& seen) const
{
    if (!listing_ || folder != folder_ || !same_status(seen, seen_))
        return nullptr;
    return listing_;
}

void ListingCache::keep(const std::string& folder, const struct ::stat& seen, const ::timespec& started,
                        std::shared_ptr<const DirectoryListing> listing)
{
    ::timespec settled = seen.st_mtim;
    settled.tv_sec += unsure_seconds;
    if (!earlier(settled, started)) {
        forget();
        return;
    }
    folder_ = folder;
    seen_ = seen;
    listing_ = std::move(listing);
}

void ListingCache::forget()
{
    listing_.reset();
    folder_.clear();
}

} // namespace platform
