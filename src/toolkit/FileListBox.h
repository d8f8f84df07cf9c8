#pragma once

#include "toolkit/ItemList.h"

#include <vector>

namespace toolkit {

// The files of a directory (FileAccess) that match the pattern, names only, sorted without regard to
// case. The pattern is one or more wildcards separated by ";" ("*.mid;*.MID"); matching ignores case, as
// the file system does. Setting the path reads the directory (on_path_change when it changed); setting
// the pattern reads it again (on_pattern_change). list_index as in a list box; on_click on a pick.
class FileListBox : public ItemList {
public:
    FileListBox(Form& form, std::string name);

    const std::string& path() const;
    void set_path(const std::string& path, AllowCallback allow = AllowCallback::Yes);
    const std::string& pattern() const;
    void set_pattern(std::string pattern, AllowCallback allow = AllowCallback::Yes);
    // The selected file's name, or "".
    std::string file_name() const;
    // Reads the directory again.
    void refresh_list();

    std::function<void()> on_path_change;
    std::function<void()> on_pattern_change;

    using ItemList::user_dbl_click_item;

    static bool matches(const std::string& name, const std::string& pattern);

    void form_loaded() override;

private:
    void read();
    void show(std::vector<std::string> names);

    std::string path_;
    std::string pattern_ = "*.*";
    bool read_once_ = false;
};

} // namespace toolkit
