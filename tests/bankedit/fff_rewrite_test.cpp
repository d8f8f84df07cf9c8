#include "bankedit/BankEditorFixture.h"
#include "bankedit/FffLayout.h"
#include "compiler/ConfigurationWriter.h"
#include "bankedit/RewriteProgress.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "tools/FffWriter.h"
#include "tools/Gipc.h"
#include "tools/ProgramFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The expected box texts further down spell this path out, so a change here has to be made there
// too.
const char* const bank_file = "C:\\BANK\\Temp.fff";
const char* const work_file = "C:\\BANK\\xxx.fff";

tools::FffPatch patch(std::string name, int waves)
{
    // Waves start 1000 apart and are 500 long, so the second one has offset 1000 and no two wave
    // records of a patch are equal.
    tools::FffPatch p;
    p.name = std::move(name);
    for (int w = 0; w < waves; ++w)
        p.waves.push_back({.offset = static_cast<std::uint32_t>(1000 * w), .length = 500, .root_key = 60});
    return p;
}

// Three patches with names and wave counts of different sizes, so a misplaced part shows.
tools::FffBank three_patches(std::string copyright = "Old text (c) 1998")
{
    return {std::move(copyright), "TEMP.DAT", {patch("piano", 1), patch("organ2", 2), patch("fl", 3)}};
}

// A record's parts, from the sizes the writer gives each chunk.
struct Parts {
    // In file order: leading is the name chunk in front of the container, head the 16 bytes that
    // open the container, ptch and layr its two fixed-size chunks, tail the wave records.
    std::string leading, head, ptch, layr, tail;
};

std::vector<Parts> parts_of(const std::string& file, const tools::FffBank& bank)
{
    std::size_t at = 8 + (8 + bank.copyright.size()) + (8 + bank.data_file.size() + 1);
    std::vector<Parts> records;
    for (const auto& p : bank.patches) {
        Parts parts;
        // Each call moves the shared position on, so the calls below have to follow the order of
        // the parts in the file.
        const auto take = [&](std::string& part, std::size_t size) {
            part = file.substr(at, size);
            at += size;
        };
        // An 8-byte chunk header, the name and its terminator: 14 bytes for "piano", 11 for "fl".
        take(parts.leading, 8 + p.name.size() + 1);
        take(parts.head, 16);
        take(parts.ptch, tools::FffWriter::ptch_size);
        take(parts.layr, tools::FffWriter::layr_size);
        take(parts.tail, tools::FffWriter::wave_size * p.waves.size());
        records.push_back(parts);
    }
    return records;
}

std::string head_of(const std::string& file, const tools::FffBank& bank)
{
    // The same sum as the start position in parts_of; the two must agree, or head and records
    // would overlap or leave a gap.
    return file.substr(0, 8 + (8 + bank.copyright.size()) + (8 + bank.data_file.size() + 1));
}

void put_length(std::string& bytes, std::size_t chunk_at, std::size_t length)
{
    // Sets the low two of the four length bytes and leaves the upper two alone, which is enough
    // for lengths up to 65535.
    bytes[chunk_at + 4] = static_cast<char>(length & 0xFF);
    bytes[chunk_at + 5] = static_cast<char>(length >> 8);
}

// Record `own` with the records `partners` merged into it, as the layered file holds it.
std::string merged(const std::vector<Parts>& records, int own, const std::vector<int>& partners)
{
    // The arguments are positions in the bank, not patch numbers. A partner may be listed twice or
    // be the record itself, since the parts are copied from the untouched originals.
    const Parts& r = records[static_cast<std::size_t>(own)];
    std::string out = r.leading;
    // The partners' name chunks go between the record's own name chunk and its container, so the
    // container no longer starts right behind the first name.
    for (int p : partners)
        out += records[static_cast<std::size_t>(p)].leading;
    const std::size_t container = out.size();
    out += r.head + r.ptch + r.layr + r.tail;
    // A partner brings its layer and waves but not its head or PTCH chunk: the effects of the
    // record it joins apply.
    for (int p : partners)
        out += records[static_cast<std::size_t>(p)].layr + records[static_cast<std::size_t>(p)].tail;
    // Byte 12 of the PTCH chunk, which follows the 16 bytes of head, counts the layers: the
    // record's own and one for each partner, so 3 for two partners.
    out[container + 16 + 12] = static_cast<char>(partners.size() + 1);
    // A chunk's length leaves out its own 8-byte header. The name chunks lie before the container
    // and do not count either.
    put_length(out, container, out.size() - container - 8);
    return out;
}

