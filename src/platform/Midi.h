#pragma once

#include "platform/Card.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct MidiDeviceSpec;
class EventRecord;

// MMSYSERR results of the MIDI calls.
enum class MmResult : unsigned {
    NoError = 0,
    Error = 1,
    BadDeviceId = 2,
    NotEnabled = 3,
    Allocated = 4,
    InvalidHandle = 5,
    NoDriver = 6,
    NoMemory = 7,
    NotSupported = 8,
    InvalidFlag = 10,
    InvalidParameter = 11,
};

inline constexpr int midi_mapper = -1;
// The product name of the card's synthesiser; its cache requests reach the card.
inline constexpr const char* card_synth_name = "UltraSound MIDI Synth";

using MidiHandle = std::uint32_t;  // never 0

// Technology codes of an output device.
enum MidiTechnology : std::uint16_t {
    MidiPort = 1,
    Synth = 2,
    SquareSynth = 3,
    FmSynth = 4,
    Mapper = 5,
    Wavetable = 6,
};

inline constexpr std::uint32_t midicaps_cache = 0x0004;

// MIDIOUTCAPSA / MIDIINCAPSA. The name is the 32-character field, NUL-filled after the name (a
// longer name is cut to 31 characters).
struct MidiCaps {
    std::uint16_t manufacturer_id = 0;
    std::uint16_t product_id = 0;
    std::uint32_t driver_version = 0x0400;
    std::array<char, 32> product_name{};
    std::uint16_t technology = 0;  // outputs only
    std::uint16_t voices = 0;
    std::uint16_t notes = 0;
    std::uint16_t channel_mask = 0xFFFF;
    std::uint32_t support = 0;
    // The name cut before its first NUL.
    std::string name() const;
};

// The machine's MIDI devices: outputs -1 (MIDI Mapper), 0, 1, ... and inputs 0, 1, ... as the machine
// describes them, each with a name and either opening or failing with the code the description
// gives. A device opens once at a time (a second open gets Allocated). An open handle on the card's
// synthesiser holds the card. Cache requests on an output are recorded whatever they ask; the
// synthesiser passes them to the card, and so does the MIDI Mapper when the synthesiser is present
// (it maps onto it); other devices answer NotSupported.
class Midi {
public:
    Midi(std::vector<MidiDeviceSpec> outputs, std::vector<MidiDeviceSpec> inputs, Card& card, EventRecord& record);
    ~Midi();

    // Counts of devices 0, 1, ... (the mapper is not counted).
    unsigned out_num_devs() const;
    unsigned in_num_devs() const;

    MmResult out_get_dev_caps(int device, MidiCaps& caps) const;
    MmResult out_open(MidiHandle& handle, int device);
    MmResult out_close(MidiHandle handle);
    MmResult out_cache_patches(MidiHandle handle, unsigned bank, PatchArray& patches, unsigned code);
    MmResult out_cache_drum_patches(MidiHandle handle, unsigned patch, PatchArray& keys, unsigned code);

    MmResult in_get_dev_caps(int device, MidiCaps& caps) const;
    MmResult in_open(MidiHandle& handle, int device);
    MmResult in_close(MidiHandle handle);

    // Whether a device is open now, for tests.
    bool out_is_open(int device) const;
    bool in_is_open(int device) const;
    // Changes at run time: a device's open rule (0 opens, else that error).
    void set_out_open_result(int device, unsigned result);
    void set_in_open_result(int device, unsigned result);

private:
    struct Device {
        int id;
        std::string name;
        unsigned open_result;
        MidiHandle open_handle = 0;
    };
    struct OpenHandle {
        bool output;
        int device;
        std::optional<Card::Hold> hold;
    };
    static const Device* find(const std::vector<Device>& devices, int id);
    static Device* find(std::vector<Device>& devices, int id);
    MmResult open(std::vector<Device>& devices, bool output, MidiHandle& handle, int device);
    MmResult close(bool output, MidiHandle handle);
    MmResult cache(MidiHandle handle, bool drum, unsigned bank_or_patch, PatchArray& array, unsigned code);
    bool is_synth(int device) const;
    bool synth_present() const;

    std::vector<Device> outputs_;
    std::vector<Device> inputs_;
    Card& card_;
    EventRecord& record_;
    std::map<MidiHandle, OpenHandle> handles_;
    MidiHandle next_handle_ = 0x2000;
};

} // namespace platform
