#include "ToolWindowFixture.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "tools/DemoPatches.h"
#include "tools/Gipc.h"
#include "tools/GipcWindow.h"
#include "tools/ProgramFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The configuration is given without a directory and in another case than DEMO.INI on the disk, so
// it has to be found in the d: directory whatever its case.
constexpr const char* command = "C:\\GIPC\\gipc.exe d:C:\\PATCHES i:demo.ini n:Mine.fff";

// Two banks with a patch directory each. The #exclude line starts like a comment yet sets the
// exclusion group of the kick entry after it, which the compile test reads back as 3.
const std::vector<std::string> demo_ini{
    "###################################",
    "# Bankwright configuration",
    "[Ultrasound]",
    "PatchDir=C:\\PATCHES\\",
    "",
    "[Melodic Bank 0]",
    "BankName=UltraSound melodic bank",
    "PatchDir=C:\\PATCHES\\",
    "0=piano",
    "1=organ",
    "",
    "[Drum Bank 0]",
    "BankName=UltraSound drum bank",
    "PatchDir=C:\\DRUMS\\",
    "#exclude:3",
    "27=kick",
};

// Low byte first, with casts so that bytes above 127 do not turn negative. The caller must keep at
// + 1 inside the string.
unsigned u16(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// One program record of a bank, walked by its 16-bit lengths as the bank editor walks it.
struct Record {
    std::string name;
    std::string ptch;
    std::string layr;
};

// Needs no patch count: it reads records until fewer than 8 bytes, the size of a chunk header,
// remain. A final offset other than the file size means that some length is wrong.
std::vector<Record> records_of(const std::string& fff)
{
    std::vector<Record> records;
    const std::size_t n = static_cast<unsigned char>(fff[12]);
    std::size_t at = 16 + n;
    at += u16(fff, at + 4) + 8;  // the chunk after the copyright
    while (at + 8 <= fff.size()) {
        Record record;
        const std::size_t name_length = u16(fff, at + 4);
        // The stored length counts one byte after the name, which is dropped here: for piano it is
        // 6, and 5 characters are taken.
        record.name = fff.substr(at + 8, name_length - 1);
        at += name_length + 8;
        const std::size_t container_end = at + u16(fff, at + 4) + 8;
        // Skips the container's 8-byte header and 8 further bytes to reach the patch chunk; the
        // layer chunk follows that one directly.
        std::size_t inner = at + 16;
        record.ptch = fff.substr(inner, u16(fff, inner + 4) + 8);
        inner += record.ptch.size();
        record.layr = fff.substr(inner, u16(fff, inner + 4) + 8);
        records.push_back(record);
        at = container_end;
    }
    EXPECT_EQ(at, fff.size());
    return records;
}

// gipc.exe on a machine whose programs show their windows as forms, with a scripted user.
class GipcTest : public ToolWindowFixture {
protected:
    GipcTest()
    {
        tools::add_program_file(builder.layout(), "C:\\GIPC", "GIPC.EXE", tools::Gipc::program_name);
        builder.text_file("C:\\PATCHES\\DEMO.INI", demo_ini);
        // The contents differ so that the joined sample file shows which patch went where.
        builder.file("C:\\PATCHES\\PIANO.PAT", "piano-samples");
        builder.file("C:\\PATCHES\\ORGAN.PAT", "organ");
        builder.file("C:\\DRUMS\\KICK.PAT", "kick!");
    }

    // Runs gIPC to its end; its exit code.
    int run(const std::string& command_line = command)
    {
        open();
        start(command_line, platform::WindowStyle::NormalNoFocus);
        user->run_for(0);
        return exit_code();
    }

    int exit_code()
    {
        for (const auto& exit : machine->record().exits())
            if (exit.program_name == tools::Gipc::program_name)
                return exit.exit_code;
        return -1;
    }

    // gIPC's DOS window by its title, still open.
    tools::GipcWindow* window(const std::string& title)
    {
        for (toolkit::Form* form : app().forms())
            if (auto* gipc = dynamic_cast<tools::GipcWindow*>(form); gipc && gipc->is_loaded() && gipc->caption() == title)
                return gipc;
        return nullptr;
    }

    bool gipc_running() { return !machine->programs().running_tasks(tools::Gipc::program_name).empty(); }
};

TEST_F(GipcTest, CompilesEveryEntryIntoABankAndItsSamples)
{
    ASSERT_EQ(run(), tools::Gipc::Done);
    // The samples are joined in configuration order with nothing between them: 13 + 5 + 5 = 23
    // bytes.
    EXPECT_EQ(builder.bytes("C:\\PATCHES\\Mine.dat"), "piano-samplesorgankick!");
    auto fff = builder.bytes("C:\\PATCHES\\Mine.fff");
    ASSERT_TRUE(fff);
    EXPECT_EQ(fff->substr(8, 4), "CPRT");
    EXPECT_EQ(static_cast<unsigned char>((*fff)[12]), std::string(tools::Gipc::copyright).size());
    EXPECT_EQ(u16(*fff, 4), fff->size() - 8);

    const auto records = records_of(*fff);
    ASSERT_EQ(records.size(), 3u);
    const char* names[] = {"piano", "organ", "kick"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(records[i].name, names[i]);
        EXPECT_EQ(records[i].ptch.substr(0, 4), "PTCH");
        EXPECT_EQ(records[i].layr.substr(0, 4), "LAYR");
        EXPECT_EQ(records[i].ptch[12], 1);  // one layer
    }
    EXPECT_EQ(u16(records[2].ptch, 14), 3u);  // the drum's exclusion group
    EXPECT_EQ(u16(records[0].ptch, 14), 0u);
}

TEST_F(GipcTest, ASlowCompileWritesOnlyAfterItsDelayAndClosesItsWindow)
{
    builder.tool("gipc.exe", "delay", "5000");
    open();
    start(command, platform::WindowStyle::NormalNoFocus);
    user->run_for(4999);
    EXPECT_FALSE(builder.exists("C:\\PATCHES\\Mine.fff"));
    EXPECT_NE(machine->windows().find(tools::Gipc::window_title), 0u);
    ASSERT_TRUE(window(tools::Gipc::window_title));
    EXPECT_EQ(window(tools::Gipc::window_title)->screen.text(), tools::Gipc::banner);
    user->run_for(1);
    EXPECT_TRUE(builder.exists("C:\\PATCHES\\Mine.fff"));
    EXPECT_EQ(exit_code(), tools::Gipc::Done);
    EXPECT_EQ(machine->windows().find(tools::Gipc::window_title), 0u);
    EXPECT_EQ(machine->windows().find(tools::Gipc::finished_window_title), 0u);
}

TEST_F(GipcTest, ClosingItsWindowStopsTheCompileBeforeItWrites)
{
    builder.tool("gipc.exe", "delay", "5000");
    open();
    start(command, platform::WindowStyle::NormalNoFocus);
    ASSERT_TRUE(machine->windows().post_message(tools::Gipc::window_title, platform::wm_close));
    user->run_for(6000);
    EXPECT_FALSE(builder.exists("C:\\PATCHES\\Mine.fff"));
    EXPECT_EQ(exit_code(), tools::Gipc::BadOutput);
    // The user closed it: nothing stays behind.
    EXPECT_TRUE(machine->windows().titles().empty());
}

TEST_F(GipcTest, AHiddenStartHasNoWindow)
{
    builder.file("C:\\PATCHES\\ORGAN.PAT", "");
    open();
    start(command, platform::WindowStyle::Hidden);
    user->run_for(0);
    EXPECT_EQ(exit_code(), tools::Gipc::BadPatch);
    EXPECT_TRUE(machine->windows().titles().empty());
}

using GipcDemo = ToolWindowFixture;

TEST_F(GipcDemo, TheDemoMachinesConfigurationCompiles)
{
    tools::add_demo_patches(builder.layout());
    open();
    start("C:\\GIPC\\GIPC.EXE d:C:\\PATCHES i:DEMO.INI n:Demo.fff", platform::WindowStyle::NormalNoFocus);
    user->run_for(0);
    ASSERT_FALSE(machine->record().exits().empty());
    EXPECT_EQ(machine->record().exits().back().exit_code, tools::Gipc::Done);
    auto fff = builder.bytes("C:\\PATCHES\\Demo.fff");
    ASSERT_TRUE(fff);
    EXPECT_EQ(records_of(*fff).size(), 6u);
}

TEST_F(GipcTest, ArgumentsAreFoundByTheirMarkersSoADirectoryMayHoldBlanks)
{
    auto parsed = tools::Gipc::parse_arguments("d:C:\\MY PATCHES i:set.ini n:Set.fff");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->directory, "C:\\MY PATCHES");
    EXPECT_EQ(parsed->configuration, "set.ini");
    EXPECT_EQ(parsed->bank_name, "Set.fff");
    // Nothing at all, each marker missing in turn, and a d: with an empty directory.
    for (const char* bad : {"", "i:set.ini n:Set.fff", "d:C:\\X n:Set.fff", "d:C:\\X i:set.ini", "d: i:a n:b"})
        EXPECT_FALSE(tools::Gipc::parse_arguments(bad)) << bad;
}

