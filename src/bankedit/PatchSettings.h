#pragma once

#include <functional>
#include <string>

namespace toolkit {
class HScrollBar;
class Label;
} // namespace toolkit

namespace bankedit {

class PatchRows;
struct Patch_Entry;

// The four sliders of the compile window's "Patch Settings" frame.
struct PatchSliders {
    toolkit::HScrollBar& HScroll1; // "Reverb", 0..127
    toolkit::HScrollBar& HScroll2; // "Chorus", 0..127
    toolkit::HScrollBar& HScroll3; // "Attenuate", 0..30
    toolkit::HScrollBar& HScroll4; // "Pan", 0..128
};

// The "Patch Settings" frame: selecting an entry loads its settings into the sliders, and a slider's
// change stores its value in the selected entry. Setting a slider from code runs the same step as the
// user's move, so loading an entry writes its own values back, unchanged.
class PatchSettings {
public:
    // `file_label` shows the selected entry's patch file name; `pan_caption` is the clickable "Pan".
    PatchSettings(PatchRows& rows, PatchSliders sliders, toolkit::Label& file_label, toolkit::Label& pan_caption);
    PatchSettings(const PatchSettings&) = delete;
    PatchSettings& operator=(const PatchSettings&) = delete;

    // Ranges and steps of the sliders, pan in the middle, all disabled until a configuration is read.
    // Call while the window is being designed.
    static void design(PatchSliders sliders);
    // Raises the steps below from the patch list's click, the sliders' changes and the caption's click.
    void wire();
    void enable_sliders();

    // Entry selection.
    void List1_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    // "Pan": back to the middle.
    void Label9_Click();

    // After an entry's settings are in the sliders: the layer editor's view follows the selection.
    std::function<void()> on_selected;

private:
    void store(std::string Patch_Entry::*field, const toolkit::HScrollBar& slider);

    PatchRows& rows_;
    PatchSliders sliders_;
    toolkit::Label& file_label_;
    toolkit::Label& pan_caption_;
};

} // namespace bankedit
