/*
 * Reads the text of a machine description into a Description and stops at the first line it does
 * not accept by throwing a DescriptionError. run() goes through the text line by line: a header
 * goes to begin_section(), any other line that is not blank or a comment to key_line(), which
 * passes it to the function for the open section. Most values go straight into the description,
 * but a drive or MIDI device is collected in the parser and handed over by finish_section(), when
 * its section ends and its required keys can be checked. finish_section() must therefore run
 * before each new header and once after the last line.
 */
#include "platform/CaseBlind.h"
#include "platform/Description.h"
#include "platform/Error.h"

#include <cctype>
#include <charconv>
#include <set>

namespace platform {

namespace {

enum class Section { None, System, Drive, Environment, Card, MidiOut, MidiIn, Tool, Fault };

const char* known_sections = "a known section ([system], [drive X], [environment], [card], [midi out N], [midi in N], "
                             "[tool NAME] or [fault])";

struct Parser {
    explicit Parser(const std::string& name)
        : file(name)
    {
    }

    // A reference to the caller's string, which must outlive the parser.
    const std::string& file;
    Description description;
    int line_number = 0;

    // None holds only until the first header is accepted and after the last section is finished.
    Section section = Section::None;
    std::string section_name;
    // What a section lacks shows only at its end, so those errors name the line of its header
    // instead of the line reached by then.
    int section_line = 0;
    char drive_letter = 0;
    // Collected here until the section ends, as its keys may come in any order and some rules
    // depend on the type.
    DriveSpec drive;
    bool drive_has_type = false;
    MidiDeviceSpec midi;
    bool midi_has_name = false;
    std::string tool;
    // Header names in lower case for the whole text, while seen_keys is emptied at each header.
    std::set<std::string> seen_sections;
    std::set<std::string> seen_keys;

    // Marked as not returning, so functions such as yes_no() may end in a call to it without a
    // return value.
    [[noreturn]] void fail(const std::string& expected) const { throw DescriptionError(file, line_number, expected); }
    [[noreturn]] void fail_at(int line, const std::string& expected) const { throw DescriptionError(file, line, expected); }

