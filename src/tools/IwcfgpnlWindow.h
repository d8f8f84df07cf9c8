#pragma once

#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"

#include <string>
#include <vector>

namespace platform {
class FileSystem;
}

namespace tools {

// UltraSound Properties: the patch sets that IW.INI describes in "[patch descriptions]", which one
// "[vendors]" names as the default, and for the selected set the bank files of its
// "[vendor <name>]" section with the directory each is expected in, marked when it is not there.
// "Make default" rewrites the "default=" line of "[vendors]" (adding one when there is none); the
// rewrite is atomic and every other byte of IW.INI stays as it was.
class IwcfgpnlWindow : public toolkit::Form {
public:
    static constexpr const char* title = "UltraSound Properties";

    IwcfgpnlWindow(toolkit::Application& app, platform::FileSystem& files, std::string iw_ini_path);

    // IW.INI read again.
    void reload();
    // Names of the listed sets, in list order.
    const std::vector<std::string>& set_names() const { return names_; }
    // The name on IW.INI's "default=" line of "[vendors]", or "".
    const std::string& default_name() const { return default_name_; }
    // Makes the selected set the default. False (with a box) when nothing is selected or IW.INI
    // cannot be rewritten.
    bool make_default();

    toolkit::Label sets_label;
    toolkit::ListBox sets;
    toolkit::Label default_label;
    toolkit::Label files_label;
    toolkit::ListBox bank_files;
    toolkit::Label status;
    toolkit::CommandButton default_button;
    toolkit::CommandButton close_button;

private:
    void show_selected();
    void show_default();

    platform::FileSystem& files_;
    std::string iw_ini_;
    std::vector<std::string> lines_;
    std::vector<std::string> names_;
    std::string default_name_;
};

} // namespace tools
