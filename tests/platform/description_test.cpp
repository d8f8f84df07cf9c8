#include "platform/Description.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Description full_description()
{
    Description d;
    d.system().windows_directory = "D:\\WIN95";
    d.system().platform = PlatformId::WindowsNT;
    d.system().font_height.reset();
    d.system().restart_refused = 1314;
    d.system().current_drive = 'D';
    d.set_drive('C', DriveSpec{DriveType::Fixed, "disks/c", true, 130000000, 200000000, "SYSTEM"});
    d.set_drive('D', DriveSpec{DriveType::CdRom, "D", false, {}, {}, "VORNAL CD"});
    d.set_drive('E', DriveSpec{DriveType::NoRootDir, {}, true, {}, {}, {}});
    d.set_drive('M', DriveSpec{DriveType::Removable, "M", true, {}, {}, {}});
    d.set_environment("INTERWAVE", "C:\\IWAVE\\IW.INI");
    d.set_environment("Odd", "a = b ; c");
    d.card() = CardSpec{1048576, true};
    d.set_midi_out({-1, "MIDI Mapper", 0});
    d.set_midi_out({0, "UltraSound MIDI Synth", 4});
    d.set_midi_in({0, "UltraSound MIDI In", 0});
    d.set_tool_value("IWINIT.EXE", "delay", "250");
    d.set_tool_value("play.exe", "memory", "out");
    d.add_tool("winmixer.exe");
    d.add_fault({FaultKind::ReadOnly, "C:\\IWAVE\\IW.INI"});
    d.add_fault({FaultKind::Locked, "C:\\WINDOWS\\WIN.INI"});
    return d;
}

} // namespace

TEST(Description, WrittenTextReadsBackEqual)
{
    Description d = full_description();
    Description back = Description::parse(d.to_text(), "machine.ini");
    EXPECT_EQ(back, d);
    EXPECT_EQ(back.tool_value("iwinit.exe", "delay"), "250");
    EXPECT_EQ(back.tool_value("IWInit.Exe", "delay"), "250");
    EXPECT_EQ(back.tool_value("play.exe", "memory"), "out");
    EXPECT_FALSE(back.tool_value("iwinit.exe", "busy"));
    EXPECT_FALSE(back.tool_value("regedit.exe", "delay"));
    EXPECT_TRUE(back.tools().contains("winmixer.exe"));
}

TEST(Description, HandWrittenFileWithCommentsAndDefaults)
{
    // Mixed line ends and the blanks around keys and values must not change what is read.
    auto d = Description::parse("; a machine\r\n"
                                "# another comment\n"
                                "\n"
                                "[drive c]\n"
                                "  type =  fixed  \n"
                                "[drive D]\n"
                                "type = cdrom\n"
                                "ready = no\n"
                                "[environment]\n"
                                "IWDIR = C:\\IWAVE\n"
                                "EMPTY =\n");
    ASSERT_NE(d.drive('C'), nullptr);
    EXPECT_EQ(d.drive('c')->path, "C");  // the folder defaults to the letter
    EXPECT_TRUE(d.drive('C')->ready);
    // No figure given is not the same as 0 bytes free.
    EXPECT_FALSE(d.drive('C')->free);
    EXPECT_FALSE(d.drive('D')->ready);
    EXPECT_EQ(d.system(), SystemSpec{});
    EXPECT_EQ(d.card(), CardSpec{});
    // A line with nothing after the = still defines a variable, with an empty value.
    ASSERT_EQ(d.environment().size(), 2u);
    EXPECT_EQ(d.environment()[1].second, "");
}

