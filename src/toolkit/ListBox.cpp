/*
 * Keeps a list of strings with one selected row and a scroll position, and journals each change of
 * the items so that a follower can catch up by replaying edits. Methods that change items alter
 * the vector, journal the edit and repair the selection before they call changed(), so a listener
 * finds them in step. Clearing and sorting drop the journal instead, which forces a full reread.
 */
#include "toolkit/ListBox.h"

#include "toolkit/Error.h"
#include "toolkit/TextOrder.h"

#include <algorithm>

namespace toolkit {

namespace {

// Enough for every change of one event in ordinary use; a view further behind reads the list whole.
constexpr std::size_t kept_edits = 4096;

} // namespace

ListBox::ListBox(Form& form, std::string name) : ItemList(form, std::move(name), ControlKind::ListBox) {}

// Keeps journal_base_ + journal_.size() == revision_; dropping the oldest edit therefore moves the
// base up by one.
void ListBox::record(Edit edit)
{
    ++revision_;
    journal_.push_back(std::move(edit));
    if (journal_.size() > kept_edits) {
        journal_.pop_front();
        ++journal_base_;
    }
}

// The reset counts as a revision itself, so a follower at the previous revision falls below the
// new base and gets nullopt.
void ListBox::record_reset()
{
    ++revision_;
    journal_.clear();
    journal_base_ = revision_;
}

std::optional<std::vector<ListBox::Edit>> ListBox::edits_since(std::uint64_t revision) const
{
    if (revision < journal_base_ || revision > revision_)
        return std::nullopt;
    // With base 10 and revision 13, asking from 11 skips one edit and returns two; asking from 13
    // returns an empty vector, not nullopt.
    auto first = journal_.begin() + static_cast<std::ptrdiff_t>(revision - journal_base_);
    return std::vector<Edit>(first, journal_.end());
}

void ListBox::set_list(int index, std::string text)
{
    touch();
    if (!in_list(index))
        throw Error(Error::InvalidArrayIndex, name() + ".List");
    auto& item = items_[static_cast<std::size_t>(index)];
    if (item == text)
        return;
    item = std::move(text);
    record({Edit::Kind::Set, index, item});
    changed(Property::Items);
}

const std::vector<std::string>& ListBox::items() const { touch(); return items_; }

void ListBox::add_item(std::string text, int index)
{
    touch();
    int count = static_cast<int>(items_.size());
    if (index < -1 || index > count)
        throw Error(Error::InvalidCall, name() + ".AddItem");
    int at = index;
    if (index == -1) {
        at = count;
        if (sorted_) {
            // upper_bound puts a new item after those that compare equal, so equals keep their
            // order of arrival.
            auto pos = std::upper_bound(items_.begin(), items_.end(), text, less_ignoring_case);
            at = static_cast<int>(pos - items_.begin());
        }
    }
    // Journalled first because the insert below moves text away.
    record({Edit::Kind::Insert, at, text});
    items_.insert(items_.begin() + at, std::move(text));
    // Inserting at or before the selected row pushes it down: selection 2 with an insert at 2
    // becomes 3. No selection (-1) is never moved.
    if (list_index_ >= at)
        ++list_index_;
    changed(Property::Items);
}

void ListBox::remove_item(int index)
{
    touch();
    if (!in_list(index))
        throw Error(Error::InvalidCall, name() + ".RemoveItem");
    items_.erase(items_.begin() + index);
    record({Edit::Kind::Remove, index, {}});
    if (list_index_ == index)
        list_index_ = -1;
    else if (list_index_ > index)
        --list_index_;
    // The inner max keeps the upper bound at 0 for an emptied list, as std::clamp needs low <=
    // high.
    top_index_ = std::clamp(top_index_, 0, std::max(static_cast<int>(items_.size()) - 1, 0));
    changed(Property::Items);
}

void ListBox::clear()
{
    touch();
    if (items_.empty() && list_index_ == -1)
        return;
    items_.clear();
    record_reset();
    list_index_ = -1;
    top_index_ = 0;
    changed(Property::Items);
}

bool ListBox::selected(int index) const
{
    touch();
    return index >= 0 && index == list_index_;
}

void ListBox::set_selected(int index, bool on)
{
    touch();
    if (!in_list(index))
        throw Error(Error::InvalidArrayIndex, name() + ".Selected");
    if (on)
        set_list_index(index);
    else if (index == list_index_)
        set_list_index(-1);
}

std::string ListBox::text() const { return list(list_index()); }
bool ListBox::sorted() const { touch(); return sorted_; }

void ListBox::set_sorted(bool on)
{
    if (set_property(sorted_, on, Property::Items) && on) {
        // Sorting moves rows, so the selection is found again by its text.
        std::string picked = list(list_index_);
        std::stable_sort(items_.begin(), items_.end(), less_ignoring_case);
        record_reset();
        if (list_index_ >= 0)
            list_index_ = static_cast<int>(std::find(items_.begin(), items_.end(), picked) - items_.begin());
        // The change above was told before the items moved.
        changed(Property::Items);
    }
}

int ListBox::top_index() const { touch(); return top_index_; }

void ListBox::set_top_index(int index)
{
    touch();
    set_property(top_index_, std::clamp(index, 0, std::max(static_cast<int>(items_.size()) - 1, 0)), Property::Selection);
}

void ListBox::key_down_action(int key_code, Shift)
{
    int count = static_cast<int>(items_.size());
    if (count == 0)
        return;
    // With nothing selected (-1), Down and Up both land on row 0.
    int to = list_index_;
    if (key_code == keys::Down)
        to = std::min(list_index_ + 1, count - 1);
    else if (key_code == keys::Up)
        to = std::max(list_index_ - 1, 0);
    else if (key_code == keys::Home)
        to = 0;
    else if (key_code == keys::End)
        to = count - 1;
    else
        return;
    set_list_index(to);
}

} // namespace toolkit
