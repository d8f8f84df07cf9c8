/*
 * Runs the card initialiser through its batch file and checks its log, its exit code and the state
 * of the simulated card. run() opens the machine if needed, writes the batch for the chosen mode,
 * starts it, waits until nothing is left to do and returns the log. Special conditions are set in
 * the builder before the machine opens; two tests build a fresh machine for each condition
 * instead. The last test covers the helper that lays out the driver's programs and MIDI devices.
 */
#include "common/IwinitBatch.h"
#include "platform/Card.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "tools/DriverTools.h"
#include "tools/Iwinit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Besides the right lines it holds a default line in the wrong section, a [vendor] section of
// another set ahead of the right one, and one bank directory with a closing backslash.
const std::vector<std::string> iw_ini_lines = {
    "[patch descriptions]",
    "vornal_full_mono=Vornal full mono(16)",
    "default=not_this_one",
    "[vendors]",
    "vornal_full_mono=vorn_im.fff, vorn_dm.fff",
    "effects=on",
    "default=vornal_full_mono",
    "[vendor vornal_full_stereo]",
    "vorn_is.fff=D:\\BANK",
    "",
    "[vendor vornal_full_mono]",
    "vorn_im.fff=D:\\BANK",
    "vorn_dm.fff=D:\\BANK\\",
    "",
    "[patch editor]",
};

// iwinit.exe run as the programs run it: through the batch line, output in iwinit.log.
class IwinitTest : public ::testing::Test {
protected:
    IwinitTest()
    {
        builder.iw_ini(iw_ini_lines);
        builder.drive('D', {});
        builder.file("D:\\BANK\\VORN_IM.FFF", "bank");
        builder.file("D:\\BANK\\VORN_DM.FFF", "bank");
        tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
    }

    // The programs are registered in the machine itself, so this has to follow the opening and
    // come before anything is started.
    platform::Machine& open()
    {
        machine = builder.open(scheduler);
        tools::register_driver_tools(machine->program_registry());
        return *machine;
    }

    std::vector<std::string> run(common::IwinitRun how)
    {
        // Opens the machine this late so that a test can still change the builder before its first
        // run.
        if (!machine)
            open();
        common::write_iwinit_batch(*machine, "C:\\IWAVE", how);
        common::start_iwinit_batch(*machine, "C:\\IWAVE");
        scheduler.run_until_idle();
        return log();
    }

    std::vector<std::string> log() { return machine->files().read_lines("C:\\IWAVE\\iwinit.log"); }

    int iwinit_exit_code()
    {
        // Returns the first exit recorded under the program's name, so an exit of another program
        // is passed over; -1 means that none was found.
        for (const auto& exit : machine->record().exits())
            if (exit.program_name == tools::Iwinit::program_name)
                return exit.exit_code;
        return -1;
    }

    // Members are destroyed in reverse order, so the machine goes before the scheduler it was
    // opened with.
    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
};

TEST_F(IwinitTest, LoadsTheDefaultSetOfTheVendorsSection)
{
    auto lines = run(common::IwinitRun::Reinitialise);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], tools::Iwinit::banner);
    EXPECT_EQ(lines[1], "Initialising the card.");
    EXPECT_EQ(lines.back(), "Card initialised.");
    EXPECT_EQ(iwinit_exit_code(), 0);

    const auto& loaded = machine->card().loaded();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->name, "vornal_full_mono");
    // The files come from the default set's own section, and the directory is joined with one
    // backslash whether or not it ends in one.
    EXPECT_EQ(loaded->fff_files, (std::vector<std::string>{"D:\\BANK\\vorn_im.fff", "D:\\BANK\\vorn_dm.fff"}));
}

TEST_F(IwinitTest, ProbeReportsTheMemoryOnLineThree)
{
    builder.description().card().memory = 1048576;
    auto lines = run(common::IwinitRun::ProbeMemory);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Found 1048576 bytes of DRAM.");
    EXPECT_EQ(tools::Iwinit::memory_text(4194304), "Found 4194304 bytes of DRAM.");
    // Probing for memory initialises the card too.
    EXPECT_EQ(machine->card().initialisations(), 1);
}

TEST_F(IwinitTest, ABusyCardIsReportedAndLeftAlone)
{
    enum class Cause { Described, ToolSetting, Held };
    for (auto cause : {Cause::Described, Cause::ToolSetting, Cause::Held}) {
        SCOPED_TRACE(static_cast<int>(cause));
        support::MachineBuilder local;
        local.iw_ini(iw_ini_lines);
        tools::add_driver_tools(local.layout(), "C:\\IWAVE");
        if (cause == Cause::Described)
            local.description().card().busy = true;
        if (cause == Cause::ToolSetting)
            local.tool("iwinit.exe", "busy", "yes");
        support::ManualScheduler clock;
        auto m = local.open(clock);
        tools::register_driver_tools(m->program_registry());
        // Declared outside the if so that the hold lasts through both modes, and after m so that
        // it is destroyed before the machine.
        platform::Card::Hold hold;
        if (cause == Cause::Held)
            hold = m->card().hold("a wave player");

        for (auto how : {common::IwinitRun::Reinitialise, common::IwinitRun::ProbeMemory}) {
            common::write_iwinit_batch(*m, "C:\\IWAVE", how);
            common::start_iwinit_batch(*m, "C:\\IWAVE");
            clock.run_until_idle();
            auto lines = m->files().read_lines("C:\\IWAVE\\iwinit.log");
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], common::card_busy_text);
            // A probe must end with a third line that contains the short text; for the other mode
            // the busy text on the second line is enough.
            if (how == common::IwinitRun::ProbeMemory) {
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_NE(lines[2].find(common::card_busy_short), std::string::npos);
            }
        }
        EXPECT_EQ(m->card().initialisations(), 0);
    }
}

