#include "bankedit/BankEditorFixture.h"
#include "platform/FileSystem.h"
#include "tools/FffWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const bank_file = "C:\\BANK\\Temp.fff";

tools::FffBank one_patch(std::string copyright)
{
    tools::FffPatch patch;
    patch.name = "piano";
    patch.waves.push_back({.offset = 0, .length = 500, .root_key = 60});
    return {std::move(copyright), "TEMP.DAT", {patch}};
}

std::string times(const std::string& letter, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += letter;
    return out;
}

class CopyrightBytesTest : public support::BankEditorTest {
protected:
    void SetUp() override
    {
        start();
        user->act([&] { main->Dir1.set_path("C:\\BANK"); });
    }
};

// The box counts letters; the bank holds one byte per letter in its code page, and the length byte at 12
// is the number of bytes that follow it.
TEST_F(CopyrightBytesTest, TheBankHoldsTheCopyrightOneBytePerLetter)
{
    const std::string e = "\xC3\xA9";       // é
    const std::string euro = "\xE2\x82\xAC"; // €
    struct Case {
        const char* what;
        std::string typed;
        std::string stored;
    };
    // typed is UTF-8, stored has one byte per letter: é shrinks from two bytes to E9, € from three
    // to 80. The literal is split after \x80 because a hex escape takes in all hex digits that
    // follow, and would swallow the 5.
    const std::vector<Case> cases{
        {"letters beyond ASCII", "Caf" + e + " " + euro + "5\r\n(c)", "Caf\xE9 \x80" "5\r\n(c)"},
        {"the full 220 letters", times(e, 220), std::string(220, '\xE9')},
        {"a letter the code page lacks", "\xE2\x84\x96 1", "? 1"}, // №
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load({"0=piano"});
        machine().files().write_bytes(bank_file, tools::FffWriter::write(one_patch("Old")));
        user->act([&] { main->Text2.set_text(c.typed); });
        ASSERT_EQ(main->Text2.text(), c.typed);
        user->click(main->Command2);
        EXPECT_EQ(main->Label7.caption(), "Processing complete, awaiting new orders...");
        const std::string bank = machine().files().read_bytes(bank_file);
        EXPECT_EQ(bank, tools::FffWriter::write(one_patch(c.stored)));
        // An ASSERT, because the lines below index into the bank and substr throws when its start
        // lies past the end.
        ASSERT_GT(bank.size(), 16 + c.stored.size());
        // Where char is signed, a stored 220 would read as -36 without the cast.
        EXPECT_EQ(static_cast<unsigned char>(bank[12]), c.stored.size());
        EXPECT_EQ(bank.substr(16, c.stored.size()), c.stored);
    }
}

} // namespace
