/*
 * Supplies the installer's help topics and passes them, with the form's name and caption, to the
 * base class, which does the rest.
 */
#include "compiler/PatchsetInstallHelp.h"

namespace compiler {

namespace {

// These texts describe rules that the installer keeps in code and must change with them: the limit
// of three files comes from its three slots, and the ban on spaces from its key handler and the
// check at Install!. Enabling is a separate press there too, as the last topic says.
const std::vector<HelpWindow::Topic> topics{
    {"How to setup a patchset", "How to setup a patchset",
     "A new patchset normally means editing Iw.ini by hand, in several of its sections.  This installer does it "
     "for you: it takes the .FFF files you choose and a description, which Ultrasound Properties shows in its "
     "list of available patchsets."},
    {"How to add patchset description", "How to add patchset description",
     "Without a description, Ultrasound Properties shows the section name instead.  Fill in \"Patchset "
     "description\" before you install."},
    {"How to combine patchsets", "How to combine patchsets",
     "Select a .FFF file and press \"Add\"; repeat for more.  A patchset takes at most three files, because "
     "several .FFF files make loading a patch into the card's memory slower."},
    {"Important notifications", "Important notifications",
     "Avoid more than two .FFF files: finding and caching a patch gets slower, most noticeably while playing "
     ".MID files.  Installing does not enable the patchset; press \"Enable\" for that.  The section name may "
     "not hold spaces."},
};

} // namespace

PatchsetInstallHelp::PatchsetInstallHelp(common::Context& context)
    : HelpWindow(context, "PatchsetInstallHelp", "Help! Patchset Install", "", topics)
{
}

} // namespace compiler
