/*
 * Builds a message box from a request and keeps the user's answer. The constructor does the whole
 * layout once: it measures the text, sizes the window around the text, icon and button row, then
 * adds the buttons. Buttons, keys and the close box all end in press(), which stores the answer
 * and hides the window; showing it and waiting are left to the caller. buttons_ and answers_ run
 * in parallel, so index k must mean the same button in both.
 */
#include "view/MessageDialog.h"

#include "view/BoxButtons.h"
#include "view/BoxIcons.h"
#include "view/BoxText.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

namespace {

constexpr int margin = 12;
constexpr int button_w = 75, button_h = 23, button_gap = 6;
constexpr int max_text_w = 440;

} // namespace

MessageDialog::MessageDialog(const toolkit::MessageBoxRequest& request)
    : Fl_Double_Window(100, 100), request_(request)
{
    copy_label(request_.title.c_str());
    // Layout: the text beside the icon, the buttons centred below.
    text_w_ = max_text_w;
    // The wrapping limit goes in through text_w_, and the lines below need the measured height, so
    // this comes before the rest of the layout.
    measure_box_text(request_.text, text_w_, text_h_);
    bool icon = request_.icon != toolkit::MsgIcon{}; // not "no icon"
    text_x_ = margin + (icon ? box_icon_size + margin : 0);
    int top = std::max(text_h_, icon ? box_icon_size : 0);
    // The text is centred against a taller icon: if it is 10 pixels shorter, it starts 5 below the
    // margin.
    text_y_ = margin + (top - text_h_) / 2;
    std::vector<BoxButton> kinds = box_buttons(request_.buttons);
    int n = static_cast<int>(kinds.size());
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels, so the window is at least 261 wide however
    // short the text.
    int row_w = n * button_w + (n - 1) * button_gap;
    int width = std::max(text_x_ + text_w_ + margin, row_w + 2 * margin);
    width = std::max(width, 120);
    int height = margin + top + margin + button_h + margin;
    size(width, height);
    position((Fl::w() - width) / 2, (Fl::h() - height) / 2);

    begin();
    int bx = (width - row_w) / 2, by = height - margin - button_h;
    for (const BoxButton& b : kinds) {
        // The window is the current group here, so it owns the button and deletes it; buttons_
        // only points to it.
        auto* button = new Fl_Button(bx, by, button_w, button_h);
        button->copy_label(b.caption);
        button->labelsize(box_text_size);
        button->callback(clicked, this);
        buttons_.push_back(button);
        answers_.push_back(b.answer);
        bx += button_w + button_gap;
    }
    end();
    callback(closing, this);
    if (!buttons_.empty())
        buttons_.front()->take_focus();
}

MessageDialog::~MessageDialog() = default;

// The answer is taken as given, without checking that the box has such a button.
void MessageDialog::press(toolkit::MsgAnswer answer)
{
    answered_ = true;
    answer_ = answer;
    hide();
}

void MessageDialog::clicked(Fl_Widget* widget, void* data)
{
    auto* self = static_cast<MessageDialog*>(data);
    for (std::size_t k = 0; k < self->buttons_.size(); ++k)
        if (self->buttons_[k] == widget)
            self->press(self->answers_[k]);
}

void MessageDialog::closing(Fl_Widget*, void* data)
{
    auto* self = static_cast<MessageDialog*>(data);
    // Where the box can't be closed nothing happens and the window stays open.
    if (box_can_close(self->request_.buttons))
        self->press(toolkit::close_answer(self->request_.buttons));
}

int MessageDialog::handle(int event)
{
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
        int key = Fl::event_key();
        if (key == FL_Enter || key == FL_KP_Enter) {
            for (std::size_t k = 0; k < buttons_.size(); ++k)
                if (Fl::focus() == buttons_[k]) {
                    press(answers_[k]);
                    return 1;
                }
            if (!answers_.empty())
                press(answers_.front());
            return 1;
        }
        if (key == FL_Escape) {
            closing(this, this);
            // Escape counts as handled even when it closes nothing, which keeps FLTK's own Escape
            // handling from running.
            return 1;
        }
        // FLTK's codes for special keys lie above 127, so the limit makes the cast to char
        // lossless. An answer of 0 means that no button has this letter.
        if (key < 128 && !(Fl::event_state() & (FL_CTRL | FL_ALT))) {
            if (int answer = box_answer_for_key(request_.buttons, static_cast<char>(key))) {
                press(static_cast<toolkit::MsgAnswer>(answer));
                return 1;
            }
        }
    }
    return Fl_Double_Window::handle(event);
}

void MessageDialog::draw()
{
    fl_color(shades::face());
    fl_rectf(0, 0, w(), h());
    draw_box_icon(request_.icon, margin, margin);
    draw_box_text(request_.text, text_x_, text_y_, text_w_, text_h_, FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
    draw_children();
}

} // namespace view
