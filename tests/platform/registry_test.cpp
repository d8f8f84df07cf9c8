/*
 * Checks the registry as a store in memory, its REGEDIT4 text form, and the file in which a
 * machine keeps it. Most tests use a bare Registry, and the last two open a machine on a built
 * tree to see when the file is written and when it must not be. Names are matched without regard
 * to case but keep the case they were made with. An import either applies as a whole or throws
 * RegistryFormatError with file and line and changes nothing.
 */
#include "PlatformFixture.h"

#include "platform/Registry.h"

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {
const char* midfile = "HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";
}

// Asking for something absent is not an error: get_string gives an empty result, and the delete
// calls return false the second time. Only a malformed key path raises an error.
TEST(Registry, ValuesKeysAndCaseBlindNames)
{
    Registry r;
    r.set_string(midfile, "", "C:\\WINDOWS\\MPLAYER.EXE /play /close %1");
    r.set_dword("HKEY_CURRENT_USER\\Software\\Vornal", "Count", 10);
    EXPECT_EQ(r.get_string("hkey_classes_root\\MIDFILE\\Shell\\Open\\Command", ""), "C:\\WINDOWS\\MPLAYER.EXE /play /close %1");
    // A number can be read as text, in decimal, or through get with its type kept.
    EXPECT_EQ(r.get_string("HKEY_CURRENT_USER\\Software\\Vornal", "count"), "10");
    EXPECT_EQ(r.get("HKEY_CURRENT_USER\\Software\\Vornal", "COUNT"), RegistryValue::number(10));
    EXPECT_FALSE(r.get_string("HKEY_CURRENT_USER\\Software\\Vornal", "other"));
    EXPECT_FALSE(r.get_string("HKEY_CURRENT_USER\\Software\\None", "x"));
    // Only the deepest key was set, so its parents were made along the way. The root keys, such as
    // HKEY_USERS, exist even when nothing was stored under them.
    EXPECT_TRUE(r.key_exists("HKEY_CLASSES_ROOT\\midfile\\shell"));
    EXPECT_TRUE(r.key_exists("HKEY_USERS"));
    EXPECT_EQ(r.subkeys("HKEY_CLASSES_ROOT\\MIDFILE"), std::vector<std::string>{"shell"});
    EXPECT_EQ(r.value_names("HKEY_CURRENT_USER\\Software\\Vornal"), std::vector<std::string>{"Count"});

    EXPECT_TRUE(r.delete_value("HKEY_CURRENT_USER\\Software\\Vornal", "COUNT"));
    EXPECT_FALSE(r.delete_value("HKEY_CURRENT_USER\\Software\\Vornal", "COUNT"));
    EXPECT_TRUE(r.delete_key_tree("HKEY_CLASSES_ROOT\\midfile"));
    EXPECT_FALSE(r.key_exists(midfile));
    EXPECT_FALSE(r.delete_key_tree("HKEY_CLASSES_ROOT\\midfile"));

    // A path needs a known root key and no empty part, so a doubled or trailing backslash is
    // refused as well.
    for (const char* bad : {"", "SOFTWARE\\X", "HKEY_CURRENT_USER\\\\X", "HKEY_NOWHERE\\X", "HKEY_CURRENT_USER\\X\\"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(error_of([&] { r.set_string(bad, "a", "b"); }), 5);
    }
    // A root key itself cannot be deleted, only what lies under it.
    EXPECT_EQ(error_of([&] { r.delete_key_tree("HKEY_CURRENT_USER"); }), 5);
}

TEST(Registry, ExportAndImportRoundTrip)
{
    Registry r;
    r.set_string("HKEY_CURRENT_USER\\Software\\Vornal", "Path", "C:\\IWAVE \"quoted\"");
    r.set_string("HKEY_CURRENT_USER\\Software\\Vornal", "", "default");
    r.set_dword("HKEY_CURRENT_USER\\Software\\Vornal\\Sub", "n", 0xdeadbeef);
    // The length is given explicitly so that the string is taken as two raw bytes, the form in
    // which binary data is held.
    r.set("HKEY_CURRENT_USER\\Software\\Vornal\\Sub", "bin", RegistryValue{RegistryValueType::Binary, std::string("\x01\xff", 2), 0});
    r.create_key("HKEY_CURRENT_USER\\Software\\Vornal\\Empty");
    r.set_string("HKEY_LOCAL_MACHINE\\Other", "x", "y");

    std::string text = r.export_text("hkey_current_user\\software\\vornal");
    // Values appear in the order they were set, Path before the default value, which is written as
    // @. Subkeys are sorted, so Empty comes before Sub though it was made later, and a key without
    // values still gets its header. Backslashes and quotes are escaped, and the header has the
    // stored case although the request was in lower case.
    EXPECT_EQ(text,
              "REGEDIT4\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Vornal]\r\n"
              "\"Path\"=\"C:\\\\IWAVE \\\"quoted\\\"\"\r\n"
              "@=\"default\"\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Vornal\\Empty]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Vornal\\Sub]\r\n"
              "\"n\"=dword:deadbeef\r\n"
              "\"bin\"=hex:01,ff\r\n\r\n");

    Registry copy;
    copy.import_text(text, "vornal.reg");
    EXPECT_EQ(copy.export_text("HKEY_CURRENT_USER\\Software\\Vornal"), text);
    EXPECT_FALSE(copy.key_exists("HKEY_LOCAL_MACHINE\\Other"));
    // Exporting an absent key is no error and gives just the file header.
    EXPECT_EQ(r.export_text("HKEY_CURRENT_USER\\Software\\None"), "REGEDIT4\r\n\r\n");
}

TEST(Registry, ImportMergesDeletesAndAcceptsLfAndContinuations)
{
    Registry r;
    r.set_string("HKEY_CURRENT_USER\\Keep", "a", "1");
    r.set_string("HKEY_CURRENT_USER\\Gone\\Deep", "b", "2");
    r.set_string("HKEY_CURRENT_USER\\Keep", "drop", "3");
    // Uses bare LF line ends. A minus before a key name deletes that key with all below it, and a
    // minus as the value deletes that one value. A backslash at the end of a hex line joins the
    // next one, so the bytes 00, 01 and 02 come from two lines.
    r.import_text("REGEDIT4\n"
                  "\n"
                  "; a comment\n"
                  "[-HKEY_CURRENT_USER\\Gone]\n"
                  "[HKEY_CURRENT_USER\\Keep]\n"
                  "\"drop\"=-\n"
                  "\"new\"=\"n\"\n"
                  "\"bytes\"=hex:00,01,\\\n"
                  "  02\n",
                  "merge.reg");
    EXPECT_EQ(r.get_string("HKEY_CURRENT_USER\\Keep", "a"), "1");
    EXPECT_EQ(r.get_string("HKEY_CURRENT_USER\\Keep", "new"), "n");
    EXPECT_FALSE(r.get("HKEY_CURRENT_USER\\Keep", "drop"));
    // The explicit length 3 is needed because the first byte is zero, which would otherwise end
    // the string at once.
    EXPECT_EQ(r.get("HKEY_CURRENT_USER\\Keep", "bytes")->data, std::string("\0\1\2", 3));
    EXPECT_FALSE(r.key_exists("HKEY_CURRENT_USER\\Gone"));
}

TEST(Registry, InvalidTextIsNamedAndChangesNothing)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"REGEDIT5\r\n", 1},
        {"REGEDIT4\r\n\"a\"=\"b\"\r\n", 2},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X\r\n", 2},
        {"REGEDIT4\r\n[SOFTWARE\\X]\r\n", 2},
        {"REGEDIT4\r\n[-HKEY_CURRENT_USER]\r\n", 2},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"unclosed\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"bad \\n escape\"\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=dword:123456789\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=dword:xyz\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=hex:1,2\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=hex(2):00\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\" \"b\"\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"b\" junk\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\nplain=1\r\n", 3},
        {"REGEDIT4\r\n[-HKEY_CURRENT_USER\\X]\r\n\"a\"=\"b\"\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=hex:00,\\\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\Y]\r\n\"a\"=\"1\"\r\n[HKEY_CURRENT_USER\\Y\r\n", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Registry r;
        // Each case gets a fresh registry with a known value under X. The cases that write to X or
        // delete it would show here if part of them had been applied.
        r.set_string("HKEY_CURRENT_USER\\X", "a", "old");
        try {
            r.import_text(c.text, "in.reg");
            // ADD_FAILURE lets the function go on, so the state is still checked and the remaining
            // cases still run. FAIL would return at once.
            ADD_FAILURE() << "no error";
        } catch (const RegistryFormatError& e) {
            EXPECT_EQ(e.file(), "in.reg");
            EXPECT_EQ(e.line(), c.line) << e.what();
        }
        EXPECT_EQ(r.get_string("HKEY_CURRENT_USER\\X", "a"), "old");
        // What came before the bad line is not kept either.
        EXPECT_FALSE(r.key_exists("HKEY_CURRENT_USER\\Y"));
    }
}