std::string with_file_length(std::string file)
{
    // The file header follows the same rule as a chunk: its length is the file size less 8. It has
    // to be set last, once the records have their final size.
    put_length(file, 0, file.size() - 8);
    return file;
}

class FffRewriteTest : public support::BankEditorTest {
protected:
    void SetUp() override
    {
        // start() has to come first, as it creates the window and the user that the following
        // steps work with. The three rows match the three records of the bank by position.
        start();
        load({"0=piano", "1=organ2", "2=fl"});
        user->act([&] { main->Dir1.set_path("C:\\BANK"); });
        write_bank(tools::FffWriter::write(three_patches()));
    }

    void write_bank(const std::string& bytes) { machine().files().write_bytes(bank_file, bytes); }
    std::string bank() { return machine().files().read_bytes(bank_file); }
    void copyright(const std::string& text) { user->act([&] { main->Text2.set_text(text); }); }
    void compile() { user->click(main->Command2); }

    // The rows and lists a compile leaves as they were when it refuses.
    void expect_refused(const std::string& title, const std::string& bank_before)
    {
        // Reads the bank file again, so a test that put a fault on it has to clear the fault
        // before calling this.
        EXPECT_EQ(bank(), bank_before);
        EXPECT_EQ(main->rows.count(), 3);
        EXPECT_EQ(layers->List1.list_count(), 3);
        EXPECT_EQ(main->Label7.caption(), "Processing stopped, the bank file is unchanged.");
        const auto titles = user->dialogs().box_titles();
        // Stops this helper before back() is called on an empty list; the calling test goes on.
        ASSERT_FALSE(titles.empty());
        EXPECT_EQ(titles.back(), title);
    }
};

TEST_F(FffRewriteTest, TheCopyrightTextIsReplacedAndEverythingAfterItMoves)
{
    // Lengths 0, 4, 18 and 220: empty, shorter than the old text of 17 characters, slightly
    // longer, and the longest the window accepts.
    const std::vector<std::string> texts{"", "Mine", "Line one\r\nLine two", std::string(220, 'c')};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.size());
        // A successful compile empties the patch list and rewrites the bank, so each round needs
        // both afresh.
        load({"0=piano", "1=organ2", "2=fl"});
        write_bank(tools::FffWriter::write(three_patches()));
        copyright(text);
        compile();
        const std::string result = bank();
        // The default settings are the writer's own, so only the text differs.
        EXPECT_EQ(result, tools::FffWriter::write(three_patches(text)));
        ASSERT_GE(result.size(), 16u);
        EXPECT_EQ(static_cast<unsigned char>(result[12]), text.size());
        EXPECT_EQ(result.substr(13, 3), std::string(3, '\0'));
        EXPECT_EQ(bankedit::read_length(result, 0), result.size() - 8);
    }
}

TEST_F(FffRewriteTest, ACompileLeavesTheWorkFileAndEmptiesEveryList)
{
    show_layers();
    // Gives the first entry a partner, so that the layer lists have something in them for the
    // compile to empty.
    add(1);
    compile();
    // The work file stays behind with the same bytes as the finished bank.
    EXPECT_EQ(machine().files().read_bytes(work_file), bank());
    EXPECT_EQ(main->Label7.caption(), "Processing complete, awaiting new orders...");
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_FALSE(main->Shape1.visible());
    EXPECT_FALSE(main->Shape2.visible());
    // The bar grew along its outline, 10 twips a step.
    EXPECT_EQ(main->Shape2.width() % 10, 0);
    EXPECT_GE(main->Shape2.width(), 500);
    EXPECT_LE(main->Shape2.width(), 1010);
    EXPECT_EQ(main->rows.count(), 0);
    EXPECT_EQ(main->List1.list_count(), 0);
    for (toolkit::ListBox* list : {&layers->List1, &layers->List2, &layers->List3, &layers->List4, &layers->List5,
                                   &layers->List6})
        EXPECT_EQ(list->list_count(), 0) << list->name();
    EXPECT_TRUE(main->Command2.enabled());

    // A second press has no entries to give the records: the bank file stays as the first made it.
    const std::string first = bank();
    // The box is announced before the click that raises it, here as in the other tests.
    user->expect_box("Nothing to compile", toolkit::MsgAnswer::Ok);
    compile();
    EXPECT_EQ(bank(), first);
}

