#pragma once

#include "platform/Description.h"
#include "platform/DirectoryListing.h"
#include "platform/ListingCache.h"
#include "platform/TextLines.h"
#include "platform/TextReader.h"
#include "platform/WindowsPath.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Drives;
struct ResolvedPath;

// Case-blind match of a file name against one pattern with * and ? ("*.*" matches every name,
// "NAME.*" also matches "NAME").
bool wildcard_match(std::string_view pattern, std::string_view name);

// The files of the machine, addressed by Windows paths: "C:\IWAVE\IW.INI", "IWAVE\IW.INI" (against
// the current directory of the current drive), "D:FOO" (against D's current directory), "\FOO"
// (from the current drive's root). '/' counts as '\', repeated separators count as one.
//
// Lookup is case-blind and names keep their case: a file stored as "VORNAL_I.DAT" is found as
// "vornal_i.dat" and listed as "VORNAL_I.DAT"; a new file keeps the case it is created with; a
// rewritten file keeps its stored name.
//
// No path reaches outside its drive's folder:
//   - ".." above a drive's root, and a link that leads outside the drive: Error 76 (Path not found);
//   - a device name (CON, NUL, PRN, AUX, CLOCK$, COM1..COM9, LPT1..LPT9, with or without an extension)
//     as any component: Error 68 (Device unavailable);
//   - an absent drive: Error 68; a drive that is not ready: Error 71 (Disk not ready);
//   - an empty path, a UNC path ("\\server\share"), a character no Windows name may hold
//     (< > : " | ? * or a control character) or a name of only dots: Error 52 (Bad file name or number).
//
// Every write (whole file, append, bytes at an offset, copy) writes a new copy beside the file and
// renames it over the old one, so a failed write leaves the old file exactly as it was, and a
// rewritten file keeps its host mode. Writes to a CD-ROM drive fail with 75 (Path/File access error);
// writes, deletes and renames of a file marked read only, or of one the host holds read-only (no
// write bit for anyone), with 70; every access to a file marked locked fails with 70; a write that
// does not fit a drive with fixed free space fails with 61 (Disk full). Bytes are held in std::string.
class FileSystem {
public:
    FileSystem(Drives& drives, const Description& description);
    ~FileSystem();

    // The current drive (upper case) and each drive's current directory, initially its root.
    char current_drive() const { return current_drive_; }
    // ChDrive: the first letter of `drive` ("D", "d:", "D:\"). Absent: 68; empty: 5.
    void ch_drive(std::string_view drive);
    // ChDir: makes `path` the current directory of its drive; does not change the current drive.
    // A missing directory: 76.
    void ch_dir(std::string_view path);
    // CurDir: "C:\IWAVE", or "C:\" at the root. `drive` 0 means the current drive.
    std::string cur_dir(char drive = 0) const;

    // The full Windows path of `path`, with the stored case of every existing component.
    std::string full_path(std::string_view path) const;
    // The host file or folder `path` stands for (it need not exist). For tools that hand a file to a
    // host library; every check of the path applies.
    std::filesystem::path host_path(std::string_view path) const;

    // Whether a file or directory is there. A missing parent is just false; a bad path, an absent or a
    // not ready drive still throws.
    bool exists(std::string_view path) const;
    bool file_exists(std::string_view path) const;
    bool directory_exists(std::string_view path) const;
    // The full path of `path` in its stored case when it is an existing directory; none otherwise.
    std::optional<std::string> directory_path(std::string_view path) const;

    // Reading. A missing file: 53; a missing directory on the way: 76; a directory: 75.
    std::string read_bytes(std::string_view path) const;
    // Up to `count` bytes from `offset` (fewer at the end of the file, none past it).
    std::string read_bytes(std::string_view path, std::uint64_t offset, std::size_t count) const;
    std::vector<std::string> read_lines(std::string_view path) const;
    TextReader open_text(std::string_view path) const;

    // Writing, all atomic. The parent directory must exist (76).
    void write_bytes(std::string_view path, std::string_view bytes);
    // Over an existing file, a rewrite of its lines (rejoin_lines): kept lines keep their ends, new
    // ones take the file's own end. A new file gets CR LF.
    void write_lines(std::string_view path, const std::vector<std::string>& lines);
    void append_bytes(std::string_view path, std::string_view bytes);
    // The lines end with the file's own end; a last line without one is ended first.
    void append_lines(std::string_view path, const std::vector<std::string>& lines);
    // Writes `bytes` at `offset`, creating the file when missing and filling a gap with zeros.
    void write_bytes_at(std::string_view path, std::uint64_t offset, std::string_view bytes);

    // FileCopy: the target is replaced atomically. A missing source: 53.
    void copy_file(std::string_view source, std::string_view target);
    // Kill: deletes the files matching the last component (* and ? allowed). Nothing matched: 53.
    void kill(std::string_view pattern);
    // MkDir: 75 when the name exists, 76 when the parent is missing.
    void make_directory(std::string_view path);
    // RmDir: 76 when missing, 75 when not empty.
    void remove_directory(std::string_view path);
    // Name .. As: 53 when `from` is missing, 58 when `to` exists, 74 across drives.
    void rename(std::string_view from, std::string_view to);

    // Names of the subdirectories and of the files of a directory, sorted case-blind as a
    // directory list control shows them. `patterns` is a ';'-separated list ("*.exe;*.EXE", "*.*").
    std::vector<std::string> list_directories(std::string_view directory) const;
    std::vector<std::string> list_files(std::string_view directory, std::string_view patterns = "*.*") const;
    // directory_path() with both lists of the directory (files as for "*.*"), from one lookup. None
    // when `path` is no existing directory.
    std::optional<DirectoryContents> directory_contents(std::string_view path) const;

    // FileLen: 53 when missing.
    std::uint64_t file_length(std::string_view path) const;
    // The size a FindFirstFileA lookup of this exact path reports; 0 when there is no such file or
    // the lookup fails for any reason.
    std::uint64_t find_first_size(std::string_view path) const;

    // Fault settings at run time (the description's [fault] lines are applied at construction).
    void set_fault(std::string_view path, std::optional<FaultKind> fault);
    std::optional<FaultKind> fault(std::string_view path) const;

    Drives& drives() { return drives_; }

private:
    ResolvedPath resolve(std::string_view path, LastComponent last = LastComponent::Name) const;
    void check_readable(const ResolvedPath& file) const;
    void check_writable(const ResolvedPath& file) const;
    // The bytes a rewrite of `file` starts from (none for a new file), once it may be written.
    std::string contents_to_rewrite(const ResolvedPath& file) const;
    // A file the host holds read-only acts as one marked read only.
    bool held_read_only(const ResolvedPath& file) const;
    void replace_file(const ResolvedPath& file, std::string_view bytes);
    std::shared_ptr<const DirectoryListing> listing(const ResolvedPath& directory) const;

    Drives& drives_;
    char current_drive_ = 'C';
    std::map<char, std::vector<std::string>> current_dirs_;  // components, stored case
    std::map<std::string, FaultKind> faults_;                // by upper-case full path
    mutable ListingCache listings_;                          // forgotten by every change made here
};

} // namespace platform
