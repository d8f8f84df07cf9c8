/*
 * Maps program names to factories, and reads or writes the marker that names a program inside a
 * file. Names are lowered both when stored and when looked up, which is what makes letter case not
 * matter.
 */
#include "platform/ProgramRegistry.h"

#include "platform/CaseBlind.h"
#include "platform/FileSystem.h"
#include "platform/Program.h"

namespace platform {

void ProgramRegistry::add(std::string_view name, Factory factory)
{
    factories_[to_lower_ascii(name)] = std::move(factory);
}

bool ProgramRegistry::contains(std::string_view name) const
{
    return factories_.count(to_lower_ascii(name)) != 0;
}

std::vector<std::string> ProgramRegistry::names() const
{
    std::vector<std::string> result;
    for (const auto& [name, factory] : factories_)
        result.push_back(name);
    return result;
}

std::unique_ptr<Program> ProgramRegistry::create(std::string_view name) const
{
    auto it = factories_.find(to_lower_ascii(name));
    if (it == factories_.end())
        return nullptr;
    return it->second();
}

std::optional<std::string> ProgramRegistry::marked_name(std::string_view file_bytes)
{
    // A file shorter than the marker compares unequal and so is unmarked.
    if (file_bytes.substr(0, marker.size()) != marker)
        return std::nullopt;
    std::string_view rest = file_bytes.substr(marker.size());
    std::size_t end = rest.find_first_of("\r\n");
    // The name ends at the first CR or LF, or at the end of the bytes if there is neither; a name
    // that trims to nothing counts as no marker.
    std::string_view name = trim(rest.substr(0, end));
    if (name.empty())
        return std::nullopt;
    return to_lower_ascii(name);
}

std::string ProgramRegistry::stub_bytes(std::string_view name)
{
    std::string bytes(marker);
    bytes += to_lower_ascii(name);
    // The CR LF in front is what ends the name for marked_name().
    bytes += "\r\nA program of this machine; starting this file runs it.\r\n";
    return bytes;
}

void ProgramRegistry::write_stub(FileSystem& files, std::string_view path, std::string_view name)
{
    files.write_bytes(path, stub_bytes(name));
}

} // namespace platform
