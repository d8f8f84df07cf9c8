// kvx's first start on a fresh demo machine, then its second start.
#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "platform/DemoMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/SettingsStore.h"
#include "setup/BankCopy.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "setup/SupportFiles.h"
#include "support/ScriptedUser.h"
#include "tools/AllTools.h"
#include "tools/Iwcfgpnl.h"
#include "tools/IwcfgpnlWindow.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using toolkit::MsgAnswer;

// One start of kvx: the program on a virtual clock on the machine in `root`.
struct KvxStart {
    explicit KvxStart(const std::filesystem::path& root)
        : host(apps::KvxProgram::title, root, toolkit::ClockKind::Virtual), program(host.context()),
          machine(host.machine()), main(program.main()), splash(program.splash()), installer(program.installer()),
          user(host.app())
    {
    }

    void start() { user.act([this] { program.start(); }); }

    std::string file(const std::string& path) { return machine.files().read_bytes(path); }

    apps::Host host;
    apps::KvxProgram program;
    platform::Machine& machine;
    panel::Main& main;
    setup::Splashscreen& splash;
    setup::Installer& installer;
    support::ScriptedUser user;
};

class FirstRun : public testing::Test {
protected:
    FirstRun()
    {
        root = std::filesystem::path(testing::TempDir()) / ("kvx-first-run-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        platform::lay_out_demo_base(root, tools::demo_parts());
    }
    ~FirstRun() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(FirstRun, CopiesTheBankEntersTheSetsAndTheNextStartGoesStraightToThePanel)
{
    {
        KvxStart kvx(root);
        auto& user = kvx.user;
        auto& chooser = kvx.installer.chooser();
        user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
        user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);
        user.expect_input("Create new directory, do NOT EXCEED 8 LETTERS!!", "VORNAL", "Enter directory to add to C:\\");
        user.when_modal(chooser, [&] {
            chooser.Dir1.set_path("C:\\");
            user.click(chooser.Command1);
            for (int i = 0; i < chooser.Dir1.list_count(); ++i)
                if (chooser.Dir1.list(i) == "C:\\VORNAL")
                    user.open(chooser.Dir1, i);
            user.click(chooser.Command2);
        });
        user.expect_box("Multiple Vornal settings found in Iw.ini", MsgAnswer::Ok);
        user.expect_box("Vornal settings manually removed by user.", MsgAnswer::Ok);
        user.expect_box("Beware of long directory names!", MsgAnswer::Ok);
        user.expect_box("Success?", MsgAnswer::Yes);

        kvx.start();
        user.run_for(1000);

        // UltraSound Properties is up: the user enables the soundbank there.
        auto tasks = kvx.machine.programs().running_tasks("iwcfgpnl.exe");
        ASSERT_EQ(tasks.size(), 1u);
        auto* properties = static_cast<tools::Iwcfgpnl*>(kvx.machine.programs().program(tasks[0]))->window();
        const auto& names = properties->set_names();
        auto stereo = std::find(names.begin(), names.end(), "vornal_full_stereo");
        ASSERT_NE(stereo, names.end());
        user.restore(*properties);
        user.select(properties->sets, static_cast<int>(stereo - names.begin()));
        EXPECT_EQ(properties->status.caption(), "All 3 bank files found.");
        user.click(properties->default_button);
        user.click(properties->close_button);

        user.run_for(3000);

        EXPECT_FALSE(user.program_ended());
        EXPECT_TRUE(kvx.main.visible());
        EXPECT_FALSE(kvx.splash.visible());
        for (const auto& file : setup::zadeziroz_file_set())
            EXPECT_EQ(kvx.file("C:\\VORNAL\\" + std::string(file.name)), kvx.file("D:\\ZADEZIR\\" + std::string(file.name)));
        for (const auto& file : setup::support_files())
            EXPECT_EQ(kvx.file("C:\\WINDOWS\\" + std::string(file.installed)), kvx.file("D:\\KVX\\" + std::string(file.shipped)));
        const std::string iw_ini = kvx.file("C:\\IWAVE\\IW.INI");
        EXPECT_NE(iw_ini.find("vorn_im.fff=C:\\VORNAL\r\n"), std::string::npos);
        EXPECT_NE(iw_ini.find("default=vornal_full_stereo\r\n"), std::string::npos);
        EXPECT_NE(iw_ini.find("arkwell_gm=ark_gm.fff, ark_drum.fff\r\n"), std::string::npos);
        EXPECT_EQ(kvx.file("C:\\WINDOWS\\IW.INI").find("vornal"), std::string::npos);
    }
    {
        KvxStart kvx(root);
        kvx.start();
        kvx.user.run_for(4000);

        EXPECT_TRUE(kvx.main.visible());
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
        EXPECT_EQ(kvx.machine.settings().get("Vornal Zadeziroz", "Zadeziroz", "Directory Installed to:"), "C:\\VORNAL");
    }
}

} // namespace
