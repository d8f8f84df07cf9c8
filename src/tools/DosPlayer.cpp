/*
 * Plays one MIDI file by holding the card for as long as the song lasts. start finds a window,
 * parses the song, logs the outcome and either fails with exit code 1 or takes the card and sets a
 * timer. The timer and the Enter, Esc sequence both end in finish with code 0, which gives back
 * the card and the window.
 */
#include "tools/DosPlayer.h"

#include "platform/BasicWindow.h"
#include "platform/Description.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/MidiFile.h"
#include "tools/PathArgument.h"

#include <stdexcept>

namespace tools {

// Defined here because the header only forward-declares BasicWindow, and unique_ptr needs the
// complete type to delete it.
DosPlayer::DosPlayer() = default;

DosPlayer::~DosPlayer()
{
    // The handler captures this, and a console window belongs to the batch, so it must not keep
    // the handler once the player is gone.
    if (window_)
        window_->on_key = nullptr;
}

std::string DosPlayer::result_log_path() const
{
    // C:\DRV\PLAY.EXE gives C:\DRV\result.log; a path without a backslash gives \result.log.
    const std::string& self = context().program_path;
    auto slash = self.rfind('\\');
    return (slash == std::string::npos ? std::string() : self.substr(0, slash)) + "\\result.log";
}

void DosPlayer::write_result(const std::string& song, const std::string& what, const std::string& outcome)
{
    try {
        machine().files().write_lines(result_log_path(),
                                      {"PLAY - MIDI file player for the card, version 1.00", "Playing " + song, what, outcome});
    } catch (const std::exception&) {
        // A log that cannot be written changes nothing about the song.
    }
}

void DosPlayer::start()
{
    // Inside MIDIPLAY.BAT it runs in the batch's DOS window; started on its own it opens one.
    window_ = context().console;
    if (!window_ && context().style != platform::WindowStyle::Hidden) {
        own_window_ = std::make_unique<platform::BasicWindow>(context(), "PLAY");
        window_ = own_window_.get();
    }
    if (window_)
        window_->on_key = [this](const platform::Key& typed) { key(typed); };

    std::string song = path_argument(context().argument_tail);
    platform::MidiSong parsed;
    try {
        // An empty argument is thrown as an error so that it shares the failure path of a missing
        // or unreadable file.
        if (song.empty())
            throw platform::Error(platform::ErrorCode::FileNotFound, "no song given");
        parsed = platform::read_midi_file(machine().files().read_bytes(context().full_path(song)));
    } catch (const std::exception& error) {
        write_result(song, error.what(), out_of_memory);
        return finish(1);
    }
    auto memory = machine().description().tool_value(program_name, "memory");
    if ((memory && *memory == "out") || machine().card().busy()) {
        // When both conditions hold, the busy card is the one reported.
        write_result(song, machine().card().busy() ? "Card is busy." : "Not enough memory for the song.", out_of_memory);
        return finish(1);
    }
    write_result(song,
                 std::to_string(parsed.length_ms) + " ms, " + std::to_string(parsed.programs.size()) + " programs, " +
                     std::to_string(parsed.drum_notes.size()) + " drum notes",
                 "Playing.");
    hold_ = machine().card().hold("PLAY.EXE");
    after(parsed.length_ms, [this] { finish(0); });
}

void DosPlayer::key(const platform::Key& typed)
{
    if (typed.code == platform::KeyCode::Enter) {
        enter_typed_ = true;
    } else if (typed.code == platform::KeyCode::Escape && enter_typed_) {
        finish(0);
    } else {
        // Any other key between the two breaks the sequence, and so does Esc without Enter before
        // it.
        enter_typed_ = false;
    }
}

void DosPlayer::finish(int exit_code)
{
    // Failed starts come through here too, before any hold was taken.
    hold_.release();
    if (window_)
        window_->on_key = nullptr;
    // With the pointer cleared, the destructor leaves the window alone.
    window_ = nullptr;
    if (own_window_)
        own_window_->close();
    exit(exit_code);
}

} // namespace tools