// The builder reads the values back while the machine is still open, so each change has to be
// saved at once and not when the machine closes. The first value must survive the save caused by
// the second.
TEST_F(PlatformTest, RegistryIsSavedAfterEveryChange)
{
    builder.registry_value("HKEY_CURRENT_USER\\Software\\Vornal", "first", "1");
    open();
    machine().registry().set_string("HKEY_CURRENT_USER\\Software\\Vornal", "second", "2");
    EXPECT_EQ(builder.read_registry("HKEY_CURRENT_USER\\Software\\Vornal", "first"), "1");
    EXPECT_EQ(builder.read_registry("HKEY_CURRENT_USER\\Software\\Vornal", "second"), "2");
    machine().registry().delete_key_tree("HKEY_CURRENT_USER\\Software\\Vornal");
    EXPECT_FALSE(builder.read_registry("HKEY_CURRENT_USER\\Software\\Vornal", "first"));
}

TEST_F(PlatformTest, UnreadableRegistryStopsTheMachineAndIsLeftAlone)
{
    builder.write();
    const std::string damaged = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Vornal]\r\n\"a\"=\"1\"\r\n\"b\"=oops\r\n";
    auto file = builder.root() / "registry.reg";
    // The temporary stream closes at the end of this statement, so the text is complete on disk
    // before the machine opens. Binary mode keeps the CRLF pairs as they are for the comparison at
    // the end.
    std::ofstream(file, std::ios::binary) << damaged;
    try {
        platform::Machine::open(builder.root(), scheduler);
        FAIL() << "opened";
    } catch (const RegistryFormatError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_EQ(e.line(), 5);
    }
    std::ifstream in(file, std::ios::binary);
    std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, damaged);
}
