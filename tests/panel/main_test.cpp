/*
 * Runs the control-panel window on a machine set up by a builder and checks what loading, showing,
 * minimising, restoring, hovering, clicking and closing do to its controls. The builder is filled
 * first, the run is made from it, and the window takes its context from the run, so base classes
 * and members are declared in that order. A scripted user performs the actions, and the assertions
 * read the window's controls directly. Some tests replace callbacks of the window, such as
 * current_player or show_player_window, to see when and how often it calls out.
 */
#include "panel/Main.h"

#include "platform/CountingPause.h"
#include "platform/EventRecord.h"
#include "support/KvxFixture.h"
#include "toolkit/Application.h"
#include "toolkit/ViewHooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using toolkit::colors::red;
using toolkit::colors::white;

// Every caption the window is given, in order.
class CaptionRecorder final : public toolkit::ViewHooks {
public:
    // Registers with the application of the watched form, and the destructor unregisters from that
    // same application through the stored reference. A recorder must therefore end before its form
    // does; as a local of a test body it goes before the fixture's members.
    explicit CaptionRecorder(toolkit::Form& form) : form_(form) { form.app().add_view_hooks(this); }
    ~CaptionRecorder() override { form_.app().remove_view_hooks(this); }
    // The hook is told of other forms and other properties too, so it filters by the form's
    // address and by the property. The caption is copied at each notification, which keeps the
    // intermediate captions and not just the last one.
    void form_changed(toolkit::Form& form, toolkit::Property property) override
    {
        if (&form == &form_ && property == toolkit::Property::Caption) {
            toolkit::PeekScope peek(form.app());
            captions.push_back(form.caption());
        }
    }
    std::vector<std::string> captions;

private:
    toolkit::Form& form_;
};

// A base class and not a member of the fixture, because bases are constructed before members: the
// driver is already entered in the builder when MainTest hands it to `run`.
struct Machine {
    Machine() { support::installed_driver(builder); }
    support::MachineBuilder builder;
};

class MainTest : public ::testing::Test, protected Machine {
protected:
    MainTest() : run(builder) {}

    void show() { run.user.act([&] { main.show(); }); }

    support::KvxRun run;
    // Takes its context from `run`, so it must stay declared after it. Destruction goes the other
    // way round, and the window is gone before the run it depends on.
    panel::Main main{run.context};
};

// An empty optional means that the setting is not written at all, which is a different case from
// any text, including "False".
struct LoadCase {
    std::optional<std::string> effects_notice;
    std::optional<std::string> compensate;
    bool notice_on;
    bool keep_awake_on;
};

// Compensate decides the keep-awake state when it is present; when it is absent, Effects Notice
// decides both. So "True" with no Compensate gives true and true, while "True" with "False" gives
// true and false. Only the exact text "True" switches on: "true" and "TRUE" leave both off.
TEST(MainLoad, RestoresEffectsNoticeAndCompensate)
{
    const LoadCase cases[] = {
        {"True", std::nullopt, true, true},  // right after the first run
        {"False", std::nullopt, false, false},
        {std::nullopt, std::nullopt, false, false},
        {"True", "False", true, false},
        {"False", "True", false, true},
        {"true", "TRUE", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effects_notice.value_or("(absent)") + " / " + c.compensate.value_or("(absent)"));
        support::MachineBuilder builder;
        support::installed_driver(builder);
        if (c.effects_notice)
            builder.setting("Vornal Zadeziroz", "Control Panel", "Effects Notice", *c.effects_notice);
        if (c.compensate)
            builder.setting("Vornal Zadeziroz", "Control Panel", "Compensate", *c.compensate);
        support::KvxRun run(builder);
        panel::Main main(run.context);

        // Only load() runs, without show(), so the flags, labels and Timer12 have to be right
        // while the window is still hidden.
        run.user.act([&] { main.load(); });
        EXPECT_EQ(main.Effects_Notice_Flag.text(), c.notice_on ? "Enabled" : "Disabled");
        EXPECT_EQ(panel::is_highlighted(main.Label14), c.notice_on);
        EXPECT_EQ(main.Compensate_Flag.text(), c.keep_awake_on ? "Enabled" : "Disabled");
        EXPECT_EQ(panel::is_highlighted(main.Label13), c.keep_awake_on);
        EXPECT_EQ(main.Timer12.running(), c.keep_awake_on);
        EXPECT_EQ(main.Digest_Counter.text(), "1");
        EXPECT_FALSE(main.visible());
    }
}

