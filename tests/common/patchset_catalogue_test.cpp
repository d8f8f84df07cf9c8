/*
 * Checks the catalogue that links the four patch set controls with the text in IW.INI, in both
 * directions. Control states lead to the set names to write; a default line leads back to its row
 * and from there to new control states. Each row also yields its description, file list and vendor
 * section lines. Sixteen control states share twelve rows, because an add-on set exists only where
 * the instruments box is clear.
 */
#include "common/PatchsetCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using common::BoxState;
using common::PatchsetControls;
using common::Toggle;

// Short names keep the tables below readable. The four values in braces stand for instruments,
// drums, economy and extra bank, so {Ticked, Clear, Off, Off} has only instruments ticked.
constexpr auto Clear = BoxState::Clear;
constexpr auto Ticked = BoxState::Ticked;
constexpr auto Off = Toggle::Disabled;
constexpr auto On = Toggle::Enabled;

// With the extra bank on, a second name is written only if instruments is clear: {Clear, Ticked,
// Off, On} gives vornal_inst_mono and then vornal_inst_addon. With instruments ticked, as in
// {Ticked, Clear, Off, On}, the extra bank changes nothing.
struct WriteCase {
    PatchsetControls controls;
    std::vector<std::string> written;  // in order; the last remains
};

// Every state of the four controls, with the names the write-back writes.
const WriteCase write_cases[] = {
    {{Clear, Clear, Off, Off}, {"vornal_full_mono"}},
    {{Clear, Clear, Off, On}, {"vornal_full_mono", "vornal_full_addon"}},
    {{Ticked, Ticked, Off, Off}, {"vornal_full_stereo"}},
    {{Ticked, Ticked, Off, On}, {"vornal_full_stereo"}},
    {{Clear, Ticked, Off, Off}, {"vornal_inst_mono"}},
    {{Clear, Ticked, Off, On}, {"vornal_inst_mono", "vornal_inst_addon"}},
    {{Ticked, Clear, Off, Off}, {"vornal_drum_mono"}},
    {{Ticked, Clear, Off, On}, {"vornal_drum_mono"}},
    {{Clear, Clear, On, Off}, {"vornal_economy_full_mono"}},
    {{Clear, Clear, On, On}, {"vornal_economy_full_mono", "vornal_economy_full_addon"}},
    {{Ticked, Ticked, On, Off}, {"vornal_economy_full_stereo"}},
    {{Ticked, Ticked, On, On}, {"vornal_economy_full_stereo"}},
    {{Clear, Ticked, On, Off}, {"vornal_economy_inst_mono"}},
    {{Clear, Ticked, On, On}, {"vornal_economy_inst_mono", "vornal_economy_inst_addon"}},
    {{Ticked, Clear, On, Off}, {"vornal_economy_drum_mono"}},
    {{Ticked, Clear, On, On}, {"vornal_economy_drum_mono"}},
};

TEST(PatchsetCatalogue, ControlStateWritesItsNamesInOrder)
{
    for (const auto& c : write_cases) {
        std::vector<std::string> written;
        for (const auto* set : common::patchsets_written_for(c.controls))
            written.emplace_back(set->name);
        EXPECT_EQ(written, c.written) << "first expected: " << c.written.front();
        // Stops the test on a null row, which the next line would dereference.
        ASSERT_NE(common::patchset_for(c.controls), nullptr);
        // patchset_for must agree with the last name written, since that is the one that stays in
        // the file.
        EXPECT_EQ(common::patchset_for(c.controls)->name, c.written.back());
    }
}

struct ReadCase {
    std::string line;
    PatchsetControls before;
    PatchsetControls after;
};

