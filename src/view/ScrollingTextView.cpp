// The toolkit's names come before FLTK's text widgets, which bring X11's macros.
#include "toolkit/Application.h"
#include "toolkit/TextBox.h"
#include "view/NativeLook.h"
#include "view/ScrollingTextView.h"
#include "view/TextBoxView.h"

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>

#include <algorithm>
#include <cstdlib>

namespace view {

namespace {

// The width of the old system's scroll bars, 16 pixels with small fonts.
constexpr int bar_twips = 240;
// The widget keeps 3 pixels free on either side of its text.
constexpr int text_margins = 6;

bool has_horizontal_bar(toolkit::ScrollBars bars)
{
    return bars == toolkit::ScrollBars::Horizontal || bars == toolkit::ScrollBars::Both;
}

} // namespace

ScrollingTextView::ScrollingTextView(FormWindow& window, toolkit::Control& control)
    : Fl_Text_Editor(0, 0, 1, 1), ControlView(window, control)
{
    when(FL_WHEN_NEVER);
    // Drawn by this widget, outside every group.
    Fl_Group* saved = Fl_Group::current();
    Fl_Group::current(nullptr);
    idle_bar_ = std::make_unique<Fl_Scrollbar>(0, 0, 1, 1);
    Fl_Group::current(saved);
    // Greyed arrows over a bare track: a thumb the colour of the track, filling it.
    idle_bar_->slider_size(1.0);
    idle_bar_->slider(FL_FLAT_BOX);
    idle_bar_->selection_color(idle_bar_->color());
    idle_bar_->deactivate();
    buffer(&text_);
    text_.add_modify_callback(buffer_changed, this);
    // The model keeps its own history of edits; the widget's undo would only bring back old text.
    text_.canUndo(0);
    mVScrollBar->callback(bar_moved, this);
    mHScrollBar->callback(bar_moved, this);
}

ScrollingTextView::~ScrollingTextView()
{
    Fl::remove_timeout(keep_drawing, this);
    text_.remove_modify_callback(buffer_changed, this);
    buffer(nullptr);
}

toolkit::TextBox& ScrollingTextView::text_box() const { return static_cast<toolkit::TextBox&>(control()); }

std::string ScrollingTextView::shown() const
{
    char* text = const_cast<Fl_Text_Buffer&>(text_).text();
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void ScrollingTextView::buffer_changed(int, int inserted, int deleted, int, const char*, void* data)
{
    auto* self = static_cast<ScrollingTextView*>(data);
    if (!self->mirroring_ && (inserted > 0 || deleted > 0))
        self->edited_ = true;
}

void ScrollingTextView::mirror_text(const std::string& text)
{
    mirroring_ = true;
    text_.text(text.c_str());
    mirroring_ = false;
}

void ScrollingTextView::sync()
{
    const toolkit::TextBox& b = text_box();
    scrollbar_width(scale().px(bar_twips));
    int wrap = b.multiline() && !has_horizontal_bar(b.scroll_bars()) ? WRAP_AT_BOUNDS : WRAP_NONE;
    // Only the bars the box has: the widget would add a horizontal one for lines it wraps itself.
    scrollbar_align(has_horizontal_bar(b.scroll_bars()) ? FL_ALIGN_BOTTOM_RIGHT : FL_ALIGN_RIGHT);
    if (wrap != wrap_) {
        wrap_ = wrap;
        wrap_margin_ = -1;
        if (wrap == WRAP_NONE)
            wrap_mode(WRAP_NONE, 0);
        else
            resize(x(), y(), w(), h());
    }
    std::string text = TextBoxView::shown_text(b.text());
    if (text != shown())
        mirror_text(text);

    int start = TextBoxView::shown_position(b.text(), b.sel_start());
    int end = TextBoxView::shown_position(b.text(), b.sel_start() + b.sel_length());
    int from = 0, to = 0;
    bool selected = text_.selection_position(&from, &to) != 0 && from != to;
    bool same = insert_position() == end && (selected ? from == start && to == end : start == end);
    if (!same) {
        // Code moved the caret (or set the text): like the old box, the box scrolls to it.
        if (start == end)
            text_.unselect();
        else
            text_.select(start, end);
        insert_position(end);
        show_insert_position();
    }
    // A locked box marks its caret with a caret sign, as a read-only input does.
    cursor_style(b.locked() ? CARET_CURSOR : NORMAL_CURSOR);
    box(b.border_style() == toolkit::BorderStyle::FixedSingle ? FL_DOWN_BOX : FL_FLAT_BOX);
    FontChoice f = font();
    mirror_native_look(*this, b, f);
    if (f.face != font_face_ || f.size_px != font_size_) {
        font_face_ = f.face;
        font_size_ = f.size_px;
        // Line heights and wrapping follow the font only when the widget lays itself out again.
        wrap_margin_ = -1;
        resize(x(), y(), w(), h());
    }
    ControlView::sync();
}

void ScrollingTextView::resize(int x, int y, int w, int h)
{
    if (wrap_ == WRAP_AT_BOUNDS) {
        // The lines wrap where the bar begins, whether the working bar or the greyed one is shown, so
        // text that grows past the box does not wrap anew.
        int margin = std::max(1, w - Fl::box_dw(box()) - scrollbar_width() - text_margins);
        if (margin != wrap_margin_) {
            wrap_margin_ = margin;
            Fl_Widget::resize(x, y, w, h);
            wrap_mode(WRAP_AT_PIXEL, margin); // lays the widget out again through resize()
            return;
        }
    }
    Fl_Text_Editor::resize(x, y, w, h);
    int bw = scrollbar_width();
    idle_bar_->resize(x + w - Fl::box_dx(box()) - bw, y + Fl::box_dy(box()), bw, h - Fl::box_dh(box()));
}

bool ScrollingTextView::idle_bar_shown() const { return wrap_ == WRAP_AT_BOUNDS && !mVScrollBar->visible(); }

void ScrollingTextView::draw()
{
    // The window paints its background under every control before drawing them, so the widget draws
    // all of itself, never only the lines it changed.
    clear_damage(FL_DAMAGE_ALL);
    Fl_Text_Editor::draw();
    if (idle_bar_shown())
        draw_child(*idle_bar_);
}

void ScrollingTextView::report_selection()
{
    toolkit::TextBox& b = text_box();
    std::string text;
    {
        toolkit::PeekScope peek(app());
        text = b.text();
    }
    int from = 0, to = 0;
    int lo = insert_position(), hi = insert_position();
    if (text_.selection_position(&from, &to) && from != to) {
        lo = std::min(from, to);
        hi = std::max(from, to);
    }
    int model_lo = TextBoxView::model_position(text, lo);
    int model_hi = TextBoxView::model_position(text, hi);
    b.set_sel_start(model_lo);
    b.set_sel_length(model_hi - model_lo);
}

void ScrollingTextView::before_key() { report_selection(); }

void ScrollingTextView::take_widget_edit()
{
    if (!edited_)
        return;
    edited_ = false;
    std::string after = shown();
    int caret = insert_position();
    int from = 0, to = 0;
    bool selected = text_.selection_position(&from, &to) && from != to;
    bool multiline;
    {
        toolkit::PeekScope peek(app());
        multiline = text_box().multiline();
    }
    noted("edit", text_box().user_edit(TextBoxView::model_text(after, multiline)));
    std::string kept;
    {
        toolkit::PeekScope peek(app());
        kept = TextBoxView::shown_text(text_box().text());
    }
    if (kept != after) {
        // The model kept its text (a locked box): the widget shows it again.
        mirror_text(kept);
        selected = false;
        caret = std::min(caret, static_cast<int>(kept.size()));
    }
    if (selected)
        text_.select(from, to);
    else
        text_.unselect();
    insert_position(caret);
    show_insert_position();
}

bool ScrollingTextView::key_left_over(int fl_event)
{
    Fl_Text_Editor::handle(fl_event);
    take_widget_edit();
    report_selection();
    refresh_drawing();
    return true;
}

bool ScrollingTextView::on_scroll_bar() const
{
    return (mVScrollBar->visible() && Fl::event_inside(mVScrollBar)) ||
           (mHScrollBar->visible() && Fl::event_inside(mHScrollBar));
}

void ScrollingTextView::bar_moved(Fl_Widget* bar, void* data)
{
    auto* self = static_cast<ScrollingTextView*>(data);
    if (bar == self->mVScrollBar)
        v_scrollbar_cb(self->mVScrollBar, self);
    else
        h_scrollbar_cb(self->mHScrollBar, self);
    self->refresh_drawing();
}

void ScrollingTextView::keep_drawing(void* data)
{
    auto* self = static_cast<ScrollingTextView*>(data);
    self->refresh_drawing();
    if (Fl::has_timeout(scroll_timer_cb, self))
        Fl::repeat_timeout(0.05, keep_drawing, data);
}

int ScrollingTextView::handle(int event)
{
    int r = handle_event(event);
    if (event == FL_DRAG && Fl::has_timeout(scroll_timer_cb, this) && !Fl::has_timeout(keep_drawing, this))
        Fl::add_timeout(0.05, keep_drawing, this);
    switch (event) {
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
    case FL_MOUSEWHEEL:
    case FL_FOCUS:
    case FL_UNFOCUS:
        // The window draws whole, so what the widget changed by itself (scrolled, selected) needs it.
        refresh_drawing();
        break;
    default:
        break;
    }
    return r;
}

int ScrollingTextView::handle_event(int event)
{
    switch (event) {
    case FL_KEYBOARD:
        return handle_common(event);
    case FL_FOCUS:
    case FL_UNFOCUS:
        return Fl_Text_Editor::handle(event);
    case FL_PASTE: {
        const char* text = Fl::event_text();
        bool multiline;
        {
            toolkit::PeekScope peek(app());
            multiline = text_box().multiline();
        }
        report_selection();
        noted("paste", text_box().user_paste(TextBoxView::model_text(text ? text : "", multiline)));
        return 1;
    }
    case FL_PUSH:
        // The scroll bar is the box's frame, not its text: it scrolls, and the model hears of no click.
        // The greyed one does nothing.
        idle_press_ = idle_bar_shown() && Fl::event_inside(idle_bar_.get());
        if (idle_press_)
            return 1;
        if (on_scroll_bar())
            return Fl_Text_Editor::handle(event);
        [[fallthrough]];
    case FL_DRAG:
    case FL_RELEASE: {
        if (idle_press_) {
            idle_press_ = event != FL_RELEASE;
            return 1;
        }
        int r = Fl_Text_Editor::handle(event);
        take_widget_edit();
        handle_common(event);
        if (event == FL_RELEASE && enabled())
            report_selection();
        return r ? r : 1;
    }
    case FL_ENTER:
    case FL_MOVE:
    case FL_LEAVE:
        Fl_Text_Editor::handle(event);
        return handle_common(event);
    default: {
        int r = handle_common(event);
        if (r >= 0)
            return r;
        r = Fl_Text_Editor::handle(event);
        take_widget_edit();
        return r;
    }
    }
}

} // namespace view
