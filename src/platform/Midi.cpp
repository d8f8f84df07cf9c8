/*
 * Answers the machine's MIDI calls from two device lists built once in the constructor. Opening a
 * device puts a number in its open_handle and an entry in handles_, and closing undoes both, so
 * the two must change together. Outputs and inputs share the handle counter and the map; the
 * direction kept with a handle stops it being used on the wrong side. Cache requests start from an
 * open output handle, go to the card when the device reaches it, and end in the event record with
 * their result.
 */
#include "platform/Midi.h"

#include "platform/Description.h"
#include "platform/EventRecord.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string MidiCaps::name() const
{
    // A field with no NUL gives its full 32 characters, since the search then stops at its end.
    const char* end = std::find(product_name.begin(), product_name.end(), '\0');
    return std::string(product_name.begin(), end);
}

namespace {

MidiCaps caps_of(int id, const std::string& name, bool output, bool synth)
{
    MidiCaps caps;
    caps.manufacturer_id = 1;
    caps.product_id = static_cast<std::uint16_t>(id + 2);
    // At most 31 characters are copied: the array starts zeroed, so its last byte stays NUL.
    std::size_t length = std::min(name.size(), caps.product_name.size() - 1);
    std::memcpy(caps.product_name.data(), name.data(), length);
    if (output) {
        // The id is tested before the name, so a mapper named like the synthesiser still reports
        // the Mapper technology.
        caps.technology = id == midi_mapper ? Mapper : synth ? Wavetable : MidiPort;
        caps.voices = synth ? 32 : 0;
        caps.notes = synth ? 32 : 0;
        caps.support = synth || id == midi_mapper ? midicaps_cache : 0;
    }
    return caps;
}

} // namespace

Midi::Midi(std::vector<MidiDeviceSpec> outputs, std::vector<MidiDeviceSpec> inputs, Card& card, EventRecord& record)
    : card_(card)
    , record_(record)
{
    for (auto& described : outputs)
        outputs_.push_back({described.id, described.name, static_cast<unsigned>(described.open_result)});
    for (auto& described : inputs)
        inputs_.push_back({described.id, described.name, static_cast<unsigned>(described.open_result)});
}

Midi::~Midi() = default;

