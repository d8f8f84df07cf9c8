/*
 * Supplies the help texts for the .INI compiler and hands them to HelpWindow, which builds the
 * options, the hidden texts and the "Close" button from them. The class adds no behaviour of its
 * own.
 */
#include "compiler/Inihelp.h"

namespace compiler {

namespace {

// The order here is the order on screen, and the first topic becomes option 1. Each row gives the
// option's caption, the heading and the body; neighbouring literals join into one body, so a blank
// between sentences must stand inside the quotes. The texts quote button captions set in
// Ini::design_buttons, and a caption changed there has to be changed here too.
const std::vector<HelpWindow::Topic> topics{
    {"How to add instruments", "Adding instruments",
     "Select an instrument (a .PAT file) in the directory listing, then click \"Add instrument\".  Check the "
     "file size shown first: a .PAT file of 0 bytes, or close to it, is damaged and cannot be used."},
    {"How to add drums", "Adding drums",
     "Select a drum (a .PAT file) in the directory listing, then click \"Add drum\".  A drum must be added as a "
     "drum, not as an instrument, or the resulting .FFF file may contain errors."},
    {"How to remove a patch", "Removing a specific patch",
     "Selecting a drum or an instrument in its list lets you adjust its bank, patch number and exclusion "
     "group.  Click the trash can to remove the selected patch from its list."},
    {"How to clear a specific list", "Clearing entire lists",
     "The \"Clear\" buttons remove a whole list: \"Clear i. list\" all instruments, \"Clear d. list\" all "
     "drums.  There is no undo."},
    {"What is a bank / patch number?", "Bank and patch numbers",
     "A bank holds patch numbers, one patch for each number.  General MIDI uses one instrument bank and one "
     "drum bank, so start with melodic bank 0 and drum bank 0.  Drum banks and melodic banks are separate "
     "groups: drum bank 0 is not melodic bank 0."},
    {"What is an exclusion group?", "Exclusion groups",
     "Exclusion groups are mainly for drums: a patch is cut off when another patch of its group starts to "
     "play, as a brush stroke is stopped by a brush hit.  Start with group 1; group 0 means no group.  A group "
     "is also a way to limit polyphony: the card has 32 voices without effects and 24 with effects."},
    {"Important notifications", "Important notifications, rules",
     "1. Add instruments as instruments.\r\n"
     "2. Add drums as drums.\r\n"
     "3. Stick with bank 0 for instruments.\r\n"
     "4. Always start with bank 0 for drums and instruments, unless the bank is meant for use with another "
     "patchset.\r\n"
     "5. Add patches in consecutive order.\r\n"
     "6. Complete a bank before starting the next one; never mix banks through the list."},
};

} // namespace

// The base constructor reads `topics` at once, so the table must already be initialised: a window
// built during another source file's static initialisation could come too early.
Inihelp::Inihelp(common::Context& context)
    : HelpWindow(context, "Inihelp", "Help!  .INI Compiler", "Pick a topic!\r\n", topics)
{
}

} // namespace compiler