// Reading sets both boxes outright but only ever switches the toggles on. A line with an economy
// or add-on name turns its toggle on; a plain name leaves the toggles as they were.
TEST(PatchsetCatalogue, DefaultLineSetsTheControlsAndNeverTurnsATogglesOff)
{
    const PatchsetControls all_on{Ticked, Ticked, On, On};
    // The boxes start ticked here as well, so a clear box in the result must come from the line
    // that was read.
    const PatchsetControls all_off{Ticked, Ticked, Off, Off};
    const ReadCase cases[] = {
        {"default=vornal_full_stereo", all_off, {Ticked, Ticked, Off, Off}},
        {"default=vornal_full_mono", all_off, {Clear, Clear, Off, Off}},
        {"default=vornal_drum_mono", all_off, {Ticked, Clear, Off, Off}},
        {"default=vornal_inst_mono", all_off, {Clear, Ticked, Off, Off}},
        {"default=vornal_full_addon", all_off, {Clear, Clear, Off, On}},
        {"default=vornal_inst_addon", all_off, {Clear, Ticked, Off, On}},
        {"default=vornal_economy_full_stereo", all_off, {Ticked, Ticked, On, Off}},
        {"default=vornal_economy_full_mono", all_off, {Clear, Clear, On, Off}},
        {"default=vornal_economy_drum_mono", all_off, {Ticked, Clear, On, Off}},
        {"default=vornal_economy_inst_mono", all_off, {Clear, Ticked, On, Off}},
        {"default=vornal_economy_full_addon", all_off, {Clear, Clear, On, On}},
        {"default=vornal_economy_inst_addon", all_off, {Clear, Ticked, On, On}},
        // A full (16-bit) plain name leaves economy and extra bank on.
        {"default=vornal_full_mono", all_on, {Clear, Clear, On, On}},
    };
    for (const auto& c : cases) {
        const auto* set = common::patchset_for_default_line(c.line);
        ASSERT_NE(set, nullptr) << c.line;
        auto after = common::controls_after_reading(*set, c.before);
        EXPECT_EQ(after.instruments, c.after.instruments) << c.line;
        EXPECT_EQ(after.drums, c.after.drums) << c.line;
        EXPECT_EQ(after.economy, c.after.economy) << c.line;
        EXPECT_EQ(after.extra_bank, c.after.extra_bank) << c.line;
        // Current names are not taken for older ones, so the two checks do not overlap.
        EXPECT_FALSE(common::is_legacy_default_line(c.line));
    }
}

TEST(PatchsetCatalogue, WritingThenReadingGivesTheSameBoxes)
{
    for (const auto& set : common::patchsets()) {
        // Rebuilds the controls that lead to this row; only an add-on row needs the extra bank on.
        PatchsetControls controls{set.instruments, set.drums, set.economy,
                                  set.is_addon() ? On : Off};
        ASSERT_NE(common::patchset_for(controls), nullptr);
        EXPECT_EQ(common::patchset_for(controls)->name, set.name);
        // The address is compared, so the lookup must give the row in the table itself and not an
        // equal copy.
        EXPECT_EQ(common::patchset_for_default_line(common::default_line(set.name)), &set);
    }
}

// A null row alone does not make a default line invalid: callers have to ask
// is_legacy_default_line too.
TEST(PatchsetCatalogue, OlderNamesAreValidButKnownToNoRow)
{
    for (const char* line : {"default=zr5_full_mono", "default=zr5_full_stereo", "default=zr5_economy_full_mono",
                             "default=zr5_economy_full_stereo"}) {
        EXPECT_TRUE(common::is_legacy_default_line(line)) << line;
        EXPECT_EQ(common::patchset_for_default_line(line), nullptr) << line;
    }
}

// The whole line has to match, with letter case and blanks. A mere beginning such as
// "default=vornal_full" finds nothing, and neither does a name without "default=".
TEST(PatchsetCatalogue, NearMissesMatchNothing)
{
    for (const char* line : {"default=Vornal_full_stereo", "default=vornal_full_stereo ", " default=vornal_full_stereo",
                             "Default=vornal_full_stereo", "default=ZR5_full_mono", "default=zr5_full_mono ",
                             "vornal_full_stereo", "default=", "", "default=vornal_full"}) {
        EXPECT_EQ(common::patchset_for_default_line(line), nullptr) << '"' << line << '"';
        EXPECT_FALSE(common::is_legacy_default_line(line)) << '"' << line << '"';
    }
}

