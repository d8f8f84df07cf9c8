/*
 * Checks the MIDI device layer and the sound card behind it. A Midi object hands out handles for
 * its listed devices, and cache requests made on a handle are written to the event record and, for
 * the synthesiser or the mapper, passed to the card. The card keeps the cached patches and drums
 * and is busy while something holds it. The last two tests drive the card directly, without Midi
 * in between.
 */
#include "platform/Card.h"
#include "platform/Description.h"
#include "platform/EventRecord.h"
#include "platform/Midi.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

using platform::MidiHandle;
using platform::MmResult;
using platform::PatchArray;
using Kind = platform::EventRecord::CacheKind;

namespace {

platform::CardSpec card_spec()
{
    platform::CardSpec described;
    described.memory = 4194304;
    return described;
}

class MidiTest : public ::testing::Test {
protected:
    support::ManualScheduler scheduler;
    platform::EventRecord record{scheduler};
    // Members are initialised in the order they are declared, so scheduler, record and card must
    // stay above midi, which is built from them.
    platform::Card card{card_spec()};
    // Each entry gives a device number, a name and the result of opening it: 0 lets the open
    // succeed, while the 6 of "Refusing port" comes back from out_open. Number -1 is the mapper.
    platform::Midi midi{{{-1, "MIDI Mapper", 0},
                         {0, "UltraSound MIDI Synth", 0},
                         {1, "A synthesiser with a name longer than thirty-one", 0},
                         {2, "Refusing port", 6}},
                        {{0, "UltraSound MIDI In", 0}},
                        card,
                        record};

