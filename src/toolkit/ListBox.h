#pragma once

#include "toolkit/ItemList.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// A list of text items the program fills, with one selected item (list_index, as in every item list).
// Reading an item outside the list gives "" (the programs read one past the end on purpose). Removing
// items moves or clears the selection without an event.
//
// Every change of the items counts one revision and is kept as an edit (the last few thousand), so a
// view that follows the list can apply what changed instead of reading it all again.
class ListBox : public ItemList {
public:
    struct Edit {
        enum class Kind { Insert, Remove, Set };
        Kind kind;
        int index;
        std::string text; // the inserted or new text
    };

    ListBox(Form& form, std::string name);

    void set_list(int index, std::string text); // error 381 outside the list
    const std::vector<std::string>& items() const;
    // At the end (or, with sorted on, in order); `index` inserts before that position (error 5 outside
    // 0..count).
    void add_item(std::string text, int index = -1);
    void remove_item(int index); // error 5 outside the list
    void clear();
    bool selected(int index) const;
    void set_selected(int index, bool on); // single selection: on selects it, off clears it
    // The selected item's text, or "".
    std::string text() const;
    bool sorted() const;
    void set_sorted(bool on);
    int top_index() const;
    void set_top_index(int index);

    std::uint64_t items_revision() const { return revision_; }
    // The edits that lead from `revision` to the items now, oldest first; nullopt when they are not
    // kept (the list was cleared or sorted since, or too many edits ago): read the items whole then.
    std::optional<std::vector<Edit>> edits_since(std::uint64_t revision) const;

    using ItemList::user_dbl_click_item;
    void key_down_action(int key_code, Shift shift) override;

private:
    void record(Edit edit);
    void record_reset();

    std::uint64_t revision_ = 0;
    std::uint64_t journal_base_ = 0; // the revision before the first kept edit
    std::deque<Edit> journal_;
    bool sorted_ = false;
    int top_index_ = 0;
};

} // namespace toolkit