TEST(PatchsetCatalogue, DerivedLines)
{
    const auto& stereo = common::patchset(common::PatchsetId::FullStereo);
    EXPECT_EQ(common::description_line(stereo), "vornal_full_stereo=Vornal full stereo(16)");
    EXPECT_EQ(common::file_list_line(stereo), "vornal_full_stereo=vorn_im.fff, vorn_is.fff, vorn_ds.fff");
    EXPECT_EQ(common::default_line(stereo.name), "default=vornal_full_stereo");
    // A header, then one line for each file in the order of the file list, each giving the
    // directory, and an empty line to close the section.
    EXPECT_EQ(common::vendor_section_lines(stereo, "D:\\BANK"),
              (std::vector<std::string>{"[vendor vornal_full_stereo]", "vorn_im.fff=D:\\BANK", "vorn_is.fff=D:\\BANK",
                                        "vorn_ds.fff=D:\\BANK", ""}));
    // A drive root keeps its backslash.
    const auto& mono = common::patchset(common::PatchsetId::EconomyFullMono);
    // This set has no third file, so only two file lines stand between the header and the empty
    // line.
    EXPECT_EQ(common::vendor_section_lines(mono, "D:\\"),
              (std::vector<std::string>{"[vendor vornal_economy_full_mono]", "v8_im.fff=D:\\", "vorn_dm.fff=D:\\", ""}));
}

TEST(PatchsetCatalogue, VendorOrderAndIdsCoverEverySetOnce)
{
    std::vector<std::string> order;
    for (const auto* set : common::patchsets_in_vendor_order())
        order.emplace_back(set->name);
    // The six 16-bit sets come first and the six economy sets follow in the same order.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "vornal_full_stereo", "vornal_full_mono", "vornal_full_addon", "vornal_drum_mono",
                         "vornal_inst_mono", "vornal_inst_addon", "vornal_economy_full_stereo",
                         "vornal_economy_full_mono", "vornal_economy_full_addon", "vornal_economy_drum_mono",
                         "vornal_economy_inst_mono", "vornal_economy_inst_addon"}));
    // Looking up a row's id must lead back to that same row, so two rows sharing an id would fail
    // here.
    for (const auto& set : common::patchsets())
        EXPECT_EQ(&common::patchset(set.id), &set) << set.name;
}

// A list starts with the instrument bank, v8_im.fff for economy sets, and ends with the drums,
// which have no economy version. A third file stands between them only for ticked instruments or
// an add-on: vornal_full_stereo has vorn_is.fff there, while vornal_inst_mono goes straight from
// vorn_im.fff to vorn_ds.fff.
TEST(PatchsetCatalogue, EveryFileListHasTheMonoBankAndSixteenBitDrums)
{
    std::set<std::string> names;
    for (const auto& set : common::patchsets()) {
        names.emplace(set.name);
        auto files = set.files();
        // front and back need a list that is not empty, so the test stops here if it is too short.
        ASSERT_GE(files.size(), 2u) << set.name;
        EXPECT_EQ(files.front(), set.is_economy() ? "v8_im.fff" : "vorn_im.fff") << set.name;
        EXPECT_EQ(files.back(), set.drums == Ticked ? "vorn_ds.fff" : "vorn_dm.fff") << set.name;
        EXPECT_EQ(files.size() == 3, set.instruments == Ticked || set.is_addon()) << set.name;
    }
    // The set drops duplicates, so reaching twelve also proves that no two rows share a name.
    EXPECT_EQ(names.size(), 12u);
}

} // namespace
