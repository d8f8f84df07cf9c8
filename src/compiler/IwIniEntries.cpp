#include "compiler/IwIniEntries.h"

#include "platform/CaseBlind.h"

namespace compiler {

namespace {

constexpr std::string_view default_key = "default";

std::optional<std::string_view> header_name(std::string_view line)
{
    const std::string_view text = platform::trim(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    return platform::trim(text.substr(1, text.size() - 2));
}

std::optional<std::string_view> key_of(std::string_view line)
{
    const auto at = line.find('=');
    if (at == std::string_view::npos)
        return std::nullopt;
    return platform::trim(line.substr(0, at));
}

bool has_key(std::string_view line, std::string_view key)
{
    const auto found = key_of(line);
    return found && platform::iequals(*found, key);
}

} // namespace

std::optional<std::size_t> vendors_default_line(const std::vector<std::string>& lines)
{
    bool in_vendors = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = header_name(lines[i])) {
            if (in_vendors)
                return std::nullopt;
            in_vendors = platform::iequals(*name, "vendors");
            continue;
        }
        if (in_vendors && has_key(lines[i], default_key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> line_naming_set(const std::vector<std::string>& lines, std::string_view name)
{
    const std::string vendor_section = "vendor " + std::string(name);
    bool in_lists = false; // inside "[patch descriptions]" or "[vendors]"
    for (const std::string& line : lines) {
        if (const auto section = header_name(line)) {
            if (platform::iequals(*section, vendor_section))
                return line;
            in_lists = platform::iequals(*section, "patch descriptions") || platform::iequals(*section, "vendors");
            continue;
        }
        if (in_lists && has_key(line, name))
            return line;
    }
    return std::nullopt;
}

bool is_reserved_set_name(std::string_view name) { return platform::iequals(name, default_key); }

} // namespace compiler
