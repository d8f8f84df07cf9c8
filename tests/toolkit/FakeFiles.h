/*
 * Serves the FileAccess interface from memory, so that list controls can be tested without a real
 * disk. The directory set and the file map hold the state, and add_directory and add_file bring
 * their paths to one comparable spelling first. Listings are worked out on demand by testing which
 * stored paths lie directly under the requested directory. Failures are thrown as NumberedError
 * with code 71, 76 or 53. The data members are public so that a test can change them between
 * calls.
 */
#pragma once

#include "toolkit/FileAccess.h"
#include "toolkit/TextOrder.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit_test {

// A failure with the machine's numbers, as the real bridge throws them.
class NumberedError : public std::runtime_error {
public:
    NumberedError(int number, const std::string& what) : std::runtime_error(what), code(number) {}
    int code;
};

// Drives, directories and files in memory, for the list and text controls. Paths are kept in upper
// case; lookups ignore case like the machine's.
class FakeFiles : public toolkit::FileAccess {
public:
    std::vector<Drive> drive_list{{'c', "SYSTEM"}, {'d', ""}};
    std::set<char> not_ready{'d'};
    std::map<char, std::string> current{{'c', "C:\\"}, {'d', "D:\\"}};
    // Entries must have the form key() gives: upper case, with no closing backslash except on a
    // root. An entry inserted by hand in another form would not be found.
    std::set<std::string> directories{"C:\\", "D:\\"};
    std::map<std::string, std::string> contents; // full path -> bytes

    void add_directory(const std::string& path) { directories.insert(key(path)); }
    void add_file(const std::string& path, std::string bytes) { contents[key(path)] = std::move(bytes); }

    std::vector<Drive> drives() override { return drive_list; }
    char current_drive() override { return 'c'; }
    std::string current_directory(char drive) override { return current.at(drive); }

    std::string resolve_directory(const std::string& path) override
    {
        // Readiness is checked first, so a path on drive d fails with 71 even when the directory
        // is unknown too, which alone would give 76.
        check_ready(path);
        std::string k = normalise(key(path));
        if (!directories.count(k))
            throw NumberedError(76, "Path not found: " + path);
        return k;
    }

    std::vector<std::string> subdirectories(const std::string& directory) override
    {
        check_ready(directory);
        std::vector<std::string> names;
        for (const auto& d : directories)
            if (auto name = child_of(directory, d); !name.empty())
                names.push_back(name);
        return names;
    }

    // A directory that was never added gives an empty list, not an error, and a file can be added
    // without its parent directory.
    std::vector<std::string> files(const std::string& directory) override
    {
        check_ready(directory);
        std::vector<std::string> names;
        for (const auto& [path, bytes] : contents)
            if (auto name = child_of(directory, path); !name.empty())
                names.push_back(name);
        return names;
    }

    std::string read_file(const std::string& path) override
    {
        auto it = contents.find(key(path));
        if (it == contents.end())
            throw NumberedError(53, "File not found: " + path);
        return it->second;
    }

    void write_file(const std::string& path, const std::string& bytes) override { contents[key(path)] = bytes; }

private:
    static std::string key(std::string path)
    {
        for (auto& c : path)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (path.size() > 3 && path.back() == '\\')
            path.pop_back();
        return path;
    }

    // Resolves "." and ".." segments.
    static std::string normalise(const std::string& path)
    {
        std::vector<std::string> parts;
        std::string drive = path.substr(0, 2);
        std::string rest = path.size() > 3 ? path.substr(3) : "";
        std::size_t from = 0;
        while (from <= rest.size() && !rest.empty()) {
            auto cut = rest.find('\\', from);
            std::string part = rest.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
            // For C:\IWAVE\..\APPS, IWAVE is pushed, then popped here, then APPS is pushed, which
            // gives C:\APPS. At the root there is nothing to pop, so the segment is dropped.
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            if (cut == std::string::npos)
                break;
            from = cut + 1;
        }
        std::string out = drive + "\\";
        for (std::size_t i = 0; i < parts.size(); ++i)
            out += (i ? "\\" : "") + parts[i];
        return out;
    }

    void check_ready(const std::string& path) const
    {
        // An empty path counts as drive c. The letter is lowered because not_ready holds
        // lower-case letters.
        char drive = toolkit::lower_ascii(path.empty() ? 'c' : path[0]);
        if (not_ready.count(drive))
            throw NumberedError(71, "Disk not ready");
    }

    // The last segment of `path` when it lies directly in `directory`, else "".
    static std::string child_of(const std::string& directory, const std::string& path)
    {
        std::string dir = key(directory);
        // The closing backslash keeps C:\IWAVE2 from passing as a child of C:\IWAVE. A root
        // already ends in one.
        std::string prefix = dir.back() == '\\' ? dir : dir + "\\";
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
            return {};
        std::string name = path.substr(prefix.size());
        return name.find('\\') == std::string::npos ? name : std::string{};
    }
};

} // namespace toolkit_test
