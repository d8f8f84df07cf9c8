#include "panel/KvxWindowsFixture.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/WindowList.h"
#include "player/MidAssociation.h"
#include "tools/Regedit.h"
#include "tools/SupportFileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr const char* command_key = "HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";
// exports() compares whole command lines with this text, so a change of case, spacing or path in
// the started command makes the count drop to 0 instead of failing with a near match.
constexpr const char* export_line =
    "C:\\WINDOWS\\Regedit.exe /E C:\\WINDOWS\\player.reg HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";
constexpr const char* export_file = "C:\\WINDOWS\\player.reg";
// Holds no "midiplay.bat", so a read of this command leaves the box unticked.
const std::string media_player = "mplayer.exe /play /close \"%1\"";

// kvx on a machine with Regedit, the two registry files of the first run and an open command for
// .MID files; the control panel is shown by the test, step by step.
class MidAssociationTest : public panel_test::KvxWindowsTest {
protected:
    MidAssociationTest()
    {
        builder.file("C:\\WINDOWS\\MIDMEDIA.REG", tools::support_file_bytes(1));
        builder.file("C:\\WINDOWS\\MIDIPLAY.REG", tools::support_file_bytes(2));
    }

    // The registry value and Regedit must be in the builder before open(), and main().show() comes
    // last because the first showing already starts the export. With nullopt the key is never
    // created, which is a different case from an empty command.
    void show_with_command(std::optional<std::string> command)
    {
        if (command)
            builder.registry_value(command_key, "", *command);
        if (with_regedit)
            tools::Regedit::add_to_demo(builder.layout());
        open();
        user->act([&] { main().show(); });
    }

    // Counts over everything started so far in the run, so expected values grow from step to step
    // within a test.
    int exports()
    {
        const auto lines = started();
        return static_cast<int>(std::count(lines.begin(), lines.end(), export_line));
    }

    // The "(absent)" text keeps a missing key apart from a key with an empty value.
    std::string open_command()
    {
        return machine().registry().get_string(command_key, "").value_or("(absent)");
    }

    // Looked at only inside show_with_command(), so a test has to clear it before that call.
    bool with_regedit = true;

    bool ticked() { return main().MidiPlayer.value() == toolkit::CheckBox::Checked; }
};

// One command as found in the registry and the state the box must take from it. With subkey left
// null no key is added below the command's.
struct ReadCase {
    const char* what;
    std::string command;
    bool ticked;
    // A key below the open command's, exported after its value.
    const char* subkey = nullptr;
};

// Found by GoogleTest through the argument's type; a failing case is then reported by its
// description rather than as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class AssociationReadTest : public MidAssociationTest, public ::testing::WithParamInterface<ReadCase> {};

// Follows one export through its stages: right after showing, the file exists but is unread; after
// 200 it is read and still there; after 500 more it is gone. The registry value itself must come
// through unchanged.
TEST_P(AssociationReadTest, TheFirstShowingExportsReadsAndDeletesTheKey)
{
    if (GetParam().subkey)
        builder.registry_value(std::string(command_key) + "\\" + GetParam().subkey, "", "x");
    show_with_command(GetParam().command);
    EXPECT_EQ(exports(), 1);
    EXPECT_EQ(machine().record().starts().back().style, platform::WindowStyle::MaximizedFocus);
    EXPECT_TRUE(builder.exists(export_file));
    // Player tells whether the key has been read, not what was found: it turns to "Checked" even
    // in the cases where the box stays unticked.
    EXPECT_EQ(main().Player.text(), "UnChecked");

    user->run_for(200);
    EXPECT_EQ(main().Player.text(), "Checked");
    EXPECT_EQ(ticked(), GetParam().ticked);
    EXPECT_EQ(main().Label14.visible(), !GetParam().ticked);
    EXPECT_TRUE(builder.exists(export_file));
    // The box was set from code: nothing was imported.
    EXPECT_EQ(machine().record().keys_typed_into("Registry Editor"), "");

    user->run_for(500);
    EXPECT_FALSE(builder.exists(export_file));
    EXPECT_EQ(open_command(), GetParam().command);

    // Read once a run: a minimise and a restore export nothing more.
    user->minimise(main());
    user->restore(main());
    user->run_for(1000);
    EXPECT_EQ(exports(), 1);
}

// The search is for "midiplay.bat" as a case-sensitive part of the command: "midiplay.bat.old"
// ticks the box, "MIDIPLAY.BAT" does not. In the last case the name occurs only in the path of the
// subkey, which comes later in the export, and must not count.
INSTANTIATE_TEST_SUITE_P(
    MidAssociation, AssociationReadTest,
    ::testing::Values(ReadCase{"DOS player", "midiplay.bat \"%1\"", true},
                      ReadCase{"inside a longer path", "C:\\WINDOWS\\midiplay.bat.old \"%1\"", true},
                      ReadCase{"capital letters", "C:\\WINDOWS\\MIDIPLAY.BAT \"%1\"", false},
                      ReadCase{"Media Player", media_player, false},
                      ReadCase{"on a later line only", media_player, false, "midiplay.bat"}));

