/*
 * Maps ControlKind and Property values to text, with one switch for each enum. The results are
 * string literals, so the pointers stay valid for the whole run and must not be freed. A value
 * without a case falls out of its switch and gives "?" instead of a null pointer.
 */
#include "toolkit/ControlKind.h"
#include "toolkit/Property.h"

namespace toolkit {

// A new kind needs a case here as well as its entry in the enum; without one it comes out as "?".
const char* to_string(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::PictureButton: return "PictureButton";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::DriveListBox: return "DriveListBox";
    case ControlKind::DirListBox: return "DirListBox";
    case ControlKind::FileListBox: return "FileListBox";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Image: return "Image";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Line: return "Line";
    case ControlKind::Frame: return "Frame";
    case ControlKind::StatusBar: return "StatusBar";
    case ControlKind::ProgressBar: return "ProgressBar";
    case ControlKind::RichTextBox: return "RichTextBox";
    case ControlKind::MediaControl: return "MediaControl";
    }
    return "?";
}

// The names are coarser than the setters behind them. BorderStyle, for example, is sent for a
// line's width as well as for its style, so the text tells which part changed and not which setter
// ran.
const char* to_string(Property property)
{
    switch (property) {
    case Property::Caption: return "Caption";
    case Property::Text: return "Text";
    case Property::Geometry: return "Geometry";
    case Property::Visible: return "Visible";
    case Property::Enabled: return "Enabled";
    case Property::Tooltip: return "Tooltip";
    case Property::Font: return "Font";
    case Property::ForeColor: return "ForeColor";
    case Property::BackColor: return "BackColor";
    case Property::BackStyle: return "BackStyle";
    case Property::BorderStyle: return "BorderStyle";
    case Property::MousePointer: return "MousePointer";
    case Property::TabOrder: return "TabOrder";
    case Property::Alignment: return "Alignment";
    case Property::Picture: return "Picture";
    case Property::Value: return "Value";
    case Property::Items: return "Items";
    case Property::Selection: return "Selection";
    case Property::Path: return "Path";
    case Property::Range: return "Range";
    case Property::Panels: return "Panels";
    case Property::Style: return "Style";
    case Property::Container: return "Container";
    case Property::Locked: return "Locked";
    case Property::WindowState: return "WindowState";
    case Property::WindowStyle: return "WindowStyle";
    // One name for the whole media bar: device type, file name, button flags and commands are all
    // reported as this.
    case Property::Media: return "Media";
    case Property::Timer: return "Timer";
    }
    return "?";
}

} // namespace toolkit
