#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Program;
class FileSystem;

// The machine's programs by name ("iwinit.exe", "regedit.exe"; letter case ignored). A program file
// on the machine is one of them by its content when it starts with the marker line
// "#!machine-program <name>", otherwise by its own file name; so a support file holding the marker
// for "logmidi.exe" runs that program under any name it is copied to.
class ProgramRegistry {
public:
    using Factory = std::function<std::unique_ptr<Program>()>;

    static constexpr std::string_view marker = "#!machine-program ";

    // Replaces an earlier registration of the same name.
    void add(std::string_view name, Factory factory);
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;  // lower case, sorted
    // Null when the name is not registered.
    std::unique_ptr<Program> create(std::string_view name) const;

    // The name a file's first line marks it as ("#!machine-program iwinit.exe" -> "iwinit.exe"), if
    // it carries the marker; whether that name is registered is not checked.
    static std::optional<std::string> marked_name(std::string_view file_bytes);
    // The bytes of a program file for `name`: the marker line and a line saying what it is.
    static std::string stub_bytes(std::string_view name);
    // Writes such a file at `path` of the machine.
    static void write_stub(FileSystem& files, std::string_view path, std::string_view name);

private:
    std::map<std::string, Factory> factories_;  // by lower-case name
};

} // namespace platform
