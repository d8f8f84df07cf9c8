/*
 * Checks the helpers that read a directory or file path from a machine's environment or system
 * settings, and the one that reports a drive's free bytes. Tests first describe the machine
 * through the builder, then open it and pass it to a helper. Texts of up to 144 characters come
 * back whole, while longer or unset ones come back empty.
 */
#include "common/PathHelpers.h"

#include "platform/Environment.h"
#include "platform/Machine.h"
#include "platform/System.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

class PathHelpersTest : public ::testing::Test {
protected:
    // Call this after the builder is filled in. The fixture owns the opened machine, so the
    // returned reference lasts until the test ends or open() is called again.
    platform::Machine& open()
    {
        machine_ = builder.open(scheduler_);
        return *machine_;
    }

    support::MachineBuilder builder;

private:
    support::ManualScheduler scheduler_;
    std::unique_ptr<platform::Machine> machine_;
};

// The 145-character buffer: 144 characters and the NUL fit, one more does not.
const std::string fits(144, 'x');
const std::string too_long(145, 'x');

struct VariableCase {
    const char* variable;
    std::string (*helper)(platform::Machine&);
    // An empty optional means that the variable is not set at all.
    std::optional<std::string> value;
    std::string expected;
};

TEST_F(PathHelpersTest, VariablesGoThroughTheBufferRule)
{
    const VariableCase cases[] = {
        {"IWDIR", &common::InterwaveDirectory, "C:\\IWAVE", "C:\\IWAVE"},
        {"IWDIR", &common::InterwaveDirectory, std::nullopt, ""},
        {"IWDIR", &common::InterwaveDirectory, "C:\\" + fits.substr(3), "C:\\" + fits.substr(3)},
        {"IWDIR", &common::InterwaveDirectory, too_long, ""},
        {"INTERWAVE", &common::InterwaveIniFile, "C:\\IWAVE\\IW.INI", "C:\\IWAVE\\IW.INI"},
        {"INTERWAVE", &common::InterwaveIniFile, std::nullopt, ""},
        {"INTERWAVE", &common::InterwaveIniFile, too_long, ""},
    };
    for (const auto& c : cases) {
        // Each row gets its own machine, so a variable set by one row cannot leak into an unset
        // row.
        support::MachineBuilder local;
        if (c.value)
            local.env(c.variable, *c.value);
        support::ManualScheduler scheduler;
        auto machine = local.open(scheduler);
        EXPECT_EQ(c.helper(*machine), c.expected) << c.variable << " = " << c.value.value_or("(unset)");
    }
}

TEST_F(PathHelpersTest, HelpersReadAfreshAtEachCall)
{
    builder.env("IWDIR", "C:\\IWAVE");
    auto& machine = open();
    EXPECT_EQ(common::InterwaveDirectory(machine), "C:\\IWAVE");
    machine.environment().set("IWDIR", "D:\\DRIVER");
    EXPECT_EQ(common::InterwaveDirectory(machine), "D:\\DRIVER");
    machine.environment().unset("IWDIR");
    EXPECT_EQ(common::InterwaveDirectory(machine), "");
}

TEST_F(PathHelpersTest, WindowsDirectoryComesFromTheSystem)
{
    builder.description().system().windows_directory = "C:\\WIN95";
    auto& machine = open();
    EXPECT_EQ(common::WindowsDirectory(machine), "C:\\WIN95");
    // The text is 3 + 145 = 148 characters, so the result is empty rather than cut short.
    machine.system().set_windows_directory("C:\\" + too_long);
    EXPECT_EQ(common::WindowsDirectory(machine), "");
}

TEST_F(PathHelpersTest, DiskFreeCountsLargeDrivesIn64Bits)
{
    // More free bytes than a signed 32-bit number holds must not read as a small or negative figure.
    const std::int64_t three_gigabytes = 3'000'000'000;
    // Read as a signed 32-bit number, 3,000,000,000 would come out as -1,294,967,296.
    builder.free_space('C', static_cast<std::uint64_t>(three_gigabytes));
    builder.drive('E', platform::DriveSpec{});
    builder.free_space('E', 1'310'820);
    auto& machine = open();

    EXPECT_EQ(common::DiskFree(machine, "C:\\"), three_gigabytes);
    // The lower-case letter must find the drive that was added as 'E'.
    EXPECT_EQ(common::DiskFree(machine, "e:\\"), 1'310'820);
}

TEST_F(PathHelpersTest, DiskFreeOfAnUnusableDriveIsZero)
{
    builder.cdrom('D', false);
    auto& machine = open();
    EXPECT_EQ(common::DiskFree(machine, "D:\\"), 0);  // not ready
    EXPECT_EQ(common::DiskFree(machine, "K:\\"), 0);  // absent
    EXPECT_EQ(common::DiskFree(machine, ""), 0);
}

} // namespace
