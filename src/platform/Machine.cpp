/*
 * Builds the services of one machine folder and hands out references to them. Machine::open is the
 * way in: it creates the Machine, fills its Parts in dependency order and returns it only when
 * every step has succeeded. Parts owns the services, so references from the accessors are good
 * only as long as the Machine lives.
 */
#include "platform/Machine.h"

#include "platform/Description.h"
#include "platform/Drives.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "platform/Card.h"
#include "platform/EventRecord.h"
#include "platform/Midi.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"

namespace platform {

// Members are destroyed in reverse order of declaration, so the order here is part of the design:
// a service stands below the ones it is built from and goes before them.
struct Machine::Parts {
    Description description;
    Registry registry;
    std::unique_ptr<Drives> drives;
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Environment> environment;
    std::unique_ptr<System> system;
    // Programs come last: their windows and device handles go before the list and the card.
    std::unique_ptr<EventRecord> record;
    std::unique_ptr<Card> card;
    std::unique_ptr<Midi> midi;
    std::unique_ptr<WindowList> windows;
    std::unique_ptr<ProgramRegistry> program_registry;
    std::unique_ptr<Programs> programs;
};

// Leaves parts_ null; the accessors that go through it may be used only once open has filled it.
Machine::Machine(std::filesystem::path root, Scheduler& scheduler)
    : root_(std::move(root))
    , scheduler_(scheduler)
{
}

// Defined here because deleting parts_ needs the complete Parts type, which the header only
// declares.
Machine::~Machine() = default;

std::unique_ptr<Machine> Machine::open(const std::filesystem::path& root, Scheduler& scheduler)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Machine> machine(new Machine(root, scheduler));
    // The machine owns Parts from the start, so an exception in a later step frees whatever was
    // built so far.
    machine->parts_ = std::make_unique<Parts>();
    Parts& p = *machine->parts_;
    // Both files are read whole before anything is built, so a bad one stops the machine untouched.
    p.description = Description::load(root);
    p.registry = Registry::open(root);
    p.drives = std::make_unique<Drives>(root, p.description);
    p.files = std::make_unique<FileSystem>(*p.drives, p.description);
    p.settings = std::make_unique<SettingsStore>(p.registry);
    p.environment = std::make_unique<Environment>(p.description);
    p.system = std::make_unique<System>(p.description);
    p.record = std::make_unique<EventRecord>(scheduler);
    // The callback holds a bare pointer to the record. Parts destroys the record before System, so
    // the callback must not run during teardown.
    p.system->on_exit_windows = [record = p.record.get()](unsigned flags) { record->add_restart(flags); };
    p.card = std::make_unique<Card>(p.description.card());
    p.midi = std::make_unique<Midi>(p.description.midi_outs(), p.description.midi_ins(), *p.card, *p.record);
    p.windows = std::make_unique<WindowList>(scheduler, *p.record);
    p.program_registry = std::make_unique<ProgramRegistry>();
    // Programs receives the whole machine, so it is built last, when the other accessors have
    // something to return.
    p.programs = std::make_unique<Programs>(*machine);
    return machine;
}

const Description& Machine::description() const { return parts_->description; }
Drives& Machine::drives() { return *parts_->drives; }
FileSystem& Machine::files() { return *parts_->files; }
Registry& Machine::registry() { return parts_->registry; }
SettingsStore& Machine::settings() { return *parts_->settings; }
Environment& Machine::environment() { return *parts_->environment; }
System& Machine::system() { return *parts_->system; }
Programs& Machine::programs() { return *parts_->programs; }
ProgramRegistry& Machine::program_registry() { return *parts_->program_registry; }
WindowList& Machine::windows() { return *parts_->windows; }
Midi& Machine::midi() { return *parts_->midi; }
Card& Machine::card() { return *parts_->card; }
EventRecord& Machine::record() { return *parts_->record; }

} // namespace platform
