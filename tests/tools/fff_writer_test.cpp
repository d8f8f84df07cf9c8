/*
 * Checks the byte layout of the bank files that FffWriter produces, and of the demo banks, by
 * parsing them independently of the writer. walk() steps from chunk to chunk by the stored 16-bit
 * lengths and records the offsets, which the tests then compare with ids, sizes and field values.
 * patch() builds the input, while count() searches for ids byte by byte, a second view that also
 * sees ids hidden in text. The refusal tests cover inputs whose result such a reader would
 * misread.
 */
#include "tools/FffWriter.h"

#include "tools/DemoCdrom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using tools::FffBank;
using tools::FffPatch;
using tools::FffWave;
using tools::FffWriter;

// The cast keeps a byte such as 0xFF at 255 where char is signed, and at() throws on an offset
// past the end.
unsigned u8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b.at(at)); }
// Low byte first: the bytes 34 12 read as 0x1234.
unsigned u16(const std::string& b, std::size_t at) { return u8(b, at) | (u8(b, at + 1) << 8); }
// The stored length leaves out the 8 bytes of id and length, so 8 is added to get the step to the
// next chunk.
std::size_t chunk_size(const std::string& b, std::size_t at) { return u16(b, at + 4) + 8; }

// A bank file taken apart the way the bank editor takes it: by 16-bit lengths alone.
struct Walk {
    std::size_t copyright_length = 0;
    std::size_t bank_head = 0;
    struct Record {
        std::size_t leading, container, patch, layer, tail;
    };
    std::vector<Record> records;
    std::size_t end = 0;
};

Walk walk(const std::string& b, std::size_t patches)
{
    Walk w;
    w.copyright_length = u8(b, 12);
    std::size_t at = 16 + w.copyright_length;
    at += chunk_size(b, at);
    w.bank_head = at;
    for (std::size_t i = 0; i < patches; ++i) {
        Walk::Record r{};
        r.leading = at;
        at += chunk_size(b, at);
        r.container = at;
        std::size_t container_end = at + chunk_size(b, at);
        // The patch chunk starts 16 bytes into its container: the 8-byte chunk header and 8 bytes
        // more.
        r.patch = at + 16;
        r.layer = r.patch + chunk_size(b, r.patch);
        r.tail = r.layer + chunk_size(b, r.layer);
        EXPECT_LE(r.tail, container_end);
        // Steps over the waves by the container's length; they are not walked one by one.
        at = container_end;
        w.records.push_back(r);
    }
    w.end = at;
    return w;
}

std::size_t count(const std::string& b, const std::string& id, std::size_t from)
{
    std::size_t n = 0;
    for (std::size_t at = b.find(id, from); at != std::string::npos; at = b.find(id, at + 1))
        ++n;
    return n;
}

FffPatch patch(std::string name, std::uint8_t reverb, std::uint8_t chorus, std::uint8_t pan, std::uint8_t att,
               std::size_t waves)
{
    FffPatch p;
    p.name = std::move(name);
    p.reverb = reverb;
    p.chorus = chorus;
    p.pan = pan;
    p.attenuation = att;
    for (std::size_t i = 0; i < waves; ++i)
        p.waves.push_back(FffWave{static_cast<std::uint32_t>(32 + i * 2048), 2048, 1024, 22050, 60, {}});
    return p;
}

