/*
 * Supplies the text of one help window and leaves its display to the base class. The table is
 * filled once at program start, and the constructor passes it on with the form's name and caption.
 * No state or handlers are added here, so changing the help means editing the table.
 */
#include "compiler/MainHelp.h"

namespace compiler {

namespace {

// Each entry holds three strings in a fixed order: the topic's wording, a heading and the text.
// Neighbouring literals are joined without a gap, so a continued piece must end in its own space
// or two words run together. The unnamed namespace keeps this `topics` apart from the table of the
// same name in PatchsetInstallHelp.cpp.
const std::vector<HelpWindow::Topic> topics{
    {"How make a patchset", "Making a patchset",
     "gIPC, a Gravis utility, converts .PAT files into a patchset by the orders of a configuration file with "
     "the extension .INI.  Make that file with the .INI compiler or with a text editor.  It holds banks and "
     "patch numbers, one .PAT file for each number, and each bank is either a drum bank or an instrument bank.  "
     "The drivers' own \"UltraSnd.Ini\" in your Ultrasound directory is a good General MIDI starting point."},
    {"How to produce a patchset", "How to produce a patchset",
     "Find gIPC and then a configuration file in the directory listings; the patch list fills with the "
     "configuration's patches.  Press \"Write\", let the DOS window finish its work, and return here.  Edit the "
     "settings of the patches, then press COMPILE to rewrite the .FFF file."},
    {"How to adjust patch settings", "Adjusting patch settings",
     "Select a patch, a drum or an instrument alike, and move the sliders: changes are stored at once.  Sliders "
     "you do not touch keep their defaults.  Pan moves the patch to the left or to the right; its default is in "
     "the middle, and a click on \"Pan\" puts it back there."},
    {"What is attenuate, or attenuation?", "Attenuation, attenuating",
     "Attenuation lowers the volume of a patch, much like dB, without changing its waveforms.  Higher values "
     "mean less volume."},
    {"What is a layer?", "Layers, multiple patches",
     "Layers are patches played together: a left and a right patch can make a stereo instrument, and layers "
     "for different velocity ranges make a velocity-sensitive patch.  A normal patch has one layer.  Layers are "
     "not exclusion groups.  The drivers handle many layers."},
    {"How large will my patchset be?", "Patchset size",
     "The box at the bottom middle of the window estimates the size of the patchset; it is right to about 80-90 "
     "per cent.  A patchset larger than the card's memory still works, since the card caches only the patches "
     "a song needs, but do not exceed ten times the card's memory."},
    {"Important notifications", "Important notifications",
     "Always COMPILE after setting up each patch.  WRITE the .DAT/.FFF base files before compiling the new .FFF "
     "file."},
};

} // namespace

// The table is initialised at run time, so a static object in another file must not build this
// window: it might run before the table is filled.
MainHelp::MainHelp(common::Context& context) : HelpWindow(context, "MainHelp", "Help! Bankwright", "", topics) {}

} // namespace compiler
