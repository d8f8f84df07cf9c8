#pragma once

#include "toolkit/Control.h"

#include <vector>

namespace toolkit {

// A list of text items with one selected item (list_index, -1 for none). Setting list_index from code
// raises on_click when it changes, exactly like the user's pick; an index outside -1..count-1 is error
// 380. Reading an item outside the list gives "" (the programs read one past the end on purpose).
// Removing items moves or clears the selection without an event.
class ListBox : public Control {
public:
    ListBox(Form& form, std::string name);

    int list_count() const;
    std::string list(int index) const;
    void set_list(int index, std::string text); // error 381 outside the list
    const std::vector<std::string>& items() const;
    // At the end (or, with sorted on, in order); `index` inserts before that position (error 5 outside
    // 0..count).
    void add_item(std::string text, int index = -1);
    void remove_item(int index); // error 5 outside the list
    void clear();
    int list_index() const;
    void set_list_index(int index, AllowCallback allow = AllowCallback::Yes);
    bool selected(int index) const;
    void set_selected(int index, bool on); // single selection: on selects it, off clears it
    // The selected item's text, or "".
    std::string text() const;
    bool sorted() const;
    void set_sorted(bool on);
    int top_index() const;
    void set_top_index(int index);

    bool can_focus() const override { return true; }
    // A click on item `index`: selects it and raises on_click (also when it was selected already).
    bool user_select(int index);
    // A double click on item `index`: the click, then on_dbl_click.
    bool user_dbl_click_item(int index);
    void key_down_action(int key_code, Shift shift) override;

private:
    void check_index(int index) const;

    std::vector<std::string> items_;
    int list_index_ = -1;
    bool sorted_ = false;
    int top_index_ = 0;
};

} // namespace toolkit
