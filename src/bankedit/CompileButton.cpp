/*
 * Runs one compile from the button press to its result and keeps the window's status line, pointer
 * and progress bar in step with it. The rewrite itself is done by Compile, which reports its steps
 * through a callback and returns an outcome. That outcome decides the ending: success empties the
 * rows and the layer lists, anything else is turned into a message box.
 */
#include "bankedit/CompileButton.h"

#include "bankedit/RewriteProgress.h"
#include "bankedit/Layers.h"
#include "bankedit/PatchRows.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

#include <string>

namespace bankedit {

namespace {

// Width of the bar per reported step: step 30 makes it 300 twips wide.
constexpr int twips_per_step = 10;

struct Refusal {
    std::string title;
    std::string text;
};

// Turns a failed outcome into the title and text of the box. Done is listed just to complete the
// switch; the caller asks only after a failure.
Refusal refusal(RewriteOutcome outcome, const std::string& bank)
{
    switch (outcome) {
    case RewriteOutcome::NoEntries:
        return {"Nothing to compile", "There are no patches to compile. Pick a gIPC .INI file and press "
                                      "\"Write .DAT/.FFF\" first."};
    case RewriteOutcome::Unreadable:
        return {"Bank file missing", "Cannot read " + bank + ". Let gIPC finish writing it, then press Compile again."};
    case RewriteOutcome::NotABank:
        return {"Not a gIPC bank file", bank + " does not hold one patch for each entry of the patch list. It was "
                                              "left as it was."};
    case RewriteOutcome::TooLarge:
        // 65543 is the 65535 that a 16-bit length can hold plus the 8 header bytes the length does
        // not count.
        return {"Bank file too large", "With these settings and layers " + bank + " would grow past 65543 bytes. "
                                       "It was left as it was."};
    case RewriteOutcome::NotWritten:
    case RewriteOutcome::Done:
        break;
    }
    return {"Bank file not written", "Cannot write " + bank + ". It was left as it was."};
}

} // namespace

void Command2_Click(platform::FileSystem& files, const CompileControls& controls, const BankRequest& request,
                    Layers& layers)
{
    controls.window.refresh();
    controls.window.set_mouse_pointer(toolkit::MousePointer::Hourglass);
    controls.status.set_caption("Processing ...");
    // Emptied before it is made visible, so the last run's width does not show.
    controls.bar.set_width(0);
    controls.outline.set_visible(true);
    controls.bar.set_visible(true);

    RewriteProgress progress;
    // The step count is a running total and sets the width outright; it is not added to the
    // current width.
    progress.on_step = [&controls](int count) { controls.bar.set_width(twips_per_step * count); };
    const RewriteOutcome outcome = Compile(files, request, controls.rows, progress);

    // The pointer and bar are restored before the outcome is looked at, so the message box does
    // not appear under the hourglass.
    controls.window.set_mouse_pointer(toolkit::MousePointer::Default);
    controls.outline.set_visible(false);
    controls.bar.set_visible(false);
    if (outcome != RewriteOutcome::Done) {
        controls.status.set_caption("Processing stopped, the bank file is unchanged.");
        const Refusal box = refusal(outcome, bank_path(request));
        controls.window.app().msg_box(box.text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, box.title);
        return;
    }
    controls.status.set_caption("Processing complete, awaiting new orders...");
    // Reached only after success; clearing sooner would lose the settings needed for another try.
    controls.rows.clear();
    layers.clear_lists();
}

} // namespace bankedit