TEST_F(MainTest, FirstShowingSynchronisesBeforeTheGuardIsSet)
{
    const auto iw_ini = builder.bytes("C:\\IWAVE\\IW.INI");
    std::vector<std::string> guard_seen;
    // Captures the guard's text at the moment of the call. Seeing "Text1" here and "Checked" after
    // the showing proves that the guard is set only after this callback has run.
    main.current_player = [&] { guard_seen.push_back(main.Check_For_Patchchange.text()); };

    show();

    EXPECT_EQ(main.Instruments.value(), toolkit::CheckBox::Checked);
    EXPECT_EQ(main.Drums.value(), toolkit::CheckBox::Checked);
    EXPECT_TRUE(main.Instruments.enabled());  // no re-initialisation started
    EXPECT_EQ(builder.bytes("C:\\IWAVE\\IW.INI"), iw_ini);
    EXPECT_EQ(guard_seen, std::vector<std::string>{"Text1"});
    EXPECT_EQ(main.Check_For_Patchchange.text(), "Checked");
    EXPECT_EQ(main.Economy_Mode.text(), "Disabled");
    EXPECT_TRUE(main.Timer7.running());
    EXPECT_FALSE(main.Timer1.running());

    // The association is read once; the probe runs at every resize until it finds a memory text.
    main.Player.set_text("Checked");
    run.user.minimise(main);
    EXPECT_EQ(guard_seen.size(), 1u);
}

// Timer1 and Timer7 take turns: Timer1 runs while the window is minimised and scrolls, Timer7
// after a showing or a restore, until the caption is typed out.
TEST_F(MainTest, MinimiseScrollsAndRestoreTypesTheCaption)
{
    show();
    run.user.run_for(600);
    run.user.minimise(main);
    EXPECT_EQ(main.Scroll_Text.text().substr(0, 22), ">~ Vornal Zadeziroz ~<");
    EXPECT_EQ(main.Scroll_Text.text().size(), 214u);
    EXPECT_TRUE(main.Timer1.running());
    EXPECT_FALSE(main.Timer7.running());

    // Gives the caption a foreign text first, so that the later check shows the restore itself
    // putting the full title back.
    run.user.act([&] { main.set_caption("scrolled"); });
    run.user.restore(main);
    EXPECT_FALSE(main.Timer1.running());
    EXPECT_TRUE(main.Timer7.running());
    EXPECT_EQ(main.caption(), "Vornal Control Panel");

    // Attached only after the restore, so the title set there is not recorded and the list holds
    // just the typing: "V", "Vo", "Vor" and so on up to the full twenty characters.
    CaptionRecorder recorder(main);
    const auto before = run.app.loop().now_ms();
    run.user.run_for(500);
    const std::string full = "Vornal Control Panel";
    std::vector<std::string> typed;
    for (std::size_t n = 1; n <= full.size(); ++n)
        typed.push_back(full.substr(0, n));
    EXPECT_EQ(recorder.captions, typed);
    EXPECT_FALSE(main.Timer7.running());
    // Nineteen pauses between the twenty letters, all inside the one tick.
    EXPECT_GE(run.app.loop().now_ms() - before, 500 + 19 * platform::counting_pause_us(1001) / 1000);
}

TEST_F(MainTest, RestoreInPlayerModeSwapsToThePlayerWindow)
{
    int player_shown = 0;
    main.show_player_window = [&] { ++player_shown; };
    show();
    run.user.minimise(main);
    // Set after minimising, so that only the restore sees player mode.
    main.MIDI_Player.set_text("On");

    run.user.restore(main);
    EXPECT_EQ(player_shown, 1);
    EXPECT_FALSE(main.visible());
    EXPECT_FALSE(main.Label11.visible());
    EXPECT_TRUE(panel::is_highlighted(main.Label5));
    EXPECT_EQ(main.MIDI_Player.text(), "On");
    // The window itself is hidden by now, yet these controls report visible: the value is the
    // control's own flag, ready for when the window is shown again.
    for (toolkit::Control* control : std::vector<toolkit::Control*>{
             &main.File1, &main.Dir1, &main.Drive1, &main.Label7, &main.Command1, &main.Command2, &main.PReCache,
             &main.ResetRAM, &main.Play_List_Mirror, &main.MediaBar, &main.ProgressBar1})
        EXPECT_TRUE(control->visible()) << control->name();
}

