/*
 * Plays the list as a cycle of timer phases around an external DOS player whose process it does
 * not watch. A start estimates the song's size, copies the song to a fixed path and launches the
 * player; Timer8 then fills the bars for the download, Timer9 counts the song's seconds, and
 * Timer10 removes the finished entry and starts the next. The phases share the progress bars,
 * `Play_State`, `Bytes_Needed` and `passed_to_`, and the estimate must precede the timer interval
 * worked out from it. Steps under `resume_next` fail one by one, while a failure under
 * `skip_on_error` drops the rest of its block.
 */
#include "player/Engine.h"

#include "common/PathHelpers.h"
#include "panel/Main.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "player/BytesNeeded.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/MediaControl.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/StatusBar.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace player {

using toolkit::resume_next;

namespace {

// These two texts are state as well as display: `Timer1_Timer` compares `Play_State` with
// `not_playing` to decide whether to start a song.
constexpr const char* playing = "Playing";
constexpr const char* not_playing = "Not playing";
// Must equal a whole log line, whereas `card_busy_line` may stand anywhere within its line.
constexpr const char* out_of_memory_line = "MIDI player out of memory";
constexpr const char* card_busy_line = "Card is busy.  Close all other applications and try again.";

// A number as the old runtime read a text into one: blanks around it allowed, nothing else.
double number_of(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The last test is what catches a text of blanks alone: strtod converts nothing and leaves
    // `end` at `begin`, then the loop above moves `end` to the terminator, so the other tests
    // pass.
    if (end == begin || !end || *end != '\0' || text.find_first_not_of(" \t") == std::string::npos)
        throw platform::Error(13, "\"" + text + "\" is no number"); // type mismatch
    return value;
}

} // namespace

// For 3721000 bytes, divisor 100000 gives 37.21, so 37 ms, and 30000 gives 124 ms. "250000" over
// 100000 is 2.5 and rounds to 2; "0" becomes 1. Text that is no number throws error 13.
int download_interval(const std::string& bytes_needed, std::int64_t divisor)
{
    double ms = number_of(bytes_needed) / static_cast<double>(divisor);
    // Checked ahead of the cast, since converting a double outside int's range is undefined.
    if (ms > 2147483647.0 || ms < -2147483648.0)
        throw platform::Error(platform::ErrorCode::Overflow, "timer interval");
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the caller.
    int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    int rounded = static_cast<int>(std::nearbyint(ms));
    std::fesetround(previous);
    if (rounded < 0)
        throw platform::Error(platform::ErrorCode::InvalidCall, "timer interval");
    return rounded < 1 ? 1 : rounded;
}

// The handlers capture `this` and nothing here takes them off again, so the engine must live as
// long as these timers and the button bar can fire. `face_` holds references, so the window's
// controls must outlive the engine too.
Engine::Engine(panel::Main& main, PlayerFace face, std::function<void()> save_playlist, std::function<void()> uncache_all)
    : main_(main), face_(face), save_playlist_(std::move(save_playlist)), uncache_all_(std::move(uncache_all))
{
    main_.Timer8.on_timer = [this] { Timer8_Timer(); };
    main_.Timer9.on_timer = [this] { Timer9_Timer(); };
    main_.Timer10.on_timer = [this] { Timer10_Timer(); };
    main_.valid_midi.on_timer = [this] { valid_midi_Timer(); };
    main_.Timer1.on_timer = [this] { Timer1_Timer(); };
    face_.MediaBar.on_play_click = [this] { MediaBar_PlayClick(); };
    face_.MediaBar.on_stop_click = [this] { MediaBar_StopClick(); };
    face_.MediaBar.on_next_click = [this] { MediaBar_NextClick(); };
    face_.MediaBar.on_pause_click = [this] { MediaBar_PauseClick(); };
    face_.MediaBar.on_back_click = [this] { MediaBar_BackClick(); };
    face_.MediaBar.on_prev_click = [this] { MediaBar_PrevClick(); };
}

// --- blocks the handlers share ---

