#pragma once

#include "common/Context.h"

#include <memory>

namespace panel {
class AboutBox;
class Help;
class Main;
class Options;
}
namespace setup {
class Installer;
class Splashscreen;
}
namespace player {
class PlayerWindow;
}

namespace apps {

// kvx: its windows, wired to each other, on one host. start() shows the start-up window, whose load
// and timers run the start-up chain on the host's loop.
class KvxProgram {
public:
    explicit KvxProgram(common::Context& context);
    ~KvxProgram();
    KvxProgram(const KvxProgram&) = delete;
    KvxProgram& operator=(const KvxProgram&) = delete;

    void start();

    panel::Main& main() { return *main_; }
    setup::Splashscreen& splash() { return *splash_; }
    setup::Installer& installer();
    panel::Options& options();
    panel::Help& help();
    panel::AboutBox& about();
    player::PlayerWindow& player();

    static constexpr const char* title = "Vornal Control Panel";

private:
    struct Windows;
    common::Context& context_;
    std::unique_ptr<panel::Main> main_;
    std::unique_ptr<setup::Splashscreen> splash_;
    std::unique_ptr<Windows> more_;
};

} // namespace apps
