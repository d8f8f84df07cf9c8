/*
 * Checks how read_configuration() turns the lines of a configuration into entries, a patch
 * directory line and a valid flag. The rules the cases pin down are that an [Ultrasound] line
 * decides validity, that the first melodic bank opens the reading, and that only drum banks after
 * it add entries. Most cases append a short body to a common head and compare the result with
 * lists given in full.
 */
#include "compiler/ConfigurationReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using compiler::read_configuration;
using Lines = std::vector<std::string>;

// Holds the [Ultrasound] line that makes a reading valid. Its own PatchDir line is not the one
// returned; that comes from the first melodic bank.
const Lines head = {
    "###################################", "# Bankwright configuration", "# file for use with gIPC.",
    "# Date - 21.12.2026",                  "###################################", "",
    "[Ultrasound]",                        "PatchDir=C:\\PAT\\",
};

Lines with_head(const Lines& body)
{
    Lines lines = head;
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

TEST(ConfigurationReaderTest, ReadsWhatTheWriterWrites)
{
    const auto read = read_configuration(with_head({
        "", "[Melodic Bank 0]", "BankName=UltraSound melodic bank", "PatchDir=C:\\PAT\\", "0=piano", "#exclude:3",
        "1=organ", "", "[Drum Bank 0]", "BankName=UltraSound drum bank", "PatchDir=C:\\PAT\\", "27=kick",
        "#exclude:1", "28=snare",
    }));
    EXPECT_TRUE(read.valid);
    EXPECT_EQ(read.entries, (Lines{"0=piano", "1=organ", "27=kick", "28=snare"}));
    // The line is kept whole, with "PatchDir=" in front, so taking out the directory is left to
    // the caller.
    EXPECT_EQ(read.patch_dir_line, "PatchDir=C:\\PAT\\");
}

TEST(ConfigurationReaderTest, BanksAndListsByTheirRules)
{
    // Headers are bounded by length: "[Melodic Bank 999]" has 18 letters and "[Drum Bank 99]" has
    // 14, and one more, even a trailing blank, makes the line no header. Behind a header come two
    // lines that are skipped as entries, then entries up to the first empty line.
    struct Case {
        const char* what;
        Lines body;
        Lines entries;
        // The second line after the melodic header, or nullopt when no header was accepted or the
        // file ends before that line.
        std::optional<std::string> patch_dir;
    } cases[] = {
        {"bank 1000 is no header", {"[Melodic Bank 1000]", "N", "D", "0=a"}, {}, std::nullopt},
        {"a trailing blank past the limit", {"[Melodic Bank 999] ", "N", "D", "0=a"}, {}, std::nullopt},
        {"the last line is an entry", {"[Melodic Bank 0]", "N", "D", "0=a", "1=b"}, {"0=a", "1=b"}, "D"},
        {"a line of blanks is an entry", {"[Melodic Bank 0]", "N", "D", "  ", "1=b"}, {"  ", "1=b"}, "D"},
        {"no = is still an entry", {"[Melodic Bank 0]", "N", "D", "junk"}, {"junk"}, "D"},
        {"drums before the melodic bank are ignored",
         {"[Drum Bank 0]", "N", "D0", "27=x", "", "[Melodic Bank 0]", "N", "D1", "0=a"},
         {"0=a"},
         "D1"},
        {"only the first melodic bank, every drum bank after it",
         {"[Melodic Bank 0]", "N", "D0", "0=a", "", "[Melodic Bank 1]", "N", "D1", "0=b", "", "[Drum Bank 0]", "N",
          "D2", "27=c", "", "[Drum Bank 99]", "N", "D3", "27=d", "", "[Drum Bank 100]", "N", "D4", "27=e"},
         {"0=a", "27=c", "27=d"},
         "D0"},
        {"the two lines after a header are never entries", {"[Melodic Bank 0]", "", "", "0=a", "", "1=b"}, {"0=a"}, ""},
        {"a header at the end of the file", {"[Melodic Bank 0]", "N"}, {}, std::nullopt},
        // 18 and 14 letters, more bytes.
        {"the header limits count letters",
         {"[Melodic Bank 99\xC3\xA9]", "N", "D", "0=a", "", "[Drum Bank \xC3\xA9\xC3\xA9]", "N", "D", "27=x"},
         {"0=a", "27=x"},
         "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = read_configuration(with_head(c.body));
        // Valid in every case, even with no entries, because the head alone settles it.
        EXPECT_TRUE(read.valid);
        EXPECT_EQ(read.entries, c.entries);
        EXPECT_EQ(read.patch_dir_line, c.patch_dir);
    }
}

TEST(ConfigurationReaderTest, WithoutTheUltrasoundLineNothingIsRead)
{
    // The bank is well formed and the marker differs only in its small u, so letter case counts in
    // that line.
    const auto read = read_configuration({"[Melodic Bank 0]", "N", "D", "0=a", "[ultrasound]"});
    EXPECT_FALSE(read.valid);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_FALSE(read.patch_dir_line);
    EXPECT_FALSE(read_configuration({}).valid);
}

} // namespace
