#pragma once

#include "panel/Main.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "support/KvxFixture.h"
#include "toolkit/Application.h"
#include "toolkit/FileAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace panel_test {

inline const char* const iw_ini_path = "C:\\IWAVE\\IW.INI";
inline const char* const batch_path = "C:\\IWAVE\\iwinit.bat";
inline const char* const log_path = "C:\\IWAVE\\iwinit.log";

// IW.INI as the first run leaves it, with one default and one effects line, and bank files for
// the sets the tests switch between.
inline std::vector<std::string> iw_ini_lines(const std::string& default_line, const std::string& effects_line = "effects=on")
{
    return {
        "[patch descriptions]",
        "vornal_full_stereo=Vornal full stereo(16)",
        "[vendors]",
        "vornal_full_stereo=vorn_im.fff, vorn_is.fff, vorn_ds.fff",
        default_line,
        "[vendor vornal_full_stereo]",
        "vorn_im.fff=C:\\BANK",
        "vorn_is.fff=C:\\BANK",
        "vorn_ds.fff=C:\\BANK",
        "",
        "[vendor vornal_drum_mono]",
        "vorn_im.fff=C:\\BANK",
        "vorn_is.fff=C:\\BANK",
        "vorn_dm.fff=C:\\BANK",
        "",
        "[patch editor]",
        effects_line,
    };
}

// Every whole file the window's controls write, in order (the rich-text box saves through here).
class RecordingFileAccess final : public toolkit::FileAccess {
public:
    explicit RecordingFileAccess(toolkit::FileAccess& inner) : inner_(inner) {}

    std::vector<Drive> drives() override { return inner_.drives(); }
    char current_drive() override { return inner_.current_drive(); }
    std::string current_directory(char drive) override { return inner_.current_directory(drive); }
    std::string resolve_directory(const std::string& path) override { return inner_.resolve_directory(path); }
    std::vector<std::string> subdirectories(const std::string& d) override { return inner_.subdirectories(d); }
    std::vector<std::string> files(const std::string& d) override { return inner_.files(d); }
    std::string read_file(const std::string& path) override { return inner_.read_file(path); }
    void write_file(const std::string& path, const std::string& bytes) override
    {
        inner_.write_file(path, bytes);
        writes.emplace_back(path, bytes);
    }

    std::vector<std::pair<std::string, std::string>> writes;

private:
    toolkit::FileAccess& inner_;
};

// The "default=" line after "[vendors]" in a text, or "(none)".
inline std::string default_in(const std::string& bytes)
{
    auto vendors = bytes.find("[vendors]");
    auto at = bytes.find("default=", vendors == std::string::npos ? 0 : vendors);
    if (vendors == std::string::npos || at == std::string::npos)
        return "(none)";
    auto end = bytes.find_first_of("\r\n", at);
    return bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The control panel window on a machine with the driver and its tools; the machine is built by the
// test first, then `start()` makes the run and the window.
class ControlPanelTest : public ::testing::Test {
protected:
    ControlPanelTest()
    {
        builder.iw_ini(iw_ini_lines("default=vornal_full_stereo"));
        tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
        for (const char* file : {"VORN_IM.FFF", "VORN_IS.FFF", "VORN_DS.FFF", "VORN_DM.FFF"})
            builder.file(std::string("C:\\BANK\\") + file, "bank");
    }

    void start()
    {
        run = std::make_unique<support::KvxRun>(builder);
        recorder = std::make_unique<RecordingFileAccess>(run->files);
        run->app.set_file_access(recorder.get());
        main = std::make_unique<panel::Main>(run->context);
    }

    // Shows the window and lets the memory probe finish, so the tests start from a quiet window.
    void show_and_settle()
    {
        if (!run)
            start();
        user().act([&] { main->show(); });
        user().run_for(1500);
    }

    support::ScriptedUser& user() { return run->user; }
    platform::Machine& machine() { return run->machine; }

    // The "default=" lines of the IW.INI saves so far, and forgets them.
    std::vector<std::string> saved_defaults()
    {
        std::vector<std::string> defaults;
        for (const auto& [path, bytes] : recorder->writes)
            defaults.push_back(default_in(bytes));
        recorder->writes.clear();
        return defaults;
    }

    // Command lines started since the run began.
    std::vector<std::string> started() { return machine().record().started_command_lines(); }

    std::string box_title(std::size_t from_end = 0)
    {
        const auto& boxes = user().dialogs().boxes();
        return boxes.size() > from_end ? boxes[boxes.size() - 1 - from_end].request.title : "(none)";
    }

    support::MachineBuilder builder;
    std::unique_ptr<support::KvxRun> run;
    std::unique_ptr<RecordingFileAccess> recorder;
    std::unique_ptr<panel::Main> main;
};

} // namespace panel_test
