#pragma once

namespace panel {
class Main;
}

namespace player {

// The Windows .MID association on the control panel window. `MidiPlayer` shows which player the
// registry's open command for .MID files names (ticked: "MIDIPLAY.BAT", clear: Media Player) and
// switches it by having Regedit import one of the two registry files the first run put into the
// Windows directory. The choice lives in the registry only; each run reads it back once, through a
// Regedit export that `Timer4` reads and `Timer5` deletes.

// Hooks the association into the window: its `current_player` hook, `Timer4`, `Timer5` and the
// `MidiPlayer` box.
void wire_mid_association(panel::Main& main);

// Starts the export of the open command's key and arms `Timer4`, also when Regedit cannot be
// started: its tick then finds no export, and the next resize asks again.
void CurrentPlayer(panel::Main& main);
// Reads the export's fourth line into `MidiPlayer` and `Label14`, marks `Player` "Checked" and arms
// `Timer5`. An export that is missing or too short changes nothing, so the next resize exports again.
void Timer4_Timer(panel::Main& main);
// Deletes the export; every failure is ignored.
void Timer5_Timer(panel::Main& main);
// Imports "MIDIPLAY.REG" (ticked) or "MIDMEDIA.REG" (clear) once the association has been read;
// before that the box only changes its face.
void MidiPlayer_Click(panel::Main& main);

} // namespace player