TEST_F(FffRewriteTest, EachPatchGetsItsEntrysEffectsPanAndAttenuation)
{
    // The first entry is changed through its fields and the second through the sliders, so both
    // ways of setting a value are covered.
    entry(0).Reverb = "0";
    entry(0).Chorus = "127";
    user->select(main->List1, 1);
    user->move_slider(main->HScroll3, 30);
    user->move_slider(main->HScroll4, 128);
    // The k-th patch gets entry k's values whichever entry is selected.
    user->select(main->List1, 2);
    compile();

    tools::FffBank expected = three_patches("");
    expected.patches[0].reverb = 0;
    expected.patches[0].chorus = 127;
    expected.patches[1].attenuation = 30;
    expected.patches[1].pan = 128;
    const std::string result = bank();
    EXPECT_EQ(result, tools::FffWriter::write(expected));
    const auto ptch = result.find("PTCH");
    ASSERT_NE(ptch, std::string::npos);
    // Reverb and chorus are number and value pairs: 1 with 0, then 2 with 127. The length is given
    // because the literal contains a zero byte, which would otherwise end the string.
    EXPECT_EQ(result.substr(ptch + 18, 4), std::string("\x01\x00\x02\x7F", 4));
}

TEST_F(FffRewriteTest, PartnersAreMergedIntoTheRecordTheyAreLayeredOnto)
{
    const std::string original = tools::FffWriter::write(three_patches(""));
    const auto records = parts_of(original, three_patches(""));
    show_layers();
    // add() works on the selected entry, so the middle record becomes the one that takes in
    // partners from both sides.
    user->select(main->List1, 1);
    add(0);
    add(2);
    compile();

    const std::string result = bank();
    const std::string record1 = merged(records, 1, {0, 2});
    // The expected file is head, then the three records in their old order. Merging copies a
    // partner, so records 0 and 2 are still there on their own.
    EXPECT_EQ(result, with_file_length(head_of(original, three_patches("")) + merged(records, 0, {}) + record1 +
                                       merged(records, 2, {})));
    // Records without partners come out as they went in.
    EXPECT_EQ(merged(records, 0, {}), records[0].leading + records[0].head + records[0].ptch + records[0].layr +
                                          records[0].tail);
    // The name chunks take 15 + 14 + 11 = 40 bytes, so the container of record 1 starts 40 bytes
    // into the record and its layer count stands at 40 + 16 + 12 = 68.
    const std::size_t leadings = records[1].leading.size() + records[0].leading.size() + records[2].leading.size();
    const std::size_t record1_at = result.find(record1);
    ASSERT_NE(record1_at, std::string::npos);
    EXPECT_EQ(result[record1_at + leadings + 16 + 12], 3);
    EXPECT_EQ(bankedit::read_length(result, record1_at + leadings), record1.size() - leadings - 8);
}

TEST_F(FffRewriteTest, SlotsAreReadUpToTheFirstEmptyOneAndAPartnerMayRepeat)
{
    const std::string original = tools::FffWriter::write(three_patches(""));
    const auto records = parts_of(original, three_patches(""));
    // Entry 0 names itself twice. Both copies are merged, which gives record 0 three layers.
    entry(0).Layer_Slots[0] = bankedit::new_layer_slot("0");
    entry(0).Layer_Slots[1] = bankedit::new_layer_slot("0");
    entry(1).Layer_Slots[1] = bankedit::new_layer_slot("2"); // behind an empty slot 0
    compile();
    EXPECT_EQ(bank(), with_file_length(head_of(original, three_patches("")) + merged(records, 0, {0, 0}) +
                                       merged(records, 1, {}) + merged(records, 2, {})));
}

