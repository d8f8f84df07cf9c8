/*
 * Runs one press of the compile window's button, from the busy display to the closing message. The
 * click handler shows the hourglass and an empty bar, hands the rows and a step callback to
 * Compile, and puts the display back before it looks at the outcome. Any outcome but Done becomes
 * a box whose title and text depend on that outcome and, for a missing or unreadable bank, on
 * whether gIPC is still among the running tasks. Done empties the rows and the layer lists.
 */
#include "bankedit/CompileButton.h"

#include "bankedit/RewriteProgress.h"
#include "bankedit/Layers.h"
#include "bankedit/PatchRows.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

#include <string>

namespace bankedit {

namespace {

// Bar width for one step of the count: count 12 makes the bar 120 twips wide.
constexpr int twips_per_step = 10;
constexpr const char* gipc_program = "gipc.exe";

struct Refusal {
    std::string title;
    std::string text;
};

// gIPC writes the bank file while it runs; nothing waits for it.
bool gipc_at_work(platform::Machine& machine)
{
    return !machine.programs().running_tasks(gipc_program).empty();
}

Refusal refusal(const RewriteResult& result, const std::string& bank, bool gipc_running)
{
    const std::string unchanged = " It was left as it was.";
    switch (result.outcome) {
    case RewriteOutcome::NoEntries:
        return {"Nothing to compile", "There are no patches to compile. Pick a gIPC .INI file and press "
                                      "\"Write .DAT/.FFF\" first."};
    case RewriteOutcome::Missing:
    case RewriteOutcome::Unreadable:
        // A running gIPC is tested before the two outcomes are told apart, since a file still
        // being written may be absent or unreadable. Only once it has ended do they get separate
        // texts.
        if (gipc_running)
            return {"Bank file missing",
                    "Cannot read " + bank + ". Let gIPC finish writing it, then press Compile again."};
        if (result.outcome == RewriteOutcome::Missing)
            return {"Bank file missing", "gIPC has ended, but " + bank + " was not written. Look at gIPC's "
                                         "message in its window for the reason."};
        return {"Bank file unreadable", "Cannot read " + bank + "." + unchanged};
    case RewriteOutcome::BadHeader:
        return {"Not a gIPC bank file", bank + " does not have a bank file's header: the length it gives is not "
                                               "the file's size less 8 bytes, or its copyright text runs past "
                                               "its end." + unchanged};
    case RewriteOutcome::BadLayout:
        return {"Not a gIPC bank file", bank + " does not have the layout of a gIPC bank file: its chunks do not "
                                               "make whole patch records." + unchanged};
    case RewriteOutcome::RecordCount:
        return {"Patch list does not match",
                bank + " holds " + std::to_string(result.records) + " patch records, but the patch list has " +
                    std::to_string(result.entries) + " entries. Each record takes the settings of the entry "
                    "in its place, so there must be one for each entry. The patch list holds only the first "
                    "melodic bank and the drum banks up to 99 of its configuration." + unchanged};
    // The 220 repeats max_copyright in FffRewrite.cpp, so the two must change together.
    case RewriteOutcome::CopyrightTooLong:
        return {"Copyright text too long", "The copyright text has more than 220 characters. " + bank +
                                               " was left as it was."};
    case RewriteOutcome::RecordTooLarge:
        return {"Patch too large", "With its layers the patch \"" + result.entry_line + "\" would grow past "
                                   "32767 bytes, more than one patch of a bank file can hold. Take some of "
                                   "its layers away. " + bank + " was left as it was."};
    // 65543 is the 65535 that the header's length field can hold plus the 8 header bytes it does
    // not count.
    case RewriteOutcome::TooLarge:
        return {"Bank file too large", "With these settings and layers " + bank + " would grow past 65543 bytes." +
                                           unchanged};
    // NotWritten leaves the switch for the text below it. Done never arrives, because the click
    // handler builds a refusal only for other outcomes.
    case RewriteOutcome::NotWritten:
    case RewriteOutcome::Done:
        break;
    }
    return {"Bank file not written", "Cannot write " + bank + "." + unchanged};
}

} // namespace

void Command2_Click(platform::Machine& machine, const CompileControls& controls, const BankRequest& request,
                    Layers& layers)
{
    controls.window.refresh();
    controls.window.set_mouse_pointer(toolkit::MousePointer::Hourglass);
    controls.status.set_caption("Processing ...");
    // Emptied before it is shown, or the bar would appear at the width the last run left.
    controls.bar.set_width(0);
    controls.outline.set_visible(true);
    controls.bar.set_visible(true);

    RewriteProgress progress;
    // The count sets the whole width and is not added to the old one, so a repeated count changes
    // nothing.
    progress.on_step = [&controls](int count) { controls.bar.set_width(twips_per_step * count); };
    const RewriteResult result = Compile(machine.files(), request, controls.rows, progress);

    // Restored before the outcome is tested, so both endings get it and the refusal box does not
    // come up under the hourglass.
    controls.window.set_mouse_pointer(toolkit::MousePointer::Default);
    controls.outline.set_visible(false);
    controls.bar.set_visible(false);
    if (result.outcome != RewriteOutcome::Done) {
        controls.status.set_caption("Processing stopped, the bank file is unchanged.");
        const Refusal box = refusal(result, bank_path(request), gipc_at_work(machine));
        controls.window.app().msg_box(box.text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, box.title);
        return;
    }
    controls.status.set_caption("Processing complete, awaiting new orders...");
    // With the rows gone, another press ends in the "Nothing to compile" box until the list is
    // filled again.
    controls.rows.clear();
    layers.clear_lists();
}

} // namespace bankedit