TEST_F(IwinitTest, ASlowToolLeavesAHalfWrittenLog)
{
    builder.tool("iwinit.exe", "delay", "1500");
    open();
    common::write_iwinit_batch(*machine, "C:\\IWAVE", common::IwinitRun::ProbeMemory);
    common::start_iwinit_batch(*machine, "C:\\IWAVE");
    // At 1000 of the 1500 delay the log holds the banner and nothing else; the card is initialised
    // when the rest has run.
    scheduler.advance(1000);
    EXPECT_EQ(log(), (std::vector<std::string>{tools::Iwinit::banner}));
    EXPECT_EQ(machine->card().initialisations(), 0);
    scheduler.run_until_idle();
    EXPECT_EQ(log().at(2), "Found 4194304 bytes of DRAM.");
    EXPECT_EQ(machine->card().initialisations(), 1);
}

TEST_F(IwinitTest, MissingBankFilesAreReportedAndTheRestLoaded)
{
    // The case of sections and key, and the blanks round the key and its value, must not matter.
    // VORN_IS.FFF is not on the disk, so one file of the two is loaded.
    builder.iw_ini({"[Vendors]", " Default = vornal_full_stereo ", "[VENDOR VORNAL_FULL_STEREO]",
                    "vorn_im.fff=D:\\BANK", "vorn_is.fff=D:\\BANK", "[patch editor]"});
    auto lines = run(common::IwinitRun::Reinitialise);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Bank file not found: D:\\BANK\\vorn_is.fff"), lines.end());
    ASSERT_TRUE(machine->card().loaded());
    EXPECT_EQ(machine->card().loaded()->name, "vornal_full_stereo");
    EXPECT_EQ(machine->card().loaded()->fff_files, (std::vector<std::string>{"D:\\BANK\\vorn_im.fff"}));
}

TEST_F(IwinitTest, WithoutAUsableIwIniTheCardIsNotTouched)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool remove;
    };
    // The first case does have a default line, but above the [vendors] header, where it does not
    // count.
    const Case cases[] = {
        {"no default line in [vendors]", {"default=vornal_full_mono", "[vendors]", "x=y", "[patch editor]"}, false},
        {"an empty default", {"[vendors]", "default=", "[patch editor]"}, false},
        {"no IW.INI at all", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini(c.lines);
        tools::add_driver_tools(local.layout(), "C:\\IWAVE");
        support::ManualScheduler clock;
        auto m = local.open(clock);
        tools::register_driver_tools(m->program_registry());
        // The file is deleted from the machine once it is open, before the batch starts.
        if (c.remove)
            m->files().kill("C:\\IWAVE\\IW.INI");
        common::write_iwinit_batch(*m, "C:\\IWAVE", common::IwinitRun::Reinitialise);
        common::start_iwinit_batch(*m, "C:\\IWAVE");
        clock.run_until_idle();
        auto lines = m->files().read_lines("C:\\IWAVE\\iwinit.log");
        // At least one line must follow the opening two, and the exit code is 2 in all three
        // cases.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "Initialising the card.");
        EXPECT_EQ(m->card().initialisations(), 0);
        int code = -1;
        for (const auto& exit : m->record().exits())
            if (exit.program_name == tools::Iwinit::program_name)
                code = exit.exit_code;
        EXPECT_EQ(code, 2);
    }
}

TEST(DriverTools, LayOutTheProgramFilesAndTheCardsDevices)
{
    support::MachineBuilder builder;
    builder.directory("C:\\IWAVE");
    tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
    builder.write();
    for (const char* file : {"C:\\IWAVE\\IWINIT.EXE", "C:\\IWAVE\\IWCFGPNL.EXE", "C:\\IWAVE\\WINMIXER.EXE"})
        EXPECT_TRUE(builder.exists(file)) << file;
    ASSERT_EQ(builder.description().midi_outs().size(), 2u);
    EXPECT_EQ(builder.description().midi_outs()[0].name, "MIDI Mapper");
    EXPECT_EQ(builder.description().midi_outs()[1].name, "UltraSound MIDI Synth");

    // A device the description names already is kept.
    support::MachineBuilder named;
    // The named synth keeps its name in second place; the mapper is still added before it, which
    // again makes two devices.
    named.midi_out(0, "Other Synth");
    tools::add_driver_tools(named.layout(), "C:\\IWAVE");
    EXPECT_EQ(named.description().midi_outs().size(), 2u);
    EXPECT_EQ(named.description().midi_outs()[1].name, "Other Synth");

    support::ManualScheduler clock;
    auto m = builder.open(clock);
    tools::register_driver_tools(m->program_registry());
    EXPECT_EQ(m->programs().resolve("C:\\IWAVE\\IWINIT.EXE -v9").program_name, "iwinit.exe");
}

} // namespace
