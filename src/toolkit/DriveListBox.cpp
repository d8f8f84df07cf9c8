/*
 * Lists the machine's drives and keeps three fields in step: the entries, the selected index and
 * the drive text, which is the selected entry or "" when nothing is selected. The first read
 * happens either in form_loaded() or earlier, when a load handler sets a drive or refreshes the
 * list. Selection by text, by index or by the user ends in set_list_index(), which raises
 * on_change; form_loaded() and refresh_list() set the fields directly and so raise none.
 */
#include "toolkit/DriveListBox.h"

#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/FileAccess.h"
#include "toolkit/TextOrder.h"

namespace toolkit {

DriveListBox::DriveListBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::DriveListBox)
{
    init_appearance(colors::window_text, colors::window_background, BackStyle::Opaque, BorderStyle::FixedSingle);
}

void DriveListBox::form_loaded()
{
    // The list opens on the current drive; without a machine behind it, it stays empty.
    if (!app().file_access() || !entries_.empty())
        return;
    // A machine that fails here must not make the form's load fail: the list is left empty, and a
    // later set_drive() tries the read again.
    try {
        read_drives();
        int at = find_letter(app().file_access()->current_drive());
        if (at < 0 && !entries_.empty())
            at = 0;
        list_index_ = at;
        drive_ = at >= 0 ? entries_[static_cast<std::size_t>(at)] : std::string{};
    } catch (const std::exception&) {
        entries_.clear();
    }
}

void DriveListBox::read_drives()
{
    // Built aside and moved in at the end, so a failure while reading leaves the old entries in
    // place. A drive C labelled SYS becomes "c: [SYS]". Each entry starts with its letter in lower
    // case, which find_letter() relies on.
    std::vector<std::string> entries;
    for (const auto& drive : app().require_file_access().drives()) {
        std::string entry = std::string(1, lower_ascii(drive.letter)) + ":";
        if (!drive.label.empty())
            entry += " [" + drive.label + "]";
        entries.push_back(std::move(entry));
    }
    entries_ = std::move(entries);
}

int DriveListBox::find_letter(char letter) const
{
    char wanted = lower_ascii(letter);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i][0] == wanted)
            return static_cast<int>(i);
    return -1;
}

const std::string& DriveListBox::drive() const { touch(); return drive_; }

void DriveListBox::set_drive(const std::string& drive, AllowCallback allow)
{
    touch();
    // A load handler can get here before form_loaded() has run. The entries read now also make
    // form_loaded() return early, so the handler's choice stands.
    if (entries_.empty() && app().file_access())
        read_drives();
    // The first character alone decides: "D: [CD]" looks for 'd'. Empty text finds nothing and
    // ends in error 68.
    int at = drive.empty() ? -1 : find_letter(drive[0]);
    if (at < 0)
        throw Error(Error::DeviceUnavailable, drive);
    set_list_index(at, allow);
}

int DriveListBox::list_count() const { touch(); return static_cast<int>(entries_.size()); }

std::string DriveListBox::list(int index) const
{
    touch();
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return {};
    return entries_[static_cast<std::size_t>(index)];
}

int DriveListBox::list_index() const { touch(); return list_index_; }

void DriveListBox::set_list_index(int index, AllowCallback allow)
{
    touch();
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        throw Error(Error::InvalidPropertyValue, name() + ".ListIndex");
    if (index == list_index_)
        return;
    // Index and text change together before the view and the handler hear of it, so on_change
    // reads the new drive.
    list_index_ = index;
    drive_ = entries_[static_cast<std::size_t>(index)];
    changed(Property::Value);
    if (allow == AllowCallback::Yes)
        fire(on_change);
}

void DriveListBox::refresh_list()
{
    touch();
    // Read before the list has its first drive (a load handler does that): it opens on the current one.
    char current = !drive_.empty() ? drive_[0] : app().require_file_access().current_drive();
    read_drives();
    // The selection follows the letter, not the row: with c, d, e listed and e selected, losing d
    // moves the index from 2 to 1. If the selected drive itself is gone, the index becomes -1 and
    // the text "".
    int at = current ? find_letter(current) : -1;
    list_index_ = at;
    drive_ = at >= 0 ? entries_[static_cast<std::size_t>(at)] : std::string{};
    changed(Property::Items);
}

bool DriveListBox::user_select(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return false;
    return user_event([&] { set_list_index(index); }, true);
}

} // namespace toolkit
