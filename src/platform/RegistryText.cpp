/*
 * Translates between REGEDIT4 text and registry data. Reading turns the text into a flat list of
 * changes in text order, which the caller applies; the registry itself is not touched here.
 * Reading stops at the first bad line by throwing RegistryFormatError with the source and the line
 * number, so a caller gets the complete list or nothing. Writing supplies the quoted names and the
 * value texts, in forms the reader knows. Key paths are split and checked in one function, which
 * the parser uses as well.
 */
#include "platform/RegistryText.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

// Upper case is required here, since the root part of a path is converted to upper case before it
// is compared.
constexpr std::array<const char*, 6> root_keys{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                               "HKEY_USERS", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Carries the position for error messages. It keeps a reference to source, which must outlive it,
// and line_number has to be current before any method that can fail is called.
struct Reader {
    const std::string& source;
    int line_number = 0;

    [[noreturn]] void fail(const std::string& expected) const { throw RegistryFormatError(source, line_number, expected); }

    // Reads a quoted string at text[pos] == '"'; leaves pos after the closing quote.
    std::string quoted(std::string_view text, std::size_t& pos) const
    {
        std::string out;
        ++pos;
        while (true) {
            if (pos >= text.size())
                fail("a closing '\"'");
            char c = text[pos++];
            if (c == '"')
                return out;
            if (c == '\\') {
                // Another character after a backslash is an error and is not taken literally, so a
                // path with single backslashes such as "C:\X" is refused.
                if (pos >= text.size() || (text[pos] != '\\' && text[pos] != '"'))
                    fail("only \\\\ and \\\" escapes in a quoted string");
                c = text[pos++];
            }
            out += c;
        }
    }

    // An empty list gives no bytes. "0a,ff" gives the bytes 10 and 255. After a trailing comma the
    // next round sees an empty item, which fails the size check.
    std::string hex_bytes(std::string_view list) const
    {
        std::string out;
        list = trim(list);
        if (list.empty())
            return out;
        while (true) {
            auto comma = list.find(',');
            auto byte = trim(list.substr(0, comma));
            if (byte.size() != 2 || hex_digit(byte[0]) < 0 || hex_digit(byte[1]) < 0)
                fail("hex bytes as two hex digits separated by commas");
            out += static_cast<char>(hex_digit(byte[0]) * 16 + hex_digit(byte[1]));
            if (comma == std::string_view::npos)
                return out;
            list.remove_prefix(comma + 1);
        }
    }
};

// The lines are views into text, which must outlive them. A final line end adds no empty line:
// "a\r\nb\n" gives "a" and "b". Blank lines in between are kept, so that index plus one is the
// line number.
std::vector<std::string_view> split_text_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

// An empty result means the path is malformed: empty, with an empty component, or under an unknown
// root. A trailing backslash counts as an empty component. The root comes back in upper case and
// the other parts as given, so hkey_users\Foo gives HKEY_USERS and Foo.
std::vector<std::string> split_registry_key(std::string_view key)
{
    std::vector<std::string> parts;
    while (true) {
        auto sep = key.find('\\');
        auto part = key.substr(0, sep);
        if (part.empty())
            return {};
        parts.emplace_back(part);
        if (sep == std::string_view::npos)
            break;
        key.remove_prefix(sep + 1);
    }
    std::string root = to_upper_ascii(parts.front());
    bool known = false;
    for (const char* r : root_keys)
        known = known || root == r;
    if (!known)
        return {};
    parts.front() = root;
    return parts;
}

// Escapes the two characters that Reader::quoted() expects behind a backslash. A path C:\X is
// written as "C:\\X".
std::string quote_registry_string(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string registry_value_text(const RegistryValue& value)
{
    switch (value.type) {
    case RegistryValueType::Dword: {
        // Six characters of prefix, eight digits and the terminating zero make 15, which fits.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "dword:%08x", value.dword);
        return buffer;
    }
    case RegistryValueType::Binary: {
        std::string out = "hex:";
        char buffer[4];
        for (std::size_t i = 0; i < value.data.size(); ++i) {
            // The cast keeps bytes from 0x80 up from being sign-extended where char is signed;
            // they would print as more than two digits and be cut off by the buffer.
            std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned char>(value.data[i]));
            if (i > 0)
                out += ',';
            out += buffer;
        }
        return out;
    }
    case RegistryValueType::String:
    default:
        return quote_registry_string(value.data);
    }
}

std::vector<RegistryChange> parse_regedit4(std::string_view text, const std::string& source)
{
    Reader reader{source};
    std::vector<RegistryChange> changes;
    auto lines = split_text_lines(text);
    bool header = false;
    std::string key;       // the section values go to; empty: none (or a deleted key)
    bool deleting = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        reader.line_number = static_cast<int>(i) + 1;
        std::string_view line = trim(lines[i]);
        if (!header) {
            // Blank lines may come before the header, but a comment line there is an error.
            if (line.empty())
                continue;
            if (line != "REGEDIT4")
                reader.fail("REGEDIT4 as the first line");
            header = true;
            continue;
        }
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                reader.fail("a key line ending in ']'");
            auto inner = line.substr(1, line.size() - 2);
            // The minus sign is removed before the path is checked, so both kinds of section
            // follow the same path rules.
            deleting = inner.starts_with('-');
            if (deleting)
                inner.remove_prefix(1);
            auto parts = split_registry_key(inner);
            if (parts.empty())
                reader.fail("a key path under a root key such as HKEY_CURRENT_USER");
            if (deleting && parts.size() == 1)
                reader.fail("a key below a root key to delete");
            // Set for a deleted section too. It is the deleting flag that refuses values there,
            // until the next key line resets it.
            key = std::string(inner);
            changes.push_back({deleting ? RegistryChange::Kind::DeleteKey : RegistryChange::Kind::CreateKey, key, {}, {}});
            continue;
        }
        if (line.front() != '"' && line.front() != '@')
            reader.fail("a [KEY] line, a \"name\"= line or an @= line");
        if (key.empty())
            reader.fail("a [KEY] line before the first value");
        if (deleting)
            reader.fail("no values under a key being deleted");
        std::size_t pos = 0;
        std::string name;
        // For @ the name stays empty, which is how the default value is named.
        if (line.front() == '@')
            pos = 1;
        else
            name = reader.quoted(line, pos);
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (pos >= line.size() || line[pos] != '=')
            reader.fail("'=' after the value name");
        std::string_view value = trim(line.substr(pos + 1));
        RegistryChange change{RegistryChange::Kind::SetValue, key, name, {}};
        // Compared before the quotes are looked at, so "name"=- deletes the value while "name"="-"
        // stores a minus sign.
        if (value == "-") {
            change.kind = RegistryChange::Kind::DeleteValue;
        } else if (value.starts_with('"')) {
            std::size_t at = 0;
            change.value = RegistryValue::string(reader.quoted(value, at));
            if (!trim(value.substr(at)).empty())
                reader.fail("nothing after the closing '\"'");
        } else if (value.starts_with("dword:")) {
            auto digits = value.substr(6);
            // Eight digits are the most that fit 32 bits, so the sum below cannot overflow. "1f"
            // goes through 1 to 1 * 16 + 15 = 31.
            if (digits.empty() || digits.size() > 8)
                reader.fail("dword: and up to eight hex digits");
            std::uint32_t n = 0;
            for (char c : digits) {
                if (hex_digit(c) < 0)
                    reader.fail("dword: and up to eight hex digits");
                n = n * 16 + static_cast<std::uint32_t>(hex_digit(c));
            }
            change.value = RegistryValue::number(n);
        } else if (value.starts_with("hex:")) {
            // A copy, because the views cover one line each and continuation lines have to be
            // appended. The lines "hex:01,\" and "02" become "01,02".
            std::string list(value.substr(4));
            // A list may go on over the next lines, each but the last ending in '\'.
            while (!list.empty() && list.back() == '\\') {
                list.pop_back();
                if (i + 1 >= lines.size())
                    reader.fail("a continuation line after '\\'");
                // Advances the outer loop's index too, so a joined line is not parsed again as an
                // entry. A bad byte in a joined list is reported at the last line read.
                ++i;
                reader.line_number = static_cast<int>(i) + 1;
                list += trim(lines[i]);
            }
            change.value = RegistryValue{RegistryValueType::Binary, reader.hex_bytes(list), 0};
        } else {
            reader.fail("a \"string\", dword:, hex: or - value");
        }
        changes.push_back(std::move(change));
    }
    // Reached without a header when the text is empty or has nothing but blank lines. The number
    // is set to 1 because the loop may not have run or may have ended further down.
    if (!header) {
        reader.line_number = 1;
        reader.fail("REGEDIT4 as the first line");
    }
    return changes;
}

} // namespace platform
