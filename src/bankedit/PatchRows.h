#pragma once

#include "bankedit/PatchEntry.h"

#include <functional>
#include <string>
#include <vector>

namespace toolkit {
class ListBox;
}

namespace bankedit {

// The compile window's patch list and one Patch_Entry per line of it, row r belonging to line r.
// The list's selection is the selected entry, so every row follows it. Rows are made and emptied
// only together with the list's lines, through here.
class PatchRows {
public:
    explicit PatchRows(toolkit::ListBox& patch_list);
    PatchRows(const PatchRows&) = delete;
    PatchRows& operator=(const PatchRows&) = delete;

    toolkit::ListBox& patch_list() const { return list_; }
    int count() const { return static_cast<int>(rows_.size()); }
    // std::out_of_range outside 0..count-1.
    Patch_Entry& at(int row);
    const Patch_Entry& at(int row) const;
    const std::vector<Patch_Entry>& entries() const { return rows_; }
    // The entry at the patch list's selection, or nullptr when none is selected.
    Patch_Entry* selected();
    int selected_row() const;

    // Empties the list and every row.
    void clear();
    // A new line at the end of the list, with a row of default settings.
    void append(const std::string& entry_line);
    // Selects row `row` (-1: none); the list raises its click when the selection changes.
    void select(int row);

    // For windows that keep a list in step with the patch list (the layer editor's candidates).
    std::function<void()> on_cleared;
    std::function<void(const std::string& entry_line)> on_appended;

private:
    toolkit::ListBox& list_;
    std::vector<Patch_Entry> rows_;
};

} // namespace bankedit
