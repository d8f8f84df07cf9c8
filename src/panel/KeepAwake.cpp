/*
 * Reads a small file at each tick of Timer12 by copying it to the hard disk and deleting the copy.
 * Label13_Click starts and stops the timer and saves the choice; Digest_Counter carries the
 * position in the sequence from tick to tick, and digest_path turns it into a file name.
 */
#include "panel/KeepAwake.h"

#include "common/Flags.h"
#include "common/SettingsKeys.h"
#include "panel/Lights.h"
#include "panel/Main.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/ErrorPolicy.h"

#include <array>
#include <string>

namespace panel {

namespace {

// The drive roots looked for in the soundbank's directory; the last one found is taken.
constexpr std::array<const char*, 18> roots{
    "C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\", "I:\\", "J:\\", "K:\\",
    "c:\\", "d:\\", "e:\\", "f:\\", "g:\\", "h:\\", "i:\\", "j:\\", "k:\\",
};

// Both spellings name the same file, as Windows ignores letter case in paths.
constexpr const char* scratch_copy = "C:\\Temp.CD";
constexpr const char* scratch_delete = "c:\\TEMP.CD";
constexpr long long last_digest = 34;

} // namespace

void Label13_Click(Main& main)
{
    std::string_view value;
    // Any text but the disabled flag counts as on, so the click then switches off.
    if (main.Compensate_Flag.text() != common::flag::disabled) {
        make_plain(main.Label13);
        main.Compensate_Flag.set_text(std::string(common::flag::disabled));
        main.Timer12.set_enabled(false);
        value = common::flag::false_text;
    } else {
        highlight(main.Label13);
        main.Compensate_Flag.set_text(std::string(common::flag::enabled));
        main.Timer12.set_enabled(true);
        value = common::flag::true_text;
    }
    main.Digest_Counter.set_text("5");
    common::settings::save(main.context.machine, common::settings::compensate, value);
}

void Timer12_Timer(Main& main)
{
    auto& machine = main.context.machine;
    std::string directory;
    toolkit::resume_next([&] { directory = common::settings::get(machine, common::settings::directory_installed_to); });

    // The counter moves on before the read: "5" leads to Digest6, 33 to Digest34, and 34 wraps
    // through 1 to Digest2.
    long long counter = field_number(main.Digest_Counter.text());
    if (counter >= last_digest)
        counter = 1;
    main.Digest_Counter.set_text(std::to_string(counter + 1));

    const std::string digest = digest_path(directory, main.Digest_Counter.text());
    // Copy and delete are guarded separately, so a failed copy does not skip the delete.
    toolkit::resume_next([&] { machine.files().copy_file(digest, scratch_copy); });
    toolkit::resume_next([&] { machine.files().kill(scratch_delete); });
}

std::string digest_path(const std::string& directory, const std::string& counter)
{
    std::string root;
    // No early exit, so a later entry of the list replaces an earlier match. "D:\Sounds" with
    // counter "7" gives "D:\Digests\Digest7.txt".
    for (const char* candidate : roots) {
        if (directory.find(candidate) != std::string::npos)
            root = candidate;
    }
    return root + "Digests\\Digest" + counter + ".txt";
}

} // namespace panel
