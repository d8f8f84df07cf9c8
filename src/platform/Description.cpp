/*
 * Holds a machine's settings in memory and writes them out as the text that parse() reads back.
 * load() and save() pass that text through root/machine.ini. The setters bring what they store
 * into one form, with drive letters in upper case, tool names in lower case and MIDI devices
 * sorted by id, so lookups and the writer can rely on it. to_text() sends each key and value
 * through line(), which throws on text that would read back differently.
 */
#include "platform/Description.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/HostFiles.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// A value that parse() would not read back as written.
void check_value(std::string_view value)
{
    // The parser splits the text at line ends and trims each value, so such a value would come
    // back cut or changed. An empty value passes.
    if (value.find_first_of("\r\n") != std::string_view::npos || trim(value) != value)
        throw Error(ErrorCode::InvalidCall, "a machine description value with a line break or outer blanks");
}

void line(std::string& out, std::string_view key, std::string_view value)
{
    check_value(key);
    // The parser splits at the first '=', skips lines that begin with ';' or '#' and takes '[' as
    // the start of a header, so a key with any of these would be read as something else.
    if (key.empty() || key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '#' || key.front() == '[')
        throw Error(ErrorCode::InvalidCall, "a machine description key that cannot be written: " + std::string(key));
    check_value(value);
    out += key;
    out += " = ";
    out += value;
    out += '\n';
}

const char* type_name(DriveType type)
{
    switch (type) {
    case DriveType::CdRom: return "cdrom";
    case DriveType::Removable: return "removable";
    case DriveType::NoRootDir: return "absent";
    default: return "fixed";
    }
}

void set_midi(std::vector<MidiDeviceSpec>& list, MidiDeviceSpec described)
{
    // Finds the first device whose id is not below the new one, which is also the insertion point
    // that keeps the list sorted. With ids -1, 0 and 2, a new 1 goes before 2, while a new 2
    // replaces the old 2.
    auto at = std::find_if(list.begin(), list.end(), [&](const MidiDeviceSpec& d) { return d.id >= described.id; });
    if (at != list.end() && at->id == described.id)
        *at = std::move(described);
    else
        list.insert(at, std::move(described));
}

void midi_sections(std::string& out, const char* kind, const std::vector<MidiDeviceSpec>& list)
{
    for (const auto& device : list) {
        out += "\n[midi " + std::string(kind) + " " + std::to_string(device.id) + "]\n";
        line(out, "name", device.name);
        line(out, "opens", device.open_result == 0 ? std::string("yes") : std::to_string(device.open_result));
    }
}

} // namespace

Description Description::load(const std::filesystem::path& root)
{
    auto file = root / file_name;
    return parse(read_host_file(file), file.string());
}

void Description::save(const std::filesystem::path& root) const
{
    write_host_file_atomically(root / file_name, to_text());
}

const DriveSpec* Description::drive(char letter) const
{
    auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return it == drives_.end() ? nullptr : &it->second;
}

void Description::set_drive(char letter, DriveSpec described)
{
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // An absent drive is reduced to one fixed form, whatever else the caller filled in. Its
    // section holds nothing but the type, so any other field would be lost on writing and the
    // description read back would not be equal.
    if (described.type == DriveType::NoRootDir)
        described = DriveSpec{DriveType::NoRootDir, {}, true, {}, {}, {}};
    else if (described.path.empty())
        described.path = std::string(1, letter);
    drives_[letter] = std::move(described);
}

void Description::set_environment(const std::string& name, const std::string& value)
{
    for (auto& [n, v] : environment_) {
        // A match keeps its place in the order but takes the new spelling of the name along with
        // the value.
        if (iequals(n, name)) {
            n = name;
            v = value;
            return;
        }
    }
    environment_.emplace_back(name, value);
}

void Description::set_midi_out(MidiDeviceSpec described) { set_midi(midi_outs_, std::move(described)); }
void Description::set_midi_in(MidiDeviceSpec described) { set_midi(midi_ins_, std::move(described)); }

