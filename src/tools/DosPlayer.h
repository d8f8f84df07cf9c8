#pragma once

#include "platform/Card.h"
#include "platform/Keys.h"
#include "platform/Program.h"

#include <memory>
#include <string>

namespace platform {
class BasicWindow;
}

namespace tools {

// PLAY.EXE, the card driver's DOS MIDI player (MIDIPLAY.BAT runs it on one .MID file). It plays the
// song on the card for the song's length and then ends; Enter and then Esc typed into its DOS window
// end it sooner. It holds the card while it plays. "result.log" in its own directory tells how the
// start went:
//
//   line 1  the banner
//   line 2  "Playing <file>"
//   line 3  the song's length and what it uses
//   line 4  "Playing." or, when it could not play the song, "MIDI player out of memory"
//
// A file that is missing or is no MIDI file, a busy card, or "memory=out" under [tool play.exe] in the
// machine description make it fail that way and end at once.
class DosPlayer : public platform::Program {
public:
    static constexpr const char* program_name = "play.exe";
    static constexpr const char* out_of_memory = "MIDI player out of memory";

    DosPlayer();
    ~DosPlayer() override;

    void start() override;

private:
    std::string result_log_path() const;
    void write_result(const std::string& song, const std::string& what, const std::string& outcome);
    void key(const platform::Key& key);
    void finish(int exit_code);

    std::unique_ptr<platform::BasicWindow> own_window_;
    platform::BasicWindow* window_ = nullptr;
    platform::Card::Hold hold_;
    bool enter_typed_ = false;
};

} // namespace tools