// Hover marks add up, since moving on to another label does not clear the previous one. Crossing
// Image1 or the bare form clears them. Some labels are marked by red text, while Label8, Kelvane
// and About are marked by a border.
TEST_F(MainTest, HoverStaysRedUntilTheBackgroundIsCrossed)
{
    show();
    run.user.mouse_over(main.Label5);
    run.user.mouse_over(main.Label10);
    run.user.mouse_over(main.Label8);
    run.user.mouse_over(main.Kelvane);
    EXPECT_EQ(main.Label5.fore_color(), red);
    EXPECT_EQ(main.Label10.fore_color(), red);
    EXPECT_EQ(main.Label6.fore_color(), white);
    EXPECT_EQ(main.Label8.border_style(), toolkit::BorderStyle::FixedSingle);
    EXPECT_EQ(main.Kelvane.border_style(), toolkit::BorderStyle::FixedSingle);
    EXPECT_EQ(main.About.border_style(), toolkit::BorderStyle::None);

    run.user.mouse_over(main.Image1);
    for (toolkit::Label* label : {&main.Label5, &main.Label6, &main.Label9, &main.Label10, &main.Label11,
                                  &main.Label12, &main.Label13, &main.Label14, &main.Label19})
        EXPECT_EQ(label->fore_color(), white) << label->name();
    EXPECT_EQ(main.Label8.border_style(), toolkit::BorderStyle::None);
    EXPECT_EQ(main.Kelvane.border_style(), toolkit::BorderStyle::None);

    run.user.mouse_over(main.Label14);
    run.user.mouse_over(main.About);
    run.user.mouse_over(main);
    EXPECT_EQ(main.Label14.fore_color(), white);
    EXPECT_EQ(main.About.border_style(), toolkit::BorderStyle::None);
}

TEST_F(MainTest, MakersLabelDisablesTheWindowOnlyForAnAboutWindow)
{
    show();
    run.user.click(main.Kelvane);
    EXPECT_TRUE(main.enabled());

    bool about_shown = false;
    // The window must already be disabled when this callback runs. The flag proves that it ran at
    // all, as otherwise the expectation inside would never be evaluated.
    main.show_about = [&] {
        about_shown = true;
        EXPECT_FALSE(main.enabled());
    };
    run.user.click(main.Kelvane);
    EXPECT_TRUE(about_shown);
}

// The comparisons are strict, so controls that merely share an edge do not count as overlapping:
// with a from 0 to 10 and b starting at 10, 10 < 10 is false.
bool overlap(const toolkit::Control& a, const toolkit::Control& b)
{
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

TEST_F(MainTest, NoControlOfTheWindowLiesOverAnother)
{
    // The boxes' tooltip labels lie over their headings, the three caption-less areas over the help,
    // options and makers' marks of the background: each must stay clear of the others to be read and hit.
    const toolkit::Control* shown[] = {&main.MidiPlayer, &main.Instruments, &main.Effects, &main.Drums,
                                       &main.Label1,     &main.Label2,      &main.Label3,  &main.Label4,
                                       &main.Label5,     &main.Label6,      &main.Label9,  &main.Label10,
                                       &main.Label11,    &main.Label12,     &main.Label13, &main.Label14,
                                       &main.Label8,     &main.About,       &main.Kelvane, &main.StatusBar1};
    for (std::size_t i = 0; i < std::size(shown); ++i)
        for (std::size_t j = i + 1; j < std::size(shown); ++j)
            EXPECT_FALSE(overlap(*shown[i], *shown[j])) << shown[i]->name() << " and " << shown[j]->name();
}

TEST_F(MainTest, ClosingTheWindowEndsTheProgram)
{
    show();
    run.user.close(main);
    EXPECT_TRUE(run.user.program_ended());
}

} // namespace
