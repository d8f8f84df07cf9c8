#pragma once

#include "apps/Host.h"
#include "bankedit/Layers.h"
#include "compiler/CompileWindow.h"
#include "compiler/ConnectBankEditor.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Bankwright's compile window with the layer editor hung on it, on a machine with .PAT files in
// C:\PAT and a directory C:\BANK for bank files. load() puts entries into the patch list the way the
// configuration reader does; a test that needs the reader itself picks a file through the browser.
class BankEditorTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    BankEditorTest()
    {
        builder.file("C:\\PAT\\piano.pat", std::string(100, 'p'));
        builder.file("C:\\PAT\\organ.pat", std::string(250, 'o'));
        builder.file("C:\\PAT\\kick.pat", std::string(40, 'k'));
        builder.directory("C:\\BANK");
    }

    void start()
    {
        host.emplace("Bankwright", toolkit::ClockKind::Virtual,
                     [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        main = std::make_unique<compiler::Main>(host->context());
        layers = std::make_unique<bankedit::Layers>(host->context());
        compiler::connect_bank_editor(*main, *layers);
        user = std::make_unique<ScriptedUser>(host->app());
        user->act([&] { main->show(); });
    }

    platform::Machine& machine() { return host->machine(); }

    // Empties the rows, appends `lines` and selects the first, as reading a configuration does.
    void load(const Lines& lines, const std::string& patch_dir = "C:\\PAT\\")
    {
        user->act([&] {
            main->Patch_Dir.set_text(patch_dir);
            main->rows.clear();
            for (const auto& line : lines)
                main->rows.append(line);
            main->List1.set_visible(true);
            main->settings.enable_sliders();
            if (!lines.empty())
                main->rows.select(0);
        });
    }

    void show_layers() { user->click(main->Command3); }

    // Picks candidate `candidate` and adds it with the add button.
    void add(int candidate)
    {
        user->select(layers->List1, candidate);
        user->click(layers->Command3);
    }

    bankedit::Patch_Entry& entry(int row) { return main->rows.at(row); }

    MachineBuilder builder;
    std::optional<apps::Host> host;
    std::unique_ptr<compiler::Main> main;
    std::unique_ptr<bankedit::Layers> layers;
    std::unique_ptr<ScriptedUser> user;
};

} // namespace support
