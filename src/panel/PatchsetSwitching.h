#pragma once

namespace panel {

class Main;

// The patch-set and effects controls of the control panel window and their write-back into
// IW.INI. Nothing is written until `Check_For_Patchchange` is "Checked".

// Writes the "default=" line that `Instruments`, `Drums`, `Economy_Mode` and `Extra_Bank`
// describe and re-initialises the card; a failure shows the "Red Alert!!" box, after which the
// controls show the set IW.INI holds.
void Change_Patchset(Main& main);
// Sets the patch-set and effects controls from IW.INI. Every failure is reported in a box of its
// own, so the resize that calls it goes on.
void Check_Patchset(Main& main);
// Writes the "effects=" line that `Effects` describes and offers the Windows restart; after a
// failure `Effects` shows the line IW.INI holds.
void Change_Effect(Main& main);
// Moves the focus frame off the picture check box just clicked: focus to the window, then Tab.
void Anti_Checkbox_Frame(Main& main);

void Instruments_Click(Main& main);
void Drums_Click(Main& main);
void Effects_Click(Main& main);
// "Economy", "Extra bank", "Effects notice".
void Label6_Click(Main& main);
void Label9_Click(Main& main);
void Label14_Click(Main& main);

} // namespace panel
