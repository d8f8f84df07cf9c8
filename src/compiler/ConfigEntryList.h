#pragma once

#include <string>
#include <vector>

namespace toolkit {
class ListBox;
}

namespace compiler {

// One instrument or drum of the configuration being built; every field is text.
struct Config_Entry {
    std::string Patch_Name;      // the .PAT file's name less its extension
    std::string Bank_Number;     // 0..1024
    std::string Patch_Number;    // set when the entry is added
    std::string Exclusion_Group; // 0..40, "0" for none

    bool operator==(const Config_Entry&) const = default;
};

// A visible list of entry names and the entries behind it, row r belonging to line r; the list's
// selection is the selected entry. Entries are added and removed only through here.
class ConfigEntryList {
public:
    explicit ConfigEntryList(toolkit::ListBox& names);
    ConfigEntryList(const ConfigEntryList&) = delete;
    ConfigEntryList& operator=(const ConfigEntryList&) = delete;

    toolkit::ListBox& names() const { return names_; }
    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<Config_Entry>& entries() const { return entries_; }
    // The entry at the list's selection, or nullptr.
    Config_Entry* selected();

    void append(Config_Entry entry);
    // Removes row `row`; afterwards nothing is selected.
    void remove(int row);
    void clear();

private:
    toolkit::ListBox& names_;
    std::vector<Config_Entry> entries_;
};

} // namespace compiler
