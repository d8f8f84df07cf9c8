#pragma once

#include "toolkit/Control.h"

#include <string>
#include <vector>

namespace toolkit {

// What the list boxes share: text items, one per row, and the highlighted one (list_index, -1 for
// none). Setting list_index from code raises on_click when it changes; an index outside
// lowest_index()..count-1 is error 380. A user's click on a row highlights it and raises on_click, also when it was highlighted
// already. Reading an item outside the list gives "".
class ItemList : public Control {
public:
    int list_count() const;
    virtual std::string list(int index) const;
    int list_index() const;
    void set_list_index(int index, AllowCallback allow = AllowCallback::Yes);

    bool can_focus() const override { return true; }
    // A click on item `index`: highlights it and raises on_click.
    bool user_select(int index);

protected:
    // `lowest_pick` is the lowest index a click can highlight: -1 where the list shows a row for it.
    ItemList(Form& form, std::string name, ControlKind kind, int lowest_pick = 0);

    // The lowest index list_index can take: -1 (nothing highlighted), or below where rows stand there.
    virtual int lowest_index() const { return -1; }

    // A double click on item `index`: the click, then on_dbl_click.
    bool user_dbl_click_item(int index);
    bool in_list(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

    std::vector<std::string> items_;
    int list_index_ = -1;

private:
    int lowest_pick_;
};

} // namespace toolkit