void Engine::set_panel2(const std::string& text)
{
    main_.StatusBar1.set_panel_text(2, text);
    face_.StatusBar1.set_panel_text(2, text);
}

// Keeps the two bars in step; Timer8 reads `Main`'s bar and Timer9 the player window's, so a
// change to one must reach the other. The value goes first: on a reset the old song's seconds are
// gone before the maximum drops to 100.
void Engine::set_progress(float value, float max)
{
    for (toolkit::ProgressBar* bar : {&face_.ProgressBar1, &main_.ProgressBar1}) {
        bar->set_value(value);
        bar->set_max(max);
    }
}

// Ends both phases but leaves `Play_State`, Timer10, the song check and the song copy to the
// caller. `Bytes_Needed` becomes "0" because a failed estimate keeps the old text: the next
// download then ticks at 1 ms instead of using the previous song's size.
void Engine::reset()
{
    resume_next([&] { set_panel2(no_estimate_text); });
    resume_next([&] { main_.Timer8.set_enabled(false); });
    resume_next([&] { main_.Timer9.set_enabled(false); });
    resume_next([&] { main_.Bytes_Needed.set_text("0"); });
    resume_next([&] { set_progress(0, 100); });
}

// A fraction is rounded in the current mode, by default half to even, so "2.5" is entry 2. A text
// that is no number or a value beyond 16 bits throws, so callers outside a guarded block must
// expect that.
std::int16_t Engine::play_index() const
{
    double value = std::nearbyint(number_of(main_.Play_Index.text()));
    if (value < -32768 || value > 32767)
        throw platform::Error(platform::ErrorCode::Overflow, "Play_Index");
    return static_cast<std::int16_t>(value);
}

void Engine::select_at_index(toolkit::ListBox& first, toolkit::ListBox& second)
{
    // Read once before either list changes, so both get the same entry and a bad index throws with
    // neither selection touched.
    std::int16_t index = play_index();
    first.set_list_index(index);
    second.set_list_index(index);
}

// Overwrites the one path the DOS player is given. A failure must reach the caller, because
// starting the player anyway could play the song copied before.
void Engine::copy_song(toolkit::ListBox& from, std::optional<int> index)
{
    main_.context.machine.files().copy_file(from.list(index ? *index : play_index()), song_copy);
}

// Called without `resume_next` elsewhere, as the estimate reports its own failures in panel 2
// instead of throwing.
void Engine::estimate(toolkit::ListBox& list, std::optional<int> index)
{
    Count_Bytes_Needed(main_, list, face_.StatusBar1, index);
}

// With `Play_Index` 2 in a list of five and the files of entries 2 and 3 gone, the result is 4.
// Entries before `Play_Index` are not tried.
std::optional<int> Engine::playable_index(toolkit::ListBox& list)
{
    int first = play_index();
    int count = list.list_count();
    // An empty list ends here as well, since any index is then at or past the count; the result is
    // the index itself, not "none".
    if (first < 0 || first >= count)
        return first;
    platform::FileSystem& files = main_.context.machine.files();
    for (int i = first; i < count; ++i) {
        bool there = false;
        // A check that fails leaves `there` false, so an entry that cannot be examined is passed
        // over like a missing one.
        resume_next([&] { there = files.file_exists(list.list(i)); });
        if (there)
            return i;
    }
    return std::nullopt;
}

void Engine::select_entry(int index, toolkit::ListBox& first, toolkit::ListBox& second)
{
    first.set_list_index(index);
    second.set_list_index(index);
}

// `Play_State` goes back to `not_playing`, so while Timer1 runs its next tick searches again, and
// a list whose files have come back starts by itself.
void Engine::nothing_to_play()
{
    resume_next([&] { main_.Play_State.set_text(not_playing); });
    // Nothing selected, so no later removal takes a song that is only missing for now.
    resume_next([&] { face_.Play_List.set_list_index(-1); });
    resume_next([&] { main_.Play_List_Mirror.set_list_index(-1); });
    resume_next([&] { set_panel2(no_song_text); });
}