const Midi::Device* Midi::find(const std::vector<Device>& devices, int id)
{
    for (const auto& d : devices) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

Midi::Device* Midi::find(std::vector<Device>& devices, int id)
{
    for (auto& d : devices) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

unsigned Midi::out_num_devs() const
{
    return static_cast<unsigned>(std::count_if(outputs_.begin(), outputs_.end(), [](const Device& d) { return d.id >= 0; }));
}

unsigned Midi::in_num_devs() const
{
    return static_cast<unsigned>(std::count_if(inputs_.begin(), inputs_.end(), [](const Device& d) { return d.id >= 0; }));
}

// A device counts as the synthesiser when its name contains card_synth_name anywhere, so a longer
// product name also matches.
bool Midi::is_synth(int device) const
{
    const Device* d = find(outputs_, device);
    return d && d->name.find(card_synth_name) != std::string::npos;
}

bool Midi::synth_present() const
{
    return std::any_of(outputs_.begin(), outputs_.end(), [this](const Device& d) { return is_synth(d.id); });
}

MmResult Midi::out_get_dev_caps(int device, MidiCaps& caps) const
{
    const Device* d = find(outputs_, device);
    if (!d)
        return MmResult::BadDeviceId;
    caps = caps_of(d->id, d->name, true, is_synth(d->id));
    return MmResult::NoError;
}

MmResult Midi::in_get_dev_caps(int device, MidiCaps& caps) const
{
    const Device* d = find(inputs_, device);
    if (!d)
        return MmResult::BadDeviceId;
    caps = caps_of(d->id, d->name, false, false);
    return MmResult::NoError;
}

MmResult Midi::open(std::vector<Device>& devices, bool output, MidiHandle& handle, int device)
{
    // Cleared first, so that a refused open leaves the caller with 0, which is never a valid
    // handle.
    handle = 0;
    Device* d = find(devices, device);
    if (!d)
        return MmResult::BadDeviceId;
    // The set result comes before the Allocated check: a device told to fail while it is open
    // answers with that code.
    if (d->open_result != 0)
        return static_cast<MmResult>(d->open_result);
    if (d->open_handle != 0)
        return MmResult::Allocated;
    handle = next_handle_++;
    d->open_handle = handle;
    OpenHandle open{output, device, std::nullopt};
    // Only an output on the synthesiser takes a hold; it lives in the handles_ entry and goes when
    // close() erases that.
    if (output && is_synth(device))
        open.hold = card_.hold(d->name);
    handles_.emplace(handle, std::move(open));
    return MmResult::NoError;
}

MmResult Midi::close(bool output, MidiHandle handle)
{
    auto it = handles_.find(handle);
    // An input handle given to the output side is refused like an unknown one, and nothing is
    // closed.
    if (it == handles_.end() || it->second.output != output)
        return MmResult::InvalidHandle;
    if (Device* d = find(output ? outputs_ : inputs_, it->second.device))
        d->open_handle = 0;
    handles_.erase(it);
    return MmResult::NoError;
}

MmResult Midi::out_open(MidiHandle& handle, int device) { return open(outputs_, true, handle, device); }
MmResult Midi::out_close(MidiHandle handle) { return close(true, handle); }
MmResult Midi::in_open(MidiHandle& handle, int device) { return open(inputs_, false, handle, device); }
MmResult Midi::in_close(MidiHandle handle) { return close(false, handle); }

MmResult Midi::cache(MidiHandle handle, bool drum, unsigned bank_or_patch, PatchArray& array, unsigned code)
{
    // A bad handle returns before the request is built, so it leaves no record.
    auto it = handles_.find(handle);
    if (it == handles_.end() || !it->second.output)
        return MmResult::InvalidHandle;
    int device = it->second.device;
    EventRecord::MidiRequest request;
    request.device = device;
    // find() cannot give null here: handles_ holds only ids that open() found, and neither list
    // loses a device afterwards.
    request.device_name = find(outputs_, device)->name;
    request.kind = drum ? EventRecord::CacheKind::Drum : EventRecord::CacheKind::Melodic;
    request.code = code;
    request.bank_or_patch = bank_or_patch;
    request.array = array;
    request.reached_card = is_synth(device) || (device == midi_mapper && synth_present());
    // This stays the answer when the request does not reach the card; the request is recorded all
    // the same.
    MmResult result = MmResult::NotSupported;
    if (request.reached_card) {
        result = static_cast<MmResult>(drum ? card_.cache_drum_patches(bank_or_patch, array, code)
                                            : card_.cache_patches(bank_or_patch, array, code));
    }
    request.result = static_cast<unsigned>(result);
    record_.add_midi_request(std::move(request));
    return result;
}

MmResult Midi::out_cache_patches(MidiHandle handle, unsigned bank, PatchArray& patches, unsigned code)
{
    return cache(handle, false, bank, patches, code);
}

MmResult Midi::out_cache_drum_patches(MidiHandle handle, unsigned patch, PatchArray& keys, unsigned code)
{
    return cache(handle, true, patch, keys, code);
}

bool Midi::out_is_open(int device) const
{
    const Device* d = find(outputs_, device);
    return d && d->open_handle != 0;
}

bool Midi::in_is_open(int device) const
{
    const Device* d = find(inputs_, device);
    return d && d->open_handle != 0;
}

// Takes effect at the next open; a handle already open stays open, and an unknown device is
// ignored.
void Midi::set_out_open_result(int device, unsigned result)
{
    if (Device* d = find(outputs_, device))
        d->open_result = result;
}

void Midi::set_in_open_result(int device, unsigned result)
{
    if (Device* d = find(inputs_, device))
        d->open_result = result;
}

} // namespace platform
