/*
 * Reads an INI file into lines, picks the patch sets and the default out of them, and lists the
 * bank files of the selected set. The helpers at the top read sections and rewrite text without
 * touching the window. reload() fills lines_, names_ and default_name_, and show_selected() works
 * from these, so it shows the INI text as of the last reload while it checks afresh whether the
 * files exist. make_default() reads the file anew, writes it back changed and ends in reload().
 */
#include "tools/IwcfgpnlWindow.h"

#include "tools/IniSection.h"

#include "toolkit/Application.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/TextLines.h"

#include <optional>

namespace tools {

namespace {

using RawLine = platform::TextLine;

struct Entry {
    std::string key;
    std::string value;
};

// Splits at the first '=', so "a = b=c" gives the key "a" and the value "b=c". Empty lines, lines
// that start with ';' and lines without '=' give none.
std::optional<Entry> entry_of(std::string_view line)
{
    std::string_view t = platform::trim(line);
    auto eq = t.find('=');
    if (t.empty() || t.front() == ';' || eq == std::string_view::npos)
        return std::nullopt;
    return Entry{std::string(platform::trim(t.substr(0, eq))), std::string(platform::trim(t.substr(eq + 1)))};
}

// The entries of the first section called `section` (letter case ignored).
std::vector<Entry> entries(const std::vector<std::string>& lines, std::string_view section)
{
    std::vector<Entry> out;
    bool inside = false;
    for (const std::string& line : lines) {
        if (auto name = section_of(line)) {
            // The scan ends at the next header, whatever its name, so a second section of the same
            // name is not read.
            if (inside)
                break;
            inside = platform::iequals(*name, section);
            continue;
        }
        if (inside)
            if (auto e = entry_of(line))
                out.push_back(*e);
    }
    return out;
}

// Returns the file's bytes with the default set in the first [vendors] section. An existing
// default line is replaced, a missing one goes in right under the header, and a missing section is
// added at the end. "[vendors]\r\ngm=1\r\n" with the name "x" becomes
// "[vendors]\r\ndefault=x\r\ngm=1\r\n".
std::string with_default(const std::string& bytes, const std::string& name)
{
    std::vector<RawLine> lines = platform::split_text_lines(bytes);
    const std::string line = "default=" + name;
    // New lines take the file's own line end.
    const std::string end(platform::line_end_of(bytes));
    // A last line without a line end would otherwise run into the header that is appended after
    // it.
    auto end_last_line = [&lines, &end] {
        if (!lines.empty() && lines.back().end.empty())
            lines.back().end = end;
    };
    for (std::size_t v = 0; v < lines.size(); ++v) {
        auto section = section_of(lines[v].text);
        if (!section || !platform::iequals(*section, "vendors"))
            continue;
        std::size_t i = v + 1;
        for (; i < lines.size() && !section_of(lines[i].text); ++i) {
            auto e = entry_of(lines[i].text);
            if (e && platform::iequals(e->key, "default")) {
                // Only the text changes; the line keeps its own end. This is the first default
                // line of the section, the same one that reload() reads.
                lines[i].text = line;
                return platform::join_text_lines(lines);
            }
        }
        // The header may be the file's last line and have no end; the two would then join into
        // "[vendors]default=x".
        if (lines[v].end.empty())
            lines[v].end = end;
        // Directly below the header the line is sure to be inside the section, whatever follows.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(v + 1), RawLine{line, end});
        return platform::join_text_lines(lines);
    }
    end_last_line();
    lines.push_back({"[vendors]", end});
    lines.push_back({line, end});
    return platform::join_text_lines(lines);
}

std::string join_path(const std::string& directory, const std::string& file)
{
    // A directory such as "D:\" brings its own separator, so no second one is added.
    if (!directory.empty() && (directory.back() == '\\' || directory.back() == '/'))
        return directory + file;
    return directory + "\\" + file;
}

} // namespace

IwcfgpnlWindow::IwcfgpnlWindow(toolkit::Application& app, platform::FileSystem& files, std::string iw_ini_path)
    : Form(app, "UltraSoundProperties"),
      sets_label(*this, "SetsLabel"),
      sets(*this, "Sets"),
      default_label(*this, "DefaultLabel"),
      files_label(*this, "FilesLabel"),
      bank_files(*this, "BankFiles"),
      status(*this, "Status"),
      default_button(*this, "MakeDefault"),
      close_button(*this, "Close"),
      files_(files),
      iw_ini_(std::move(iw_ini_path))
{
    set_caption(title);
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    move(0, 0, 6900, 5400);

    sets_label.move(120, 120, 3000, 255);
    sets_label.set_caption("Patch sets:");
    sets.move(120, 400, 3240, 3300);
    files_label.move(3480, 120, 3000, 255);
    files_label.set_caption("Bank files of the selected set:");
    bank_files.move(3480, 400, 3240, 3300);
    default_label.move(120, 3840, 6600, 255);
    status.move(120, 4140, 6600, 255);
    default_button.move(3960, 4560, 1335, 375);
    default_button.set_caption("&Make default");
    close_button.move(5400, 4560, 1335, 375);
    close_button.set_caption("Close");
    close_button.set_cancel(true);

    sets.on_click = [this] { show_selected(); };
    sets.on_dbl_click = [this] { make_default(); };
    default_button.on_click = [this] { make_default(); };
    close_button.on_click = [this] { unload(); };
    end_design();
    // Comes after the handlers are set: reload() selects the default set and leaves showing its
    // files to sets.on_click.
    reload();
}

void IwcfgpnlWindow::reload()
{
    // Cleared before the read, so that after a failed one no set of the earlier text can be
    // selected and make_default() refuses.
    lines_.clear();
    names_.clear();
    default_name_.clear();
    sets.clear();
    bank_files.clear();
    try {
        lines_ = files_.read_lines(iw_ini_);
    } catch (const platform::Error& error) {
        status.set_caption("Iw.ini could not be read from " + iw_ini_ + " (" + platform::Error::text_of(error.code()) + ").");
        default_label.set_caption("Default patch set: (unknown)");
        return;
    }
    // names_ and the list box grow together: index i means the same set in both, and the lookups
    // by list index rely on it. "gm=General" is listed as "General  (gm)", "gm=" as just "gm".
    for (const Entry& e : entries(lines_, "patch descriptions")) {
        names_.push_back(e.key);
        sets.add_item(e.value.empty() ? e.key : e.value + "  (" + e.key + ")");
    }
    for (const Entry& e : entries(lines_, "vendors"))
        if (platform::iequals(e.key, "default")) {
            default_name_ = e.value;
            break;
        }
    show_default();
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (platform::iequals(names_[i], default_name_))
            sets.set_list_index(static_cast<int>(i));
    // With nothing selected, no click handler fills in the status, so it is done here. This
    // happens when the default is missing or names a set that is not described.
    if (sets.list_index() < 0)
        show_selected();
}

void IwcfgpnlWindow::show_default()
{
    default_label.set_caption("Default patch set: " + (default_name_.empty() ? std::string("(none)") : default_name_));
}

void IwcfgpnlWindow::show_selected()
{
    bank_files.clear();
    int index = sets.list_index();
    if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) {
        status.set_caption(names_.empty() ? "Iw.ini describes no patch sets." : "Select a patch set.");
        return;
    }
    const std::string& name = names_[static_cast<std::size_t>(index)];
    std::vector<Entry> vendor = entries(lines_, "vendor " + name);
    int missing = 0;
    // The key is the file name and the value its directory: "a.fff=C:\BANKS" is looked for as
    // C:\BANKS\a.fff.
    for (const Entry& e : vendor) {
        bool found = false;
        // A path that cannot be checked counts as not found, and the loop goes on with the
        // remaining files.
        try {
            found = files_.file_exists(join_path(e.value, e.key));
        } catch (const platform::Error&) {
        }
        if (!found)
            ++missing;
        bank_files.add_item(e.key + "=" + e.value + (found ? "" : "   (not found)"));
    }
    if (vendor.empty())
        status.set_caption("Iw.ini has no [vendor " + name + "] section.");
    else if (missing == 0)
        status.set_caption("All " + std::to_string(vendor.size()) + " bank files found.");
    else
        status.set_caption(std::to_string(missing) + " of " + std::to_string(vendor.size()) + " bank files not found.");
}

bool IwcfgpnlWindow::make_default()
{
    int index = sets.list_index();
    if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) {
        app().msg_box("Select the patch set to make the default first.", toolkit::MsgButtons::Ok,
                      toolkit::MsgIcon::Information, title);
        return false;
    }
    const std::string name = names_[static_cast<std::size_t>(index)];
    try {
        // Works on the bytes now on disk, not on lines_, so edits made to the file since the last
        // reload are kept. A failed read and a failed write end in the same box, with the list and
        // its selection untouched.
        files_.write_bytes(iw_ini_, with_default(files_.read_bytes(iw_ini_), name));
    } catch (const platform::Error& error) {
        app().msg_box("Iw.ini could not be rewritten (" + platform::Error::text_of(error.code())
                          + ").  It has been left as it was.",
                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, title);
        return false;
    }
    // Rebuilds the list from the file as written, which also brings the selection back to the new
    // default.
    reload();
    return true;
}

} // namespace tools
