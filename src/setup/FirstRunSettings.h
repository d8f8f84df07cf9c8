#pragma once

namespace setup {

class Drive_Selection;
class Splashscreen;

// The last step of a successful first run: where the bank and the program lie, the control panel's
// starting values, and "Succesful Installation?" = "Yes", so the next start skips the first run.
void Save_Settings(Splashscreen& splash, Drive_Selection& chooser);

} // namespace setup
