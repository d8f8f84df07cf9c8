#pragma once

namespace panel {

class Main;

// "Mixer": starts the card driver's mixer, winmixer.exe in the driver directory, brings its window
// to the front and holds the label highlighted through a short counting pause. A mixer that cannot
// be started is reported in a box; either way the label ends plain and the window goes on.
void Label12_Click(Main& main);

} // namespace panel