TEST(Description, EveryMalformedLineIsNamedWithItsLine)
{
    struct Case {
        const char* text;
        int line;
        const char* expected;  // a piece of what the message says was expected
    };
    const Case cases[] = {
        {"type = fixed\n", 1, "[section] header before"},
        {"[drive C]\ntype = fixed\njunk\n", 3, "key = value"},
        {"[drive C]\ntype = floppy\n", 2, "fixed, cdrom, removable or absent"},
        {"[drive 1]\ntype = fixed\n", 1, "drive letter"},
        {"[drive C]\npath = C\n", 1, "type = line"},
        {"[drive C]\ntype = fixed\npath = ../outside\n", 3, "below the machine root"},
        {"[drive C]\ntype = fixed\npath = /etc\n", 3, "below the machine root"},
        {"[drive C]\ntype = fixed\nready = maybe\n", 3, "yes or no"},
        {"[drive C]\ntype = fixed\nfree = lots\n", 3, "whole number of bytes"},
        {"[drive C]\ntype = fixed\nfree = -5\n", 3, "whole number of bytes"},
        {"[drive C]\ntype = fixed\ncolour = red\n", 3, "one of the keys"},
        {"[drive C]\ntype = fixed\ntype = cdrom\n", 3, "only once"},
        {"[drive E]\ntype = absent\nlabel = X\n", 1, "no key but type = absent"},
        {"[drive C]\ntype = fixed\n[drive c]\ntype = fixed\n", 3, "each section once"},
        {"[system]\nplatform = 98\n", 2, "95 or nt"},
        {"[system]\nfont height = big\n", 2, "pixels or none"},
        {"[system]\nrestart = refused\n", 2, "refused <error code>"},
        {"[system]\nrestart = maybe\n", 2, "allowed or refused"},
        {"[system]\nwindows directory = WINDOWS\n", 2, "full path"},
        {"[system]\ncurrent drive = CD\n", 2, "drive letter"},
        {"[card]\nmemory = 4M\n", 2, "whole number of bytes"},
        {"[card]\nbusy = 1\n", 2, "yes or no"},
        {"[midi out -2]\nname = X\n", 1, "-1 to 255"},
        {"[midi in -1]\nname = X\n", 1, "0 to 255"},
        {"[midi out 0]\nopens = yes\n", 1, "name = line"},
        {"[midi out 0]\nname = X\nopens = no\n", 3, "yes or an error code"},
        {"[tool ]\n", 1, "program file name"},
        {"[tool iwinit.exe]\ndelay ms = 250\n", 2, "one of the keys busy, delay in [tool iwinit.exe]"},
        {"[tool IWINIT.EXE]\nBusy = yes\n", 2, "one of the keys busy, delay"},
        {"[tool play.exe]\ndelay = 100\n", 2, "one of the keys memory in [tool play.exe]"},
        {"[tool logmidi.exe]\ndelay = 5\nmemory = out\n", 3, "one of the keys delay in [tool logmidi.exe]"},
        {"[tool gipc.exe]\ndelay = 5\ndelay = 6\n", 3, "only once"},
        {"[tool winmixer.exe]\ndelay = 5\n", 2, "no key in [tool winmixer.exe]; only gipc.exe, iwinit.exe"},
        {"[fault]\nhidden = C:\\X\n", 2, "read only = <path>"},
        {"[fault]\nlocked = X.TXT\n", 2, "full path"},
        {"[environment]\nPATH = a\npath = b\n", 3, "only once"},
        {"[environment]\n= value\n", 2, "key before '='"},
        {"[printers]\n", 1, "known section"},
        {"[system\n", 1, "ending in ']'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Description::parse(c.text, "/m/machine.ini");
            ADD_FAILURE() << "no error";
        } catch (const DescriptionError& e) {
            EXPECT_EQ(e.file(), "/m/machine.ini");
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
            std::string message = e.what();
            EXPECT_NE(message.find("/m/machine.ini, line " + std::to_string(c.line)), std::string::npos) << message;
        }
    }
}

TEST(Description, EveryKeyAProgramReadsIsTaken)
{
    std::string text;
    for (const auto& [tool, keys] : Description::tool_keys()) {
        text += "[tool " + tool + "]\n";
        for (const auto& key : keys)
            text += key + " = 1\n";
    }
    auto d = Description::parse(text);
    for (const auto& [tool, keys] : Description::tool_keys())
        for (const auto& key : keys)
            EXPECT_EQ(d.tool_value(tool, key), "1") << tool << " " << key;
}

// The README's example, as printed there: every key it shows is one the machine takes.
TEST(Description, TheReadmeExampleIsAccepted)
{
    auto d = Description::parse(R"(; the demo machine, shortened
[system]
windows directory = C:\WINDOWS
platform = 95
font height = 13
restart = allowed

[drive C]
type = fixed
path = C
label = SYSTEM

[drive D]
type = cdrom
ready = yes

[drive E]
type = absent

[environment]
INTERWAVE = C:\IWAVE\IW.INI
IWDIR = C:\IWAVE

[card]
memory = 4194304
busy = no

[midi out -1]
name = MIDI Mapper

[midi out 0]
name = UltraSound MIDI Synth

[tool iwinit.exe]
delay = 250

[fault]
read only = C:\IWAVE\IW.INI
)");
    EXPECT_EQ(d.tool_value("iwinit.exe", "delay"), "250");
    ASSERT_EQ(d.faults().size(), 1u);
    EXPECT_EQ(d.drive('D')->type, DriveType::CdRom);
}

TEST(Description, ValuesThatCannotBeWrittenAreRefused)
{
    Description d;
    // The line break would start a new line in the file, and the = in the key below would end the
    // key early; neither text would read back equal.
    d.set_environment("X", "two\nlines");
    EXPECT_THROW(d.to_text(), Error);
    Description k;
    k.set_tool_value("iwinit.exe", "a=b", "1");
    EXPECT_THROW(k.to_text(), Error);
}

TEST(Description, LoadNamesTheMissingFile)
{
    try {
        Description::load("/nonexistent-vornal-root");
        // Reached only when load() did not throw.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), 53);
        EXPECT_NE(std::string(e.what()).find("machine.ini"), std::string::npos);
    }
}
