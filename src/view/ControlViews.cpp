#include "view/ControlViews.h"

#include "toolkit/Control.h"
#include "toolkit/TextBox.h"
#include "view/ButtonView.h"
#include "view/CheckView.h"
#include "view/DriveView.h"
#include "view/FrameView.h"
#include "view/ImageView.h"
#include "view/LabelView.h"
#include "view/LineView.h"
#include "view/ListView.h"
#include "view/MediaBarView.h"
#include "view/PictureBoxView.h"
#include "view/ProgressBarView.h"
#include "view/RichTextView.h"
#include "view/ScrollBarView.h"
#include "view/ScrollingTextView.h"
#include "view/ShapeView.h"
#include "view/StatusBarView.h"
#include "view/TextBoxView.h"

namespace view {

using toolkit::ControlKind;

namespace {

// A box gets its scroll bars with its window, as the old edit box did.
bool scrolls_vertically(const toolkit::TextBox& box)
{
    return box.multiline() &&
           (box.scroll_bars() == toolkit::ScrollBars::Vertical || box.scroll_bars() == toolkit::ScrollBars::Both);
}

} // namespace

ControlView* make_control_view(FormWindow& window, toolkit::Control& control)
{
    switch (control.kind()) {
    case ControlKind::Label: return new LabelView(window, control);
    case ControlKind::TextBox:
        if (scrolls_vertically(static_cast<toolkit::TextBox&>(control)))
            return new ScrollingTextView(window, control);
        return new TextBoxView(window, control);
    case ControlKind::CommandButton:
    case ControlKind::PictureButton: return new ButtonView(window, control);
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return new CheckView(window, control);
    case ControlKind::ListBox:
    case ControlKind::FileListBox:
    case ControlKind::DirListBox: return new ListView(window, control);
    case ControlKind::DriveListBox: return new DriveView(window, control);
    case ControlKind::HScrollBar: return new ScrollBarView(window, control);
    case ControlKind::Image: return new ImageView(window, control);
    case ControlKind::Shape: return new ShapeView(window, control);
    case ControlKind::Line: return new LineView(window, control);
    case ControlKind::Frame: return new FrameView(window, control);
    case ControlKind::PictureBox: return new PictureBoxView(window, control);
    case ControlKind::StatusBar: return new StatusBarView(window, control);
    case ControlKind::ProgressBar: return new ProgressBarView(window, control);
    case ControlKind::RichTextBox: return new RichTextView(window, control);
    case ControlKind::MediaControl: return new MediaBarView(window, control);
    case ControlKind::Timer: return nullptr;
    }
    return nullptr;
}

} // namespace view