TEST_F(FffRewriteTest, APartnerIsTheEntryWithItsPatchNumber)
{
    // Patch number 27 stands in row 2, so number and position differ and a lookup by position
    // would fail.
    load({"0=piano", "1=organ2", "27=fl"});
    const std::string original = tools::FffWriter::write(three_patches(""));
    const auto records = parts_of(original, three_patches(""));
    entry(0).Layer_Slots[0] = bankedit::new_layer_slot("27");
    entry(0).Layer_Slots[1] = bankedit::new_layer_slot("99"); // no such entry: nothing to merge
    compile();
    // Slot "27" leads to record 2, and "99" adds nothing: record 0 ends with a layer count of 2,
    // not 3.
    EXPECT_EQ(bank(), with_file_length(head_of(original, three_patches("")) + merged(records, 0, {2}) +
                                       merged(records, 1, {}) + merged(records, 2, {})));
}

// Each record takes the settings of the entry in its place: with any other count a record would take
// another entry's settings or be dropped, so the bank file is not touched.
TEST_F(FffRewriteTest, ABankWithoutOneRecordForEachEntryIsRefusedUntouched)
{
    struct Case {
        const char* what;
        int records;
    };
    for (const Case& c : {Case{"a record more than entries", 4}, Case{"a record fewer", 2}}) {
        SCOPED_TRACE(c.what);
        tools::FffBank bank = three_patches();
        // Growing to 4 appends a patch named "extra"; shrinking to 2 drops the last one. The patch
        // list keeps its 3 entries in both cases.
        bank.patches.resize(static_cast<std::size_t>(c.records), patch("extra", 1));
        const std::string before = tools::FffWriter::write(bank);
        write_bank(before);
        user->expect_box("Patch list does not match", toolkit::MsgAnswer::Ok,
                         "C:\\BANK\\Temp.fff holds " + std::to_string(c.records) +
                             " patch records, but the patch list has 3 entries. Each record takes the settings "
                             "of the entry in its place, so there must be one for each entry. The patch list "
                             "holds only the first melodic bank and the drum banks up to 99 of its "
                             "configuration. It was left as it was.");
        compile();
        user->verify();
        expect_refused("Patch list does not match", before);
    }
}

TEST(FffLengths, AreWrittenLowByteFirstInTwoBytes)
{
    struct Case {
        std::size_t length;
        std::string bytes;
    };
    // 4864 is 0x1300, so the low byte 00 comes first and 13 second; 65535 is the largest value two
    // bytes hold. Strings with a zero byte need their size spelled out.
    for (const Case& c : {Case{4864, std::string("\x00\x13", 2)}, Case{200, std::string("\xC8\x00", 2)},
                          Case{65535, "\xFF\xFF"}}) {
        std::string chunk("LAYR\x01\x02\x03\x04", 8);
        bankedit::write_length(chunk, 0, c.length);
        EXPECT_EQ(chunk.substr(4, 2), c.bytes) << c.length;
        // The upper half of the length field keeps what it held before.
        EXPECT_EQ(chunk.substr(6, 2), "\x03\x04");
        EXPECT_EQ(bankedit::read_length(chunk, 0), c.length);
    }
}

