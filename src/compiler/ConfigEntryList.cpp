/*
 * Keeps a list box and a vector of entries in step: append, remove and clear change both, so one
 * row number serves for either.
 */
#include "compiler/ConfigEntryList.h"

#include "toolkit/ListBox.h"

namespace compiler {

ConfigEntryList::ConfigEntryList(toolkit::ListBox& names) : names_(names) {}

Config_Entry* ConfigEntryList::selected()
{
    const int row = names_.list_index();
    return row >= 0 && row < count() ? &entries_[static_cast<std::size_t>(row)] : nullptr;
}

void ConfigEntryList::append(Config_Entry entry)
{
    // The name is read before the move below, which may leave the entry's strings empty.
    names_.add_item(entry.Patch_Name);
    entries_.push_back(std::move(entry));
}

void ConfigEntryList::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    names_.remove_item(row);
    entries_.erase(entries_.begin() + row);
    // No callback, so no click handler runs for the cleared selection.
    names_.set_list_index(-1, toolkit::AllowCallback::No);
}

void ConfigEntryList::clear()
{
    names_.clear();
    entries_.clear();
}

} // namespace compiler
