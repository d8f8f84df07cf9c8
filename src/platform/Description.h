#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The kinds of drive, numbered as GetDriveTypeA reports them.
enum class DriveType : int {
    Unknown = 0,
    NoRootDir = 1, // no such drive
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

enum class PlatformId : int { Windows95 = 1, WindowsNT = 2 };

struct DriveSpec {
    DriveType type = DriveType::Fixed;    // NoRootDir: the letter is absent
    std::string path;                     // host folder relative to the machine root
    bool ready = true;
    std::optional<std::uint64_t> free;    // fixed free bytes; none: measured on the host
    std::optional<std::uint64_t> size;    // fixed total bytes; none: measured (or free, when fixed)
    std::string label;
    friend bool operator==(const DriveSpec&, const DriveSpec&) = default;
};

struct SystemSpec {
    std::string windows_directory = "C:\\WINDOWS";
    PlatformId platform = PlatformId::Windows95;
    std::optional<int> font_height = 13;  // none: no device context for the desktop
    std::optional<int> restart_refused;   // none: a restart request succeeds; else its error code
    char current_drive = 'C';
    friend bool operator==(const SystemSpec&, const SystemSpec&) = default;
};

struct CardSpec {
    std::uint64_t memory = 4194304;
    bool busy = false;
    friend bool operator==(const CardSpec&, const CardSpec&) = default;
};

struct MidiDeviceSpec {
    int id = 0;                           // -1 is the MIDI Mapper (outputs only)
    std::string name;
    int open_result = 0;                  // 0: opens; else the MMSYSERR code the open returns
    friend bool operator==(const MidiDeviceSpec&, const MidiDeviceSpec&) = default;
};

enum class FaultKind { ReadOnly, Locked };

struct FaultSpec {
    FaultKind kind = FaultKind::ReadOnly;
    std::string path;                     // a full Windows path, "C:\IWAVE\IW.INI"
    friend bool operator==(const FaultSpec&, const FaultSpec&) = default;
};

// The machine description, "machine.ini" in the machine root. It says what the host folders of the
// root stand for and fixes the facts of the machine that the host cannot give: drive types, free
// space, environment, Windows directory, platform, font, restart rule, card, MIDI devices, settings
// for the machine's tools and file faults. The format is strict: a line that is not understood is a
// DescriptionError naming file, line and what was expected; nothing is guessed.
class Description {
public:
    static constexpr const char* file_name = "machine.ini";

    Description() = default;

    // Reads `text`; `file` names it in errors.
    static Description parse(std::string_view text, const std::string& file = file_name);
    // Reads root/machine.ini. A missing file is an Error 53.
    static Description load(const std::filesystem::path& root);

    // The text that parse() reads back into an equal description.
    std::string to_text() const;
    // Writes root/machine.ini atomically.
    void save(const std::filesystem::path& root) const;

    // Drives named by the description, by upper-case letter.
    const std::map<char, DriveSpec>& drives() const { return drives_; }
    const DriveSpec* drive(char letter) const;
    void set_drive(char letter, DriveSpec described);

    // [environment], in the order given. Names are case-blind: setting "Interwave" replaces "INTERWAVE".
    const std::vector<std::pair<std::string, std::string>>& environment() const { return environment_; }
    void set_environment(const std::string& name, const std::string& value);

    SystemSpec& system() { return system_; }
    const SystemSpec& system() const { return system_; }
    CardSpec& card() { return card_; }
    const CardSpec& card() const { return card_; }

    // [midi out N] and [midi in N], sorted by id.
    const std::vector<MidiDeviceSpec>& midi_outs() const { return midi_outs_; }
    const std::vector<MidiDeviceSpec>& midi_ins() const { return midi_ins_; }
    void set_midi_out(MidiDeviceSpec described);
    void set_midi_in(MidiDeviceSpec described);

    // [tool <file name>]: keys for the machine's programs, each one the program reads (tool_keys).
    // Tool names are case-blind ("IWINIT.EXE" is "iwinit.exe").
    std::optional<std::string> tool_value(std::string_view tool, std::string_view key) const;
    void set_tool_value(const std::string& tool, const std::string& key, const std::string& value);
    // A [tool] section, even without keys.
    void add_tool(const std::string& tool);
    const std::map<std::string, std::map<std::string, std::string>>& tools() const { return tools_; }
    // The keys each program of the machine reads from its [tool] section, by lower-case file name.
    // A program not listed reads none.
    static const std::map<std::string, std::vector<std::string>>& tool_keys();

    // [fault]: files that refuse writes (read only) or every access (locked).
    const std::vector<FaultSpec>& faults() const { return faults_; }
    void add_fault(FaultSpec fault);

    friend bool operator==(const Description&, const Description&) = default;

private:
    std::map<char, DriveSpec> drives_;
    std::vector<std::pair<std::string, std::string>> environment_;
    SystemSpec system_;
    CardSpec card_;
    std::vector<MidiDeviceSpec> midi_outs_;
    std::vector<MidiDeviceSpec> midi_ins_;
    std::map<std::string, std::map<std::string, std::string>> tools_; // by lower-case tool name
    std::vector<FaultSpec> faults_;
};

} // namespace platform
