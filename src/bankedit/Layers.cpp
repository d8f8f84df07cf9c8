/*
 * Shows the layer slots of the entry selected in the compile window and writes edits straight back
 * into that entry. follow_selection() empties the view and Check_layers() refills it. Picking a
 * row in List2 loads its values from the hidden lists List3 to List6 into the sliders, and a
 * slider change goes through store() to the same row of the hidden list and of the slots. attach()
 * has to run first: without the patch rows there is no selected entry, and edits have nowhere to
 * go.
 */
#include "bankedit/Layers.h"

#include "bankedit/FindFile.h"
#include "bankedit/PatchRows.h"
#include "bankedit/SliderText.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <optional>

namespace bankedit {

namespace {

using toolkit::resume_next;

constexpr const char* limit_title = "Layer limit";
constexpr const char* limit_text = "This program will not allow any more layers.";

// The first candidate whose patch number is exactly the partner's.
std::optional<std::string> partner_line(const toolkit::ListBox& candidates, const std::string& partner)
{
    for (const std::string& line : candidates.items())
        if (holds_patch_name(line) && patch_number_of(line) == partner)
            return line;
    return std::nullopt;
}

} // namespace

Layers::Layers(common::Context& context_) : toolkit::Form(context_.app, "Layers"), context(context_)
{
    // The sliders get their start values before the handlers are wired, so building the window
    // runs none of the change handlers.
    design();
    wire_events();
    end_design();
}

void Layers::wire_events()
{
    List1.on_click = [this] { List1_Click(); };
    List1.on_dbl_click = [this] { List1_DblClick(); };
    Command3.on_click = [this] { Command3_Click(); };
    List2.on_click = [this] { List2_Click(); };
    List2.on_dbl_click = [this] { List2_DblClick(); };
    Command2.on_click = [this] { Command2_Click(); };
    HScroll1.on_change = [this] { HScroll1_Change(); };
    HScroll2.on_change = [this] { HScroll2_Change(); };
    HScroll3.on_change = [this] { HScroll3_Change(); };
    HScroll4.on_change = [this] { HScroll4_Change(); };
    Label7.on_click = [this] { Label7_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
}

// The rows are kept by address and their callbacks capture this window, so each must outlive its
// use by the other. Lines already in the patch list are not copied into List1, so attach before
// the first append.
void Layers::attach(PatchRows& rows, std::function<std::string()> patch_dir)
{
    rows_ = &rows;
    patch_dir_ = std::move(patch_dir);
    rows.on_cleared = [this] { clear_lists(); };
    rows.on_appended = [this](const std::string& line) { List1.add_item(line); };
}

// Looked up anew on each call, because the pointer leads into the rows' vector and an append may
// move its elements.
Patch_Entry* Layers::selected_entry() const { return rows_ ? rows_->selected() : nullptr; }

std::string Layers::patch_dir() const { return patch_dir_ ? patch_dir_() : std::string(); }

void Layers::clear_lists()
{
    for (toolkit::ListBox* list : {&List1, &List2, &List3, &List4, &List5, &List6})
        list->clear();
}

void Layers::follow_selection()
{
    // List1 is spared here, since the candidates are the same whichever entry is selected.
    for (toolkit::ListBox* list : {&List2, &List3, &List4, &List5, &List6})
        list->clear();
    const Patch_Entry* entry = selected_entry();
    if (!entry)
        return;
    if (holds_patch_name(entry->Entry_Line)) {
        Label2.set_caption(patch_name_of(entry->Entry_Line) + ".pat");
        Show_patch_size();
    }
    Check_layers();
}

void Layers::Show_patch_size()
{
    const Patch_Entry* entry = selected_entry();
    if (!entry)
        return;
    // Directory and name are joined as they stand, so the text from patch_dir() has to end with
    // its own separator.
    const std::string path = patch_dir() + patch_name_of(entry->Entry_Line) + ".PAT";
    Label4.set_caption(std::to_string(Find_File(context.machine, path)));
}

void Layers::Show_picked_patch_size()
{
    const std::uint64_t size = picked_file_.empty() ? 0 : Find_File(context.machine, patch_dir() + picked_file_);
    Label4.set_caption(std::to_string(size));
    Label4.refresh();
}

void Layers::Check_layers()
{
    // Copies: picking a layer writes the same values back into the entry while it is read.
    const Patch_Entry* entry = selected_entry();
    if (!entry)
        return;
    const auto slots = entry->Layer_Slots;
    int last = -1;
    // Finds the highest used slot: with slots 0 to 2 used, last ends at 2 and three layers are
    // read. With none used it stays -1 and the loop below does not run.
    for (int k = 0; k < max_layers; ++k)
        if (slots[static_cast<std::size_t>(k)].used())
            last = k;
    for (int k = 0; k <= last; ++k) {
        const Layer_Slot& slot = slots[static_cast<std::size_t>(k)];
        // The four values go in before the List2 row, because selecting that row runs List2_Click,
        // which reads these lists at the same index.
        List3.add_item(slot.Partner_Pan);
        List4.add_item(slot.Partner_Attenuation);
        List5.add_item(slot.Velocity_Start);
        List6.add_item(slot.Velocity_End);
        for (toolkit::ListBox* values : {&List3, &List4, &List5, &List6})
            values->set_list_index(0);
        // A partner whose line is not among the candidates adds no row.
        if (const auto line = partner_line(List1, slot.Partner)) {
            List2.add_item(*line);
            List2.set_list_index(0);
        }
    }
}

void Layers::List1_Click()
{
    const std::string line = List1.text();
    if (holds_patch_name(line))
        picked_file_ = patch_name_of(line) + ".pat";
    Show_picked_patch_size();
}

void Layers::List1_DblClick() { add_layer(); }
void Layers::Command3_Click() { add_layer(); }

void Layers::List2_Click()
{
    const int row = List2.list_index();
    if (row < 0 || !holds_patch_name(List2.list(row)))
        return;
    for (toolkit::ListBox* values : {&List3, &List4, &List5, &List6})
        if (row < values->list_count())
            values->set_list_index(row);
    // Copies: each slider's change writes into the value lists while the next value is read.
    const std::string pan = List3.list(row), attenuation = List4.list(row);
    const std::string start = List5.list(row), end = List6.list(row);
    load_slider(HScroll1, pan);
    load_slider(HScroll2, attenuation);
    load_slider(HScroll3, start);
    load_slider(HScroll4, end);
    Command2.set_enabled(true);
}

void Layers::List2_DblClick() { remove_layer(); }
void Layers::Command2_Click() { remove_layer(); }

void Layers::add_layer()
{
    // Layers belong to an entry and name a candidate: without both there is nothing to add.
    Patch_Entry* entry = selected_entry();
    if (!entry || List1.list_index() < 0)
        return;
    const std::string line = List1.text();
    const std::string partner = patch_number_of(line);

    if (List2.list_count() > 0)
        List2.set_list_index(List2.list_count() - 1);
    // Rows 0 to 9 stand for the ten slots of the entry, so an eleventh row would have no slot
    // behind it.
    if (List2.list_count() >= max_layers) {
        context.app.msg_box(limit_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::None, limit_title);
        return;
    }

    const Layer_Slot fresh = new_layer_slot(partner);
    List2.add_item(line);
    List3.add_item(fresh.Partner_Pan);
    List4.add_item(fresh.Partner_Attenuation);
    List5.add_item(fresh.Velocity_Start);
    List6.add_item(fresh.Velocity_End);
    const int k = List2.list_count() - 1;
    // Selecting the new row runs List2_Click, which loads the fresh values (64, 0, 0, 255) into
    // the sliders. The value lists must be filled by then, and the slot below is read from the
    // sliders afterwards.
    List2.set_list_index(k);

    if (k >= max_layers)
        return;
    Layer_Slot& slot = entry->Layer_Slots[static_cast<std::size_t>(k)];
    // The pan is what Layer_Slot::used() tests, so this is the assignment that makes the slot
    // count as a layer.
    slot.Partner_Pan = std::to_string(HScroll1.value());
    slot.Partner_Attenuation = std::to_string(HScroll2.value());
    slot.Velocity_Start = std::to_string(HScroll3.value());
    slot.Velocity_End = std::to_string(HScroll4.value());
    slot.Partner_Copy = partner;
    slot.Partner = partner;
}

// With three layers count is 3 and k is 2, so slots 0 and 1 remain. A gap would matter beyond this
// window: partners_of(), which Compile uses, stops at the first slot without a partner. Each step
// runs under its own resume_next, so one that fails does not keep the later ones from running.
void Layers::remove_layer()
{
    const int count = List2.list_count();
    if (count == 0) {
        resume_next([&] { Command2.set_enabled(false); });
        return;
    }
    // Whichever layer was picked, the last one goes: the used slots stay 0..n-1.
    const int k = count - 1;
    resume_next([&] { List2.set_list_index(k); });
    for (toolkit::ListBox* list : {&List2, &List3, &List4, &List5, &List6})
        resume_next([&] { list->remove_item(k); });
    resume_next([&] {
        // Emptied only after the row was selected above, since that selection can make the sliders
        // write into this very slot.
        if (Patch_Entry* entry = selected_entry(); entry && k < max_layers)
            entry->Layer_Slots[static_cast<std::size_t>(k)] = Layer_Slot{};
    });
    resume_next([&] { List2.set_list_index(-1, toolkit::AllowCallback::No); });
    // Comes after the selection of row k, because List2_Click enables the button.
    resume_next([&] { Command2.set_enabled(false); });
}

// The row picked in List2 indexes both the value list and the slots, and field names the slot
// member that belongs to that list. A caller must therefore pass a matching pair, such as List3
// with Partner_Pan.
void Layers::store(toolkit::ListBox& values, std::string Layer_Slot::*field, const toolkit::HScrollBar& slider)
{
    // With no layer picked, or no entry selected, only the slider (and its value label) moves.
    const int row = List2.list_index();
    Patch_Entry* entry = selected_entry();
    if (row < 0 || !entry)
        return;
    const std::string value = std::to_string(slider.value());
    if (row < values.list_count())
        values.set_list(row, value);
    if (row < max_layers)
        entry->Layer_Slots[static_cast<std::size_t>(row)].*field = value;
}

void Layers::HScroll1_Change() { store(List3, &Layer_Slot::Partner_Pan, HScroll1); }
void Layers::HScroll2_Change() { store(List4, &Layer_Slot::Partner_Attenuation, HScroll2); }

void Layers::HScroll3_Change()
{
    Label10.set_caption(std::to_string(HScroll3.value()));
    store(List5, &Layer_Slot::Velocity_Start, HScroll3);
}

void Layers::HScroll4_Change()
{
    Label12.set_caption(std::to_string(HScroll4.value()));
    store(List6, &Layer_Slot::Velocity_End, HScroll4);
}

// Moving the slider runs HScroll1_Change, so the centred pan is also stored in the picked layer.
void Layers::Label7_Click() { HScroll1.set_value(64); }

void Layers::Command1_Click() { hide(); }

} // namespace bankedit
