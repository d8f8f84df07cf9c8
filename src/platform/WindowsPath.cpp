/*
 * Splits, checks and joins Windows paths as pure text, without looking at the disk.
 * parse_windows_path takes off the drive, notes a leading separator, then cleans and checks each
 * component. The same character and device rules serve is_windows_name, which judges a single name
 * as it stands instead of trimming it.
 */
#include "platform/WindowsPath.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

bool bad_char(char c, bool pattern)
{
    // The cast keeps bytes from 128 up from counting as negative, and so as control characters,
    // where char is signed.
    if (static_cast<unsigned char>(c) < 32)
        return true;
    switch (c) {
    case '<': case '>': case ':': case '"': case '|': case '/': case '\\':
        return true;
    case '*': case '?':
        return !pattern;
    default:
        return false;
    }
}

// Windows ignores trailing dots and blanks of a name: "IW.INI." is "IW.INI".
std::string_view strip_tail(std::string_view name)
{
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.remove_suffix(1);
    return name;
}

} // namespace

bool is_device_name(std::string_view component)
{
    // Only the part before the first dot counts, less its trailing blanks: "con .txt" becomes
    // "CON" and is a device.
    auto base = component.substr(0, component.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    std::string name = to_upper_ascii(base);
    static const std::array<const char*, 5> plain{"CON", "PRN", "AUX", "NUL", "CLOCK$"};
    for (const char* device : plain)
        if (name == device)
            return true;
    // The digit runs from 1 to 9, so COM0 and COM10 are ordinary names.
    return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) && name[3] >= '1' && name[3] <= '9';
}

bool has_wildcards(std::string_view component) { return component.find_first_of("*?") != std::string_view::npos; }

bool is_windows_name(std::string_view name)
{
    // A name with a trailing dot or blank is refused because parsing trims those, so no parsed
    // path could spell it. This also rules out "." and "..".
    if (name.empty() || name.size() > 255 || strip_tail(name) != name || is_device_name(name))
        return false;
    for (char c : name)
        if (bad_char(c, false))
            return false;
    return true;
}

WindowsPath parse_windows_path(std::string_view path, LastComponent last)
{
    std::string text(path);
    if (text.empty())
        throw Error(ErrorCode::BadFileName, "empty path");
    // Done before the UNC test, so "//host/share" is refused as well.
    for (char& c : text)
        if (c == '/')
            c = '\\';
    WindowsPath out;
    // rest and the parts in raw are views into text, which must stay unchanged from here on.
    std::string_view rest = text;
    if (rest.size() >= 2 && rest[1] == ':') {
        if (!std::isalpha(static_cast<unsigned char>(rest[0])))
            throw Error(ErrorCode::BadFileName, std::string(path));
        out.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        // "C:A" leaves "A", so it has a drive but is not rooted; "C:\A" is both.
        rest.remove_prefix(2);
    } else if (rest.starts_with("\\\\")) {
        throw Error(ErrorCode::BadFileName, std::string(path)); // UNC names lead off the machine
    }
    out.rooted = rest.starts_with("\\");

    std::vector<std::string_view> raw;
    while (!rest.empty()) {
        auto sep = rest.find('\\');
        auto part = rest.substr(0, sep);
        rest = sep == std::string_view::npos ? std::string_view{} : rest.substr(sep + 1);
        // Doubled and trailing separators yield empty pieces, which are dropped: "A\\B\" gives A
        // and B.
        if (!part.empty())
            raw.push_back(part);
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::string_view part = raw[i];
        if (part == "." || part == "..") {
            if (part == "..")
                out.parts.emplace_back("..");
            continue;
        }
        // A wildcard outside the last component is no pattern, so bad_char rejects it below. A
        // pattern also keeps its trailing dots, as in "*.".
        bool pattern = last == LastComponent::Pattern && i + 1 == raw.size() && has_wildcards(part);
        auto name = pattern ? part : strip_tail(part);
        // "..." is trimmed to nothing and fails here.
        if (name.empty() || name.size() > 255)
            throw Error(ErrorCode::BadFileName, std::string(path));
        for (char c : name)
            if (bad_char(c, pattern))
                throw Error(ErrorCode::BadFileName, std::string(path));
        // Every component is tested, so "NUL\A" fails like "A\NUL".
        if (!pattern && is_device_name(name))
            throw Error(ErrorCode::DeviceUnavailable, std::string(path));
        out.parts.emplace_back(name);
    }
    return out;
}

std::string join_windows_path(char drive, const std::vector<std::string>& parts)
{
    std::string out{drive, ':'};
    // The root alone ends in a backslash; without it "C:" would parse as a path that is not
    // rooted.
    if (parts.empty())
        return out + "\\";
    for (const auto& part : parts) {
        out += '\\';
        out += part;
    }
    return out;
}

} // namespace platform
