#include "bankedit/FffLayout.h"

namespace bankedit {

namespace {

constexpr std::size_t chunk_header = 8;

// Unsigned, because a plain char of 0x80 or more may be negative and would spoil the OR in
// read_length. The index is not checked here.
std::uint8_t byte_at(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// The whole size of the chunk at `at`, when its header and data lie inside `end` and its length
// fits the 16-bit field as a positive number.
std::optional<std::size_t> chunk_size(std::string_view bytes, std::size_t at, std::size_t end)
{
    // The order matters: with `at` past `end` the unsigned subtraction would wrap to a huge value.
    if (at > end || end - at < chunk_header)
        return std::nullopt;
    if (byte_at(bytes, at + 6) != 0 || byte_at(bytes, at + 7) != 0)
        return std::nullopt;
    const std::size_t length = read_length(bytes, at);
    if (length > fff::max_chunk_length || end - at - chunk_header < length)
        return std::nullopt;
    return length + chunk_header;
}

bool has_id(std::string_view bytes, std::size_t at, std::string_view id) { return bytes.substr(at, 4) == id; }

// Moves `at` past the record on success. After a failure it may stand in mid-record, so the walk
// cannot go on from there.
std::optional<ProgramRecord> walk_record(std::string_view bytes, std::size_t& at)
{
    ProgramRecord record;
    const auto leading = chunk_size(bytes, at, bytes.size());
    if (!leading)
        return std::nullopt;
    record.leading = bytes.substr(at, *leading);
    at += *leading;

    const auto container = chunk_size(bytes, at, bytes.size());
    // A shorter container would let the 16-byte head take bytes that lie behind it.
    if (!container || *container < 16)
        return std::nullopt;
    const std::size_t container_end = at + *container;
    record.container_head = bytes.substr(at, 16);
    at += 16;

    const auto patch = chunk_size(bytes, at, container_end);
    // The last effect byte is at 18 + 3 = 21, so the chunk needs at least 22 bytes to hold all
    // four.
    if (!patch || !has_id(bytes, at, "PTCH") || *patch <= fff::effect1_type_at + 3)
        return std::nullopt;
    record.patch = bytes.substr(at, *patch);
    at += *patch;

    const auto layer = chunk_size(bytes, at, container_end);
    if (!layer || !has_id(bytes, at, "LAYR") || *layer <= fff::layer_attenuation_at)
        return std::nullopt;
    record.layer = bytes.substr(at, *layer);
    at += *layer;

    // Empty when the LAYR chunk ends the container.
    record.tail = bytes.substr(at, container_end - at);
    at = container_end;
    return record;
}

} // namespace

std::uint16_t read_length(std::string_view bytes, std::size_t chunk_at)
{
    return static_cast<std::uint16_t>(byte_at(bytes, chunk_at + 4) | (byte_at(bytes, chunk_at + 5) << 8));
}

// Only the low 16 bits are stored, so the size has to be checked by the caller.
void write_length(std::string& bytes, std::size_t chunk_at, std::size_t length)
{
    bytes[chunk_at + 4] = static_cast<char>(length & 0xFF);
    bytes[chunk_at + 5] = static_cast<char>((length >> 8) & 0xFF);
}

bool has_bank_header(std::string_view bytes)
{
    // Tested first: it keeps the subtraction from wrapping and makes offsets 6, 7 and 12 readable.
    if (bytes.size() < fff::copyright_text_at || bytes.size() - chunk_header > fff::max_length)
        return false;
    if (byte_at(bytes, 6) != 0 || byte_at(bytes, 7) != 0 || read_length(bytes, 0) != bytes.size() - chunk_header)
        return false;
    const std::size_t old_text = byte_at(bytes, fff::copyright_length_at);
    return fff::copyright_text_at + old_text <= bytes.size();
}

std::optional<BankLayout> walk_bank(std::string_view bytes, std::size_t head_chunk_at)
{
    const auto head = chunk_size(bytes, head_chunk_at, bytes.size());
    if (!head)
        return std::nullopt;
    BankLayout layout;
    std::size_t at = head_chunk_at + *head;
    layout.head = bytes.substr(0, at);
    // A file that ends with its head gives no records and is still a valid layout; Compile turns
    // it away by the record count.
    while (at < bytes.size()) {
        auto record = walk_record(bytes, at);
        if (!record)
            return std::nullopt;
        layout.records.push_back(std::move(*record));
    }
    return layout;
}

std::string put_copyright(std::string_view bank, std::string_view text, const std::function<void()>& on_byte)
{
    std::string out(bank.substr(0, fff::copyright_length_at));
    // One byte holds the length, so the text may have at most 255 characters; Compile stops at
    // 220.
    out.push_back(static_cast<char>(text.size()));
    out.append(3, '\0');
    out.append(text);
    const std::size_t old_text = byte_at(bank, fff::copyright_length_at);
    for (std::size_t at = fff::copyright_text_at + old_text; at < bank.size(); ++at) {
        out.push_back(bank[at]);
        if (on_byte)
            on_byte();
    }
    // A 1000-byte file whose text goes from 10 to 14 characters becomes 1004 bytes, with 996
    // stored here.
    write_length(out, 0, out.size() - chunk_header);
    return out;
}

} // namespace bankedit