// The task id is dropped: the end of a song is taken from the length counted by Timer9, not from
// the player's process.
void Engine::start_dos_player()
{
    platform::Machine& machine = main_.context.machine;
    machine.programs().start(common::WindowsDirectory(machine) + "\\MIDIPLAY.BAT " + song_copy,
                             platform::WindowStyle::MinimizedNoFocus);
}

// Enter and then Esc into the DOS player's window. Without that window nothing is typed, so the
// keys cannot land in another program's window.
void Engine::stop_dos_player()
{
    platform::WindowList& windows = main_.context.machine.windows();
    windows.activate(dos_player_title);
    windows.send_keys("~");
    windows.send_keys("{ESC}");
}

// Takes its pace from `Bytes_Needed`, so the estimate has to be done by now. If that text gives no
// interval, Timer8 keeps its former one and is still enabled, so the phase goes on.
void Engine::start_download(Divisor divisor)
{
    resume_next([&] { main_.Timer8.set_interval(download_interval(main_.Bytes_Needed.text(), static_cast<std::int64_t>(divisor))); });
    resume_next([&] {
        face_.ProgressBar1.set_max(100);
        main_.ProgressBar1.set_max(100);
    });
    resume_next([&] { main_.Timer8.set_enabled(true); });
}

// Fires once per start, since `valid_midi_Timer` switches the timer off before it looks at the
// logs.
void Engine::arm_song_check()
{
    main_.valid_midi.set_interval(2000);
    main_.valid_midi.set_enabled(true);
}

// --- the button bar ---

void Engine::MediaBar_PlayClick()
{
    // A start by hand plays the entry at `Play_Index` itself, so an index left by an automatic
    // start must not steer the length probe.
    passed_to_.reset();
    // One failing step drops those after it: when the copy fails, no player is started and neither
    // Timer8 nor the song check is armed.
    toolkit::skip_on_error([&] {
        main_.Play_State.set_text(playing);
        select_at_index(face_.Play_List, main_.Play_List_Mirror);
        estimate(face_.Play_List);
        copy_song(face_.Play_List);
        start_dos_player();
        main_.Timer8.set_interval(download_interval(main_.Bytes_Needed.text(), static_cast<std::int64_t>(Divisor::Player)));
        face_.ProgressBar1.set_max(100);
        main_.ProgressBar1.set_max(100);
        main_.Timer8.set_enabled(true);
        arm_song_check();
        save_playlist_();
    });
}

// Drops the selected song and plays its successor without changing `Play_Index`: with A, B, C and
// index 0, removing A moves B to 0. Both lists remove their own selection, so the two must stand
// on the same entry beforehand.
void Engine::MediaBar_NextClick()
{
    toolkit::MediaControl& bar = face_.MediaBar;
    resume_next([&] {
        bar.set_button_enabled(toolkit::MediaButton::Play, true);
        bar.set_button_enabled(toolkit::MediaButton::Next, true);
        bar.set_button_enabled(toolkit::MediaButton::Stop, true);
    });
    passed_to_.reset();
    // Deleted before the new copy is made, so a failed copy does not leave the previous song at
    // this path.
    resume_next([&] { main_.context.machine.files().kill(song_copy); });
    resume_next([&] { main_.Play_State.set_text(playing); });
    resume_next([&] { stop_dos_player(); });
    resume_next([&] { face_.Play_List.remove_item(face_.Play_List.list_index()); });
    resume_next([&] { main_.Play_List_Mirror.remove_item(main_.Play_List_Mirror.list_index()); });
    reset();
    resume_next([&] { face_.Play_List.set_list_index(play_index()); });
    resume_next([&] { main_.Play_List_Mirror.set_list_index(play_index()); });
    // Without the song's copy there is nothing to play: no DOS player, no download, no check.
    bool copied = resume_next([&] { copy_song(face_.Play_List); });
    estimate(face_.Play_List);
    resume_next([&] { save_playlist_(); });
    if (copied) {
        resume_next([&] { start_dos_player(); });
        start_download(Divisor::Player);
        resume_next([&] { arm_song_check(); });
    }
    resume_next([&] { save_playlist_(); });
}

