/*
 * Turns the text lines of a gIPC configuration into a flat list of patch entries in one forward
 * pass. Headers choose the section, the bank number and the starting patch directory, directory
 * and exclusion lines change that running state, and an entry line takes a snapshot of it. The
 * result therefore depends on line order. The first bad line throws, so a partial list is never
 * returned.
 */
#include "tools/GipcConfig.h"

#include "platform/CaseBlind.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace tools {

namespace {

enum class Section { Other, Ultrasound, Melodic, Drum };

// Accepts only decimal digits that fill the whole trimmed text, so "12x", "-1" and an empty text
// give none. A number too big for unsigned is caught by from_chars, one above the limit by the
// last test: with limit 127, 127 passes and 128 does not.
std::optional<unsigned> number_of(std::string_view text, unsigned limit)
{
    text = platform::trim(text);
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

bool starts_with_blind(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && platform::iequals(text.substr(0, prefix.size()), prefix);
}

} // namespace

std::string join_directory(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    // An empty directory gets no backslash, so the name stays relative instead of pointing at the
    // root.
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path + std::string(name);
}

GipcConfig parse_gipc_config(const std::vector<std::string>& lines)
{
    GipcConfig config;
    Section section = Section::Other;
    std::string default_dir, bank_dir;
    std::uint16_t bank = 0;
    std::uint16_t exclusion = 0;

    for (const std::string& raw : lines) {
        const std::string_view line = platform::trim(raw);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = platform::trim(line.substr(1, line.size() - 2));
            section = Section::Other;
            exclusion = 0;
            // A bank starts from the default directory known so far, so a PatchDir in [Ultrasound]
            // reaches only the banks below it, and one bank's own PatchDir does not leak into the
            // next.
            bank_dir = default_dir;
            if (platform::iequals(name, "Ultrasound")) {
                section = Section::Ultrasound;
            } else {
                for (auto [prefix, kind] :
                     {std::pair{"Melodic Bank", Section::Melodic}, std::pair{"Drum Bank", Section::Drum}}) {
                    if (!starts_with_blind(name, prefix))
                        continue;
                    // For "Drum Bank 3" the rest is " 3", which number_of trims and reads as 3. A
                    // header without a valid number throws, because treating it as an unknown
                    // section would silently drop its entries.
                    auto number = number_of(name.substr(std::string_view(prefix).size()), 0xFFFF);
                    if (!number)
                        throw std::invalid_argument("bad bank header " + std::string(line));
                    section = kind;
                    bank = static_cast<std::uint16_t>(*number);
                }
            }
            continue;
        }
        // This has to come before the comment test, which would skip the line for its leading '#'.
        if (starts_with_blind(line, "#exclude:")) {
            auto group = number_of(line.substr(9), 0xFFFF);
            if (!group)
                throw std::invalid_argument("bad exclusion line " + std::string(line));
            exclusion = static_cast<std::uint16_t>(*group);
            continue;
        }
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        const auto equals = line.find('=');
        const std::string_view key = platform::trim(line.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : platform::trim(line.substr(equals + 1));
        // Handled ahead of the bank test below, since [Ultrasound] is no bank and its default
        // directory would be passed over there.
        if (platform::iequals(key, "PatchDir")) {
            (section == Section::Ultrasound ? default_dir : bank_dir) = std::string(value);
            continue;
        }
        if (section != Section::Melodic && section != Section::Drum)
            continue;
        if (platform::iequals(key, "BankName"))
            continue;
        auto patch = number_of(key, 127);
        if (equals == std::string_view::npos || !patch || value.empty())
            throw std::invalid_argument("bad entry " + std::string(line));
        GipcEntry entry;
        entry.patch = static_cast<std::uint16_t>(*patch);
        entry.bank = bank;
        entry.drum = section == Section::Drum;
        entry.exclusion_group = exclusion;
        entry.name = std::string(value);
        entry.pat_path = join_directory(bank_dir, entry.name + ".pat");
        config.entries.push_back(std::move(entry));
        // A group covers one entry: after "#exclude:2", the entry "5=piano" gets group 2 and the
        // entry after it gets 0.
        exclusion = 0;
    }
    return config;
}

} // namespace tools
