/*
 * Keeps the patch list and its entries in step by changing both in the same call, then telling the
 * listener. The selection is not stored here but read from the list each time.
 */
#include "bankedit/PatchRows.h"

#include "toolkit/ListBox.h"

#include <stdexcept>

namespace bankedit {

PatchRows::PatchRows(toolkit::ListBox& patch_list) : list_(patch_list) {}

Patch_Entry& PatchRows::at(int row)
{
    if (row < 0 || row >= count())
        throw std::out_of_range("no patch row " + std::to_string(row));
    return rows_[static_cast<std::size_t>(row)];
}

const Patch_Entry& PatchRows::at(int row) const { return const_cast<PatchRows*>(this)->at(row); }

int PatchRows::selected_row() const
{
    const int row = list_.list_index();
    return row >= 0 && row < count() ? row : -1;
}

Patch_Entry* PatchRows::selected()
{
    const int row = selected_row();
    // The pointer is good only until the next append() or clear(), which can move or destroy the
    // entries.
    return row < 0 ? nullptr : &rows_[static_cast<std::size_t>(row)];
}

void PatchRows::clear()
{
    list_.clear();
    rows_.clear();
    if (on_cleared)
        on_cleared();
}

void PatchRows::append(const std::string& entry_line)
{
    Patch_Entry entry;
    entry.Entry_Line = entry_line;
    // The entry comes before its line, so no line is ever listed without an entry.
    rows_.push_back(std::move(entry));
    list_.add_item(entry_line);
    if (on_appended)
        on_appended(entry_line);
}

void PatchRows::select(int row) { list_.set_list_index(row); }

} // namespace bankedit
