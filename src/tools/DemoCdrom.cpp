/*
 * Builds the CD-ROM's files in memory and adds them to a machine layout. The sample files are
 * synthesised from sine tones, and the .FFF files hold patches whose offsets point into them. Both
 * sides work out positions from the same constants and sound tables, so a change to the wave size,
 * the header size or a table moves data and pointers together. add_to fetches the bytes for each
 * listed bank file, then adds the program directory and the digests.
 */
#include "tools/DemoCdrom.h"

#include "tools/DemoProgramDirectory.h"

#include "tools/FffWriter.h"

#include "platform/FileSystem.h"
#include "platform/MachineLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tools {

namespace {

// Counted in samples, not bytes: a wave takes 1,024 bytes as mu-law and 2,048 as 16-bit data.
constexpr std::uint32_t samples_per_wave = 1024;
constexpr std::uint32_t dat_header_size = 32;

struct Sound {
    const char* name;
    std::uint16_t program;
};

constexpr std::array<Sound, 16> instruments{{
    {"Grand Piano", 0}, {"Bright Piano", 1}, {"Electric Piano", 4}, {"Harpsichord", 6},
    {"Celesta", 8}, {"Vibraphone", 11}, {"Marimba", 12}, {"Church Organ", 19},
    {"Accordion", 21}, {"Nylon Guitar", 24}, {"Steel Guitar", 25}, {"Acoustic Bass", 32},
    {"Violin", 40}, {"Cello", 42}, {"Strings", 48}, {"Choir", 52},
}};
// These follow the instruments in the same .DAT files, so Trumpet is sound 16 there. No program
// number here repeats one of the instruments', which lets both tables use bank number 0.
constexpr std::array<Sound, 8> extras{{
    {"Trumpet", 56}, {"Trombone", 57}, {"French Horn", 60}, {"Alto Sax", 65},
    {"Oboe", 68}, {"Clarinet", 71}, {"Flute", 73}, {"Pan Flute", 75},
}};
// Drum patches are numbered by the note they sound on.
constexpr std::array<Sound, 8> drums{{
    {"Kick", 35}, {"Snare", 38}, {"Hand Clap", 39}, {"Snare 2", 40},
    {"Closed Hat", 42}, {"Low Tom", 45}, {"Open Hat", 46}, {"Crash", 49},
}};
constexpr std::uint16_t drum_bank = 128;

const char* const copyright = "Vornal Zadeziroz soundbank, demo edition.  Made for the Gus PnP.";

// The waves of a .DAT file: every sound's left (or mono) wave first, then every right wave.
enum class Channel { Left, Right };

// The sound count must be the one the .DAT file was made with. With 24 sounds, Violin (sound 12)
// has its left wave at 12 and its right wave at 36.
std::uint32_t wave_index(std::size_t sound, Channel channel, std::size_t sounds)
{
    return static_cast<std::uint32_t>(channel == Channel::Left ? sound : sounds + sound);
}

// One decaying tone with a few harmonics; the right channel is a little detuned so the pair sounds wide.
double sample_at(std::size_t sound, Channel channel, std::uint32_t i, bool noisy)
{
    // t runs from 0 to just under 1 over the wave, so the decay below ends near e^-3, about 5% of
    // the starting level.
    double t = static_cast<double>(i) / samples_per_wave;
    // Gives 4 to 15 whole cycles per wave and repeats after twelve sounds, so sounds 0 and 12
    // share a pitch.
    double cycles = 4.0 + static_cast<double>(sound % 12) + (channel == Channel::Right ? 0.25 : 0.0);
    double phase = 2.0 * 3.14159265358979 * cycles * t;
    double tone = std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.25 * std::sin(3.0 * phase);
    if (noisy) {
        // Drums: a fixed pseudo-random rattle on top of the tone.
        std::uint32_t x = (i + 1) * 2654435761u ^ static_cast<std::uint32_t>(sound * 40503u);
        // The hashed byte, 0 to 255, becomes -1 to about 0.99. The tone is scaled to at most 0.7,
        // so the sum stays below the 1.75 divided out below.
        tone = 0.4 * tone + ((x >> 16) & 0xFF) / 128.0 - 1.0;
    }
    // 1.75 is the sum of the harmonic weights 1, 0.5 and 0.25. The result therefore stays within
    // -1 to 1, and dat_file can multiply it by 32000 without leaving the 16-bit range.
    return tone * std::exp(-3.0 * t) / 1.75;
}

// Packs a sample into a sign, a 3-bit exponent and a 4-bit mantissa, then inverts the bits. 1000
// becomes 1132 with the bias; its top bit 0x400 gives exponent 3 and the four bits below it give
// 1, so 0x31 is stored as 0xCE.
char mu_law(int pcm)
{
    constexpr int bias = 0x84;
    int sign = pcm < 0 ? 0x80 : 0;
    // Clipping at 32635 keeps the biased value within 32767, so its top bit is never above the
    // first mask, 0x4000. The bias also makes it at least 0x84, so silence ends at exponent 0 and
    // is stored as 0xFF.
    int magnitude = std::min(std::abs(pcm), 32635) + bias;
    int exponent = 7;
    for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<char>(~(sign | (exponent << 4) | mantissa));
}

std::string dat_file(std::size_t sounds, bool noisy, WaveFormat format, std::string_view title)
{
    std::string out(title);
    // Cuts or NUL-fills the title to the fixed header size, because wave offsets are counted from
    // there. The longest title used has 31 characters.
    out.resize(dat_header_size, '\0');
    // This nesting must match wave_index: the left waves in sound order, then the right ones. Both
    // are written even though mono banks point only at the left half.
    for (Channel channel : {Channel::Left, Channel::Right}) {
        for (std::size_t s = 0; s < sounds; ++s) {
            for (std::uint32_t i = 0; i < samples_per_wave; ++i) {
                int pcm = static_cast<int>(std::lround(sample_at(s, channel, i, noisy) * 32000.0));
                if (format == WaveFormat::MuLaw8) {
                    out.push_back(mu_law(pcm));
                } else {
                    // Low byte first; the masks also split negative values correctly, so -2
                    // becomes FE FF.
                    out.push_back(static_cast<char>(pcm & 0xFF));
                    out.push_back(static_cast<char>((pcm >> 8) & 0xFF));
                }
            }
        }
    }
    return out;
}

FffWave wave(std::uint32_t index, WaveFormat format, std::uint8_t root_key)
{
    // The size must equal what dat_file writes per wave. Wave 24 in 16-bit form takes 2,048 bytes
    // and starts at 32 + 24 * 2048 = 49184.
    std::uint32_t size = samples_per_wave * (format == WaveFormat::MuLaw8 ? 1 : 2);
    FffWave w;
    w.offset = dat_header_size + index * size;
    w.length = size;
    w.loop_start = size / 2;
    w.sample_rate = 22050;
    w.root_key = root_key;
    w.format = format;
    return w;
}

enum class Stereo { No, Yes };

// first_sound is the table's place among the .DAT file's sounds, and all_sounds is that file's
// total, not N. With N = 8 in its place, Trumpet's right wave would be sought at 24 instead of 40.
template <std::size_t N>
void add_patches(FffBank& bank, const std::array<Sound, N>& sounds, std::size_t first_sound, std::size_t all_sounds,
                 std::uint16_t bank_number, Stereo stereo, WaveFormat format)
{
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t s = first_sound + i;
        FffPatch patch;
        patch.name = sounds[i].name;
        patch.program = sounds[i].program;
        patch.bank = bank_number;
        // A drum's program is its note, so Kick gets root key 35 and sounds untransposed on that
        // note.
        std::uint8_t root = bank_number == drum_bank ? static_cast<std::uint8_t>(sounds[i].program) : 60;
        patch.waves.push_back(wave(wave_index(s, Channel::Left, all_sounds), format, root));
        if (stereo == Stereo::Yes)
            patch.waves.push_back(wave(wave_index(s, Channel::Right, all_sounds), format, root));
        bank.patches.push_back(std::move(patch));
    }
}