std::optional<std::string> Description::tool_value(std::string_view tool, std::string_view key) const
{
    // Only the tool name is folded to lower case; the key must match exactly. An unknown tool and
    // an unknown key both give no value.
    auto it = tools_.find(to_lower_ascii(tool));
    if (it == tools_.end())
        return std::nullopt;
    auto value = it->second.find(std::string(key));
    if (value == it->second.end())
        return std::nullopt;
    return value->second;
}

void Description::set_tool_value(const std::string& tool, const std::string& key, const std::string& value)
{
    tools_[to_lower_ascii(tool)][key] = value;
}

// The map's subscript creates an empty entry when there is none and leaves the keys of an existing
// one alone.
void Description::add_tool(const std::string& tool) { tools_[to_lower_ascii(tool)]; }

// The parser checks [tool] keys against this table and lists its entries in its errors, so a key
// that a program newly reads must be added here before a description may contain it. Names must be
// lower case, as the parser looks them up that way.
const std::map<std::string, std::vector<std::string>>& Description::tool_keys()
{
    // Kept with the programs that read them: Iwinit, DosPlayer, Logmidi, Gipc.
    static const std::map<std::string, std::vector<std::string>> keys{
        {"gipc.exe", {"delay"}},
        {"iwinit.exe", {"busy", "delay"}},
        {"logmidi.exe", {"delay"}},
        {"play.exe", {"memory"}},
    };
    return keys;
}

void Description::add_fault(FaultSpec fault) { faults_.push_back(std::move(fault)); }

std::string Description::to_text() const
{
    std::string out = "; The machine: what its folders stand for and the facts the host cannot give.\n";
    out += "\n[system]\n";
    line(out, "windows directory", system_.windows_directory);
    line(out, "platform", system_.platform == PlatformId::WindowsNT ? "nt" : "95");
    line(out, "font height", system_.font_height ? std::to_string(*system_.font_height) : std::string("none"));
    // The parser accepts exactly these two forms, for example "allowed" or "refused 5".
    line(out, "restart", system_.restart_refused ? "refused " + std::to_string(*system_.restart_refused) : std::string("allowed"));
    line(out, "current drive", std::string(1, system_.current_drive));

    for (const auto& [letter, drive] : drives_) {
        out += "\n[drive " + std::string(1, letter) + "]\n";
        line(out, "type", type_name(drive.type));
        // The parser refuses any key besides the type in the section of an absent drive.
        if (drive.type != DriveType::NoRootDir) {
            line(out, "path", drive.path.empty() ? std::string(1, letter) : drive.path);
            line(out, "ready", drive.ready ? "yes" : "no");
            // An unset figure is left out rather than written as 0, because 0 would read back as a
            // fixed size of no bytes.
            if (drive.free)
                line(out, "free", std::to_string(*drive.free));
            if (drive.size)
                line(out, "size", std::to_string(*drive.size));
            if (!drive.label.empty())
                line(out, "label", drive.label);
        }
    }

    if (!environment_.empty()) {
        out += "\n[environment]\n";
        for (const auto& [name, value] : environment_)
            line(out, name, value);
    }

    out += "\n[card]\n";
    line(out, "memory", std::to_string(card_.memory));
    line(out, "busy", card_.busy ? "yes" : "no");

    midi_sections(out, "out", midi_outs_);
    midi_sections(out, "in", midi_ins_);

    // A tool without keys still gets its header, and the parser adds the tool on seeing that
    // header alone.
    for (const auto& [tool, keys] : tools_) {
        check_value(tool);
        if (tool.empty() || tool.find(']') != std::string::npos)
            throw Error(ErrorCode::InvalidCall, "a tool name that cannot be written: " + tool);
        out += "\n[tool " + tool + "]\n";
        for (const auto& [key, value] : keys)
            line(out, key, value);
    }

    if (!faults_.empty()) {
        out += "\n[fault]\n";
        // Faults are kept in a list and written in its order, since equality of two descriptions
        // compares that order too.
        for (const auto& fault : faults_)
            line(out, fault.kind == FaultKind::Locked ? "locked" : "read only", fault.path);
    }
    return out;
}

} // namespace platform