TEST(FffRewriteProgress, StepsAreAFiftiethOfEachPassAndTheCountCarriesOn)
{
    bankedit::RewriteProgress progress;
    std::vector<int> shown;
    progress.on_step = [&](int count) { shown.push_back(count); };
    // With a step of 2, five single advances reach a step at 2 and at 4, and 1 is left over.
    progress.start_pass(125); // 2.5 rounds to 2
    for (int i = 0; i < 5; ++i)
        progress.advance(1);
    EXPECT_EQ(progress.count(), 2);
    // With a step of 4, seven advances from zero give one step. Had the leftover 1 been kept, the
    // counter would reach 8 and give two. The total goes on from 2 to 3.
    progress.start_pass(175); // 3.5 rounds to 4, and the counter starts again
    for (int i = 0; i < 7; ++i)
        progress.advance(1);
    EXPECT_EQ(progress.count(), 3);
    // A long jump past the step is still one step.
    progress.advance(41);
    EXPECT_EQ(progress.count(), 4);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FffRewriteTest, AFileWithoutTheExpectedChunksIsRefusedUntouchedWithItsCause)
{
    const std::string good = tools::FffWriter::write(three_patches());
    const std::string header = "C:\\BANK\\Temp.fff does not have a bank file's header: the length it gives is "
                               "not the file's size less 8 bytes, or its copyright text runs past its end. It was "
                               "left as it was.";
    const std::string layout = "C:\\BANK\\Temp.fff does not have the layout of a gIPC bank file: its chunks do "
                               "not make whole patch records. It was left as it was.";
    // Makes the header's length true again after bytes were cut or added, so that the case gets
    // past the length check and fails for the reason it is about.
    const auto fixed = [](std::string bytes) {
        put_length(bytes, 0, bytes.size() - 8);
        return bytes;
    };
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        // A reference to header or layout above, which both outlive the cases.
        const std::string& text;
    };
    const std::vector<Case> cases{
        {"one byte short", [&] { return good.substr(0, good.size() - 1); }, header},
        {"one byte over", [&] { return good + "x"; }, header},
        {"cut inside a record", [&] { return good.substr(0, good.size() / 2); }, header},
        {"shorter than a header", [&] { return good.substr(0, 10); }, header},
        {"a text file", [] { return std::string("[Ultrasound]\r\nPatchDir=C:\\PAT\\\r\n"); }, header},
        {"bytes at +6 and +7 of the header",
         [&] {
             std::string bytes = good;
             // Byte 6 is the third length byte and adds 65536, so the header no longer gives the
             // file's size even though its low two bytes are right.
             bytes[6] = 1;
             return bytes;
         },
         header},
        {"a copyright longer than the file",
         [&] {
             std::string bytes = fixed(good.substr(0, 40));
             bytes[12] = static_cast<char>(200);
             return bytes;
         },
         header},
        {"cut inside a record, its header's length fixed", [&] { return fixed(good.substr(0, good.size() / 2)); },
         layout},
        {"bytes after the last record", [&] { return fixed(good + "NAME"); }, layout},
        {"no patch chunk where one belongs",
         [&] {
             std::string bytes = good;
             // Searching from the end spoils the last record, so the records before it are still
             // good and the check has to get as far as the third.
             bytes.replace(bytes.rfind("PTCH"), 4, "PTCX");
             return bytes;
         },
         layout},
        {"a chunk length that uses +6",
         [&] {
             std::string bytes = good;
             // Adds 65536 to the length of the last layer chunk, which then runs far past the end
             // of the file.
             bytes[bytes.rfind("LAYR") + 6] = 1;
             return bytes;
         },
         layout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.bytes();
        // No reload is needed between cases, unlike after a successful compile: a refusal leaves
        // the rows in place, and expect_refused counts them.
        write_bank(bytes);
        copyright("New text");
        user->expect_box("Not a gIPC bank file", toolkit::MsgAnswer::Ok, c.text);
        compile();
        user->verify();
        expect_refused("Not a gIPC bank file", bytes);
    }
}

TEST_F(FffRewriteTest, AMissingBankFileIsNamedAndNothingIsWritten)
{
    machine().files().kill(bank_file);
    // No gIPC runs: nothing is going to write it.
    user->expect_box("Bank file missing", toolkit::MsgAnswer::Ok,
                     "gIPC has ended, but C:\\BANK\\Temp.fff was not written. Look at gIPC's message in its window "
                     "for the reason.");
    compile();
    user->verify();
    // There are no earlier bytes to compare with, so this checks that no bank file was created and
    // that the rows are still there.
    EXPECT_FALSE(machine().files().file_exists(bank_file));
    EXPECT_EQ(main->rows.count(), 3);
}

TEST_F(FffRewriteTest, ABankFileThatCannotBeReadIsNamedAndLeftAsItWas)
{
    const std::string before = bank();
    // The file exists but cannot be opened, which gives another message than a missing file.
    machine().files().set_fault(bank_file, platform::FaultKind::Locked);
    user->expect_box("Bank file unreadable", toolkit::MsgAnswer::Ok,
                     "Cannot read C:\\BANK\\Temp.fff. It was left as it was.");
    compile();
    user->verify();
    // Without this the check below could not read the bank either.
    machine().files().set_fault(bank_file, std::nullopt);
    expect_refused("Bank file unreadable", before);
}

