/*
 * Follows a form through its life: loading, showing, resizing, waiting as a modal window,
 * unloading and being destroyed, and how the end of the program cuts this short. Handlers write to
 * each form's log, and the order of its lines is what many tests check. Reading a property of an
 * unloaded form can load it, so even a check may change the state under test. A modal call does
 * not return until its window closes, so what the user does inside must be queued with
 * when_modal() before the click that opens it. The last tests watch through view hooks.
 */
#include "TestForm.h"

#include "support/ScriptedUser.h"
#include "toolkit/Error.h"
#include "toolkit/ProgramEnded.h"
#include "toolkit/ViewHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace toolkit;
using toolkit_test::TestForm;
using ::testing::ElementsAre;

namespace {

// The form is built but not shown, so each test decides which access comes first and loads it. The
// user comes last, as it has to be made after the application and the form, and is destroyed
// first.
struct Fixture : ::testing::Test {
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    support::ScriptedUser user{app};
};

using FormTest = Fixture;

TEST_F(FormTest, ConstructingWithDesignValuesDoesNotLoad)
{
    EXPECT_FALSE(form.is_loaded());
    EXPECT_TRUE(form.log.empty());
    // While this scope is alive, reading a property does not load the form. The caption is
    // therefore still the design value; an ordinary read would run the load handler and give
    // "loaded".
    PeekScope peek(app);
    EXPECT_EQ("design", form.Label1.caption());
    EXPECT_FALSE(form.is_loaded());
}

TEST(FormLoad, FirstAccessOfAnyKindLoadsBeforeTheAccessTakesEffect)
{
    struct Case {
        const char* what;
        std::function<void(TestForm&)> access;
        std::function<void(TestForm&)> check;
    };
    // The load handler sets the label to "loaded". Reading that text proves that the load ran
    // before the read returned, and reading "written" proves that it ran before the write, as a
    // later load would have overwritten it.
    const Case cases[] = {
        {"read a label's caption", [](TestForm& f) { EXPECT_EQ("loaded", f.Label1.caption()); }, {}},
        {"write a label's caption", [](TestForm& f) { f.Label1.set_caption("written"); },
         [](TestForm& f) { EXPECT_EQ("written", f.Label1.caption()); }},
        {"write a box's width", [](TestForm& f) { f.Check1.set_width(1480); },
         [](TestForm& f) { EXPECT_EQ(1480, f.Check1.width()); }},
        {"read a hidden field", [](TestForm& f) { EXPECT_EQ("Text1", f.Text1.text()); }, {}},
        {"start a timer", [](TestForm& f) { f.Timer1.set_enabled(true); },
         [](TestForm& f) { EXPECT_TRUE(f.Timer1.running()); }},
        {"read the form's caption", [](TestForm& f) { EXPECT_EQ("Test form", f.caption()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first access loads, so each row needs a form that has not been touched.
        Application app{"Test program", ClockKind::Virtual};
        TestForm form{app};
        c.access(form);
        // Asked before visible(), which would load the form by itself and hide a failure.
        EXPECT_TRUE(form.is_loaded());
        EXPECT_FALSE(form.visible());
        // Stops the test here if the log is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(form.log.empty());
        EXPECT_EQ("load", form.log.front());
        // Rows without a check hold an empty function, and calling one would throw.
        if (c.check)
            c.check(form);
        // Counted after the check, so that its further accesses are shown not to load the form a
        // second time.
        EXPECT_EQ(1, std::count(form.log.begin(), form.log.end(), "load"));
    }
}

TEST_F(FormTest, UnloadRunsItsHandlerAndTheNextAccessLoadsAgain)
{
    form.show();
    form.unload();
    EXPECT_FALSE(form.is_loaded());
    EXPECT_FALSE(form.visible()); // this access loads it again
    // The second "load" has no resize after it: loading by access does not show the form.
    EXPECT_THAT(form.log, ElementsAre("load", "resize normal", "unload", "load"));
}

TEST_F(FormTest, ResizeOnEveryShowingAndEveryWindowStateChange)
{
    form.show();
    form.show(); // already shown: no resize
    form.hide();
    form.show();
    user.minimise(form);
    EXPECT_EQ(WindowState::Minimized, form.window_state());
    // A minimised form still counts as visible; only hide() changes that.
    EXPECT_TRUE(form.visible());
    user.restore(form);
    // The two "resize normal" lines in a row are the first showing and the one after hide().
    // Hiding writes nothing.
    EXPECT_THAT(form.log, ElementsAre("load", "resize normal", "resize normal", "resize minimised", "resize normal"));
}

TEST_F(FormTest, CentredOnTheScreenAtItsFirstShowing)
{
    app.set_screen_size(9600, 7200);
    form.set_start_position(StartPosition::CenterScreen);
    form.show();
    // The form is 4800 by 3600, so it lands at 2400, 1800. The screen size has to be set before
    // the showing, when the place is worked out.
    EXPECT_EQ((9600 - 4800) / 2, form.left());
    EXPECT_EQ((7200 - 3600) / 2, form.top());
}

TEST_F(FormTest, ModalFormRunsANestedLoopInWhichTheScriptActs)
{
    TestForm dialog{app, "Dialog"};
    dialog.Command1.on_click = [&] {
        dialog.log.push_back("OK");
        dialog.hide();
    };
    // "after" can be logged only once show_modal() has returned, which happens when the dialog
    // hides itself.
    form.Command1.on_click = [&] {
        form.log.push_back("before");
        dialog.show_modal();
        form.log.push_back("after");
    };
    // Queued in advance because the click on the form's button below stays inside the modal loop
    // until the dialog is closed.
    user.when_modal(dialog, [&] {
        // The main form is behind the modal one and takes no input.
        EXPECT_FALSE(form.Command1.user_click());
        user.click(dialog.Command1);
    });
    form.show();
    user.click(form.Command1);
    EXPECT_THAT(form.log, ElementsAre("load", "resize normal", "before", "after"));
    EXPECT_THAT(dialog.log, ElementsAre("load", "resize normal", "OK"));
    EXPECT_TRUE(app.modal_stack().empty());
    // Checked apart from the stack, because the form has to be made active again after the dialog
    // has gone.
    EXPECT_EQ(app.active_form(), &form) << "the form behind the modal one is active again";
    // A form that is already showing can't be turned into a modal one; show_modal() throws instead
    // of waiting.
    EXPECT_THROW(
        {
            dialog.show();
            dialog.show_modal();
        },
        Error);
}

// A machine program's window lives in the same application but not in its modal stack: the user's
// actions and messages reach it while the program's own modal window is up, and its own modal window
// holds its forms, not the program's.
TEST_F(FormTest, AModalWindowHoldsTheFormsOfItsOwnProgramOnly)
{
    TestForm dialog{app, "About"};
    TestForm tool{app, "Tool"};
    TestForm tool_box{app, "ToolBox"};
    // The shared task number puts the two tool forms in one program. The form and the dialog are
    // given none and so belong together in the other.
    tool.set_task(7);
    tool_box.set_task(7);
    dialog.Command1.on_click = [&] { dialog.hide(); };
    tool_box.Command1.on_click = [&] { tool_box.hide(); };
    form.Command1.on_click = [&] { dialog.show_modal(); };
    user.when_modal(dialog, [&] {
        EXPECT_FALSE(form.Command1.user_click());
        EXPECT_TRUE(tool.user_minimise());
        EXPECT_TRUE(tool.user_restore());
        EXPECT_TRUE(tool.Command1.user_click());
        // The tool's own modal window holds the tool, not the program (which closes its window).
        user.act([&] { tool_box.show_modal(); });
    });
    user.when_modal(tool_box, [&] {
        EXPECT_FALSE(tool.Command1.user_click());
        // The dialog takes the click although tool_box is modal above it, since they belong to
        // different tasks. It is hidden at once, but its show_modal() can return only after the
        // inner loop has ended.
        EXPECT_TRUE(dialog.Command1.user_click());
        EXPECT_FALSE(dialog.visible());
        user.click(tool_box.Command1);
    });
    form.show();
    tool.show();
    user.click(form.Command1);
    // One "Command1 click" only: the click accepted under the dialog. The one tried under tool_box
    // left no trace.
    EXPECT_THAT(tool.log, ElementsAre("load", "resize normal", "resize minimised", "resize normal", "Command1 click"));
    EXPECT_TRUE(app.modal_stack().empty());

    // The close box of the tool's window (a posted close) is taken under the program's modal window.
    form.Command1.on_click = [&] { dialog.show_modal(); };
    // Each queued action runs once, so the second showing of the dialog needs one of its own.
    user.when_modal(dialog, [&] {
        EXPECT_TRUE(tool.user_close());
        user.click(dialog.Command1);
    });
    user.click(form.Command1);
    // is_loaded() is the right question here, because asking for a property such as visible()
    // would load the form again.
    EXPECT_FALSE(tool.is_loaded());
}

TEST_F(FormTest, MaximisingCoversTheScreenAndRestoringGivesBackThePlace)
{
    app.set_screen_size(12000, 9000);
    form.move(600, 300, 4800, 3600);
    form.show();
    std::vector<std::string> sizes;
    // Replaces the form's logging handler and notes the bounds at the moment of the event, which
    // shows that they are already in place when resize is raised.
    form.on_resize = [&] {
        sizes.push_back(std::to_string(form.left()) + "," + std::to_string(form.top()) + " " +
                        std::to_string(form.width()) + "x" + std::to_string(form.height()));
    };
    EXPECT_TRUE(form.user_maximise());
    user.minimise(form);
    user.restore(form);
    EXPECT_TRUE(form.user_maximise());
    form.set_window_state(WindowState::Normal);
    // In order: maximised, minimised, restored, maximised, normal. Minimising keeps the
    // full-screen bounds, and restoring goes straight to the normal place, not back to maximised.
    EXPECT_THAT(sizes, ElementsAre("0,0 12000x9000", "0,0 12000x9000", "600,300 4800x3600", "0,0 12000x9000",
                                   "600,300 4800x3600"));

    // Started maximised and centred: centred within the screen when it is restored.
    TestForm centred{app, "Centred"};
    centred.set_start_position(StartPosition::CenterScreen);
    centred.set_window_state(WindowState::Maximized);
    centred.show();
    EXPECT_EQ(centred.width(), 12000);
    centred.set_window_state(WindowState::Normal);
    // Centring uses the normal size, 4800 by 3600, giving 3600 and 2700. With the maximised size
    // both would be 0.
    EXPECT_EQ(centred.left(), (12000 - 4800) / 2);
    EXPECT_EQ(centred.top(), (9000 - 3600) / 2);
    EXPECT_EQ(centred.width(), 4800);
}

TEST_F(FormTest, ModalLoopLetsTimersRunUntilOneClosesIt)
{
    TestForm dialog{app, "Dialog"};
    dialog.Timer1.on_timer = [&] {
        dialog.Timer1.set_enabled(false);
        dialog.hide();
    };
    // No modal action is queued: the timer is due, so the waiting loop has something to run and
    // the user is not asked to act.
    user.act([&] {
        dialog.Timer1.set_enabled(true);
        dialog.show_modal();
    });
    // The clock stands exactly at the first tick, so the modal loop moved virtual time forward and
    // stopped as soon as the dialog was hidden.
    EXPECT_EQ(1000, app.loop().now_ms());
    EXPECT_FALSE(dialog.visible());
}

TEST_F(FormTest, BoxInsideATimerTickIsAnsweredAndTheTickGoesOn)
{
    form.Timer1.on_timer = [&] {
        // Turned off before the box opens, so that no further tick can ask a second time; one box
        // is scripted.
        form.Timer1.set_enabled(false);
        if (app.msg_box("Try again?", MsgButtons::YesNo, MsgIcon::Question, "Card in use.") == MsgAnswer::Yes)
            form.log.push_back("yes");
    };
    // The title comes first here, but last in msg_box(), which takes the text first.
    user.expect_box("Card in use.", MsgAnswer::Yes, "Try again?");
    form.Timer1.set_enabled(true);
    user.run_for(1000);
    // The line is written after msg_box() has returned, so the tick went on with the answer.
    EXPECT_EQ("yes", form.log.back());
    ASSERT_EQ(1u, user.dialogs().boxes().size());
    EXPECT_EQ(MsgIcon::Question, user.dialogs().boxes()[0].request.icon);
}

TEST_F(FormTest, BoxWithoutATitleShowsTheProgramTitle)
{
    // The expected title is the one given to the application's constructor, since the call below
    // passes only a text.
    user.expect_box("Test program", MsgAnswer::Ok, "No files found...");
    user.act([&] { app.msg_box("No files found..."); });
}

TEST_F(FormTest, EndingTheProgramInATimerStopsEveryFurtherHandlerTimerAndWindow)
{
    TestForm other{app, "Other"};
    bool after_end = false;
    form.Timer1.on_timer = [&] {
        app.end_program();
        // Not reached: end_program() does not return to its caller but unwinds out of the handler.
        after_end = true;
    };
    other.Timer1.on_timer = [&] { other.log.push_back("tick"); };
    form.show();
    form.Timer1.set_enabled(true);
    other.Timer1.set_enabled(true); // due at the same moment, scheduled later
    // Long enough for several ticks of both timers, so a timer that survived the end would show up
    // in the log.
    user.run_for(5000);

    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(after_end);
    EXPECT_EQ(0, std::count(other.log.begin(), other.log.end(), "tick"));
    EXPECT_EQ(0u, app.loop().pending());
    // Nothing runs any more: no user action, no event raised by code.
    EXPECT_FALSE(form.Command1.user_click());
    // After the end a setter can still be called without throwing, but it raises no event.
    form.Check1.set_value(1);
    EXPECT_EQ(0, std::count(form.log.begin(), form.log.end(), "Check1 click 1"));
}

TEST_F(FormTest, EndingTheProgramInsideAModalWindowUnwindsEveryLoop)
{
    TestForm dialog{app, "Dialog"};
    dialog.Command1.on_click = [&] { app.end_program(); };
    bool after_modal = false;
    form.Command1.on_click = [&] {
        // The end unwinds through this call too, so the line after it is skipped and the modal
        // stack is emptied on the way.
        dialog.show_modal();
        after_modal = true;
    };
    user.when_modal(dialog, [&] { user.click(dialog.Command1); });
    form.show();
    // The unwinding stops before it reaches the test, so the checks below still run.
    user.click(form.Command1);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(after_modal);
    EXPECT_TRUE(app.modal_stack().empty());
}

TEST_F(FormTest, CloseBoxAsksThenUnloads)
{
    bool cancel = true;
    // The handler answers through c. Left alone, it lets the close go on, so the same handler
    // refuses the first close and accepts the second.
    form.on_query_unload = [&](UnloadMode mode, Cancel& c) {
        EXPECT_EQ(UnloadMode::CloseBox, mode);
        if (cancel)
            c = Cancel::Yes;
    };
    form.show();
    form.Timer1.set_enabled(true);
    user.close(form);
    EXPECT_TRUE(form.is_loaded());
    cancel = false;
    user.close(form);
    EXPECT_FALSE(form.is_loaded());
    EXPECT_EQ("unload", form.log.back());
    // The timer was started before the first close, so it is the unloading that stopped it.
    EXPECT_FALSE(form.Timer1.running());
}

TEST_F(FormTest, ErrorThatNoHandlerCatchesIsShownAndEndsTheProgram)
{
    form.Command1.on_click = [] { throw Error(Error::InvalidPropertyValue, "Check1.Value"); };
    // The box has to be scripted, as the error is shown to the user and answered before the
    // program ends. Only part of its text is compared.
    user.expect_box("Test program", MsgAnswer::Ok, support::BoxText::containing("Invalid property value"));
    form.show();
    user.click(form.Command1);
    EXPECT_TRUE(app.ended());
}

// Changes and form events share one list so that their order can be compared. Destroyed forms are
// kept as addresses, to be compared and not followed.
struct Recorder : ViewHooks {
    std::vector<std::string> calls;
    std::vector<const Form*> destroyed;
    void form_loaded(Form& f) override { calls.push_back("loaded " + f.name()); }
    void form_destroyed(Form& f) override { destroyed.push_back(&f); }
    void form_shown(Form& f) override { calls.push_back("shown " + f.name()); }
    void control_changed(Control& c, Property p) override { calls.push_back(c.name() + " " + to_string(p)); }
};

TEST(FormView, ViewIsToldOfChangesOnlyAfterDesignAndOnlyWhenAValueChanged)
{
    Application app{"Test program", ClockKind::Virtual};
    Recorder recorder;
    // Added before the form is built, so the empty list below shows that setting design values is
    // not reported.
    app.add_view_hooks(&recorder);
    TestForm form{app};
    EXPECT_TRUE(recorder.calls.empty());
    form.Label1.set_caption("x"); // loads first: the load handler's caption, then this one
    form.Label1.set_caption("x");
    form.show();
    // The first caption is the load handler's, and it comes before "loaded", so the view hears of
    // the load once that handler is done. Setting "x" again adds nothing.
    EXPECT_THAT(recorder.calls, ElementsAre("Label1 Caption", "loaded TestForm", "Label1 Caption", "shown TestForm"));
}

TEST(FormView, ControlsAreListedInCreationOrderWithTheirKinds)
{
    Application app{"Test program", ClockKind::Virtual};
    TestForm form{app};
    std::vector<std::string> seen;
    for (Control* c : form.controls())
        seen.push_back(c->name() + ":" + to_string(c->kind()));
    // The timer is listed with the rest, though it has nothing to show on the form.
    EXPECT_THAT(seen, ElementsAre("Label1:Label", "Text1:TextBox", "Command1:CommandButton", "Check1:CheckBox",
                                  "List1:ListBox", "HScroll1:HScrollBar", "Timer1:Timer"));
    EXPECT_EQ(&form.List1, form.find_control("List1"));
    EXPECT_EQ(&form, app.find_form("TestForm"));
}

// Observers that key on forms learn of a form's end, once it has left the application, so that a
// form made later at the same address is a new one to them.
TEST(FormView, ObserversAreToldWhenAFormIsDestroyed)
{
    Application app{"Test program", ClockKind::Virtual};
    Recorder recorder;
    app.add_view_hooks(&recorder);
    auto form = std::make_unique<TestForm>(app, "Tool");
    // Taken now because the pointer is null after reset(); later it is only compared.
    const Form* address = form.get();
    // Starts as true, so that false at the end also proves that the notice came.
    bool listed_when_told = true;
    recorder.calls.clear();
    // Looks the form up by name during the notice itself; finding nothing shows that it had
    // already left the application. The result goes through a reference into the test's own
    // variable.
    struct Check : ViewHooks {
        Application& app;
        bool& listed;
        Check(Application& a, bool& l) : app(a), listed(l) {}
        void form_destroyed(Form& f) override { listed = app.find_form(f.name()) != nullptr; }
    } check{app, listed_when_told};
    app.add_view_hooks(&check);
    form->show();
    form->hide();
    form.reset();
    // Exactly one notice for the form; hiding it beforehand did not count as its end.
    EXPECT_THAT(recorder.destroyed, ElementsAre(address));
    EXPECT_FALSE(listed_when_told);
    app.remove_view_hooks(&check);
}

} // namespace
