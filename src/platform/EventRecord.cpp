/*
 * Keeps a log of machine events in one vector per kind, all numbered from a single counter. An add
 * function takes its entry by value, lets stamp() overwrite the sequence number and time, and
 * moves the entry into its vector. Sorting entries from several vectors by seq therefore gives
 * back the order in which they were recorded. The scheduler is held by reference and must outlive
 * the record.
 */
#include "platform/EventRecord.h"

#include "platform/CaseBlind.h"
#include "platform/Scheduler.h"

namespace platform {

EventRecord::EventRecord(const Scheduler& scheduler)
    : scheduler_(scheduler)
{
}

std::uint64_t EventRecord::stamp(std::int64_t& time_ms)
{
    time_ms = scheduler_.now_ms();
    return next_seq_++;
}

void EventRecord::add_start(Start start)
{
    start.seq = stamp(start.time_ms);
    starts_.push_back(std::move(start));
}

void EventRecord::add_exit(Exit exit)
{
    exit.seq = stamp(exit.time_ms);
    exits_.push_back(std::move(exit));
}

void EventRecord::add_key(KeyTyped key)
{
    key.seq = stamp(key.time_ms);
    keys_.push_back(std::move(key));
}

void EventRecord::add_message(Message message)
{
    message.seq = stamp(message.time_ms);
    messages_.push_back(std::move(message));
}

void EventRecord::add_midi_request(MidiRequest request)
{
    request.seq = stamp(request.time_ms);
    midi_requests_.push_back(std::move(request));
}

void EventRecord::add_restart(unsigned flags)
{
    Restart restart;
    restart.flags = flags;
    restart.seq = stamp(restart.time_ms);
    restarts_.push_back(restart);
}

std::vector<std::string> EventRecord::started_command_lines() const
{
    std::vector<std::string> lines;
    for (const auto& start : starts_) {
        if (start.error == 0)
            lines.push_back(start.command_line);
    }
    return lines;
}

std::string EventRecord::keys_typed_into(const std::string& window_title) const
{
    std::string text;
    for (const auto& key : keys_) {
        if (iequals(key.window_title, window_title))
            text += key.key.text();
    }
    return text;
}

// The counter is left alone, so numbering goes on after a clear: if the last entry had seq 3, the
// next gets 4.
void EventRecord::clear()
{
    starts_.clear();
    exits_.clear();
    keys_.clear();
    messages_.clear();
    midi_requests_.clear();
    restarts_.clear();
}

} // namespace platform
