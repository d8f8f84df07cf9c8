#pragma once

#include "toolkit/Control.h"

#include <array>
#include <cstdint>
#include <memory>

namespace toolkit {

class SequencerSession;

enum class MediaButton { Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject };
enum class MediaCommand { Open, Close, Play, Pause, Stop, Back, Step, Prev, Next, Seek, Record, Eject };
enum class MediaMode { NotOpen, Stopped, Playing, Paused };
enum class TimeFormat { Milliseconds };
enum class Orientation { Horizontal, Vertical };

// The media button bar over one media device. Only the device type "Sequencer" is served, through the
// application's Sequencer (opening another type is error 5). Commands on a device that is not open do nothing; Open's failure passes
// through. A user's click on a button runs its handler, then the bar's own command for that button on
// its device (when open).
class MediaControl : public Control {
public:
    static constexpr std::size_t button_count = 9;

    MediaControl(Form& form, std::string name);
    ~MediaControl() override;

    const std::string& device_type() const;
    void set_device_type(std::string type);
    const std::string& file_name() const;
    void set_file_name(std::string path);
    TimeFormat time_format() const;
    void set_time_format(TimeFormat format);
    Orientation orientation() const;
    void set_orientation(Orientation orientation);
    void command(MediaCommand command);
    MediaMode mode() const;
    bool is_open() const;
    // The open song's length and position in the time format; 0 when not open.
    std::int64_t length() const;
    std::int64_t position() const;
    // Position to go to with the Seek command.
    void set_to(std::int64_t position);

    bool button_enabled(MediaButton button) const;
    void set_button_enabled(MediaButton button, bool on);
    bool button_visible(MediaButton button) const;
    void set_button_visible(MediaButton button, bool on);

    std::function<void()> on_prev_click;
    std::function<void()> on_next_click;
    std::function<void()> on_play_click;
    std::function<void()> on_pause_click;
    std::function<void()> on_back_click;
    std::function<void()> on_step_click;
    std::function<void()> on_stop_click;
    std::function<void()> on_record_click;
    std::function<void()> on_eject_click;

    // False when the bar or that button takes no input now.
    bool user_click_button(MediaButton button);

private:
    std::function<void()>& handler_of(MediaButton button);

    std::string device_type_;
    std::string file_name_;
    TimeFormat time_format_ = TimeFormat::Milliseconds;
    Orientation orientation_ = Orientation::Horizontal;
    std::unique_ptr<SequencerSession> session_;
    MediaMode mode_ = MediaMode::NotOpen;
    std::int64_t seek_to_ = 0;
    std::array<bool, button_count> enabled_{};
    std::array<bool, button_count> visible_{};
};

const char* to_string(MediaButton button);

} // namespace toolkit
