#pragma once

#include "toolkit/ItemList.h"

#include <vector>

namespace toolkit {

// A list of text items the program fills, with one selected item (list_index, as in every item list).
// Reading an item outside the list gives "" (the programs read one past the end on purpose). Removing
// items moves or clears the selection without an event.
class ListBox : public ItemList {
public:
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

    using ItemList::user_dbl_click_item;
    void key_down_action(int key_code, Shift shift) override;

private:
    bool sorted_ = false;
    int top_index_ = 0;
};

} // namespace toolkit
