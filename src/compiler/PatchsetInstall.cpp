#include "compiler/PatchsetInstall.h"

#include "compiler/InterwaveIniFileChecked.h"
#include "compiler/IwIniEntries.h"

#include "common/IwinitBatch.h"
#include "common/PathHelpers.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/Letters.h"

#include <cctype>
#include <exception>
#include <initializer_list>

namespace compiler {

namespace {

constexpr const char* no_spaces_text = "No spaces allowed!";
constexpr const char* busy_text = "Card is busy.  Stop all Gus PnP midi- and wavestreams, and try again.";
constexpr const char* busy_title = "Card is busy!";
constexpr const char* default_prefix = "default=";

constexpr int space_key = ' ';

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The pointer form of `dynamic_cast` yields null for other exception types, which then give their
// own `what()`.
std::string reason_of(const std::exception& error)
{
    if (auto* machine_error = dynamic_cast<const platform::Error*>(&error))
        return platform::Error::text_of(machine_error->code());
    return error.what();
}

// The cast matters where `char` is signed: a byte such as 0xE9 would be negative there, count as
// below 0x20 and make accented letters unacceptable.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A section name is a key of IW.INI and the name in a section header: a blank, a line break, "=",
// a bracket or a comma would end it early or split it.
bool safe_section_name(const std::string& name)
{
    // An empty name passes this loop; the minimum length is kept by the state of the Install!
    // button instead.
    for (char c : name)
        if (c == ' ' || is_control(c) || c == '=' || c == '[' || c == ']' || c == ',')
            return false;
    return true;
}

bool safe_description(const std::string& description)
{
    // Tabs are refused along with line breaks. "=", commas and brackets may stay, since the
    // description stands after the "=" that ends the name.
    for (char c : description)
        if (is_control(c))
            return false;
    return true;
}

void arm(toolkit::Timer& timer)
{
    // Switching off first makes a repeated Enable! count its wait anew rather than go on with the
    // earlier one.
    timer.set_enabled(false);
    timer.set_enabled(true);
}

} // namespace

PatchsetInstall::PatchsetInstall(common::Context& context, toolkit::Form& menu)
    : toolkit::Form(context.app, "PatchsetInstall"), context_(context), menu_(menu)
{
    // The layout runs before the handlers are assigned, so the texts it sets cannot call them.
    design();
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Section_Name.on_key_press = [this](int& key_ascii) { Text8_KeyPress(key_ascii); };
    Section_Name.on_change = [this] { Text8_Change(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_click = [this] { Dir1_Click(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    end_design();
}

void PatchsetInstall::design()
{
    set_caption("Patchset Installer");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(8700);
    set_height(5760);
    design_browser();
    design_new_patchset();

    Command3.set_caption("<-- Back");
    Command3.move(120, 4800, 1215, 375);
    Timer1.set_interval(4000);
    // Stays off until Enable! has started the batch; there is no log to judge before that.
    Timer1.set_enabled(false);
}

void PatchsetInstall::design_browser()
{
    Frame1.set_caption("Patchsets/.FFFs avaliable for use");
    Frame1.move(120, 120, 3615, 4575);
    // The controls are created on the form and moved into the frame here, so the positions below
    // count from the frame's corner.
    for (toolkit::Control* control :
         std::initializer_list<toolkit::Control*>{&Drive1, &Dir1, &File1, &Command2})
        control->set_container(&Frame1);
    Drive1.move(120, 300, 3375, 315);
    Dir1.move(120, 720, 3375, 1695);
    File1.move(120, 2520, 3375, 1440);
    File1.set_pattern(fff_pattern);
    Command2.set_caption("Add");
    Command2.move(120, 4065, 1215, 375);
}

void PatchsetInstall::design_new_patchset()
{
    Frame2.set_caption("New Patchset");
    Frame2.move(3855, 120, 4695, 4575);
    for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{
             &Label1, &Patchset_Description, &Label2, &Section_Name, &Label3, &Text2, &Text5, &Label4, &Text3,
             &Text6, &Label5, &Text4, &Text7, &Command1, &Command4, &Command5})
        control->set_container(&Frame2);

    Label1.set_caption("Patchset description");
    Label1.move(120, 300, 4455, 255);
    Patchset_Description.move(120, 555, 4455, 285);
    Patchset_Description.set_text("");
    Label2.set_caption("Object/section name");
    Label2.move(120, 960, 4455, 255);
    Section_Name.move(120, 1215, 4455, 285);
    Section_Name.set_text("");

    struct Row {
        toolkit::Label& label;
        const char* caption;
        toolkit::TextBox& file;
        toolkit::TextBox& directory;
    };
    const Row rows[] = {
        {Label3, "First", Text2, Text5}, {Label4, "Second", Text3, Text6}, {Label5, "Third", Text4, Text7}};
    // The rows start at 1680, 2100 and 2520; the step of 420 leaves 135 between boxes 285 high.
    int top = 1680;
    for (const Row& row : rows) {
        row.label.set_caption(row.caption);
        row.label.move(120, top + 30, 735, 255);
        row.file.move(900, top, 3675, 285);
        row.file.set_text("");
        // Disabled, so that a file name comes in only through Add, which also fills the hidden
        // directory box. Typing here would leave the two out of step.
        row.file.set_enabled(false);
        row.directory.set_visible(false);
        row.directory.set_text("");
        top += 420;
    }

    Command1.set_caption("Install!");
    // Nothing can be installed before a section name has been entered; Text8_Change takes over
    // from here.
    Command1.set_enabled(false);
    Command1.move(120, 3165, 1335, 375);
    Command4.set_caption("Remove all");
    Command4.move(1680, 3165, 1335, 375);
    Command5.set_caption("Enable!");
    Command5.set_enabled(false);
    Command5.move(3240, 3165, 1335, 375);
}

// The result holds references to the boxes, so writing through it changes the form itself. Any
// index other than 0 or 1 gives the third slot, so callers must keep to 0 to 2.
PatchsetInstall::Fff_Slot PatchsetInstall::slot(int index)
{
    switch (index) {
    case 0:
        return {Text2, Text5};
    case 1:
        return {Text3, Text6};
    default:
        return {Text4, Text7};
    }
}

common::IwIniInserts PatchsetInstall::inserts()
{
    const std::string name = Section_Name.text();
    common::IwIniInserts lines;
    // For the name "MYSET", the description "My set" and a.fff in C:\P, the lines are "MYSET=My
    // set", then "MYSET=a.fff", and a section "[vendor MYSET]" holding "a.fff=C:\P".
    lines.after_descriptions.push_back(name + "=" + Patchset_Description.text());

    std::string files;
    lines.before_patch_editor.push_back("[vendor " + name + "]");
    for (int i = 0; i < 3; ++i) {
        Fff_Slot filled = slot(i);
        if (filled.empty())
            continue;
        // The separator goes in only once a file is present, so skipped slots leave no stray
        // comma: a.fff and b.fff give "a.fff, b.fff".
        files += (files.empty() ? "" : ", ") + filled.file.text();
        lines.before_patch_editor.push_back(filled.file.text() + "=" + filled.directory.text());
    }
    // With all slots empty there is no file-list line, though the description line and the section
    // header are still returned.
    if (!files.empty())
        lines.after_vendors.push_back(name + "=" + files);
    // The blank line parts the new section from whatever follows it in the file.
    lines.before_patch_editor.push_back("");
    return lines;
}

void PatchsetInstall::tell(const std::string& text, const std::string& title)
{
    context_.app.msg_box(text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, title);
}

void PatchsetInstall::Command2_Click()
{
    for (int i = 0; i < 3; ++i) {
        Fff_Slot target = slot(i);
        // The first free slot from the top takes the file, and the return stops it from filling
        // the others too. With three files in place the loop runs out and nothing changes.
        if (!target.empty())
            continue;
        target.file.set_text(File1.file_name());
        target.directory.set_text(Dir1.path());
        return;
    }
}

void PatchsetInstall::Command4_Click()
{
    // Only the form is emptied; what Install! has already entered into IW.INI stays there. With
    // the name gone, neither button has anything to work on.
    empty_form();
    Command1.set_enabled(false);
    Command5.set_enabled(false);
}

void PatchsetInstall::empty_form()
{
    Patchset_Description.set_text("");
    for (int i = 0; i < 3; ++i) {
        slot(i).file.set_text("");
        slot(i).directory.set_text("");
    }
    Section_Name.set_text("");
}

void PatchsetInstall::Text8_KeyPress(int& key_ascii)
{
    if (key_ascii == space_key) {
        // The key is passed by reference, and setting it to 0 drops the keystroke, so the space
        // does not reach the box.
        key_ascii = 0;
        context_.app.msg_box(no_spaces_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical);
        return;
    }
    // `std::toupper` is defined only for values that fit an unsigned char, and for EOF, hence the
    // range test. A typed "a" (97) becomes "A" (65).
    if (key_ascii > 0 && key_ascii < 256)
        key_ascii = std::toupper(key_ascii);
}

void PatchsetInstall::Text8_Change() { Command1.set_enabled(toolkit::letters::count(Section_Name.text()) >= 2); }

bool PatchsetInstall::entry_is_safe()
{
    // The key handler stops only the space key, so the other forbidden characters are caught here,
    // before a line is built from them.
    if (!safe_section_name(Section_Name.text())) {
        tell("The section name \"" + Section_Name.text()
                 + "\" cannot be entered into Iw.ini: it may not hold spaces, line breaks, \"=\", \"[\", \"]\" or "
                   "\",\".  Correct it and press Install! again.",
             "Invalid section name");
        return false;
    }
    if (!safe_description(Patchset_Description.text())) {
        tell("The patchset description cannot hold line breaks.  Correct it and press Install! again.",
             "Invalid patchset description");
        return false;
    }
    return true;
}

bool PatchsetInstall::name_is_usable()
{
    if (!is_reserved_set_name(Section_Name.text()))
        return true;
    tell("The section name \"" + Section_Name.text()
             + "\" cannot be used: \"default\" is the key of Iw.ini's [vendors] section that names the patchset "
               "the drivers load.  Choose another section name.  Nothing has been changed in Iw.ini.",
         "Invalid section name");
    return false;
}

bool PatchsetInstall::has_files()
{
    for (int i = 0; i < 3; ++i)
        if (!slot(i).empty())
            return true;
    tell("The patchset has no .FFF file.  Select one to three .FFF files and press Add for each, then press "
         "Install! again.  Nothing has been written to Iw.ini.",
         "No .FFF file chosen");
    return false;
}

bool PatchsetInstall::set_is_new(const std::string& iw_ini)
{
    std::vector<std::string> lines;
    try {
        lines = context_.machine.files().read_lines(iw_ini);
    } catch (const platform::Error& error) {
        tell(common::full_copy_failure_text({common::FullCopyStep::ReadIwIni, error.code(), iw_ini}),
             "Patchset not installed");
        return false;
    }
    const auto found = line_naming_set(lines, Section_Name.text());
    if (!found)
        return true;
    tell("Your Iw.ini at " + iw_ini + " already holds a patchset named \"" + Section_Name.text() + "\" (\""
             + *found + "\").  Entering it a second time would make the drivers and Ultrasound Properties "
               "misbehave.  Choose another section name, or remove the old entries from Iw.ini first.  Nothing "
               "has been changed in it.",
         "Patchset already installed");
    return false;
}

void PatchsetInstall::Command1_Click()
{
    if (!entry_is_safe() || !name_is_usable() || !has_files())
        return;
    const std::string iw_ini = InterwaveIniFile_Checked(context_);
    if (!set_is_new(iw_ini))
        return;
    Command1.set_enabled(false);
    Command5.set_enabled(true);

    const common::FullCopyResult result = common::full_copy_pass(context_.machine.files(), iw_ini, inserts());
    if (!result.ok()) {
        // Nothing was installed, so there is nothing to enable.
        Command5.set_enabled(false);
        Command1.set_enabled(toolkit::letters::count(Section_Name.text()) >= 2);
        tell(common::full_copy_failure_text(result), "Patchset not installed");
    }
}

bool PatchsetInstall::make_default(const std::string& iw_ini)
{
    auto& files = context_.machine.files();
    std::vector<std::string> lines;
    try {
        lines = files.read_lines(iw_ini);
    } catch (const std::exception& error) {
        tell("Your Iw.ini could not be read from " + iw_ini + " (" + reason_of(error)
                 + ").  The patchset has not been enabled.  Close any program that may be using it and try again.",
             "Patchset not enabled");
        return false;
    }
    // Checked before the rewrite, because the edit below cannot report a missing line: it would
    // hand the text back unchanged and the pass would count as a success.
    if (!vendors_default_line(lines)) {
        tell("Your Iw.ini at " + iw_ini
                 + " has no \"default=\" line in its [vendors] section, so no patchset can be made the default.  "
                   "Nothing has been changed in it.",
             "Patchset not enabled");
        return false;
    }
    const std::string line = default_prefix + Section_Name.text();
    const common::FullCopyResult result =
        common::rewrite_through_temporary(files, iw_ini, [&line](const std::vector<std::string>& original) {
            // The edit works on the lines it is handed, not on those read above, so the index is
            // looked up again instead of reusing the earlier result. Only that one line is
            // replaced, for instance by "default=MYSET".
            std::vector<std::string> out = original;
            if (auto index = vendors_default_line(out))
                out[*index] = line;
            return out;
        });
    if (!result.ok()) {
        tell(common::full_copy_failure_text(result), "Patchset not enabled");
        return false;
    }
    return true;
}

bool PatchsetInstall::start_reinitialisation()
{
    auto& machine = context_.machine;
    const std::string driver_directory = common::InterwaveDirectory(machine);
    try {
        // The order counts: the directory is made current and the batch written before it is
        // started. A failure at any step ends in the same box, and IW.INI already holds the new
        // default by then.
        common::make_driver_directory_current(machine, driver_directory);
        common::write_iwinit_batch(machine, driver_directory, common::IwinitRun::Reinitialise);
        common::start_iwinit_batch(machine, driver_directory);
    } catch (const std::exception& error) {
        tell("Your Iw.ini now names the patchset as the default, but the card could not be re-initialised: "
                 + common::iwinit_batch_path(driver_directory) + " could not be written or started ("
                 + reason_of(error) + ").  Check the IWDIR setting of your Gus PnP drivers and press Enable! again.",
             "Card not re-initialised");
        return false;
    }
    return true;
}

void PatchsetInstall::Command5_Click()
{
    if (!name_is_usable())
        return;
    const std::string iw_ini = InterwaveIniFile_Checked(context_);
    if (!make_default(iw_ini))
        return;
    if (!start_reinitialisation())
        return;
    set_mouse_pointer(toolkit::MousePointer::Hourglass);
    arm(Timer1);
}

void PatchsetInstall::Timer1_Timer()
{
    // Switched off at once, so that one press of Enable! leads to one reading of the log and not
    // to another every 4000 ms.
    toolkit::resume_next([&] { Timer1.set_enabled(false); });
    toolkit::resume_next([&] { set_mouse_pointer(toolkit::MousePointer::Default); });

    const auto driver_directory = common::InterwaveDirectory(context_.machine);
    const auto lines = common::read_iwinit_log(context_.machine, driver_directory, 2);
    // Two lines are asked for because the answer is looked for in the second. This test also
    // guards the access to `lines[1]` when the log is absent or too short.
    if (lines.size() < 2) {
        // Without the card's answer the set may or may not be active; the user can press Enable! again.
        tell("The card gave no answer: " + common::iwinit_log_path(driver_directory)
                 + " could not be read.  The patchset may not be active yet.  Press Enable! to try again.",
             "No answer from the card");
        return;
    }
    // The form is left filled and Enable! stays on, so the user can stop the streams and press it
    // again.
    if (contains(lines[1], common::card_busy_text)) {
        tell(busy_text, busy_title);
        return;
    }
    // Any second line without the busy text counts as success. Only now may the name be cleared,
    // since a retry would have needed it.
    toolkit::resume_next([&] { empty_form(); });
    Command1.set_enabled(false);
    Command4.set_enabled(false);
    Command5.set_enabled(false);
}

void PatchsetInstall::Command3_Click()
{
    // Wrapped separately, so the menu comes back even if hiding this window fails.
    toolkit::resume_next([&] { hide(); });
    toolkit::resume_next([&] { menu_.show(); });
}

void PatchsetInstall::Drive1_Change()
{
    try {
        // The directory list moves first, and the file list then takes the path it arrived at. If
        // the drive cannot be read, the first call throws and the file list is not touched.
        Dir1.set_path(Drive1.drive());
        File1.set_path(Dir1.path());
    } catch (const std::exception&) {
        // A drive that cannot be read leaves the lists where they were.
        toolkit::resume_next([&] { Drive1.set_drive(Dir1.path(), toolkit::AllowCallback::No); });
    }
}

void PatchsetInstall::Dir1_Click()
{
    // A single click opens the directory. The file list is not set here but in Dir1_Change.
    toolkit::resume_next([&] { Dir1.set_path(Dir1.list(Dir1.list_index())); });
}

void PatchsetInstall::Dir1_Change()
{
    toolkit::resume_next([&] { File1.set_path(Dir1.path()); });
}

} // namespace compiler