constexpr std::size_t instrument_sounds = instruments.size() + extras.size();

std::string instrument_bank(std::string_view data_file, Stereo stereo, bool extra, WaveFormat format)
{
    FffBank bank{copyright, std::string(data_file), {}};
    if (extra)
        add_patches(bank, extras, instruments.size(), instrument_sounds, 0, stereo, format);
    else
        add_patches(bank, instruments, 0, instrument_sounds, 0, stereo, format);
    return FffWriter::write(bank);
}

std::string drum_bank_file(Stereo stereo)
{
    FffBank bank{copyright, "VORNAL_D.DAT", {}};
    add_patches(bank, drums, 0, drums.size(), drum_bank, stereo, WaveFormat::Linear16);
    return FffWriter::write(bank);
}

std::string join(std::string_view directory, std::string_view name)
{
    return std::string(directory) + "\\" + std::string(name);
}

} // namespace

const std::vector<std::string>& DemoCdrom::bank_files()
{
    // Built on the first call and kept, so the returned reference stays valid. A name added here
    // also needs a branch in bank_file_bytes, or add_to would put an empty file on the CD-ROM.
    static const std::vector<std::string> files{
        "VORN_DS.FFF", "VORN_IS.FFF", "VORN_IM.FFF", "VORN_DM.FFF", "VORN_IX.FFF", "V8_IS.FFF",
        "V8_IM.FFF",   "V8_IX.FFF",   "VORNAL_D.DAT", "V8_I.DAT",  "VORNAL_I.DAT",
    };
    return files;
}

