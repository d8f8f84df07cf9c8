/*
 * Keeps an FLTK input field and the model's text box in step. sync() carries text, selection and
 * look from the model to the widget; report_selection(), key_left_over() and the paste case of
 * handle() carry the user's work the other way. The static functions convert at that border, since
 * a line break is two characters in the model and one in the widget.
 */
#include "view/TextBoxView.h"

#include "toolkit/Application.h"
#include "toolkit/TextBox.h"
#include "view/NativeLook.h"

#include <FL/Fl.H>

#include <algorithm>

namespace view {

TextBoxView::TextBoxView(FormWindow& window, toolkit::Control& control)
    : Fl_Input(0, 0, 1, 1), ControlView(window, control)
{
    // FLTK runs no callback for edits here; key_left_over() finds them by comparing the text
    // before and after the key.
    when(FL_WHEN_NEVER);
}

toolkit::TextBox& TextBoxView::text_box() const { return static_cast<toolkit::TextBox&>(control()); }

std::string TextBoxView::shown_text(const std::string& model_text)
{
    std::string out;
    out.reserve(model_text.size());
    for (std::size_t i = 0; i < model_text.size(); ++i) {
        if (model_text[i] == '\r' && i + 1 < model_text.size() && model_text[i + 1] == '\n')
            continue;
        out += model_text[i];
    }
    return out;
}

// An LF that already follows a CR gets no second one, so text pasted with CR LF comes through
// unchanged. In the other direction shown_text() drops just the CR of a pair and keeps a lone CR.
std::string TextBoxView::model_text(const std::string& shown, bool multiline)
{
    if (!multiline)
        return shown;
    std::string out;
    out.reserve(shown.size() + 8);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\n' && (i == 0 || shown[i - 1] != '\r'))
            out += '\r';
        out += shown[i];
    }
    return out;
}

// Counts bytes. In "a CR LF b" model position 3 is shown position 2, while 1 and 2, on either side
// of the CR, both give 1. A position outside the text is clamped first.
int TextBoxView::shown_position(const std::string& model_text, int model_position)
{
    int shown = 0;
    int end = std::clamp(model_position, 0, static_cast<int>(model_text.size()));
    for (int i = 0; i < end; ++i) {
        auto at = static_cast<std::size_t>(i);
        if (model_text[at] == '\r' && at + 1 < model_text.size() && model_text[at + 1] == '\n')
            continue;
        ++shown;
    }
    return shown;
}

// In "a CR LF b" shown position 1 gives 1, before the CR, and 2 gives 3, past the LF, so no result
// falls inside a pair. A position past the end gives the text's length.
int TextBoxView::model_position(const std::string& model_text, int shown_position)
{
    int shown = 0;
    int i = 0;
    int n = static_cast<int>(model_text.size());
    while (i < n && shown < shown_position) {
        auto at = static_cast<std::size_t>(i);
        if (model_text[at] == '\r' && at + 1 < model_text.size() && model_text[at + 1] == '\n') {
            ++i;
            continue;
        }
        ++shown;
        ++i;
    }
    return i;
}

void TextBoxView::sync()
{
    const toolkit::TextBox& b = text_box();
    // A multi-line box breaks its lines at word boundaries to fit its width, as the old edit box did
    // without a horizontal scroll bar; a single-line box scrolls sideways.
    type(b.multiline() ? FL_MULTILINE_INPUT_WRAP : FL_NORMAL_INPUT);
    std::string text = shown_text(b.text());
    // Setting the value moves the caret and drops the selection, so equal text is left alone and
    // the selection is set afterwards.
    if (text != (value() ? value() : ""))
        value(text.c_str(), static_cast<int>(text.size()));
    int start = shown_position(b.text(), b.sel_start());
    int end = shown_position(b.text(), b.sel_start() + b.sel_length());
    // The caret is the first argument and the mark the second: after a sync the caret stands at
    // the selection's end, whichever way the user dragged.
    if (position() != end || mark() != start)
        position(end, start);
    readonly(b.locked() ? 1 : 0);
    box(b.border_style() == toolkit::BorderStyle::FixedSingle ? FL_DOWN_BOX : FL_FLAT_BOX);
    mirror_native_look(*this, b, font());
    ControlView::sync();
}

void TextBoxView::report_selection()
{
    toolkit::TextBox& b = text_box();
    std::string text;
    {
        toolkit::PeekScope peek(app());
        text = b.text();
    }
    int lo = model_position(text, std::min(position(), mark()));
    int hi = model_position(text, std::max(position(), mark()));
    b.set_sel_start(lo);
    b.set_sel_length(hi - lo);
}

void TextBoxView::before_key() { report_selection(); }

bool TextBoxView::key_left_over(int fl_event)
{
    std::string before = value() ? value() : "";
    // Goes to the base class directly, because this class's handle() would send the key to
    // handle_common() instead.
    Fl_Input::handle(fl_event);
    std::string after = value() ? value() : "";
    if (after != before) {
        // The widget edited (Delete, cut): the model takes the whole new text, then the caret.
        int caret = position(), other = mark();
        bool multiline;
        {
            toolkit::PeekScope peek(app());
            multiline = text_box().multiline();
        }
        noted("edit", text_box().user_edit(model_text(after, multiline)));
        // A sync() during the edit would move the caret, so both ends were saved before it and are
        // put back for report_selection() to read.
        position(caret, other);
    }
    report_selection();
    return true;
}

int TextBoxView::handle(int event)
{
    switch (event) {
    case FL_KEYBOARD:
    case FL_FOCUS:
    case FL_UNFOCUS:
        if (event == FL_KEYBOARD)
            return handle_common(event);
        return Fl_Input::handle(event);
    case FL_PASTE: {
        const char* text = Fl::event_text();
        bool multiline;
        {
            toolkit::PeekScope peek(app());
            multiline = text_box().multiline();
        }
        // The model must know the widget's present selection before it takes the paste.
        report_selection();
        noted("paste", text_box().user_paste(model_text(text ? text : "", multiline)));
        return 1;
    }
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE: {
        // The widget moves the caret and selects; the model hears of the click and the selection.
        int r = Fl_Input::handle(event);
        handle_common(event);
        if (event == FL_RELEASE && enabled())
            report_selection();
        // FLTK sends the drag and the release to the widget that accepted the push, so the answer
        // is never 0.
        return r ? r : 1;
    }
    case FL_ENTER:
    case FL_MOVE:
    case FL_LEAVE:
        Fl_Input::handle(event);
        return handle_common(event);
    default: {
        int r = handle_common(event);
        // A negative result from handle_common() leaves the event to the widget.
        return r >= 0 ? r : Fl_Input::handle(event);
    }
    }
}

} // namespace view
