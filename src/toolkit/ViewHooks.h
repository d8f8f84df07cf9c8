#pragma once

#include "toolkit/Property.h"

namespace toolkit {

class Form;
class Control;

// What the view observes of the model. Every call comes after the model changed, on the loop thread.
// Nothing is told while a form is still being designed (its constructor); form_loaded tells the view
// that a form exists with all its properties.
class ViewHooks {
public:
    virtual ~ViewHooks() = default;

    virtual void form_loaded(Form&) {}
    virtual void form_unloaded(Form&) {}
    // The form is being destroyed (its controls are gone already): whatever is kept for it goes now,
    // since another form may be made at the same address.
    virtual void form_destroyed(Form&) {}
    virtual void form_shown(Form&) {}
    virtual void form_hidden(Form&) {}
    virtual void form_changed(Form&, Property) {}
    virtual void control_changed(Control&, Property) {}
    // The pointer of a form or of one of its controls changed (kind or icon).
    virtual void pointer_changed(Form&) {}
    // `control` is nullptr when no control of the form holds the focus.
    virtual void focus_changed(Form&, Control*) {}
    // Code asked for a redraw now (a long handler shows progress): flush pending drawing.
    virtual void refresh_requested(Form&) {}
    virtual void modal_begin(Form&) {}
    virtual void modal_end(Form&) {}
    // The program ended: every window goes away, nothing runs any more.
    virtual void program_ended() {}
};

} // namespace toolkit