    static bool whole_number(std::string_view text, long long& out)
    {
        if (text.empty())
            return false;
        // The number must take up the whole text: "12x" stops at the x and fails, and so does a
        // number too large for the type. A leading minus is read, so callers check the range
        // themselves; a leading plus is refused.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }

    std::uint64_t bytes_value(std::string_view key, std::string_view value) const
    {
        long long n = 0;
        if (!whole_number(value, n) || n < 0)
            fail(std::string(key) + " = a whole number of bytes");
        return static_cast<std::uint64_t>(n);
    }

    bool yes_no(std::string_view key, std::string_view value) const
    {
        if (value == "yes")
            return true;
        if (value == "no")
            return false;
        fail(std::string(key) + " = yes or no");
    }

    static bool drive_letter_of(std::string_view text, char& letter)
    {
        // The cast keeps a char above 127 from reaching isalpha as a negative number, which would
        // be undefined.
        if (text.size() != 1 || !std::isalpha(static_cast<unsigned char>(text[0])))
            return false;
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return true;
    }

    static bool windows_path(std::string_view text)
    {
        // Looks only at the start, a letter, a colon and a backslash. "C:\" passes and "C:" does
        // not; the rest of the path is not examined.
        return text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' && text[2] == '\\';
    }

    void finish_section()
    {
        switch (section) {
        case Section::Drive:
            if (!drive_has_type)
                fail_at(section_line, "a type = line in [" + section_name + "]");
            // The check above has made sure that type is among the seen keys, so more than one key
            // means that something besides the type was given.
            if (drive.type == DriveType::NoRootDir && seen_keys.size() > 1)
                fail_at(section_line, "no key but type = absent in [" + section_name + "]");
            // A drive without a path line stands for the folder named after its letter, so [drive
            // D] gets "D".
            if (drive.path.empty() && drive.type != DriveType::NoRootDir)
                drive.path = std::string(1, drive_letter);
            description.set_drive(drive_letter, drive);
            break;
        case Section::MidiOut:
        case Section::MidiIn:
            if (!midi_has_name)
                fail_at(section_line, "a name = line in [" + section_name + "]");
            if (section == Section::MidiOut)
                description.set_midi_out(midi);
            else
                description.set_midi_in(midi);
            break;
        default:
            break;
        }
        section = Section::None;
    }

    void begin_section(std::string_view header)
    {
        // Must come first: the lines below overwrite the name, line and seen keys of the section
        // that is being closed.
        finish_section();
        std::string name(trim(header));
        // "[tool]" is "[tool ]" with its name left out.
        for (const char* bare : {"drive", "midi out", "midi in", "tool"})
            if (name == bare)
                name += ' ';
        // Compared in lower case, so [drive c] after [drive C] counts as a repeat. The keywords
        // themselves are matched as written below, and [System] is refused.
        if (!seen_sections.insert(to_lower_ascii(name)).second)
            fail("each section once; [" + name + "] came before");
        section_name = name;
        section_line = line_number;
        seen_keys.clear();
        auto rest = [&](std::string_view prefix) { return std::string(trim(std::string_view(name).substr(prefix.size()))); };
        if (name == "system") {
            section = Section::System;
        } else if (name == "environment") {
            section = Section::Environment;
        } else if (name == "card") {
            section = Section::Card;
        } else if (name == "fault") {
            section = Section::Fault;
        } else if (name.starts_with("drive ")) {
            if (!drive_letter_of(rest("drive "), drive_letter))
                fail("a drive letter A to Z in [drive X]");
            section = Section::Drive;
            // Starts from the defaults, so nothing carries over from the drive section before.
            drive = DriveSpec{};
            drive.path.clear();
            drive_has_type = false;
        } else if (name.starts_with("midi out ") || name.starts_with("midi in ")) {
            bool out = name.starts_with("midi out ");
            long long id = 0;
            // Outputs may go down to -1 for the MIDI Mapper; inputs start at 0. With "[midi in
            // -1]" the number is read but falls below the limit.
            if (!whole_number(rest(out ? "midi out " : "midi in "), id) || id < (out ? -1 : 0) || id > 255)
                fail(out ? "a device number -1 to 255 in [midi out N]" : "a device number 0 to 255 in [midi in N]");
            section = out ? Section::MidiOut : Section::MidiIn;
            midi = MidiDeviceSpec{};
            midi.id = static_cast<int>(id);
            midi_has_name = false;
        } else if (name.starts_with("tool ")) {
            tool = rest("tool ");
            if (tool.empty())
                fail("a program file name in [tool NAME]");
            section = Section::Tool;
        } else {
            fail(known_sections);
        }
        // Done at the header, so that a section without keys still leaves its tool in the
        // description.
        if (section == Section::Tool)
            description.add_tool(tool);
    }

    void once(const std::string& key)
    {
        // Each line in [fault] adds another fault, so its keys may repeat. Variables are checked
        // in key_line() instead, because their names are case-blind and this set compares exactly.
        if (section == Section::Fault || section == Section::Environment)
            return;
        if (!seen_keys.insert(key).second)
            fail("the key '" + key + "' only once in [" + section_name + "]");
    }

    void system_key(const std::string& key, std::string_view value)
    {
        auto& sys = description.system();
        if (key == "windows directory") {
            if (!windows_path(value))
                fail("windows directory = a full path such as C:\\WINDOWS");
            sys.windows_directory = std::string(value);
        } else if (key == "platform") {
            if (value == "95")
                sys.platform = PlatformId::Windows95;
            else if (value == "nt")
                sys.platform = PlatformId::WindowsNT;
            else
                fail("platform = 95 or nt");
        } else if (key == "font height") {
            long long px = 0;
            if (value == "none")
                sys.font_height.reset();
            else if (whole_number(value, px) && px > 0 && px < 1000)
                sys.font_height = static_cast<int>(px);
            else
                fail("font height = a number of pixels or none");
        } else if (key == "restart") {
            long long code = 0;
            if (value == "allowed")
                sys.restart_refused.reset();
            else if (value.starts_with("refused ") && whole_number(trim(value.substr(8)), code) && code > 0 && code < 100000)
                sys.restart_refused = static_cast<int>(code);
            else
                fail("restart = allowed or refused <error code>");
        } else if (key == "current drive") {
            char letter = 0;
            if (!drive_letter_of(value, letter))
                fail("current drive = a drive letter");
            sys.current_drive = letter;
        } else {
            fail("one of the keys windows directory, platform, font height, restart, current drive in [system]");
        }
    }

    void drive_key(const std::string& key, std::string_view value)
    {
        if (key == "type") {
            if (value == "fixed")
                drive.type = DriveType::Fixed;
            else if (value == "cdrom")
                drive.type = DriveType::CdRom;
            else if (value == "removable")
                drive.type = DriveType::Removable;
            else if (value == "absent")
                drive.type = DriveType::NoRootDir;
            else
                fail("type = fixed, cdrom, removable or absent");
            drive_has_type = true;
        } else if (key == "path") {
            std::filesystem::path folder{std::string(value)};
            // A path such as "C:folder" counts as relative on Windows although it names a drive,
            // hence the separate test for a root name.
            bool inside = !value.empty() && folder.is_relative() && !folder.has_root_name();
            // Compares whole path components, so "cd/../other" is refused while a folder called
            // "a..b" is allowed. The check works on the text alone and does not look at the disk.
            for (const auto& part : folder)
                if (part == "..")
                    inside = false;
            if (!inside)
                fail("path = a folder below the machine root, without ..");
            drive.path = std::string(value);
        } else if (key == "ready") {
            drive.ready = yes_no(key, value);
        } else if (key == "free") {
            drive.free = bytes_value(key, value);
        } else if (key == "size") {
            drive.size = bytes_value(key, value);
        } else if (key == "label") {
            drive.label = std::string(value);
        } else {
            fail("one of the keys type, path, ready, free, size, label in [" + section_name + "]");
        }
    }

    void card_key(const std::string& key, std::string_view value)
    {
        if (key == "memory")
            description.card().memory = bytes_value(key, value);
        else if (key == "busy")
            description.card().busy = yes_no(key, value);
        else
            fail("one of the keys memory, busy in [card]");
    }

    void midi_key(const std::string& key, std::string_view value)
    {
        if (key == "name") {
            midi.name = std::string(value);
            midi_has_name = true;
        } else if (key == "opens") {
            long long code = 0;
            if (value == "yes")
                midi.open_result = 0;
            else if (whole_number(value, code) && code > 0 && code < 1000)
                midi.open_result = static_cast<int>(code);
            else
                fail("opens = yes or an error code");
        } else {
            fail("one of the keys name, opens in [" + section_name + "]");
        }
    }

    void fault_key(const std::string& key, std::string_view value)
    {
        FaultSpec fault;
        if (key == "read only")
            fault.kind = FaultKind::ReadOnly;
        else if (key == "locked")
            fault.kind = FaultKind::Locked;
        else
            fail("read only = <path> or locked = <path> in [fault]");
        // Checked after the key, so a line wrong in both is reported for its key.
        if (!windows_path(value))
            fail(key + " = a full path such as C:\\IWAVE\\IW.INI");
        fault.path = std::string(value);
        description.add_fault(fault);
    }

    // A key no program reads would be taken and do nothing: it is refused like any unknown key.
    void tool_key(const std::string& key, std::string_view value)
    {
        const auto& all = Description::tool_keys();
        auto keys = all.find(to_lower_ascii(tool));
        if (keys == all.end()) {
            // Names the programs that do read keys, in the order of the table: "gipc.exe,
            // iwinit.exe, logmidi.exe, play.exe".
            std::string readers;
            for (const auto& [name, known] : all)
                readers += (readers.empty() ? "" : ", ") + name;
            fail("no key in [" + section_name + "]; only " + readers + " read keys");
        }
        bool known = false;
        std::string list;
        // Runs through all the keys even after a match, as the same loop builds the list for the
        // error.
        for (const auto& k : keys->second) {
            known = known || k == key;
            list += (list.empty() ? "" : ", ") + k;
        }
        if (!known)
            fail("one of the keys " + list + " in [" + section_name + "]");
        description.set_tool_value(tool, key, std::string(value));
    }

    void key_line(std::string_view line)
    {
        // Only the first '=' separates, so "SET=a=b" gives the key "SET" and the value "a=b". The
        // value may be empty; the functions for the sections decide whether that is allowed.
        auto equals = line.find('=');
        if (equals == std::string_view::npos)
            fail("a [section] header or a key = value line");
        std::string key(trim(line.substr(0, equals)));
        std::string_view value = trim(line.substr(equals + 1));
        if (key.empty())
            fail("a key before '='");
        if (section == Section::None)
            fail("a [section] header before the first key");
        // Comes before the value is looked at, so a second line for the same key fails even when
        // it repeats the same value.
        once(key);
        switch (section) {
        case Section::System: system_key(key, value); break;
        case Section::Drive: drive_key(key, value); break;
        case Section::Card: card_key(key, value); break;
        case Section::MidiOut:
        case Section::MidiIn: midi_key(key, value); break;
        case Section::Fault: fault_key(key, value); break;
        case Section::Tool: tool_key(key, value); break;
        case Section::Environment: {
            // set_environment() would quietly replace the earlier value, so a repeat has to be
            // caught before it is called. "Interwave" after "INTERWAVE" is a repeat.
            for (const auto& [name, old] : description.environment())
                if (iequals(name, key))
                    fail("the variable " + key + " only once in [environment]");
            description.set_environment(key, std::string(value));
            break;
        }
        case Section::None: break;
        }
    }

    void run(std::string_view text)
    {
        // The second condition gives an empty text one pass, so it counts as one empty line. A
        // line end at the very end of the text does not start another line.
        while (!text.empty() || line_number == 0) {
            auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++line_number;
            std::string_view body = trim(line);
            // A comment takes a whole line; a ';' further along belongs to the key or value.
            if (body.empty() || body.front() == ';' || body.front() == '#')
                continue;
            if (body.front() == '[') {
                // A lone "[" fails here, as its last character is not ']'. The body therefore has
                // at least two characters below, and "[]" gives an empty name that matches no
                // section.
                if (body.back() != ']')
                    fail("a section header ending in ']'");
                begin_section(body.substr(1, body.size() - 2));
            } else {
                key_line(body);
            }
        }
        // No header follows the last section, so it is closed here; without this call a drive or
        // MIDI device at the end of the text would be neither checked nor stored.
        finish_section();
    }
};

} // namespace

Description Description::parse(std::string_view text, const std::string& file)
{
    Parser parser(file);
    parser.run(text);
    // A member of a local object is not moved on return by itself, so the move avoids copying all
    // the maps and lists. An error leaves run() as an exception, so the caller never receives a
    // half-read description.
    return std::move(parser.description);
}

} // namespace platform