TEST_F(FffRewriteTest, AFailedWriteLeavesTheBankFileAsItWas)
{
    const std::string before = bank();
    // A fault on either file gives the same result. The message names the bank file even when the
    // work file is the one that cannot be written.
    for (const char* faulty : {bank_file, work_file}) {
        SCOPED_TRACE(faulty);
        machine().files().set_fault(faulty, platform::FaultKind::ReadOnly);
        copyright("New text");
        user->expect_box("Bank file not written", toolkit::MsgAnswer::Ok,
                         "Cannot write C:\\BANK\\Temp.fff. It was left as it was.");
        compile();
        user->verify();
        machine().files().set_fault(faulty, std::nullopt);
        expect_refused("Bank file not written", before);
    }
}

TEST_F(FffRewriteTest, ABankNamedLikeTheWorkFileIsRewrittenInPlace)
{
    // Removes Temp.fff, so the compile cannot succeed by taking the usual bank file.
    machine().files().kill(bank_file);
    machine().files().write_bytes(work_file, tools::FffWriter::write(three_patches()));
    // Makes the bank's path the same as the work file's. The content has to be read in full before
    // the work file is written, or it would be lost.
    user->act([&] { main->Text1.set_text("xxx"); });
    copyright("Mine");
    compile();
    EXPECT_EQ(machine().files().read_bytes(work_file), tools::FffWriter::write(three_patches("Mine")));
}

// The copyright box cuts a longer text; one set past it still does not reach the one-byte length.
TEST_F(FffRewriteTest, ACopyrightTextPastTheLimitIsRefused)
{
    const std::string before = bank();
    // Setting the text without its callback gets a 221st character past the box. The length would
    // still fit into one byte, so it is the limit of 220 that refuses it.
    user->act([&] { main->Text2.set_text(std::string(221, 'c'), toolkit::AllowCallback::No); });
    user->expect_box("Copyright text too long", toolkit::MsgAnswer::Ok,
                     "The copyright text has more than 220 characters. C:\\BANK\\Temp.fff was left as it was.");
    compile();
    user->verify();
    expect_refused("Copyright text too long", before);
}

TEST_F(FffRewriteTest, LayersThatWouldOverflowAContainerAreRefused)
{
    // Two patches with 140 waves each: every slot of the first entry that names patch 1 adds
    // another 140 waves to a single container.
    const tools::FffBank big{"", "TEMP.DAT", {patch("a", 140), patch("b", 140), patch("c", 1)}};
    const std::string before = tools::FffWriter::write(big);
    write_bank(before);
    for (auto& slot : entry(0).Layer_Slots)
        slot = bankedit::new_layer_slot("1");
    // The box names the patch by its row in the patch list, "0=piano", not by the name "a" in the
    // record, since the two are paired by position.
    user->expect_box("Patch too large", toolkit::MsgAnswer::Ok,
                     "With its layers the patch \"0=piano\" would grow past 32767 bytes, more than one patch of a "
                     "bank file can hold. Take some of its layers away. C:\\BANK\\Temp.fff was left as it was.");
    compile();
    user->verify();
    expect_refused("Patch too large", before);
}

// Every container fits, the layered file does not.
TEST_F(FffRewriteTest, LayersThatWouldOverflowTheFileAreRefused)
{
    // Each record takes in the other two, so each container holds 1200 waves and the file 3600
    // instead of 1200.
    const tools::FffBank big{"", "TEMP.DAT", {patch("a", 400), patch("b", 400), patch("c", 400)}};
    const std::string before = tools::FffWriter::write(big);
    write_bank(before);
    for (int row = 0; row < 3; ++row) {
        // Row 0 gets partners 1 and 2, row 1 gets 2 and 0, row 2 gets 0 and 1. Row and patch
        // number are the same here, so the row serves as the slot's value.
        entry(row).Layer_Slots[0] = bankedit::new_layer_slot(std::to_string((row + 1) % 3));
        entry(row).Layer_Slots[1] = bankedit::new_layer_slot(std::to_string((row + 2) % 3));
    }
    // 65543 is 65535, the largest length two bytes hold, plus the 8 header bytes that the length
    // leaves out.
    user->expect_box("Bank file too large", toolkit::MsgAnswer::Ok,
                     "With these settings and layers C:\\BANK\\Temp.fff would grow past 65543 bytes. It was left "
                     "as it was.");
    compile();
    user->verify();
    expect_refused("Bank file too large", before);
}

