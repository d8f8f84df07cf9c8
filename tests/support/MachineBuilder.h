#pragma once

#include "platform/Description.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform { class Scheduler; }

namespace support {

// Builds a machine in a fresh temporary folder for one test and removes the folder afterwards. It
// starts with a fixed drive C holding C:\WINDOWS and C:\WINDOWS\SYSTEM; everything else is added by
// the test. open() writes machine.ini, the files and the registry, then opens the machine.
class MachineBuilder {
public:
    MachineBuilder();
    ~MachineBuilder();
    MachineBuilder(const MachineBuilder&) = delete;
    MachineBuilder& operator=(const MachineBuilder&) = delete;

    const std::filesystem::path& root() const { return layout_.root(); }
    platform::MachineLayout& layout() { return layout_; }
    platform::Description& description() { return layout_.description(); }

    MachineBuilder& drive(char letter, platform::DriveSpec described);
    MachineBuilder& cdrom(char letter, bool ready = true);
    MachineBuilder& directory(std::string_view path);
    MachineBuilder& file(std::string_view path, std::string bytes);
    MachineBuilder& text_file(std::string_view path, const std::vector<std::string>& lines);
    // IW.INI at C:\IWAVE\IW.INI with INTERWAVE and IWDIR pointing at it.
    MachineBuilder& iw_ini(const std::vector<std::string>& lines);
    MachineBuilder& env(const std::string& name, const std::string& value);
    MachineBuilder& setting(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    MachineBuilder& registry_value(std::string_view key, std::string_view name, std::string value);
    MachineBuilder& fault(std::string_view path, platform::FaultKind kind);
    MachineBuilder& free_space(char letter, std::uint64_t bytes);
    MachineBuilder& midi_out(int id, std::string name, int open_result = 0);
    MachineBuilder& midi_in(int id, std::string name, int open_result = 0);
    MachineBuilder& tool(const std::string& tool, const std::string& key, const std::string& value);

    // Writes the layout (again) and opens the machine on `scheduler`.
    std::unique_ptr<platform::Machine> open(platform::Scheduler& scheduler);
    // Writes the layout without opening it.
    void write();

    // Reading back what is on the host now, with the machine's case-blind lookup. A missing file
    // gives none.
    std::optional<std::string> bytes(std::string_view path) const;
    std::vector<std::string> lines(std::string_view path) const;
    bool exists(std::string_view path) const;
    // Values in registry.reg as it is on disk now.
    std::optional<std::string> read_registry(std::string_view key, std::string_view name) const;
    std::optional<std::string> read_setting(std::string_view app, std::string_view section, std::string_view key) const;

private:
    platform::MachineLayout layout_;
};

} // namespace support
