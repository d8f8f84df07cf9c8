#pragma once

#include "toolkit/Control.h"

#include <vector>

namespace toolkit {

// The drives of the machine (FileAccess), one entry each: "c: [LABEL]", or "d:" without a label. The
// drive is the selected entry's text. Setting it takes a drive letter, optionally with a colon and more
// text ("d", "D:", "d: [CD]"); it raises on_change when the drive changes. A letter the machine lacks is
// error 68. A drive that is not ready can be selected; reading its directories is what fails.
class DriveListBox : public Control {
public:
    DriveListBox(Form& form, std::string name);

    const std::string& drive() const;
    void set_drive(const std::string& drive, AllowCallback allow = AllowCallback::Yes);
    int list_count() const;
    std::string list(int index) const;
    int list_index() const;
    void set_list_index(int index, AllowCallback allow = AllowCallback::Yes);
    // Reads the drive list again.
    void refresh_list();

    std::function<void()> on_change;

    bool can_focus() const override { return true; }
    bool user_select(int index);

    void form_loaded() override;

private:
    void read_drives();
    int find_letter(char letter) const;

    std::vector<std::string> entries_;
    std::string drive_;
    int list_index_ = -1;
};

} // namespace toolkit