// Bankwright's own road to a bank: a configuration as the .INI compiler writes it, picked in the
// compile window, built by gipc.exe ("Write .DAT/.FFF"), then "Compile".
class CompileAfterGipcTest : public support::BankEditorTest {
protected:
    using Entries = std::vector<compiler::Config_Entry>;

    CompileAfterGipcTest()
    {
        // Program and setting go into the builder, so they are in place when start() opens the
        // machine from it.
        tools::add_program_file(builder.layout(), "C:\\GIPC", "GIPC.EXE", tools::Gipc::program_name);
        builder.setting("Vornal Zadeziroz", "Bankwright", "gIPC directory", "C:\\GIPC");
    }

    void configuration(const Entries& instruments, const Entries& drums)
    {
        // Has to run before read_and_write(), which starts Bankwright and looks for SET.INI in the
        // directory. In an entry the bank comes second and the patch number third.
        builder.text_file("C:\\PAT\\SET.INI",
                          compiler::configuration_lines(instruments, drums, "C:\\PAT", "12/31/26"));
    }

    // Opens the compile window on C:\PAT, reads SET.INI and starts gIPC.
    void read_and_write()
    {
        start();
        user->act([&] { main->Dir1.set_path("C:\\PAT"); });
        // Finds the file by name, because its place in the list depends on what else the directory
        // holds.
        for (int i = 0; i < main->File1.list_count(); ++i)
            if (main->File1.list(i) == "SET.INI")
                user->select(main->File1, i);
        user->click(main->Command4);
        // Lets work that is already due run without moving the virtual clock on. Unless a delay is
        // set, gIPC is finished after this.
        user->run_for(0);
    }

    // Bankwright gone, for another start on the same machine.
    void restart()
    {
        // Takes things down in the reverse of the order start() built them: the user works on the
        // windows, and the windows on the host's context. On the first round the pointers are
        // still empty and the resets do nothing.
        user.reset();
        layers.reset();
        main.reset();
        host.reset();
    }

    // Empty when the file does not exist, which the tests use to tell whether gIPC has written a
    // bank.
    std::optional<std::string> bank() { return builder.bytes("C:\\PAT\\Temp.fff"); }
    void compile() { user->click(main->Command2); }
};

TEST_F(CompileAfterGipcTest, ABankOfThePatchListsEntriesIsRewritten)
{
    configuration({{"piano", "0", "0", "0"}, {"organ", "0", "1", "0"}}, {{"kick", "0", "27", "0"}});
    read_and_write();
    // Drums follow the instruments in the list, so the kick is the third entry in spite of its
    // number 27.
    ASSERT_EQ(main->List1.items(), (Lines{"0=piano", "1=organ", "27=kick"}));
    const auto before = bank();
    ASSERT_TRUE(before);
    user->act([&] { main->Text2.set_text("Mine"); });
    user->select(main->List1, 2);
    user->move_slider(main->HScroll1, 5);
    compile();
    EXPECT_EQ(main->Label7.caption(), "Processing complete, awaiting new orders...");
    const auto after = bank();
    ASSERT_TRUE(after);
    // The text starts at byte 16, behind the 8-byte file header and the 8-byte chunk header.
    EXPECT_EQ(after->substr(16, 4), "Mine");
    // The drum's reverb went to the drum's record, the third.
    const auto ptch = after->rfind("PTCH");
    ASSERT_NE(ptch, std::string::npos);
    // The reverb value is the second byte of the first effect pair, which starts at byte 18 of the
    // PTCH chunk. The last such chunk belongs to the third record.
    EXPECT_EQ((*after)[ptch + 19], 5);
}