// Keeps the entry and its selection in both lists, so Play afterwards starts the same song again.
void Engine::MediaBar_StopClick()
{
    resume_next([&] { main_.context.machine.files().kill(song_copy); });
    resume_next([&] { main_.Play_State.set_text(not_playing); });
    resume_next([&] { stop_dos_player(); });
    reset();
    resume_next([&] { save_playlist_(); });
}

// Reaches the media control alone; `Play_State` and the phase timers are left as they are.
void Engine::MediaBar_PauseClick()
{
    resume_next([&] { face_.MediaBar.command(toolkit::MediaCommand::Pause); });
}

void Engine::MediaBar_BackClick() {}

void Engine::MediaBar_PrevClick()
{
    toolkit::MediaControl& bar = face_.MediaBar;
    // The old file is stopped and closed before the index moves and the new one is opened.
    resume_next([&] { bar.command(toolkit::MediaCommand::Stop); });
    resume_next([&] { bar.command(toolkit::MediaCommand::Close); });
    resume_next([&] { uncache_all_(); });
    // Never back past the first entry.
    resume_next([&] {
        // Index 3 becomes 2 and 0 stays 0. Just the text changes here; the file name and the
        // estimate below read it anew.
        std::int16_t index = play_index();
        if (face_.Play_List.list_count() > 1 && index > 0)
            main_.Play_Index.set_text(std::to_string(index - 1));
    });
    resume_next([&] {
        bar.set_file_name(face_.Play_List.list(play_index()));
        bar.command(toolkit::MediaCommand::Open);
    });
    estimate(face_.Play_List);
}

// --- the timers ---

void Engine::Timer8_Timer()
{
    resume_next([&] {
        // A hidden, minimised or maximised window is left alone, so the tick does not pull it
        // forward.
        if (face_.window.visible() && face_.window.window_state() == toolkit::WindowState::Normal)
            face_.window.set_focus();
    });
    float value = main_.ProgressBar1.value();
    float max = main_.ProgressBar1.max();
    // From 0 in steps of 3, the bar stands at 96 after 32 ticks, and the 33rd finds it above 95
    // and changes phase. At 37 ms a tick that is about 1.2 seconds.
    if (value > 0.95f * max) {
        toolkit::MediaControl& probe = main_.MediaBar;
        resume_next([&] { main_.Timer8.set_enabled(false); });
        resume_next([&] { probe.command(toolkit::MediaCommand::Stop); });
        resume_next([&] { probe.command(toolkit::MediaCommand::Close); });
        // The probe opens the listed file, not the copy. After a start that passed over missing
        // songs, `Play_Index` still names one of those, so `passed_to_` takes precedence.
        resume_next([&] { probe.set_file_name(face_.Play_List.list(passed_to_ ? *passed_to_ : play_index())); });
        resume_next([&] { probe.command(toolkit::MediaCommand::Open); });
        resume_next([&] { probe.set_time_format(toolkit::TimeFormat::Milliseconds); });
        std::int64_t length = 0;
        resume_next([&] { length = probe.length(); });
        // A length of 0 is refused as a maximum: the song phase keeps 100.
        resume_next([&] {
            // One unit is one second from here on, matching Timer9's 1000 ms: a length of 185500
            // ms gives a maximum of 185.5.
            float seconds = static_cast<float>(static_cast<double>(length) / 1000.0);
            face_.ProgressBar1.set_max(seconds);
            main_.ProgressBar1.set_max(seconds);
        });
        resume_next([&] {
            face_.ProgressBar1.set_value(0);
            main_.ProgressBar1.set_value(0);
        });
        resume_next([&] { probe.command(toolkit::MediaCommand::Close); });
        resume_next([&] { main_.Timer9.set_interval(1000); });
        resume_next([&] { main_.Timer9.set_enabled(true); });
        return;
    }
    resume_next([&] {
        face_.ProgressBar1.set_value(face_.ProgressBar1.value() + 3);
        main_.ProgressBar1.set_value(main_.ProgressBar1.value() + 3);
    });
}