struct FailureCase {
    const char* name;
    std::function<void(support::MachineBuilder&)> set_up;
    const char* command_line;
    int exit_code;
    const char* reason;  // the line that says why
};

// Test logs name a case rather than dump its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class GipcFailureTest : public GipcTest, public ::testing::WithParamInterface<FailureCase> {};

// A failing compile writes nothing: an older bank of the same name stays as it was. gipc.exe ends,
// and its window stays with the reason until the user closes it.
TEST_P(GipcFailureTest, WritesNothingAndSaysWhyInTheWindowItLeavesOpen)
{
    builder.file("C:\\PATCHES\\MINE.FFF", "older bank");
    GetParam().set_up(builder);
    EXPECT_EQ(run(GetParam().command_line), GetParam().exit_code);
    EXPECT_EQ(builder.bytes("C:\\PATCHES\\MINE.FFF"), "older bank");
    EXPECT_FALSE(builder.exists("C:\\PATCHES\\Mine.dat"));

    EXPECT_FALSE(gipc_running());
    EXPECT_EQ(machine->windows().find(tools::Gipc::window_title), 0u);
    tools::GipcWindow* left = window(tools::Gipc::finished_window_title);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->screen.text().substr(0, std::string(tools::Gipc::banner).size()), tools::Gipc::banner);
    const std::string tail = std::string(GetParam().reason) + "\r\nNothing written.";
    EXPECT_TRUE(left->screen.text().ends_with(tail)) << left->screen.text();
    // It stays however long nobody closes it.
    user->run_for(60000);
    ASSERT_NE(machine->windows().find(tools::Gipc::finished_window_title), 0u);

    ASSERT_TRUE(machine->windows().post_message(tools::Gipc::finished_window_title, platform::wm_close));
    user->run_for(0);
    EXPECT_FALSE(window(tools::Gipc::finished_window_title));
    EXPECT_TRUE(machine->windows().titles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gipc, GipcFailureTest,
    ::testing::Values(
        FailureCase{"MissingConfiguration", [](support::MachineBuilder&) {},
                    "C:\\GIPC\\gipc.exe d:C:\\PATCHES i:none.ini n:Mine.fff", tools::Gipc::BadConfiguration,
                    "Cannot read the configuration C:\\PATCHES\\none.ini: File not found"},
        FailureCase{"BadEntryLine",
                    [](support::MachineBuilder& b) {
                        b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]", "[Melodic Bank 0]", "piano"});
                    },
                    command, tools::Gipc::BadConfiguration, "bad entry piano"},
        FailureCase{"InstrumentNumbered128",
                    [](support::MachineBuilder& b) {
                        b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]", "[Melodic Bank 0]",
                                                                "PatchDir=C:\\PATCHES\\", "128=piano"});
                    },
                    command, tools::Gipc::BadConfiguration, "bad entry 128=piano"},
        FailureCase{"NoEntries",
                    [](support::MachineBuilder& b) { b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]"}); },
                    command, tools::Gipc::BadConfiguration, "names no patches."},
        FailureCase{"MissingArguments", [](support::MachineBuilder&) {}, "C:\\GIPC\\gipc.exe i:demo.ini",
                    tools::Gipc::BadConfiguration, "Usage: gipc d:<directory> i:<configuration> n:<name>.fff"},
        FailureCase{"MissingPatch",
                    [](support::MachineBuilder& b) {
                        b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]", "[Melodic Bank 0]",
                                                                "PatchDir=C:\\PATCHES\\", "0=piano", "1=absent"});
                    },
                    command, tools::Gipc::BadPatch, "Cannot read the patch C:\\PATCHES\\absent.pat: File not found"},
        // The .INI compiler keeps a file name's trailing blank; gIPC reads the name without it.
        FailureCase{"NameWithATrailingBlank",
                    [](support::MachineBuilder& b) {
                        b.file("C:\\PATCHES\\FLUTE .PAT", "flute");
                        b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]", "[Melodic Bank 0]",
                                                                "PatchDir=C:\\PATCHES\\", "0=flute "});
                    },
                    command, tools::Gipc::BadPatch, "Cannot read the patch C:\\PATCHES\\flute.pat: File not found"},
        FailureCase{"EmptyPatch", [](support::MachineBuilder& b) { b.file("C:\\PATCHES\\ORGAN.PAT", ""); }, command,
                    tools::Gipc::BadPatch, "The patch C:\\PATCHES\\organ.pat is empty or damaged."},
        FailureCase{"NameHoldingAChunkId",
                    [](support::MachineBuilder& b) {
                        b.file("C:\\PATCHES\\PTCHX.PAT", "x");
                        b.text_file("C:\\PATCHES\\DEMO.INI", {"[Ultrasound]", "[Melodic Bank 0]",
                                                                "PatchDir=C:\\PATCHES\\", "0=PTCHX"});
                    },
                    command, tools::Gipc::BadOutput,
                    "The bank does not fit an .FFF file: patch name holds the chunk id PTCH"}),
    [](const ::testing::TestParamInfo<FailureCase>& param_info) { return std::string(param_info.param.name); });

} // namespace
