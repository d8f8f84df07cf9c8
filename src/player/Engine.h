#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace toolkit {
class Form;
class ListBox;
class MediaControl;
class ProgressBar;
class StatusBar;
}
namespace panel {
class Main;
}

namespace player {

// What the engine drives of the player window.
struct PlayerFace {
    toolkit::Form& window;
    toolkit::ListBox& Play_List;
    toolkit::MediaControl& MediaBar;
    toolkit::ProgressBar& ProgressBar1;
    toolkit::StatusBar& StatusBar1;
};

// The MIDI player's engine: plays the play list's entries one after another through the driver's DOS
// player (MIDIPLAY.BAT on a copy of the song), paces both progress bars through a download phase and
// a song phase on `Main`'s timers, moves on to the next entry when a song is over, checks each start
// two seconds later, and starts songs by itself while `Main` is minimised. It takes over `Main`'s
// timers Timer1, Timer8, Timer9, Timer10 and valid_midi and the player window's button bar.
class Engine {
public:
    Engine(panel::Main& main, PlayerFace face, std::function<void()> save_playlist, std::function<void()> uncache_all);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void MediaBar_PlayClick();
    void MediaBar_StopClick();
    void MediaBar_NextClick();
    void MediaBar_PauseClick();
    void MediaBar_BackClick();
    void MediaBar_PrevClick();

    void Timer8_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void valid_midi_Timer();
    void Timer1_Timer();

    static constexpr const char* song_copy = "C:\\tempxx.mid";
    static constexpr const char* dos_player_title = "MIDIPLAY - PLAY";
    static constexpr const char* no_estimate_text = "XXXXXXXX bytes needed for .MID";
    static constexpr const char* bad_song_text = "Bad .MID file/not enough conv. mem.";
    static constexpr const char* no_song_text = "None of the playlist's .MID files can be found";
    static constexpr const char* restart_text =
        ">~ Vornal Zadeziroz ~<  The way a Gus PnP was meant to sound.  This is an 80mb+ patchset with almost 620 "
        "instrument waveforms and 400 drums and special effects waveforms..and almost one year worth of work put into.";

private:
    enum class Divisor : std::int64_t { Player = 100000, NextEntry = 30000 };

    void reset();
    void set_progress(float value, float max);
    void set_panel2(const std::string& text);
    void select_at_index(toolkit::ListBox& first, toolkit::ListBox& second);
    void copy_song(toolkit::ListBox& from, std::optional<int> index = {});
    void start_dos_player();
    void stop_dos_player();
    void start_download(Divisor divisor);
    void arm_song_check();
    std::int16_t play_index() const;
    void estimate(toolkit::ListBox& list, std::optional<int> index = {});
    // The first entry from `Play_Index` on whose file is there, for the starts that run by themselves:
    // a song that is gone (deleted, its disc taken out) is passed over and stays in the list. None
    // when the list holds entries at and after `Play_Index` but none of their files; an empty list or
    // an index outside it is left to the start's own steps.
    std::optional<int> playable_index(toolkit::ListBox& list);
    void select_entry(int index, toolkit::ListBox& first, toolkit::ListBox& second);
    // Nothing of the list can be played: stopped, nothing selected, and panel 2 says why.
    void nothing_to_play();
    void minimised_start();

    panel::Main& main_;
    PlayerFace face_;
    std::function<void()> save_playlist_;
    std::function<void()> uncache_all_;
    // The entry the last automatic start played when it passed over songs that are gone; none while
    // the song is the one at `Play_Index`. The length probe reads that entry's file.
    std::optional<int> passed_to_;
};

// The download timer's interval: `bytes` / `divisor`, rounded half to even, at least 1 ms (a timer
// at 0 would never tick and the download phase would never end).
int download_interval(const std::string& bytes_needed, std::int64_t divisor);

} // namespace player
