/*
 * Ties the four sliders to the entry selected in the patch list, in both directions. A click on
 * the list loads the entry's values into the sliders, and a slider change is written back through
 * store() to whichever entry is selected at that moment. wire() has to run before either happens,
 * and the sliders stay disabled until enable_sliders() is called.
 */
#include "bankedit/PatchSettings.h"

#include "bankedit/PatchEntry.h"
#include "bankedit/PatchRows.h"
#include "bankedit/SliderText.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"

namespace bankedit {

namespace {

void range(toolkit::HScrollBar& slider, int max, int large_step)
{
    slider.set_min(0);
    slider.set_max(max);
    slider.set_small_change(1);
    slider.set_large_change(large_step);
    slider.set_enabled(false);
}

} // namespace

PatchSettings::PatchSettings(PatchRows& rows, PatchSliders sliders, toolkit::Label& file_label,
                             toolkit::Label& pan_caption)
    : rows_(rows), sliders_(sliders), file_label_(file_label), pan_caption_(pan_caption)
{
}

void PatchSettings::design(PatchSliders sliders)
{
    range(sliders.HScroll1, 127, 30);
    range(sliders.HScroll2, 127, 30);
    range(sliders.HScroll3, 30, 10);
    // These limits match the ranges noted in Patch_Entry; the pan goes to 128 here, while a
    // layer's pan stops at 127.
    range(sliders.HScroll4, 128, 30);
    sliders.HScroll4.set_value(64);
}

void PatchSettings::wire()
{
    // PatchRows::select() also ends up here when it changes the selection, so selecting from code
    // refreshes the sliders just as a click does.
    rows_.patch_list().on_click = [this] { List1_Click(); };
    sliders_.HScroll1.on_change = [this] { HScroll1_Change(); };
    sliders_.HScroll2.on_change = [this] { HScroll2_Change(); };
    sliders_.HScroll3.on_change = [this] { HScroll3_Change(); };
    sliders_.HScroll4.on_change = [this] { HScroll4_Change(); };
    pan_caption_.on_click = [this] { Label9_Click(); };
}

void PatchSettings::enable_sliders()
{
    for (toolkit::HScrollBar* slider : {&sliders_.HScroll1, &sliders_.HScroll2, &sliders_.HScroll3, &sliders_.HScroll4})
        slider->set_enabled(true);
}

void PatchSettings::List1_Click()
{
    const Patch_Entry* entry = rows_.selected();
    if (!entry)
        return;
    if (holds_patch_name(entry->Entry_Line))
        file_label_.set_caption(patch_name_of(entry->Entry_Line) + ".pat");
    // Copies: each slider's change may write into the entry while the next one is read.
    const Patch_Entry values = *entry;
    load_slider(sliders_.HScroll1, values.Reverb);
    load_slider(sliders_.HScroll2, values.Chorus);
    load_slider(sliders_.HScroll3, values.Attenuation);
    load_slider(sliders_.HScroll4, values.Pan);
    // Called last, so the listener finds the sliders and the entry already settled on the new
    // selection.
    if (on_selected)
        on_selected();
}

void PatchSettings::HScroll1_Change() { store(&Patch_Entry::Reverb, sliders_.HScroll1); }
void PatchSettings::HScroll2_Change() { store(&Patch_Entry::Chorus, sliders_.HScroll2); }
void PatchSettings::HScroll3_Change() { store(&Patch_Entry::Attenuation, sliders_.HScroll3); }
void PatchSettings::HScroll4_Change() { store(&Patch_Entry::Pan, sliders_.HScroll4); }

// The move runs HScroll4_Change, which stores 64 in the selected entry.
void PatchSettings::Label9_Click() { sliders_.HScroll4.set_value(64); }

void PatchSettings::store(std::string Patch_Entry::*field, const toolkit::HScrollBar& slider)
{
    // With no entry selected (an empty patch list) a slider moves without storing anything.
    if (Patch_Entry* entry = rows_.selected())
        entry->*field = std::to_string(slider.value());
}

} // namespace bankedit
