// A window with one control of most kinds, shown through the view: the smoke test drives it under
// Xvfb, and a person can look at every kind of control with it.

#include "DemoForm.h"

#include "toolkit/Application.h"
#include "view/Run.h"

int main()
{
    toolkit::Application app("View Demo");
    view_demo::DemoForm form(app);
    return view::run_with_display(app, [&] { app.dispatch([&] { form.show(); }); });
}
