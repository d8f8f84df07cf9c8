#pragma once

#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/TextBox.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class FileSystem;
}

namespace tools {

// The plain text editor's window on one file: the whole file in one text box, saved back whole
// (an atomic rewrite, so a failed save leaves the file as it was). Closing with unsaved changes asks
// whether to save them first. Ctrl+S saves. A save over a file that another program changed since it
// was read (or last saved here) asks first, so an old text never silently undoes a newer one.
class NotepadWindow : public toolkit::Form {
public:
    static constexpr const char* app_title = "Notepad";

    // `path` is a full Windows path; the file is read when the window is built. A missing file opens
    // as an empty document that the first save creates.
    NotepadWindow(toolkit::Application& app, platform::FileSystem& files, std::string path);

    const std::string& path() const { return path_; }
    bool modified() const { return modified_; }
    // Writes the document over the file. False, after a box saying why, when it cannot, or when the
    // file changed on disk and the user keeps the newer file.
    bool save();
    enum class Changes { Ask, Discard };
    // Closes the window; with Ask as its close box does, asking first about unsaved changes. False
    // when the user kept it open.
    bool close(Changes changes = Changes::Ask);

    // The window has gone (closed by the user or by close()).
    std::function<void()> on_closed;

    toolkit::TextBox document;
    toolkit::CommandButton save_button;
    toolkit::CommandButton exit_button;

private:
    void query_unload(toolkit::UnloadMode mode, toolkit::Cancel& cancel);
    std::string file_name() const;
    // The file's bytes as they are now; none when it does not exist.
    std::optional<std::string> on_disk() const;
    bool may_replace();

    platform::FileSystem& files_;
    std::string path_;
    bool modified_ = false;
    // The file as read or last saved; none while it did not exist.
    std::optional<std::string> known_;
};

} // namespace tools
