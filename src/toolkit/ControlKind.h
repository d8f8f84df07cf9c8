#pragma once

namespace toolkit {

// Every control kind, so a generic view can switch on Control::kind().
enum class ControlKind {
    Label, TextBox, CommandButton, PictureButton, PictureBox, CheckBox, OptionButton, ListBox,
    DriveListBox, DirListBox, FileListBox, HScrollBar, Timer, Image, Shape, Line, Frame, StatusBar,
    ProgressBar, RichTextBox, MediaControl,
};

const char* to_string(ControlKind kind);

} // namespace toolkit
