#include "compiler/PatchsetRead.h"

#include "bankedit/FindFile.h"
#include "common/SettingsKeys.h"
#include "compiler/CompileWindow.h"
#include "compiler/ConfigurationReader.h"
#include "platform/FileSystem.h"
#include "toolkit/ErrorPolicy.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace compiler {

namespace {

using toolkit::resume_next;

// Looks at the extension alone, in these three spellings, and not at the program's own name.
bool names_a_program(const std::string& name)
{
    for (const char* extension : {".EXE", ".exe", ".Exe"})
        if (name.find(extension) != std::string::npos)
            return true;
    return false;
}

// Reads the leading digits and stops at the first other character: "1200 x" gives 1200. Text
// without leading digits, or a number too large, leaves 0.
std::uint64_t number_in(const std::string& text)
{
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void Main::File1_Click()
{
    std::string stored;
    resume_next([&] { stored = common::settings::get(context.machine, common::settings::gipc_directory); });

    // Until gipc.exe has been found, a click on it only remembers where it is.
    if (stored.empty() && names_a_program(File1.file_name())) {
        resume_next([&] { Gipc_Dir.set_text(File1.path()); });
        resume_next([&] { ask_for_ini_file(); });
        resume_next([&] { Command4.set_enabled(true); });
        resume_next([&] { common::settings::save(context.machine, common::settings::gipc_directory, File1.path()); });
        return;
    }

    resume_next([&] { Gipc_Dir.set_text(stored); });
    resume_next([&] { Command4.set_visible(false); });
    resume_next([&] { set_mouse_pointer(toolkit::MousePointer::Hourglass); });
    resume_next([&] { Label13.set_caption("0"); });
    resume_next([&] { List1.set_visible(false); });
    resume_next([&] { Check_File(*this); });
    resume_next([&] { List1.set_visible(true); });
    resume_next([&] { set_mouse_pointer(toolkit::MousePointer::Default); });
    resume_next([&] { Command2.set_enabled(false); });
    resume_next([&] { Command4.set_visible(true); });
    resume_next([&] { Command4.set_enabled(!Gipc_Dir.text().empty()); });
    resume_next([&] { settings.enable_sliders(); });
    resume_next([&] {
        if (rows.count() > 0)
            rows.select(0);
    });
    resume_next([&] { Frame4.set_enabled(true); });
}

void Check_File(Main& main)
{
    resume_next([&] { main.rows.clear(); });

    std::vector<std::string> lines;
    // A file that cannot be read leaves `lines` empty, and the reader below then judges that empty
    // list.
    resume_next([&] {
        lines = main.context.machine.files().read_lines(main.File1.path() + "\\" + main.File1.file_name());
    });
    const ConfigurationRead read = read_configuration(lines);
    if (!read.valid) {
        // The patch list stays empty and the patch directory keeps its text.
        resume_next([&] { main.Label7.set_caption("Not a valid gIPC .INI file"); });
        return;
    }

    resume_next([&] { main.Label7.set_caption("Valid gIPC .INI file"); });
    if (read.patch_dir_line)
        resume_next([&] { main.Patch_Dir.set_text(*read.patch_dir_line); });
    for (const std::string& line : read.entries)
        resume_next([&] { main.rows.append(line); });

    // Every row starts with its defaults; the bar steps through the fields they stand for.
    resume_next([&] {
        main.show_progress(100);
        for (int fill = 200; fill <= 500; fill += 100)
            main.show_progress(fill);
    });
    // Must come after the rows and the directory line are in place, as it works from both.
    resume_next([&] { patchset_size(main); });
    resume_next([&] { main.hide_progress(); });
}

void patchset_size(Main& main)
{
    resume_next([&] {
        // Check_File stores the whole configuration line, so the key is cut off here: "x=C:\P\"
        // becomes "C:\P\". Text without "=" is left alone.
        const std::string text = main.Patch_Dir.text();
        const auto at = text.find('=');
        if (at != std::string::npos)
            main.Patch_Dir.set_text(text.substr(at + 1));
    });

    const int count = main.rows.count();
    // The bar widens about five times: 101 rows give a step of 20 and five widenings. Up to 3 rows
    // round to a step of 0, which the counter never equals, so the bar stays put.
    const long step = std::lround((count - 1) / 5.0);
    long counter = 0;
    for (int row = 0; row < count; ++row) {
        ++counter;
        if (counter == step) {
            resume_next([&] { main.widen_progress(); });
            counter = 0;
        }
        resume_next([&] { main.rows.select(row); });
        resume_next([&] {
            const std::string& line = main.rows.at(row).Entry_Line;
            // The parts are joined without a separator, so the directory text has to end in a
            // backslash.
            if (bankedit::holds_patch_name(line))
                Add_patch_size(main, main.Patch_Dir.text() + bankedit::patch_name_of(line) + ".pat");
        });
    }
    if (count > 0)
        resume_next([&] { main.rows.select(0); });
}

void Add_patch_size(Main& main, const std::string& path)
{
    const std::uint64_t size = bankedit::Find_File(main.context.machine, path);
    // The total is read back from the caption, so "1500" and a file of 300 give "1800".
    main.Label13.set_caption(std::to_string(number_in(main.Label13.caption()) + size));
    // A size of 0 stands for a missing file and adds nothing. Files found later do not take the
    // message away.
    if (size == 0)
        main.Label7.set_caption("Some files where missing...");
}

} // namespace compiler