void Engine::Timer9_Timer()
{
    float value = face_.ProgressBar1.value();
    // With a maximum of 185.5 the bar stands at 185 after 185 ticks, and the 186th finds it above
    // 184.5 and ends the song.
    if (value > face_.ProgressBar1.max() - 1.0f) {
        resume_next([&] { main_.Timer9.set_enabled(false); });
        resume_next([&] {
            face_.ProgressBar1.set_value(0);
            main_.ProgressBar1.set_value(0);
        });
        // The list is not touched here; Timer10's tick removes the finished entry, unless a Timer1
        // tick gets there first through `minimised_start`.
        resume_next([&] { main_.Timer10.set_enabled(true); });
        resume_next([&] { main_.Play_State.set_text(not_playing); });
        return;
    }
    resume_next([&] {
        face_.ProgressBar1.set_value(face_.ProgressBar1.value() + 1);
        main_.ProgressBar1.set_value(main_.ProgressBar1.value() + 1);
    });
}

void Engine::Timer10_Timer()
{
    bool done = toolkit::skip_on_error([&] {
        // Switched off first, so a failure further down cannot make the timer fire again and
        // remove another entry.
        main_.Timer10.set_enabled(false);
        // Set before the slower steps, so a Timer1 tick that comes in meanwhile does not see
        // `not_playing` and start a song too.
        main_.Play_State.set_text(playing);
        main_.Play_List_Mirror.remove_item(main_.Play_List_Mirror.list_index());
        face_.Play_List.remove_item(face_.Play_List.list_index());
        reset();
        passed_to_.reset();
        std::optional<int> index = playable_index(face_.Play_List);
        if (!index) {
            nothing_to_play();
            // Leaves just the lambda, which counts as done, so the placeholder below does not
            // overwrite the text `nothing_to_play` put in panel 2.
            return;
        }
        // `Play_Index` itself does not move: the entries passed over stay in the list, and the
        // selection alone marks the song to remove when it is over.
        if (*index != play_index())
            passed_to_ = index;
        select_entry(*index, main_.Play_List_Mirror, face_.Play_List);
        estimate(main_.Play_List_Mirror, *index);
        copy_song(face_.Play_List, *index);
        start_dos_player();
        // The smaller divisor makes this download phase longer than after a start by hand: 3000000
        // bytes give 100 ms a tick instead of 30.
        main_.Timer8.set_interval(download_interval(main_.Bytes_Needed.text(), static_cast<std::int64_t>(Divisor::NextEntry)));
        face_.ProgressBar1.set_max(100);
        main_.ProgressBar1.set_max(100);
        main_.Timer8.set_enabled(true);
    });
    if (!done)
        resume_next([&] { set_panel2(no_estimate_text); });
}

