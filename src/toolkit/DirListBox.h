#pragma once

#include "toolkit/ItemList.h"

#include <vector>

namespace toolkit {

// A directory and its subdirectories (FileAccess). path() is the open directory; list(i) for i in
// 0..count-1 are its subdirectories as full paths, sorted without regard to case; list(-1) is the open
// directory itself, list(-2) its parent and so on. list_index -1 highlights the open directory.
//
// Setting the path opens a directory: absolute ("C:\IWAVE"), relative to the open directory ("..",
// "SUB"), or a drive alone ("c:" or a drive list's "c: [LABEL]", giving that drive's current directory).
// It raises on_change when the open directory changes. A single click highlights any row, a parent's
// too (list_index, on_click); a double click opens the highlighted directory.
class DirListBox : public ItemList {
public:
    DirListBox(Form& form, std::string name);

    const std::string& path() const;
    void set_path(const std::string& path, AllowCallback allow = AllowCallback::Yes);
    std::string list(int index) const override;
    // Reads the subdirectories of the open directory again (the open directory stays).
    void refresh_list();

    std::function<void()> on_change;

    // A double click on item `index` (-1 and below: the open directory or a parent): opens it.
    bool user_open(int index);

    void form_loaded() override;

protected:
    // The topmost parent's row: -1 for the open directory, -2 for its parent and so on.
    int lowest_index() const override;

private:
    // Opens `path` as set_path() takes it.
    void open(const std::string& path);
    // Reads `directory`, a full path, again.
    void read(const std::string& directory);
    void show(std::string directory, std::vector<std::string> names);

    std::string path_;
    bool read_once_ = false;
};

} // namespace toolkit