std::string DemoCdrom::bank_file_bytes(std::string_view name)
{
    using enum WaveFormat;
    if (name == "VORN_DS.FFF") return drum_bank_file(Stereo::Yes);
    if (name == "VORN_DM.FFF") return drum_bank_file(Stereo::No);
    if (name == "VORN_IS.FFF") return instrument_bank("VORNAL_I.DAT", Stereo::Yes, false, Linear16);
    if (name == "VORN_IM.FFF") return instrument_bank("VORNAL_I.DAT", Stereo::No, false, Linear16);
    if (name == "VORN_IX.FFF") return instrument_bank("VORNAL_I.DAT", Stereo::No, true, Linear16);
    if (name == "V8_IS.FFF") return instrument_bank("V8_I.DAT", Stereo::Yes, false, MuLaw8);
    if (name == "V8_IM.FFF") return instrument_bank("V8_I.DAT", Stereo::No, false, MuLaw8);
    if (name == "V8_IX.FFF") return instrument_bank("V8_I.DAT", Stereo::No, true, MuLaw8);
    // The sound counts and formats of these three must agree with the .FFF branches above that
    // name the same file, or the patches would point at the wrong bytes.
    if (name == "VORNAL_I.DAT") return dat_file(instrument_sounds, false, Linear16, "VORNAL ZADEZIROZ INSTRUMENTS 16");
    if (name == "VORNAL_D.DAT") return dat_file(drums.size(), true, Linear16, "VORNAL ZADEZIROZ DRUMS 16");
    if (name == "V8_I.DAT") return dat_file(instrument_sounds, false, MuLaw8, "VORNAL ZADEZIROZ INSTRUMENTS 8");
    return {};
}

std::string DemoCdrom::readme_text()
{
    return platform::join_lines({
        "Vornal Zadeziroz - demo edition",
        "===============================",
        "",
        "This CD-ROM holds the Vornal Zadeziroz soundbank for the Gus PnP card and",
        "the Vornal Control Panel (KVX.EXE) that installs and switches it.",
        "",
        "ZADEZIR\\   the bank: .FFF patch directories and .DAT sample files,",
        "            full 16-bit edition (VORN_*) and 8-bit economy edition (V8_*)",
        "KVX\\       Vornal Control Panel and its support files",
        "Digests\\   small files the control panel reads to keep a sleepy CD-ROM awake",
        "",
        "Installing",
        "----------",
        "Start KVX.EXE.  On its first run it looks for the soundbank on drives C to L,",
        "offers to copy it to your harddrive (about 130 MB must be free) or to use it",
        "straight off this CD-ROM, installs its support files in your Windows",
        "directory, backs up your Iw.ini and enters the twelve Vornal patchsets.",
        "Then enable one of them in UltraSound Properties, or tick a box in the",
        "control panel.",
        "",
        "Directory names in Iw.ini must keep to 8 letters, or the DOS player may crash.",
    });
}

std::string DemoCdrom::digest_text(int number)
{
    return platform::join_lines({
        "Vornal Zadeziroz digest " + std::to_string(number),
        "Read every few seconds while the soundbank plays off the CD-ROM, so the drive",
        "does not spin down between patch loads.",
    });
}

void DemoCdrom::add_to(platform::MachineLayout& layout)
{
    for (const std::string& name : bank_files())
        layout.add_file(join(bank_directory, name), bank_file_bytes(name));

    // This takes its README.TXT from readme_text, so every directory filled that way carries the
    // same text.
    add_program_directory(layout, program_directory);

    for (int n = 2; n <= 34; ++n)
        layout.add_file(join(digests_directory, "Digest" + std::to_string(n) + ".txt"), digest_text(n));
}

} // namespace tools