// As long as Player stays "UnChecked", each change of the window's size starts another export: one
// at the showing, a second at the minimise, a third at the restore.
TEST_F(MidAssociationTest, WithoutTheKeyTheBoxIsInertAndEveryResizeAsksAgain)
{
    show_with_command(std::nullopt);
    user->run_for(1000);
    EXPECT_EQ(main().Player.text(), "UnChecked");
    EXPECT_FALSE(ticked());

    // A click only changes the face.
    user->click(main().MidiPlayer);
    EXPECT_TRUE(ticked());
    EXPECT_EQ(machine().record().keys_typed_into("Registry Editor"), "");
    EXPECT_EQ(open_command(), "(absent)");

    user->minimise(main());
    EXPECT_EQ(exports(), 2);

    // Once the key is there, the next export is read and sets the box.
    machine().registry().set_string(command_key, "", media_player);
    user->restore(main());
    user->run_for(200);
    EXPECT_EQ(exports(), 3);
    EXPECT_EQ(main().Player.text(), "Checked");
    // The earlier click had ticked the box. The read replaces that with what the registry says,
    // and Media Player means unticked.
    EXPECT_FALSE(ticked());
}

TEST_F(MidAssociationTest, WithoutRegeditTheTimerFindsNoExportAndEveryResizeAsksAgain)
{
    with_regedit = false;
    show_with_command(media_player);
    // Armed after the start whether or not Regedit came up.
    EXPECT_TRUE(main().Timer4.running());
    user->run_for(200);
    EXPECT_FALSE(main().Timer4.running());
    EXPECT_FALSE(main().Timer5.running());
    EXPECT_EQ(main().Player.text(), "UnChecked");
    EXPECT_FALSE(ticked());
    EXPECT_TRUE(main().Label14.visible());
    EXPECT_FALSE(builder.exists(export_file));

    user->minimise(main());
    EXPECT_TRUE(main().Timer4.running());
    user->run_for(1000);
    EXPECT_EQ(main().Player.text(), "UnChecked");
    EXPECT_FALSE(user->program_ended());
}

TEST_F(MidAssociationTest, TheBoxSwitchesThePlayerBothWays)
{
    show_with_command(media_player);
    // Long enough for the read and the deletion of the export. The two ASSERTs stop the test if
    // the read did not happen, since clicks made before it import nothing.
    user->run_for(1500);
    ASSERT_EQ(main().Player.text(), "Checked");
    ASSERT_FALSE(ticked());

    user->click(main().MidiPlayer);
    EXPECT_EQ(started().back(), "regedit C:\\WINDOWS\\MIDIPLAY.REG");
    EXPECT_EQ(machine().record().starts().back().style, platform::WindowStyle::Hidden);
    // The record of typed keys adds up over the run: one {ESC} after the first import, two after
    // the second.
    EXPECT_EQ(machine().record().keys_typed_into("Registry Editor"), "{ESC}");
    EXPECT_EQ(main().MidiPlayer.tooltip(), "Play.Exe");
    EXPECT_FALSE(main().Label14.visible());
    EXPECT_EQ(machine().windows().active_title(), "Vornal Control Panel");
    // The import reaches the registry only after some time has run, so the command is checked
    // after this wait and not directly after the click.
    user->run_for(100);
    EXPECT_NE(open_command().find("midiplay.bat"), std::string::npos);

    user->click(main().MidiPlayer);
    EXPECT_EQ(started().back(), "regedit C:\\WINDOWS\\MIDMEDIA.REG");
    EXPECT_EQ(machine().record().keys_typed_into("Registry Editor"), "{ESC}{ESC}");
    EXPECT_EQ(main().MidiPlayer.tooltip(), "Media Player");
    EXPECT_TRUE(main().Label14.visible());
    user->run_for(100);
    EXPECT_EQ(open_command().find("midiplay.bat"), std::string::npos);
}

TEST_F(MidAssociationTest, AMissingRegistryFileChangesTheBoxAllTheSame)
{
    show_with_command(media_player);
    user->run_for(1500);
    // Deleted after the first read has finished, so only the import for the click is affected.
    // Tooltip and label follow the click while the registry keeps its old command.
    machine().files().kill("C:\\WINDOWS\\MIDIPLAY.REG");

    user->click(main().MidiPlayer);
    EXPECT_EQ(main().MidiPlayer.tooltip(), "Play.Exe");
    EXPECT_FALSE(main().Label14.visible());
    EXPECT_EQ(open_command(), media_player);
    EXPECT_FALSE(user->program_ended());
}

} // namespace