// gIPC builds a record for every entry of every bank; the patch list holds only those of the first
// melodic bank and of the drum banks whose headers it reads.
TEST_F(CompileAfterGipcTest, ABankWithEntriesThePatchListLeftOutIsRefusedUntouched)
{
    struct Case {
        const char* what;
        Entries instruments;
        Entries drums;
        Lines entries;
    };
    // In both cases gIPC builds three records while the list shows two entries: first the organ in
    // bank 1 is missing from it, then the kick in drum bank 100.
    const std::vector<Case> cases{
        {"instruments in banks 0 and 1, a drum in bank 0",
         {{"piano", "0", "0", "0"}, {"organ", "1", "1", "0"}},
         {{"kick", "0", "27", "0"}},
         {"0=piano", "27=kick"}},
        {"a drum in drum bank 100", {{"piano", "0", "0", "0"}, {"organ", "0", "1", "0"}},
         {{"kick", "100", "27", "0"}},
         {"0=piano", "1=organ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh start, because the builder's files are read by a newly opened
        // machine.
        restart();
        configuration(c.instruments, c.drums);
        read_and_write();
        ASSERT_EQ(main->List1.items(), c.entries);
        const auto before = bank();
        ASSERT_TRUE(before);
        user->expect_box("Patch list does not match", toolkit::MsgAnswer::Ok,
                         support::BoxText::containing("C:\\PAT\\Temp.fff holds 3 patch records, but the patch "
                                                      "list has 2 entries."));
        compile();
        user->verify();
        EXPECT_EQ(bank(), before);
        EXPECT_EQ(main->Label7.caption(), "Processing stopped, the bank file is unchanged.");
        EXPECT_EQ(main->List1.items(), c.entries);
    }
}

// The compile window does not wait for gIPC: while it runs, a missing bank file is on its way.
TEST_F(CompileAfterGipcTest, WhileGipcRunsAMissingBankIsWaitedForThenCompiled)
{
    // The delay has to be set before gIPC starts. It keeps the program running while the first
    // compile is pressed.
    builder.tool("gipc.exe", "delay", "5000");
    configuration({{"piano", "0", "0", "0"}}, {});
    read_and_write();
    EXPECT_TRUE(main->Command2.enabled());
    user->expect_box("Bank file missing", toolkit::MsgAnswer::Ok,
                     "Cannot read C:\\PAT\\Temp.fff. Let gIPC finish writing it, then press Compile again.");
    compile();
    user->verify();
    EXPECT_FALSE(bank());
    EXPECT_EQ(main->rows.count(), 1);

    // Moves the virtual clock past the delay, so gIPC ends and the bank appears. The entry is
    // still in the list, so the second compile needs no new reading of the configuration.
    user->run_for(5000);
    ASSERT_TRUE(bank());
    compile();
    EXPECT_EQ(main->Label7.caption(), "Processing complete, awaiting new orders...");
}

// A name that keeps its file's trailing blank: gIPC looks for the file without it, says so in its
// window and ends without writing the bank.
TEST_F(CompileAfterGipcTest, AfterGipcFailedTheMissingBankPointsToItsMessage)
{
    builder.file("C:\\PAT\\flute .pat", std::string(30, 'f'));
    configuration({{"flute ", "0", "0", "0"}}, {});
    read_and_write();
    EXPECT_EQ(main->List1.items(), (Lines{"0=flute "}));
    // The compile window accepts the configuration, so the failure shows up in gIPC alone.
    EXPECT_EQ(main->Label7.caption(), "Valid gIPC .INI file");
    // With no gIPC task left, the compile reports that the program has ended instead of asking the
    // user to wait, although its window is still open.
    EXPECT_TRUE(machine().programs().running_tasks(tools::Gipc::program_name).empty());
    EXPECT_NE(machine().windows().find(tools::Gipc::finished_window_title), 0u);

    user->expect_box("Bank file missing", toolkit::MsgAnswer::Ok,
                     "gIPC has ended, but C:\\PAT\\Temp.fff was not written. Look at gIPC's message in its window "
                     "for the reason.");
    compile();
    user->verify();
    EXPECT_FALSE(bank());
    EXPECT_EQ(main->List1.items(), (Lines{"0=flute "}));
    // gIPC's window is still there to read.
    EXPECT_NE(machine().windows().find(tools::Gipc::finished_window_title), 0u);
}

} // namespace