TEST(FffWriter, LaysOutTheChunksTheBankEditorWalks)
{
    FffBank bank{"(c) Test", "TEST.DAT", {patch("One", 10, 20, 30, 40, 1), patch("Two", 0, 127, 64, 5, 3)}};
    const std::string b = FffWriter::write(bank);

    EXPECT_EQ(b.substr(0, 4), "FFFF");
    EXPECT_EQ(u16(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "CPRT");
    EXPECT_EQ(u8(b, 12), 8u);
    EXPECT_EQ(u8(b, 13) | u8(b, 14) | u8(b, 15), 0u);
    EXPECT_EQ(b.substr(16, 8), "(c) Test");

    Walk w = walk(b, 2);
    EXPECT_EQ(b.substr(16 + 8, 4), "DATA");
    EXPECT_EQ(w.end, b.size());
    struct Expect {
        unsigned reverb, chorus, pan, attenuation;
        std::size_t waves;
    } expect[] = {{10, 20, 30, 40, 1}, {0, 127, 64, 5, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = w.records[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.substr(r.leading, 4), "NAME");
        EXPECT_EQ(b.substr(r.container, 4), "PROG");
        ASSERT_EQ(b.substr(r.patch, 4), "PTCH");
        EXPECT_EQ(chunk_size(b, r.patch), FffWriter::ptch_size);
        EXPECT_EQ(u8(b, r.patch + 12), 1u);  // layer count
        EXPECT_EQ(u8(b, r.patch + 18), 1u);
        EXPECT_EQ(u8(b, r.patch + 19), expect[i].reverb);
        EXPECT_EQ(u8(b, r.patch + 20), 2u);
        EXPECT_EQ(u8(b, r.patch + 21), expect[i].chorus);
        ASSERT_EQ(b.substr(r.layer, 4), "LAYR");
        EXPECT_EQ(chunk_size(b, r.layer), FffWriter::layr_size);
        EXPECT_EQ(u8(b, r.layer + 16), expect[i].pan);
        EXPECT_EQ(u8(b, r.layer + 35), expect[i].attenuation);
        std::size_t container_end = r.container + chunk_size(b, r.container);
        EXPECT_EQ(container_end - r.tail, expect[i].waves * FffWriter::wave_size);
        EXPECT_EQ(b.substr(r.tail, 4), "WAVE");
    }
}

TEST(FffWriter, EmptyCopyrightPutsTheDataChunkAtSixteen)
{
    const std::string b = FffWriter::write(FffBank{"", "X.DAT", {}});
    EXPECT_EQ(u8(b, 12), 0u);
    EXPECT_EQ(b.substr(16, 4), "DATA");
    EXPECT_EQ(walk(b, 0).end, b.size());
}

TEST(FffWriter, RefusesWhatTheBankEditorCouldNotWalk)
{
    EXPECT_THROW(FffWriter::write(FffBank{std::string(221, 'c'), "X.DAT", {}}), std::length_error);
    EXPECT_NO_THROW(FffWriter::write(FffBank{std::string(220, 'c'), "X.DAT", {}}));
    EXPECT_THROW(FffWriter::write(FffBank{"", "X.DAT", {patch("My PTCH", 0, 0, 0, 0, 1)}}), std::invalid_argument);
    EXPECT_THROW(FffWriter::write(FffBank{"LAYR", "X.DAT", {}}), std::invalid_argument);
    FffBank big{"", "X.DAT", {}};
    // 300 patches of 8 waves are 2400 wave records, in a file whose overall length must fit 16
    // bits, at most 65535.
    for (int i = 0; i < 300; ++i)
        big.patches.push_back(patch("P", 0, 0, 0, 0, 8));
    EXPECT_THROW(FffWriter::write(big), std::length_error);
}

TEST(FffWriter, DemoBankFilesWalkCleanlyWithOneScanHitPerChunk)
{
    for (const std::string& name : tools::DemoCdrom::bank_files()) {
        if (name.ends_with(".DAT"))
            continue;
        SCOPED_TRACE(name);
        const std::string b = tools::DemoCdrom::bank_file_bytes(name);
        std::size_t patches = count(b, "NAME", 0);
        ASSERT_GT(patches, 0u);
        EXPECT_EQ(walk(b, patches).end, b.size());
        // The bank editor's effects pass scans every byte from 14 + copyright length for these ids.
        std::size_t scan_from = 14 + u8(b, 12);
        // A surplus hit would mean that the id also occurs somewhere other than at the head of its
        // chunk.
        EXPECT_EQ(count(b, "PTCH", scan_from), patches);
        EXPECT_EQ(count(b, "LAYR", scan_from), patches);
    }
}

} // namespace
