/*
 * Drives one sequencer session from a bar of nine buttons. command() opens, closes and steers
 * session_ and keeps mode_ in step with it. A click enters through user_click_button(), runs the
 * program's handler and then ends in the same command(). The setters for device type and file name
 * only store their values, which take effect at the next Open.
 */
#include "toolkit/MediaControl.h"

#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/Sequencer.h"
#include "toolkit/TextOrder.h"

namespace toolkit {

namespace {

// The enum value is the index into enabled_ and visible_, so the buttons must count up from 0
// without gaps and number no more than button_count.
std::size_t slot(MediaButton button) { return static_cast<std::size_t>(button); }

MediaCommand command_of(MediaButton button)
{
    switch (button) {
    case MediaButton::Prev: return MediaCommand::Prev;
    case MediaButton::Next: return MediaCommand::Next;
    case MediaButton::Play: return MediaCommand::Play;
    case MediaButton::Pause: return MediaCommand::Pause;
    case MediaButton::Back: return MediaCommand::Back;
    case MediaButton::Step: return MediaCommand::Step;
    case MediaButton::Stop: return MediaCommand::Stop;
    case MediaButton::Record: return MediaCommand::Record;
    case MediaButton::Eject: return MediaCommand::Eject;
    }
    // Each enumerator returns above, so this is reached only by a number cast to the enum that
    // names no button.
    return MediaCommand::Stop;
}

} // namespace

MediaControl::MediaControl(Form& form, std::string name) : Control(form, std::move(name), ControlKind::MediaControl)
{
    // The buttons start visible but disabled, so clicks are refused until the program enables them
    // with set_button_enabled().
    enabled_.fill(false);
    visible_.fill(true);
}

// Defined here, where SequencerSession is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the session.
MediaControl::~MediaControl() = default;

const std::string& MediaControl::device_type() const { touch(); return device_type_; }
void MediaControl::set_device_type(std::string type) { set_property(device_type_, std::move(type), Property::Media); }
const std::string& MediaControl::file_name() const { touch(); return file_name_; }
void MediaControl::set_file_name(std::string path) { set_property(file_name_, std::move(path), Property::Media); }
TimeFormat MediaControl::time_format() const { touch(); return time_format_; }
void MediaControl::set_time_format(TimeFormat format) { set_property(time_format_, format, Property::Media); }
Orientation MediaControl::orientation() const { touch(); return orientation_; }
void MediaControl::set_orientation(Orientation orientation) { set_property(orientation_, orientation, Property::Style); }
MediaMode MediaControl::mode() const { touch(); return mode_; }
bool MediaControl::is_open() const { touch(); return session_ != nullptr; }
std::int64_t MediaControl::length() const { touch(); return session_ ? session_->length_ms() : 0; }
std::int64_t MediaControl::position() const { touch(); return session_ ? session_->position_ms() : 0; }

void MediaControl::set_to(std::int64_t position)
{
    touch();
    // Only remembered: the device moves when a Seek command reads it. The value is not compared
    // with the song's length here.
    seek_to_ = position;
}

void MediaControl::command(MediaCommand command)
{
    touch();
    if (command == MediaCommand::Open) {
        // Both checks come before the reset below, so when either throws, a song that is already
        // open stays open with its mode unchanged.
        if (!equal_ignoring_case(device_type_, "Sequencer"))
            throw Error(Error::InvalidCall, name() + ": no device of type \"" + device_type_ + "\"");
        Sequencer* sequencer = app().sequencer();
        if (!sequencer)
            throw Error(Error::InvalidCall, name() + ": no sequencer");
        // The old session is released before the new one is opened. mode_ is set to NotOpen now
        // because a throw from open() skips the lines after it.
        session_.reset();
        mode_ = MediaMode::NotOpen;
        // The sequencer's failure passes through; the device then stays closed.
        session_ = sequencer->open(file_name_);
        mode_ = MediaMode::Stopped;
        changed(Property::Media);
        return;
    }
    if (!session_)
        return;
    switch (command) {
    case MediaCommand::Close:
        session_.reset();
        mode_ = MediaMode::NotOpen;
        break;
    case MediaCommand::Play:
        session_->play();
        mode_ = MediaMode::Playing;
        break;
    case MediaCommand::Pause:
        // Pause is a toggle: the first one pauses a playing song and the next plays on. From
        // Stopped it leaves both the session and mode_ alone.
        if (mode_ == MediaMode::Playing) {
            session_->pause();
            mode_ = MediaMode::Paused;
        } else if (mode_ == MediaMode::Paused) {
            session_->play();
            mode_ = MediaMode::Playing;
        }
        break;
    case MediaCommand::Stop:
        session_->stop();
        mode_ = MediaMode::Stopped;
        break;
    // The three seeks leave mode_ as it was, so a song that was Playing is still reported as
    // Playing after the jump. Prev goes to the start and Next to the end of the same song.
    case MediaCommand::Prev: session_->seek_ms(0); break;
    case MediaCommand::Next: session_->seek_ms(session_->length_ms()); break;
    case MediaCommand::Seek: session_->seek_ms(seek_to_); break;
    default: break; // stepping, recording and ejecting mean nothing to a sequencer
    }
    // Sent for any command on an open device, even one that had no effect, such as Step.
    changed(Property::Media);
}

bool MediaControl::button_enabled(MediaButton button) const { touch(); return enabled_[slot(button)]; }

void MediaControl::set_button_enabled(MediaButton button, bool on)
{
    set_property(enabled_[slot(button)], on, Property::Media);
}

bool MediaControl::button_visible(MediaButton button) const { touch(); return visible_[slot(button)]; }

void MediaControl::set_button_visible(MediaButton button, bool on)
{
    set_property(visible_[slot(button)], on, Property::Media);
}

std::function<void()>& MediaControl::handler_of(MediaButton button)
{
    switch (button) {
    case MediaButton::Prev: return on_prev_click;
    case MediaButton::Next: return on_next_click;
    case MediaButton::Play: return on_play_click;
    case MediaButton::Pause: return on_pause_click;
    case MediaButton::Back: return on_back_click;
    case MediaButton::Step: return on_step_click;
    case MediaButton::Stop: return on_stop_click;
    case MediaButton::Record: return on_record_click;
    case MediaButton::Eject: return on_eject_click;
    }
    // The same fallback as in command_of(), so handler and command stay a matching pair.
    return on_stop_click;
}

bool MediaControl::user_click_button(MediaButton button)
{
    // The control as a whole, the button's enabled flag and its visible flag must all allow the
    // click; otherwise neither the handler nor the command runs.
    if (!accepts_input() || !enabled_[slot(button)] || !visible_[slot(button)])
        return false;
    // The order matters to programs: a Play handler that gives Open first has its new song started
    // by the command that follows. If the handler closes the device, command() finds no session
    // and returns.
    return user_event(
        [this, button] {
            fire(handler_of(button));
            // The bar's own command follows its handler on whatever device is open then.
            command(command_of(button));
        },
        true);
}

const char* to_string(MediaButton button)
{
    switch (button) {
    case MediaButton::Prev: return "Prev";
    case MediaButton::Next: return "Next";
    case MediaButton::Play: return "Play";
    case MediaButton::Pause: return "Pause";
    case MediaButton::Back: return "Back";
    case MediaButton::Step: return "Step";
    case MediaButton::Stop: return "Stop";
    case MediaButton::Record: return "Record";
    case MediaButton::Eject: return "Eject";
    }
    return "?";
}

} // namespace toolkit
