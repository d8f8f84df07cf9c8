#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegistryValueType { String, Dword, Binary };

struct RegistryValue {
    RegistryValueType type = RegistryValueType::String;
    std::string data;          // String: the text; Binary: the bytes
    std::uint32_t dword = 0;   // Dword

    static RegistryValue string(std::string text) { return {RegistryValueType::String, std::move(text), 0}; }
    static RegistryValue number(std::uint32_t value) { return {RegistryValueType::Dword, {}, value}; }
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// The machine's registry, kept in the machine root as "registry.reg", a REGEDIT4 text file, and saved
// atomically after every change. Keys are full paths from a root key,
// "HKEY_CURRENT_USER\Software\...". Key and value names are case-blind and keep their case; the
// value name "" is the key's default value ("@" in REGEDIT4 text). A key path with an unknown root
// key, an empty component or an empty path is Error 5.
class Registry {
public:
    static constexpr const char* file_name = "registry.reg";

    // A registry that lives only in memory (nothing is saved).
    Registry();
    ~Registry();
    Registry(Registry&&) noexcept;
    Registry& operator=(Registry&&) noexcept;

    // Reads root/registry.reg (a missing file is an empty registry, written at the first change).
    // A file that is not valid REGEDIT4 is a RegistryFormatError naming the file and the line; the
    // file is left as it is.
    static Registry open(const std::filesystem::path& root);

    std::optional<RegistryValue> get(std::string_view key, std::string_view name) const;
    // The value as text: a string as it is, a dword in decimal; none when absent.
    std::optional<std::string> get_string(std::string_view key, std::string_view name) const;
    // Creates the key and its parents as needed.
    void set(std::string_view key, std::string_view name, RegistryValue value);
    void set_string(std::string_view key, std::string_view name, std::string value);
    void set_dword(std::string_view key, std::string_view name, std::uint32_t value);
    // False when there was no such value.
    bool delete_value(std::string_view key, std::string_view name);

    bool key_exists(std::string_view key) const;
    void create_key(std::string_view key);
    // Deletes the key with everything below it. False when there was no such key. A root key
    // itself cannot be deleted (Error 5).
    bool delete_key_tree(std::string_view key);
    // Names of the subkeys and of the values of a key (sorted case-blind); empty for a missing key.
    std::vector<std::string> subkeys(std::string_view key) const;
    std::vector<std::string> value_names(std::string_view key) const;

    // REGEDIT4 text of the key and everything below it ("REGEDIT4", blank line, sections), with
    // CR LF line ends. A missing key gives the header alone.
    std::string export_text(std::string_view key) const;
    // The whole registry as REGEDIT4 text (what registry.reg holds).
    std::string to_text() const;
    // Merges REGEDIT4 text: "[KEY]" creates a key, "[-KEY]" deletes its tree, "name"=- deletes a
    // value. Nothing changes when the text is invalid (RegistryFormatError naming `source` and the line).
    void import_text(std::string_view text, const std::string& source);

private:
    struct Node;
    Node* find(std::string_view key) const;
    Node& make(std::string_view key);
    void changed();

    std::unique_ptr<Node> top_;
    std::filesystem::path file_;  // empty: not saved
};

} // namespace platform
