#pragma once

namespace panel {

class Main;

// The "Hubi" option of the caching panel: restarts Hubi's MIDI cable at once and then every 1, 10
// or 30 minutes, switching its output between the card's synthesiser and the MIDI Mapper. Whatever
// keeps a restart from happening (WIN.INI, the devices, the program's path) is shown in one box and
// turns Hubi off, so the "Hubi" label always says whether restarts run.

// Turns Hubi on (first restart, then `Timer14`) or off.
void Label19_Click(Main& main);
// Turning off: stops caching (its pass and its ten-minute countdown) and the restarts, and hides
// Hubi's light and period selectors. A running cable is left alone.
void Hubi_Off(Main& main);

// Period selectors: 1, 10, 30 minutes.
void Image5_Click(Main& main);
void Image6_Click(Main& main);
void Image7_Click(Main& main);

// The minute count; the periodic restart once it reaches the period.
void Timer14_Timer(Main& main);

} // namespace panel