    MidiHandle open_out(int device)
    {
        // A failed open is reported here but does not stop the calling test, which then goes on
        // with whatever the handle holds.
        MidiHandle handle = 0;
        EXPECT_EQ(midi.out_open(handle, device), MmResult::NoError);
        return handle;
    }
};

TEST_F(MidiTest, DevicesReportTheirNamesAndCounts)
{
    EXPECT_EQ(midi.out_num_devs(), 3u);  // the mapper is not counted
    EXPECT_EQ(midi.in_num_devs(), 1u);

    platform::MidiCaps caps;
    ASSERT_EQ(midi.out_get_dev_caps(-1, caps), MmResult::NoError);
    EXPECT_EQ(caps.name(), "MIDI Mapper");
    ASSERT_EQ(midi.out_get_dev_caps(0, caps), MmResult::NoError);
    EXPECT_EQ(caps.name(), "UltraSound MIDI Synth");
    ASSERT_EQ(midi.out_get_dev_caps(1, caps), MmResult::NoError);
    EXPECT_EQ(caps.name(), "A synthesiser with a name longe");  // 31 characters and the NUL
    EXPECT_EQ(caps.product_name.back(), '\0');
    ASSERT_EQ(midi.out_get_dev_caps(2, caps), MmResult::NoError);  // caps answer even where open fails
    EXPECT_EQ(midi.out_get_dev_caps(3, caps), MmResult::BadDeviceId);
    EXPECT_EQ(midi.out_get_dev_caps(12, caps), MmResult::BadDeviceId);

    ASSERT_EQ(midi.in_get_dev_caps(0, caps), MmResult::NoError);
    EXPECT_EQ(caps.name(), "UltraSound MIDI In");
    EXPECT_EQ(midi.in_get_dev_caps(-1, caps), MmResult::BadDeviceId);
}

TEST_F(MidiTest, OpenAndCloseFollowTheDeviceRules)
{
    MidiHandle handle = 0;
    EXPECT_EQ(midi.out_open(handle, 2), static_cast<MmResult>(6));
    // A refused open leaves the caller's handle at zero.
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(midi.out_open(handle, 7), MmResult::BadDeviceId);

    MidiHandle synth = open_out(0);
    EXPECT_NE(synth, 0u);
    MidiHandle second = 0;
    // An output device can be open only once at a time; it is free again after out_close.
    EXPECT_EQ(midi.out_open(second, 0), MmResult::Allocated);
    EXPECT_EQ(midi.out_close(synth), MmResult::NoError);
    EXPECT_EQ(midi.out_close(synth), MmResult::InvalidHandle);
    MidiHandle again = open_out(0);
    // A reopened device gets a new handle, so the stale one from before the close cannot be
    // mistaken for it.
    EXPECT_NE(again, synth);

    MidiHandle input = 0;
    EXPECT_EQ(midi.in_open(input, 0), MmResult::NoError);
    EXPECT_EQ(midi.out_close(input), MmResult::InvalidHandle);  // not an output handle
    EXPECT_TRUE(midi.in_is_open(0));
    EXPECT_EQ(midi.in_close(input), MmResult::NoError);

    // The result of opening can be changed after construction; 4 is the value that the next line
    // sees as Allocated.
    midi.set_out_open_result(-1, 4);
    EXPECT_EQ(midi.out_open(handle, -1), MmResult::Allocated);
}

TEST_F(MidiTest, AnOpenSynthesiserHoldsTheCard)
{
    EXPECT_FALSE(card.busy());
    MidiHandle mapper = open_out(-1);
    // Opening the mapper alone does not take the card, even though cache requests sent through it
    // can reach the card.
    EXPECT_FALSE(card.busy());
    MidiHandle synth = open_out(0);
    EXPECT_TRUE(card.busy());
    EXPECT_EQ(card.holders(), std::vector<std::string>{"UltraSound MIDI Synth"});
    midi.out_close(synth);
    EXPECT_FALSE(card.busy());
    midi.out_close(mapper);
}

TEST_F(MidiTest, CacheRequestsAreRecordedAsPassedAndReachTheCardThroughSynthOrMapper)
{
    MidiHandle mapper = open_out(-1);
    MidiHandle synth = open_out(0);
    MidiHandle port = open_out(1);
    PatchArray patches{};
    patches[0] = 0;
    // Each entry is a mask with one bit per channel, so 0xFFFF asks for patch 5 on all 16
    // channels.
    patches[5] = 0xFFFF;

    struct Case {
        MidiHandle handle;
        Kind kind;
        unsigned code;
        int device;
        bool reaches_card;
        MmResult result;
    };
    // Code 7 is refused by the card but still counts as having reached it, and is recorded with
    // its error. The plain port answers NotSupported without involving the card, yet its request
    // is recorded too.
    const Case cases[] = {
        {mapper, Kind::Melodic, 3, -1, true, MmResult::NoError},
        {mapper, Kind::Drum, 3, -1, true, MmResult::NoError},
        {synth, Kind::Melodic, 2, 0, true, MmResult::NoError},
        {synth, Kind::Melodic, 7, 0, true, MmResult::InvalidFlag},
        {synth, Kind::Drum, 4, 0, true, MmResult::NoError},
        {port, Kind::Melodic, 2, 1, false, MmResult::NotSupported},
    };
    for (const auto& c : cases) {
        // Each call gets its own copy, because the array is passed for writing and a query or an
        // uncache changes it. The record is later compared with the untouched original.
        PatchArray array = patches;
        MmResult result = c.kind == Kind::Melodic ? midi.out_cache_patches(c.handle, 0, array, c.code)
                                                  : midi.out_cache_drum_patches(c.handle, 0, array, c.code);
        EXPECT_EQ(result, c.result) << c.code;
    }
    // The sizes must match before the loop indexes the record by case number.
    ASSERT_EQ(record.midi_requests().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& r = record.midi_requests()[i];
        EXPECT_EQ(r.device, cases[i].device);
        EXPECT_EQ(r.kind, cases[i].kind);
        EXPECT_EQ(r.code, cases[i].code);
        EXPECT_EQ(r.bank_or_patch, 0u);
        EXPECT_EQ(r.array, patches);
        EXPECT_EQ(r.reached_card, cases[i].reaches_card);
        EXPECT_EQ(r.result, static_cast<unsigned>(cases[i].result));
    }
    EXPECT_EQ(record.midi_requests()[3].code, 7u);

    PatchArray unknown{};
    EXPECT_EQ(midi.out_cache_patches(0x1234, 0, unknown, 2), MmResult::InvalidHandle);
    // A request on an unknown handle is turned away before it is recorded, so the count has not
    // moved.
    EXPECT_EQ(record.midi_requests().size(), std::size(cases));
}

TEST_F(MidiTest, MapperWithoutTheSynthesiserKeepsRequestsFromTheCard)
{
    // This second device list has a mapper but no synthesiser under the name used in the fixture,
    // so the mapper has no way to the card. It shares the fixture's card and record, so back()
    // below is this request.
    platform::Midi plain{{{-1, "MIDI Mapper", 0}, {0, "Some MIDI port", 0}}, {}, card, record};
    MidiHandle handle = 0;
    ASSERT_EQ(plain.out_open(handle, -1), MmResult::NoError);
    PatchArray array{};
    array[1] = 1;
    EXPECT_EQ(plain.out_cache_patches(handle, 0, array, 2), MmResult::NotSupported);
    EXPECT_FALSE(record.midi_requests().back().reached_card);
    EXPECT_TRUE(card.cached_patches().empty());
}

TEST(Card, CachesQueriesAndUncachesByChannelMask)
{
    platform::Card card{card_spec()};
    PatchArray array{};
    array[3] = 0x0001;
    array[9] = 0xFFFF;
    EXPECT_EQ(card.cache_patches(0, array, platform::CacheBestFit), 0u);
    EXPECT_EQ(card.cached_patches().size(), 2u);

    PatchArray query{};
    query[4] = 0x5555;  // a query overwrites every entry
    EXPECT_EQ(card.cache_patches(0, query, platform::CacheQuery), 0u);
    EXPECT_EQ(query[3], 0x0001);
    EXPECT_EQ(query[4], 0);
    EXPECT_EQ(query[9], 0xFFFF);

    PatchArray drop{};
    drop[3] = 1;
    EXPECT_EQ(card.cache_patches(0, drop, platform::Uncache), 0u);
    // The array is written back with what is left: patch 3 was cached for mask 0x0001 only, so
    // dropping that bit leaves 0 and removes the entry, taking the cache from 2 patches to 1.
    EXPECT_EQ(drop[3], 0);
    EXPECT_EQ(card.cached_patches().size(), 1u);
    // Cached entries are keyed by bank and patch, here bank 0 and patch 9.
    EXPECT_EQ(card.cached_patches().count({0, 9}), 1u);

    PatchArray drums{};
    drums[35] = 0xFFFF;
    EXPECT_EQ(card.cache_drum_patches(0, drums, platform::CacheAll), 0u);
    EXPECT_EQ(card.cached_drums().count({0, 35}), 1u);

    PatchArray odd = drums;
    // An unknown code returns 10 and must leave the caller's array as it was.
    EXPECT_EQ(card.cache_drum_patches(0, odd, 7), 10u);
    EXPECT_EQ(odd, drums);
}

TEST(Card, BusyWhileHeldOrDescribedAndInitialisationLoadsAFreshCache)
{
    platform::CardSpec described = card_spec();
    // A card described as busy is busy with no hold on it at all.
    described.busy = true;
    platform::Card busy_card{described};
    EXPECT_TRUE(busy_card.busy());
    EXPECT_EQ(busy_card.memory_bytes(), 4194304u);

    platform::Card card{card_spec()};
    {
        auto hold = card.hold("gipc.exe");
        EXPECT_TRUE(card.busy());
        // Moving a hold hands over the claim without a gap: the card stays busy, and releasing the
        // new owner frees it.
        platform::Card::Hold moved = std::move(hold);
        EXPECT_TRUE(card.busy());
        moved.release();
        EXPECT_FALSE(card.busy());
    }
    // A hold ends with its scope, so "other" is gone by the closing brace on the next line and
    // only "player" remains.
    auto kept = card.hold("player");
    { auto brief = card.hold("other"); }
    EXPECT_EQ(card.holders(), std::vector<std::string>{"player"});
    // Assigning an empty hold gives up the one it replaces.
    kept = platform::Card::Hold{};
    EXPECT_FALSE(card.busy());

    PatchArray array{};
    array[0] = 1;
    // Something must be cached first, or the empty cache after initialise would prove nothing.
    // Caching alone does not count as loading, so loaded() is still empty.
    card.cache_patches(0, array, platform::CacheAll);
    EXPECT_FALSE(card.loaded().has_value());
    card.initialise({"zr_full", {"ZR_FULL.FFF", "ZR_DRUM.FFF"}});
    EXPECT_EQ(card.initialisations(), 1);
    EXPECT_EQ(card.loaded()->name, "zr_full");
    EXPECT_EQ(card.loaded()->fff_files.size(), 2u);
    EXPECT_TRUE(card.cached_patches().empty());
}

} // namespace
