#include "tools/FffWriter.h"

#include <stdexcept>
#include <string_view>

namespace tools {

namespace {

// The largest length that still reads as positive in a signed 16-bit number.
constexpr std::size_t max_chunk_length = 32767;

void put8(std::string& out, std::uint32_t value) { out.push_back(static_cast<char>(value & 0xFF)); }

void put16(std::string& out, std::uint32_t value)
{
    // Low byte first: 4410, which is 0x113A, is written as 3A 11.
    put8(out, value);
    put8(out, value >> 8);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void zeros(std::string& out, std::size_t count) { out.append(count, '\0'); }

std::string chunk(std::string_view id, std::string_view data)
{
    // The limit applies to the data without its 8-byte header, and to containers as well, so the
    // layers and waves inside a PROG count towards it.
    if (data.size() > max_chunk_length)
        throw std::length_error("FFF chunk " + std::string(id) + " is longer than 32767 bytes");
    std::string out(id);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.append(data);
    return out;
}

// Texts end up in the file unscanned only if they cannot pass for a chunk the editor looks for.
void check_text(std::string_view what, std::string_view text)
{
    for (std::string_view id : {std::string_view("PTCH"), std::string_view("LAYR")}) {
        // The search is case-sensitive and finds the id anywhere in the text: "MYPTCH1" is
        // refused, "ptch" passes.
        if (text.find(id) != std::string_view::npos)
            throw std::invalid_argument(std::string(what) + " holds the chunk id " + std::string(id));
    }
}

std::string terminated(std::string_view text)
{
    std::string out(text);
    out.push_back('\0');
    return out;
}

std::string patch_chunk(const FffPatch& patch, std::size_t index)
{
    std::string data;
    // The patch id is the position in the bank, not the program number, so it differs between
    // patches that share a program.
    put16(data, static_cast<std::uint32_t>(index));
    zeros(data, 2);
    put8(data, 1);  // layer count
    put8(data, 0);  // layer mode: one layer sounding
    put16(data, patch.exclusion_group);
    zeros(data, 2);
    put8(data, 1);  // reverb
    put8(data, patch.reverb);
    put8(data, 2);  // chorus
    put8(data, patch.chorus);
    put16(data, patch.volume);
    zeros(data, 2);
    return chunk("PTCH", data);
}

std::string layer_chunk(const FffPatch& patch)
{
    std::string data;
    put8(data, 0);
    put8(data, static_cast<std::uint32_t>(patch.waves.size()));
    put8(data, patch.low_key);
    put8(data, patch.high_key);
    put8(data, 0);
    put8(data, 127);
    // Going through the unsigned type keeps the two's complement bits: -50 cents becomes 0xFFCE.
    put16(data, static_cast<std::uint16_t>(patch.tuning));
    put8(data, patch.pan);
    // Volume envelope (attack, hold, decay, sustain level, release) and pitch envelope, in steps.
    for (std::uint32_t step : {4u, 0u, 60u, 100u, 30u, 0u, 0u, 0u, 0u})
        put16(data, step);
    put8(data, patch.attenuation);
    zeros(data, 5);
    return chunk("LAYR", data);
}

std::string wave_chunk(const FffWave& wave)
{
    std::string data;
    put32(data, wave.offset);
    put32(data, wave.length);
    put32(data, wave.loop_start);
    // Stored in tens of hertz to fit 16 bits: 44100 becomes 4410, and 11025 loses its last digit
    // and becomes 1102.
    put16(data, wave.sample_rate / 10);
    put8(data, wave.root_key);
    put8(data, static_cast<std::uint32_t>(wave.format));
    return chunk("WAVE", data);
}

std::string program_record(const FffPatch& patch, std::size_t index)
{
    check_text("patch name", patch.name);
    std::string container;
    put16(container, patch.program);
    put16(container, patch.bank);
    // These close the 8 bytes of the container's own data; the nested chunks must start right
    // after them.
    zeros(container, 4);
    container += patch_chunk(patch, index);
    container += layer_chunk(patch);
    for (const FffWave& wave : patch.waves)
        container += wave_chunk(wave);
    // With one wave, PROG holds 8 + 26 + 41 + 24 = 99 bytes, or 107 with its header.
    return chunk("NAME", terminated(patch.name)) + chunk("PROG", container);
}

} // namespace

std::string FffWriter::write(const FffBank& bank)
{
    if (bank.copyright.size() > max_copyright)
        throw std::length_error("FFF copyright text is longer than 220 characters");
    check_text("copyright", bank.copyright);
    check_text("data file name", bank.data_file);

    std::string body = chunk("CPRT", bank.copyright) + chunk("DATA", terminated(bank.data_file));
    for (std::size_t i = 0; i < bank.patches.size(); ++i)
        body += program_record(bank.patches[i], i);
    // The 8 bytes are the outer header, so the body may have at most 65535 bytes, the most a
    // 16-bit length can state.
    if (body.size() + 8 > max_file)
        throw std::length_error("FFF file is longer than 65543 bytes");

    // The outer header is written by hand because chunk would refuse a body over 32767 bytes.
    std::string out("FFFF");
    put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

} // namespace tools
