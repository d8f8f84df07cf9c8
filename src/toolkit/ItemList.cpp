/*
 * Keeps the rows and the highlighted index for list controls. Code and user both change the index
 * through set_list_index, which checks the range; the user paths turn its callback off and fire
 * on_click themselves, so a repeated click still counts.
 */
#include "toolkit/ItemList.h"

#include "toolkit/Error.h"

namespace toolkit {

ItemList::ItemList(Form& form, std::string name, ControlKind kind, int lowest_pick)
    : Control(form, std::move(name), kind), lowest_pick_(lowest_pick)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Opaque, BorderStyle::FixedSingle);
}

int ItemList::list_count() const { touch(); return static_cast<int>(items_.size()); }

std::string ItemList::list(int index) const
{
    touch();
    return in_list(index) ? items_[static_cast<std::size_t>(index)] : std::string{};
}

int ItemList::list_index() const { touch(); return list_index_; }

void ItemList::set_list_index(int index, AllowCallback allow)
{
    touch();
    if (index < lowest_index() || index >= static_cast<int>(items_.size()))
        throw Error(Error::InvalidPropertyValue, name() + ".ListIndex");
    // Choosing the current index again stops here, without on_click.
    if (!set_property(list_index_, index, Property::Selection))
        return;
    if (allow == AllowCallback::Yes)
        fire(on_click);
}

bool ItemList::user_select(int index)
{
    // With lowest_pick_ 0 a click on -1 is refused, though code may set -1 to clear the highlight;
    // a negative lowest_pick_ defers to lowest_index().
    int lowest = lowest_pick_ < 0 ? lowest_index() : lowest_pick_;
    if (index < lowest || index >= static_cast<int>(items_.size()))
        return false;
    return user_event(
        [&] {
            set_list_index(index, AllowCallback::No);
            fire(on_click);
        },
        true);
}

bool ItemList::user_dbl_click_item(int index)
{
    if (!in_list(index))
        return false;
    return user_event(
        [&] {
            set_list_index(index, AllowCallback::No);
            fire(on_click);
            fire(on_dbl_click);
        },
        true);
}

} // namespace toolkit
