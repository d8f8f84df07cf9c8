#include "compiler/IniCompiler.h"

#include "bankedit/FindFile.h"
#include "compiler/ConfigurationWriter.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/Letters.h"

#include <charconv>
#include <ctime>

namespace compiler {

namespace {

using toolkit::resume_next;

constexpr const char* instrument_kind = "inst";
constexpr const char* drum_kind = "drum";
// The first drum's patch number.
constexpr int first_drum_number = 27;

constexpr const char* write_error_title = "Error!";
constexpr const char* write_error_text =
    "Error, you only type in the filename, the file itself will be written in the directory where the .PAT files "
    "are stored.";

// The system's short date, month/day/two-digit year.
std::string todays_short_date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/"
        + (local.tm_year % 100 < 10 ? "0" : "") + std::to_string(local.tm_year % 100);
}

// A slider shows what it can; a value it cannot show leaves it where it is.
void show_on(toolkit::HScrollBar& slider, const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= slider.min() && value <= slider.max())
        slider.set_value(value);
}

// The file name is all the user types: a path in it would write the file somewhere else.
bool is_plain_file_name(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

} // namespace

Ini::Ini(common::Context& context_) : toolkit::Form(context_.app, "Ini"), context(context_), short_date(todays_short_date)
{
    design();
    wire_events();
    end_design();
}

void Ini::wire_events()
{
    File1.on_click = [this] { File1_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    List1.on_click = [this] { List1_Click(); };
    List2.on_click = [this] { List2_Click(); };
    HScroll1.on_change = [this] { HScroll1_Change(); };
    HScroll2.on_change = [this] { HScroll2_Change(); };
    HScroll3.on_change = [this] { HScroll3_Change(); };
    Command7.on_click = [this] { Command7_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Command6.on_click = [this] { Command6_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
}

void Ini::File1_Click()
{
    const std::string name = File1.file_name();
    Label3.set_caption(name);
    // Once a file has been picked, adding and the sliders stay available for the rest of the run.
    for (toolkit::Control* control : {static_cast<toolkit::Control*>(&Command3), static_cast<toolkit::Control*>(&Command4),
                                      static_cast<toolkit::Control*>(&HScroll1), static_cast<toolkit::Control*>(&HScroll2),
                                      static_cast<toolkit::Control*>(&HScroll3)})
        control->set_enabled(true);
    if (const std::size_t length = toolkit::letters::count(name); length >= 4)
        Picked_Patch_Name.set_text(std::string(toolkit::letters::first(name, length - 4)));
    Label4.set_caption(std::to_string(bankedit::Find_File(context.machine, File1.path() + "\\" + name)));
}

void Ini::Command3_Click() { add_entry(instruments, instrument_kind, 0); }
void Ini::Command4_Click() { add_entry(drums, drum_kind, first_drum_number); }

void Ini::add_entry(ConfigEntryList& list, const char* kind, int first_number)
{
    resume_next([&] { Current_Kind.set_text(kind); });
    // The number is the entry's place in its list; the "Patch number" slider is not used here.
    resume_next([&] {
        list.append({Picked_Patch_Name.text(), std::to_string(HScroll1.value()), std::to_string(first_number + list.count()),
                     std::to_string(HScroll3.value())});
    });
}

void Ini::List1_Click() { pick_entry(instruments, instrument_kind); }
void Ini::List2_Click() { pick_entry(drums, drum_kind); }

void Ini::pick_entry(ConfigEntryList& list, const char* kind)
{
    Current_Kind.set_text(kind);
    const Config_Entry* entry = list.selected();
    if (!entry)
        return;
    // Copies: each slider's change writes into the entry while the next value is read.
    const Config_Entry values = *entry;
    show_on(HScroll1, values.Bank_Number);
    show_on(HScroll2, values.Patch_Number);
    show_on(HScroll3, values.Exclusion_Group);
}

void Ini::HScroll1_Change() { slider_changed(HScroll1, Label7, &Config_Entry::Bank_Number); }
void Ini::HScroll2_Change() { slider_changed(HScroll2, Label8, &Config_Entry::Patch_Number); }
void Ini::HScroll3_Change() { slider_changed(HScroll3, Label10, &Config_Entry::Exclusion_Group); }

ConfigEntryList* Ini::current_list()
{
    if (Current_Kind.text() == instrument_kind)
        return &instruments;
    if (Current_Kind.text() == drum_kind)
        return &drums;
    return nullptr;
}

void Ini::slider_changed(toolkit::HScrollBar& slider, toolkit::Label& value_label, std::string Config_Entry::*field)
{
    value_label.set_caption(std::to_string(slider.value()));
    // The entry still selected takes the value, also while the user prepares the next add.
    if (ConfigEntryList* list = current_list())
        if (Config_Entry* entry = list->selected())
            entry->*field = std::to_string(slider.value());
}

void Ini::Command7_Click()
{
    if (ConfigEntryList* list = current_list())
        if (list->selected())
            list->remove(list->names().list_index());
}

void Ini::Command5_Click() { instruments.clear(); }
void Ini::Command6_Click() { drums.clear(); }

void Ini::Command2_Click()
{
    if (!write_configuration())
        context.app.msg_box(write_error_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, write_error_title);
}

bool Ini::write_configuration()
{
    const std::string directory = Dir1.path();
    const std::string name = Text2.text();
    if (!is_plain_file_name(name))
        return false;
    const auto lines =
        configuration_lines(instruments.entries(), drums.entries(), directory, short_date ? short_date() : std::string());
    // The whole file at once: a failed write leaves what was there before.
    if (!toolkit::skip_on_error([&] { context.machine.files().write_lines(directory + "\\" + name, lines); }))
        return false;

    // The lists are walked as the user would pick each entry, so the last ones written stay selected.
    for (int row = 0; row < instruments.count(); ++row)
        resume_next([&] {
            List1.set_list_index(row, toolkit::AllowCallback::No);
            List1_Click();
        });
    for (int row = 0; row < drums.count(); ++row)
        resume_next([&] {
            List2.set_list_index(row, toolkit::AllowCallback::No);
            List2_Click();
        });
    return true;
}

void Ini::Command1_Click()
{
    hide();
    if (focus_menu)
        focus_menu();
}

void Ini::Drive1_Change()
{
    const bool opened = toolkit::skip_on_error([&] {
        Dir1.set_path(Drive1.drive());
        File1.set_path(Dir1.path());
    });
    if (!opened)
        toolkit::skip_on_error([&] { Drive1.set_drive(Dir1.path(), toolkit::AllowCallback::No); });
}

void Ini::Dir1_Change()
{
    toolkit::skip_on_error([&] { File1.set_path(Dir1.path()); });
}

} // namespace compiler