void Engine::valid_midi_Timer()
{
    platform::Machine& machine = main_.context.machine;
    toolkit::Application& app = main_.context.app;
    resume_next([&] { main_.valid_midi.set_enabled(false); });
    resume_next([&] { main_.valid_midi.set_interval(0); });

    std::string last;
    resume_next([&] {
        auto lines = machine.files().read_lines(common::InterwaveDirectory(machine) + "\\result.log");
        // Looks at the fourth line, or the last one of a shorter log; anything after the fourth is
        // ignored. A log that cannot be read leaves `last` empty and raises no message.
        if (lines.size() > 4)
            lines.resize(4);
        if (!lines.empty())
            last = lines.back();
    });
    if (last == out_of_memory_line) {
        resume_next([&] { set_panel2(bad_song_text); });
        app.msg_box("The .MID file could not be played.  Either the .MID file was bad or broken, or you did not have "
                    "enough Dos conventional memory to play it.  It should be noted that 510kb is a bare minimum, while "
                    "580kb and more is recommended, since the actual Vornal Zadeziroz .FFF files alone can take more "
                    "than 100kb.",
                    toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, "Red Alert!");
        // Clears up step by step instead of through `reset`, which would replace the text just put
        // in panel 2 with the placeholder.
        resume_next([&] { machine.files().kill(song_copy); });
        resume_next([&] { main_.Play_State.set_text(not_playing); });
        resume_next([&] { main_.Timer8.set_enabled(false); });
        resume_next([&] { main_.Timer9.set_enabled(false); });
        resume_next([&] { main_.Bytes_Needed.set_text("0"); });
        resume_next([&] { set_progress(0, 100); });
    }

    bool busy = false;
    // Looked at whatever the first log said, so both messages can appear in turn. A missing or
    // one-line log counts as not busy.
    resume_next([&] {
        auto lines = machine.files().read_lines(common::InterwaveDirectory(machine) + "\\iwinit.log");
        busy = lines.size() >= 2 && lines[1].find(card_busy_line) != std::string::npos;
    });
    if (busy) {
        app.msg_box("Card is busy.  Stop all midi- and wavestreams, and try again.", toolkit::MsgButtons::Ok,
                    toolkit::MsgIcon::Critical, "Card in use.");
        resume_next([&] { machine.files().kill(song_copy); });
        resume_next([&] { main_.Play_State.set_text(not_playing); });
        reset();
    }
}

void Engine::Timer1_Timer()
{
    resume_next([&] {
        const std::string& text = main_.Scroll_Text.text();
        // Drops two characters a tick; a text of two or fewer becomes empty, since substr(2)
        // throws on a shorter one.
        main_.Scroll_Text.set_text(text.size() > 2 ? text.substr(2) : std::string());
    });
    main_.Scroll_Ticks = static_cast<std::int16_t>(main_.Scroll_Ticks + 1);
    if (main_.Play_State.text() == not_playing)
        minimised_start();
    // Counting from 0, the 111th tick restarts the text, and the caption set below shows it on
    // that same tick.
    if (main_.Scroll_Ticks > 110) {
        resume_next([&] { main_.Scroll_Text.set_text(restart_text); });
        main_.Scroll_Ticks = 0;
    }
    resume_next([&] { main_.set_caption(main_.Scroll_Text.text()); });
}

void Engine::minimised_start()
{
    // Timer9 leaves Timer10 enabled when a song ends. If Timer1 ticks first, this keeps Timer10
    // from removing a second entry for the same song.
    resume_next([&] { main_.Timer10.set_enabled(false); });
    resume_next([&] { main_.Play_State.set_text(playing); });
    resume_next([&] { main_.Play_List_Mirror.remove_item(main_.Play_List_Mirror.list_index()); });
    resume_next([&] { face_.Play_List.remove_item(face_.Play_List.list_index()); });
    reset();
    passed_to_.reset();
    std::optional<int> index;
    bool found = resume_next([&] { index = playable_index(main_.Play_List_Mirror); });
    // "None" stops the start only when the search itself succeeded. If it failed, as with an
    // unreadable `Play_Index`, the steps below go on and fall back to that index one by one.
    if (found && !index) {
        nothing_to_play();
        return;
    }
    resume_next([&] {
        if (index && *index != play_index())
            passed_to_ = index;
    });
    resume_next([&] { main_.Play_List_Mirror.set_list_index(index ? *index : play_index()); });
    resume_next([&] { face_.Play_List.set_list_index(index ? *index : play_index()); });
    // With no index given the estimate reads `Play_Index` itself, and so does the copy below.
    estimate(main_.Play_List_Mirror, index);
    // Without this song's copy the path may still hold the last song: play nothing rather than that.
    if (!resume_next([&] { copy_song(main_.Play_List_Mirror, index); }))
        return;
    resume_next([&] { start_dos_player(); });
    start_download(Divisor::Player);
    resume_next([&] { arm_song_check(); });
}

} // namespace player
