/*
 * Edits one text file in a form and keeps track of its path (empty while untitled), the bytes last
 * read or written (known_) and whether the text has changed since (modified_). save() compares the
 * file on disk with known_ before it overwrites, to notice a change by another program. Closing
 * asks through query_unload(), which may call save(); when the form unloads, on_closed tells the
 * owner.
 */
#include "tools/NotepadWindow.h"

#include "toolkit/Application.h"
#include "toolkit/Keys.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"

#include <algorithm>

namespace tools {

namespace {

// None means that there is no file, unlike an empty string, which is an empty file. Errors other
// than a missing file go on to the caller; from the constructor they keep the window from opening.
std::optional<std::string> read_document(platform::FileSystem& files, const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    try {
        return files.read_bytes(path);
    } catch (const platform::Error& error) {
        if (error.error_code() == platform::ErrorCode::FileNotFound)
            return std::nullopt;
        throw;
    }
}

} // namespace

NotepadWindow::NotepadWindow(toolkit::Application& app, platform::FileSystem& files, std::string path)
    : Form(app, "Notepad"),
      document(*this, "Document"),
      save_button(*this, "Save"),
      exit_button(*this, "Exit"),
      files_(files),
      path_(std::move(path))
{
    known_ = read_document(files_, path_);
    std::string text = known_.value_or("");
    if (!path_.empty()) {
        // The title shows the name as the file system keeps it.
        try {
            path_ = files_.full_path(path_);
        } catch (const platform::Error&) {
        }
    }

    set_caption(file_name() + " - " + app_title);
    move(0, 0, 9600, 6600);
    set_start_position(toolkit::StartPosition::WindowsDefault);
    set_key_preview(true);

    document.move(0, 0, 9480, 5700);
    document.set_multiline(true);
    document.set_scroll_bars(toolkit::ScrollBars::Vertical);
    // Loading is not an edit: the text goes in without a callback and before on_change is set, so
    // modified_ is not raised by it.
    document.set_text(std::move(text), toolkit::AllowCallback::No);
    save_button.move(6840, 5760, 1215, 375);
    save_button.set_caption("&Save");
    exit_button.move(8160, 5760, 1215, 375);
    exit_button.set_caption("E&xit");

    // The document fills the window, the buttons keep to its bottom right (a maximised start).
    on_resize = [this] {
        if (window_state() == toolkit::WindowState::Minimized)
            return;
        // The lower limits keep sizes and positions from turning negative: at a width of 2880 Save
        // stands at 120 and Exit at 1440. At 9600 by 6600 the sums give the layout set above, with
        // Save at 6840 and Exit at 8160.
        const int w = std::max(width(), 2880), h = std::max(height(), 1800);
        document.move(0, 0, w - 120, h - 900);
        save_button.move(w - 2760, h - 840, 1215, 375);
        exit_button.move(w - 1440, h - 840, 1215, 375);
    };
    document.on_change = [this] { modified_ = true; };
    save_button.on_click = [this] { save(); };
    exit_button.on_click = [this] { close(); };
    on_query_unload = [this](toolkit::UnloadMode mode, toolkit::Cancel& cancel) { query_unload(mode, cancel); };
    on_unload = [this](toolkit::Cancel&) {
        if (on_closed)
            on_closed();
    };
    on_key_down = [this](int& key_code, toolkit::Shift shift) {
        if (key_code == 'S' && toolkit::has(shift, toolkit::Shift::Ctrl)) {
            // Zeroing the code uses the key up, so that the document does not act on it as well.
            key_code = 0;
            save();
        }
    };
    end_design();
}

std::string NotepadWindow::file_name() const
{
    if (path_.empty())
        return "Untitled";
    auto slash = path_.find_last_of("\\/:");
    // Cuts after the last separator or drive colon: "C:\TEXT\a.txt" and "C:a.txt" both give
    // "a.txt".
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::optional<std::string> NotepadWindow::on_disk() const
{
    try {
        return read_document(files_, path_);
    } catch (const platform::Error&) {
        // Unreadable now: the write below reports what is wrong.
        return known_;
    }
}

bool NotepadWindow::may_replace()
{
    // Compares contents, not times, so a file rewritten with the same bytes raises no question. A
    // file deleted since it was opened counts as changed; one that was missing then and still is
    // compares equal.
    if (on_disk() == known_)
        return true;
    auto answer = app().msg_box("The file " + path_ + " has been changed by another program since it was opened here."
                                    "\r\n\r\nDo you want to replace it with this text?  No keeps the newer file.",
                                toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Exclamation, app_title);
    return answer == toolkit::MsgAnswer::Yes;
}

bool NotepadWindow::save()
{
    bool named_now = false;
    if (path_.empty()) {
        std::string answer = app().input_box("File name:", "Save As");
        if (answer.empty())
            return false;
        path_ = answer;
        named_now = true;
    }
    if (!named_now && !may_replace())
        return false;
    try {
        files_.write_bytes(path_, document.text());
    } catch (const platform::Error& error) {
        app().msg_box("The file " + path_ + " could not be saved (" + platform::Error::text_of(error.code())
                          + ").  It has been left as it was.",
                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, app_title);
        return false;
    }
    // Updated only after the write has succeeded: a failed save leaves the text marked as changed,
    // so closing still asks about it.
    known_ = document.text();
    modified_ = false;
    set_caption(file_name() + " - " + app_title);
    return true;
}

// Returns false, with the window still open, when the user cancels or a save asked for here does
// not succeed. Discard skips the question and drops the changes.
bool NotepadWindow::close(Changes changes)
{
    toolkit::Cancel cancel = toolkit::Cancel::No;
    if (changes == Changes::Ask)
        query_unload(toolkit::UnloadMode::Code, cancel);
    if (cancel == toolkit::Cancel::Yes)
        return false;
    // Asked already: the unload itself must not ask again.
    modified_ = false;
    unload();
    return true;
}

void NotepadWindow::query_unload(toolkit::UnloadMode, toolkit::Cancel& cancel)
{
    if (!modified_)
        return;
    auto answer = app().msg_box("The text in the " + file_name() + " file has changed.\r\n\r\nDo you want to save the changes?",
                                toolkit::MsgButtons::YesNoCancel, toolkit::MsgIcon::Exclamation, app_title);
    // Yes lets the window close only if save() succeeded, so a failed write or a refused
    // replacement does not lose the text. No clears modified_, so passing through here again asks
    // nothing.
    if (answer == toolkit::MsgAnswer::Cancel || (answer == toolkit::MsgAnswer::Yes && !save()))
        cancel = toolkit::Cancel::Yes;
    else if (answer == toolkit::MsgAnswer::No)
        modified_ = false;
}

} // namespace tools
