/*
 * Shows one directory as a list: its subdirectories fill rows 0 and up as full paths, and the rows
 * below 0 are computed from path_ by cutting off one name at a time. Opening and re-reading both
 * end in show(), which replaces path, rows and highlight together. File access comes before that,
 * so a failed open() or read() leaves the old list in place.
 */
#include "toolkit/DirListBox.h"

#include "toolkit/Application.h"
#include "toolkit/FileAccess.h"
#include "toolkit/ListPaths.h"
#include "toolkit/TextOrder.h"

#include <algorithm>

namespace toolkit {

namespace {

// "C:\A\B" -> "C:\A" -> "C:\" -> "".
std::string parent_of(const std::string& path)
{
    if (path.size() <= 3)
        return {};
    auto cut = path.find_last_of('\\');
    if (cut == std::string::npos)
        return {};
    // In "C:\A" the last backslash is at 2; three characters are kept so that the root does not
    // shrink to "C:".
    if (cut <= 2)
        return path.substr(0, 3);
    return path.substr(0, cut);
}

} // namespace

// Row -1, the open directory, takes a click like a subdirectory.
DirListBox::DirListBox(Form& form, std::string name)
    : ItemList(form, std::move(name), ControlKind::DirListBox, -1)
{
}

void DirListBox::form_loaded()
{
    // The list opens on the current directory; a machine that cannot show it leaves the list empty.
    if (read_once_ || !app().file_access())
        return;
    // Set before the attempt, so a failed read is not tried again on the next load.
    read_once_ = true;
    try {
        FileAccess& files = *app().file_access();
        std::string start = path_.empty() ? files.current_directory(files.current_drive()) : path_;
        open(start);
    } catch (const std::exception&) {
        items_.clear();
    }
}

void DirListBox::open(const std::string& path)
{
    FileAccess& files = app().require_file_access();
    auto listing = files.open_directory(list_path_target(files, path_, path), FileAccess::Entries::Subdirectories);
    show(std::move(listing.directory), std::move(listing.names));
}

void DirListBox::read(const std::string& directory)
{
    show(directory, app().require_file_access().subdirectories(directory));
}

void DirListBox::show(std::string directory, std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(), less_ignoring_case);
    std::vector<std::string> full;
    full.reserve(names.size());
    for (const auto& name : names)
        full.push_back(join_path(directory, name));
    path_ = std::move(directory);
    items_ = std::move(full);
    list_index_ = -1;
}

const std::string& DirListBox::path() const { touch(); return path_; }

void DirListBox::set_path(const std::string& path, AllowCallback allow)
{
    touch();
    read_once_ = true;
    // open() overwrites path_, so the comparison needs a copy. Reopening the same directory still
    // renews the rows and resets the highlight, but raises no on_change.
    std::string old = path_;
    open(path);
    if (path_ == old) {
        changed(Property::Items);
        return;
    }
    changed(Property::Path);
    if (allow == AllowCallback::Yes)
        fire(on_change);
}

std::string DirListBox::list(int index) const
{
    if (index >= 0)
        return ItemList::list(index);
    touch();
    std::string path = path_;
    // With "C:\A\B" open, -2 gives "C:\A", -3 gives "C:\" and -4 gives "".
    for (int up = -1; up > index && !path.empty(); --up)
        path = parent_of(path);
    return path;
}

int DirListBox::lowest_index() const
{
    int lowest = -1;
    for (std::string up = parent_of(path_); !up.empty(); up = parent_of(up))
        --lowest;
    return lowest;
}

void DirListBox::refresh_list()
{
    touch();
    int keep = list_index_;
    // This resets the highlight to -1. The old row number is restored if it still exists,
    // whichever name is there now.
    read(path_);
    if (keep < static_cast<int>(items_.size()))
        list_index_ = keep;
    changed(Property::Items);
}

bool DirListBox::user_open(int index)
{
    if (index >= static_cast<int>(items_.size()))
        return false;
    return user_event(
        [&] {
            // Looked up only after the focus request, whose handlers may change the list. Rows
            // above the root give "" and are ignored.
            std::string target = list(index);
            if (!target.empty())
                set_path(target);
        },
        true);
}

} // namespace toolkit
