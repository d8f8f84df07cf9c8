/*
 * Lists the files of one directory that pass the pattern. Names come from FileAccess, either
 * through read() for the current path or through set_path(), which resolves the directory and
 * fetches its names in one call; both end in show(), which filters, sorts and drops the selection.
 * The first reading happens when the form has loaded, unless the program has set a path by then.
 * The matching helpers know nothing of the control, so matches() can use them without one.
 */
#include "toolkit/FileListBox.h"

#include "toolkit/Application.h"
#include "toolkit/FileAccess.h"
#include "toolkit/ListPaths.h"
#include "toolkit/TextOrder.h"

#include <algorithm>

namespace toolkit {

namespace {

bool wildcard(const char* name, const char* pattern)
{
    // Iterative match with backtracking to the last '*'.
    const char* star = nullptr;
    // After a mismatch the last '*' takes one more character and matching restarts behind it. For
    // "a.b.mid" against "*.mid", the first dot matches but 'b' differs from 'm', so resume moves
    // on until ".mid" fits at the second dot.
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '?' || (*pattern && *pattern != '*' && lower_ascii(*pattern) == lower_ascii(*name))) {
            ++name;
            ++pattern;
        } else if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing
    // at all.
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

std::string trimmed(const std::string& text)
{
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The wildcards of a pattern, blanks trimmed, empty ones left out.
std::vector<std::string> split_pattern(const std::string& pattern)
{
    // " *.mid ; ;*.wav" gives "*.mid" and "*.wav". An empty pattern gives no parts, and then no
    // name matches.
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= pattern.size()) {
        auto cut = pattern.find(';', from);
        std::string one = trimmed(pattern.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (!one.empty())
            parts.push_back(std::move(one));
        if (cut == std::string::npos)
            break;
        from = cut + 1;
    }
    return parts;
}

bool matches_any(const std::string& name, const std::vector<std::string>& parts)
{
    for (const auto& one : parts) {
        // "*.*" also takes names without a dot, as the file system does.
        if (one == "*.*" || one == "*" || wildcard(name.c_str(), one.c_str()))
            return true;
    }
    return false;
}

} // namespace

FileListBox::FileListBox(Form& form, std::string name) : ItemList(form, std::move(name), ControlKind::FileListBox) {}

bool FileListBox::matches(const std::string& name, const std::string& pattern)
{
    return matches_any(name, split_pattern(pattern));
}

void FileListBox::form_loaded()
{
    // set_path() sets the same flag, so a path chosen in the form's load handler is not read a
    // second time here. Nothing clears the flag, so loading the form again keeps the list.
    if (read_once_ || !app().file_access())
        return;
    read_once_ = true;
    try {
        FileAccess& files = *app().file_access();
        path_ = resolve_list_path(files, {}, path_.empty() ? files.current_directory(files.current_drive()) : path_);
        read();
    } catch (const std::exception&) {
        // A directory that can't be read must not stop the form from loading; the list is just
        // left empty.
        items_.clear();
    }
}

void FileListBox::read() { show(app().require_file_access().files(path_)); }

void FileListBox::show(std::vector<std::string> names)
{
    const auto parts = split_pattern(pattern_);
    std::vector<std::string> kept;
    for (auto& name : names)
        if (matches_any(name, parts))
            kept.push_back(std::move(name));
    std::stable_sort(kept.begin(), kept.end(), less_ignoring_case);
    items_ = std::move(kept);
    // The old index could point to another file in the new list, so nothing stays selected.
    list_index_ = -1;
}

const std::string& FileListBox::path() const { touch(); return path_; }

void FileListBox::set_path(const std::string& path, AllowCallback allow)
{
    touch();
    read_once_ = true;
    FileAccess& files = app().require_file_access();
    // The directory is opened before any member it describes changes, so when this throws, the old
    // path and list stay in place.
    auto listing = files.open_directory(list_path_target(files, path_, path), FileAccess::Entries::Files);
    std::string old = std::move(path_);
    path_ = std::move(listing.directory);
    show(std::move(listing.names));
    // Setting the same directory still shows its fresh contents, but it is no path change and
    // raises no event.
    if (path_ == old) {
        changed(Property::Items);
        return;
    }
    changed(Property::Path);
    if (allow == AllowCallback::Yes)
        fire(on_path_change);
}

const std::string& FileListBox::pattern() const { touch(); return pattern_; }

void FileListBox::set_pattern(std::string pattern, AllowCallback allow)
{
    if (!set_property(pattern_, std::move(pattern), Property::Items))
        return;
    // During design, or before there is a path, the pattern is only stored; form_loaded() applies
    // it with the first reading.
    if (!designing() && !path_.empty())
        read();
    if (allow == AllowCallback::Yes)
        fire(on_pattern_change);
}

std::string FileListBox::file_name() const { return list(list_index()); }

void FileListBox::refresh_list()
{
    touch();
    read();
    changed(Property::Items);
}

} // namespace toolkit
