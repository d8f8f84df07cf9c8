#include "panel/Mixer.h"

#include "common/PathHelpers.h"
#include "panel/Main.h"
#include "platform/CountingPause.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace panel {

namespace {

constexpr const char* mixer_title = "UltraSound Mixer";
// The empty count after the start: 0 to 500000.
constexpr std::int64_t mixer_pause_counts = 500001;

constexpr const char* mixer_failed_title = "Red Alert!";

void show_highlighted(Main& main, bool on)
{
    if (on)
        highlight(main.Label12);
    else
        make_plain(main.Label12);
    main.Label12.refresh();
}

} // namespace

void Label12_Click(Main& main)
{
    auto& machine = main.context.machine;
    show_highlighted(main, true);

    const std::string mixer = common::InterwaveDirectory(machine) + "\\winmixer.exe";
    if (!toolkit::skip_on_error([&] { machine.programs().start(mixer, platform::WindowStyle::NormalFocus); })) {
        show_highlighted(main, false);
        main.context.app.msg_box("The UltraSound Mixer could not be started from " + mixer +
                                     ".  Check the IWDIR setting of your Gus PnP drivers.",
                                 toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, mixer_failed_title);
        return;
    }
    // The mixer is not waited for: when its window is not up yet, it comes up in front by itself.
    toolkit::skip_on_error([&] { machine.windows().activate(mixer_title); });
    platform::pause_counts(machine, mixer_pause_counts);
    show_highlighted(main, false);
}

} // namespace panel
