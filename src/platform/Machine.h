#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Scheduler;
class Description;
class Drives;
class FileSystem;
class Registry;
class SettingsStore;
class Environment;
class System;
class Programs;
class ProgramRegistry;
class WindowList;
class Midi;
class Card;
class EventRecord;

// The stand-in for the Windows 95 machine the programs were written for: a folder on the host (the
// machine root) with a description file in it. Every service the programs call goes through one Machine.
// The scheduler is the program's event loop; the machine's own programs run on it.
class Machine {
public:
    // Opens the machine in `root`. Throws platform::Error (or DescriptionError) when the description or
    // the registry cannot be read; nothing is guessed and nothing is overwritten then.
    static std::unique_ptr<Machine> open(const std::filesystem::path& root, Scheduler& scheduler);
    ~Machine();

    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const std::filesystem::path& root() const { return root_; }
    Scheduler& scheduler() { return scheduler_; }

    // Files, drives, registry, environment and OS facts.
    const Description& description() const;
    Drives& drives();
    FileSystem& files();
    Registry& registry();
    SettingsStore& settings();
    Environment& environment();
    System& system();

    // Programs, windows, keystrokes, MIDI devices and the card.
    Programs& programs();
    ProgramRegistry& program_registry();
    WindowList& windows();
    Midi& midi();
    Card& card();
    EventRecord& record();

private:
    Machine(std::filesystem::path root, Scheduler& scheduler);
    struct Parts;
    std::filesystem::path root_;
    Scheduler& scheduler_;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform
