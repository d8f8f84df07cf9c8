#pragma once

#include "platform/Card.h"
#include "platform/Keys.h"
#include "platform/WindowStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Scheduler;

// What happened on the machine, in order, for tests to read. Every entry has its place in the one
// sequence of all entries (`seq`) and the loop's time.
class EventRecord {
public:
    explicit EventRecord(const Scheduler& scheduler);

    struct Start {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        std::string command_line;
        WindowStyle style = WindowStyle::NormalFocus;
        std::string current_directory;
        std::string path;          // the file found; empty when none
        std::string program_name;  // the program it ran; empty when it failed
        TaskId task = 0;           // 0 when it failed
        int error = 0;             // the Error code of a failed start, else 0
    };
    struct Exit {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        TaskId task = 0;
        std::string program_name;
        int exit_code = 0;
        std::string failure;  // what a program that broke down threw
    };
    struct KeyTyped {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        Key key;
        std::string window_title;  // empty when no window was active
        std::uint32_t window = 0;
    };
    struct Message {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        std::uint32_t window = 0;
        std::string window_title;
        unsigned message = 0;
        std::uintptr_t wparam = 0;
        std::intptr_t lparam = 0;
    };
    enum class CacheKind { Melodic, Drum };
    struct MidiRequest {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        int device = 0;
        std::string device_name;
        CacheKind kind = CacheKind::Melodic;
        unsigned code = 0;           // as the caller passed it
        unsigned bank_or_patch = 0;  // the bank (melodic) or the drum patch
        PatchArray array{};          // as the caller passed it, before the request
        bool reached_card = false;
        unsigned result = 0;
    };
    struct Restart {
        std::uint64_t seq = 0;
        std::int64_t time_ms = 0;
        unsigned flags = 0;
    };

    void add_start(Start start);
    void add_exit(Exit exit);
    void add_key(KeyTyped key);
    void add_message(Message message);
    void add_midi_request(MidiRequest request);
    void add_restart(unsigned flags);

    const std::vector<Start>& starts() const { return starts_; }
    const std::vector<Exit>& exits() const { return exits_; }
    const std::vector<KeyTyped>& keys() const { return keys_; }
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<MidiRequest>& midi_requests() const { return midi_requests_; }
    const std::vector<Restart>& restarts() const { return restarts_; }

    // The command lines of the starts that succeeded, in order.
    std::vector<std::string> started_command_lines() const;
    // The keys typed into windows with this title (case-blind), in SendKeys notation, joined.
    std::string keys_typed_into(const std::string& window_title) const;

    void clear();

private:
    std::uint64_t stamp(std::int64_t& time_ms);

    const Scheduler& scheduler_;
    std::uint64_t next_seq_ = 1;
    std::vector<Start> starts_;
    std::vector<Exit> exits_;
    std::vector<KeyTyped> keys_;
    std::vector<Message> messages_;
    std::vector<MidiRequest> midi_requests_;
    std::vector<Restart> restarts_;
};

} // namespace platform
