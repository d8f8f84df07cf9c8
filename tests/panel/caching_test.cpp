/*
 * The tests here open the control panel's caching section, pick modes and frequencies, and check
 * which MIDI cache requests reach the machine and when. Time moves through run_for, in
 * milliseconds, so a pass or a colour change can be pinned to the exact tick. Timer11 drives the
 * short intervals, Timer15 counts down the ten-minute choice, and Timer13 delays the colour change
 * of Label18 after a pass. CachingTest reads the machine's request record through a cursor, so
 * each check sees only what arrived since the previous one.
 */
#include "ControlPanelFixture.h"

#include "panel/Lights.h"
#include "platform/EventRecord.h"
#include "platform/Machine.h"
#include "platform/Midi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = platform::EventRecord::CacheKind;

// The two outputs are added in the constructor because the run is created from the builder on the
// first show_and_settle(), which has to find them already there.
class CachingTest : public panel_test::ControlPanelTest {
protected:
    CachingTest()
    {
        builder.midi_out(-1, "MIDI Mapper");
        builder.midi_out(0, "UltraSound MIDI Synth");
    }

    // Label11 toggles the caching section, so a second click closes it. The cursor is moved last,
    // so requests recorded before this point are left out of later checks.
    void open_panel()
    {
        show_and_settle();
        user().click(main->Label11);
        seen = machine().record().midi_requests().size();
    }

    // The requests made since the last call, as "<device>: melodic 3".
    std::vector<std::string> new_requests()
    {
        const auto& all = machine().record().midi_requests();
        std::vector<std::string> out;
        // The cursor advances with the loop, so each request is reported once: after a pass of
        // five, the first call returns five lines and a second call returns none.
        for (; seen < all.size(); ++seen) {
            const auto& r = all[seen];
            EXPECT_EQ(r.bank_or_patch, 0u);
            EXPECT_EQ(r.array[0], 0u);
            EXPECT_EQ(r.array[1], 0u);
            // A drum request with code 3 on device -1 becomes "-1: drum 3". Any kind other than
            // Drum is written as melodic.
            out.push_back(std::to_string(r.device) + (r.kind == Kind::Drum ? ": drum " : ": melodic ")
                          + std::to_string(r.code));
        }
        return out;
    }

    // Index of the first request not yet reported. It stays 0 in a test that skips open_panel(),
    // so the first check there also covers requests made while the window was loading.
    std::size_t seen = 0;
};

TEST_F(CachingTest, OpeningShowsThePanelWithInstrumentsLitAndNothingRunning)
{
    open_panel();
    EXPECT_TRUE(panel::is_highlighted(main->Label11));
    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{
             &main->Label15, &main->Label16, &main->Label17, &main->Label18, &main->Label19, &main->Label20,
             &main->Shape1, &main->Shape2, &main->Shape3, &main->Shape7, &main->Shape11, &main->Image2,
             &main->Image5, &main->Image7, &main->Image12})
        EXPECT_TRUE(c->visible()) << c->name();
    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{&main->Shape4, &main->Shape5, &main->Shape6})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(main->Label18.fore_color(), toolkit::colors::white);
    EXPECT_TRUE(panel::is_lit(main->Shape2));
    EXPECT_FALSE(panel::is_lit(main->Shape1));
    EXPECT_FALSE(panel::is_lit(main->Shape3));
    // Shape5 is lit although it was just found hidden: being lit and being visible are separate
    // states.
    EXPECT_TRUE(panel::is_lit(main->Shape5));
    for (toolkit::Shape* s : {&main->Shape7, &main->Shape8, &main->Shape9, &main->Shape10, &main->Shape11})
        EXPECT_FALSE(panel::is_lit(*s)) << s->name();
    EXPECT_FALSE(main->Timer11.running());
    // No frequency has been chosen yet, so five idle seconds must bring no request.
    user().run_for(5000);
    EXPECT_TRUE(new_requests().empty());
}

// The comparisons are strict, so controls that merely touch do not overlap. With a at left 0 and
// width 10 and b at left 10, the test 10 < 0 + 10 fails and the result is false.
bool overlap(const toolkit::Control& a, const toolkit::Control& b)
{
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

TEST_F(CachingTest, TheOpenPanelLiesClearOfTheWindowsControlsAndOfItself)
{
    open_panel();
    const toolkit::Control* window_controls[] = {
        &main->MidiPlayer, &main->Instruments, &main->Effects, &main->Drums,   &main->Label1,  &main->Label2,
        &main->Label3,     &main->Label4,      &main->Label5,  &main->Label6,  &main->Label9,  &main->Label10,
        &main->Label11,    &main->Label12,     &main->Label13, &main->Label14, &main->Label8,  &main->About,
        &main->Kelvane,    &main->StatusBar1};
    // The Hubi lights too, although they show only while Hubi is on.
    const toolkit::Control* panel[] = {
        &main->Label15, &main->Label16, &main->Label17, &main->Label18, &main->Label19, &main->Label20,
        &main->Image2,  &main->Image3,  &main->Image4,  &main->Image5,  &main->Image6,  &main->Image7,
        &main->Image8,  &main->Image9,  &main->Image10, &main->Image11, &main->Image12, &main->Shape1,
        &main->Shape2,  &main->Shape3,  &main->Shape4,  &main->Shape5,  &main->Shape6,  &main->Shape7,
        &main->Shape8,  &main->Shape9,  &main->Shape10, &main->Shape11};
    // What the window shows of its client area: the status bar spans it and closes it at the bottom.
    const int client_width = main->StatusBar1.width(), free_bottom = main->StatusBar1.top();
    for (std::size_t i = 0; i < std::size(panel); ++i) {
        const toolkit::Control* p = panel[i];
        EXPECT_GE(p->left(), 0) << p->name();
        EXPECT_GE(p->top(), 0) << p->name();
        EXPECT_LE(p->left() + p->width(), client_width) << p->name();
        EXPECT_LE(p->top() + p->height(), free_bottom) << p->name();
        for (const toolkit::Control* c : window_controls)
            EXPECT_FALSE(overlap(*p, *c)) << p->name() << " over " << c->name();
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (std::size_t j = i + 1; j < std::size(panel); ++j)
            EXPECT_FALSE(overlap(*p, *panel[j])) << p->name() << " and " << panel[j]->name();
    }
}

// The selector is a pointer to member because the case table is built before any window exists.
// The test applies it to its own window later.
struct ModeCase {
    const char* what;
    toolkit::Image panel::Main::*selector;
    std::vector<std::string> requests;
};

// googletest finds this by argument-dependent lookup and prints the case's name for the parameter,
// so it must stay in the namespace of ModeCase.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }

// CachingTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CacheModeTest : public CachingTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CacheModeTest, APassSendsTheTwoQueriesAndTheModesRequestsToTheMapper)
{
    open_panel();
    // The mode is picked before the frequency. Image8 sets a 200 ms interval, so the run below
    // reaches exactly one pass.
    user().click((*main).*GetParam().selector);
    user().click(main->Image8);
    user().run_for(200);
    EXPECT_EQ(new_requests(), GetParam().requests);
    // The device must be closed again between passes, not held while caching is on.
    EXPECT_FALSE(machine().midi().out_is_open(-1));
    // The second pass has to give the full list again, so the two leading queries belong to each
    // pass and not just to the first.
    user().run_for(200);
    EXPECT_EQ(new_requests(), GetParam().requests);
}

// Each list begins with the queries melodic 3 and drum 3. A pass is therefore four requests for
// drums, five for instruments and six for both, and other tests tell the mode from these counts.
// The combined mode leaves out the melodic 7 that instruments alone sends.
INSTANTIATE_TEST_SUITE_P(
    Modes, CacheModeTest,
    ::testing::Values(
        ModeCase{"drums", &panel::Main::Image2, {"-1: melodic 3", "-1: drum 3", "-1: drum 3", "-1: drum 2"}},
        ModeCase{"instruments", &panel::Main::Image3,
                 {"-1: melodic 3", "-1: drum 3", "-1: melodic 3", "-1: melodic 2", "-1: melodic 7"}},
        ModeCase{"both", &panel::Main::Image4,
                 {"-1: melodic 3", "-1: drum 3", "-1: melodic 3", "-1: melodic 2", "-1: drum 3", "-1: drum 2"}}));

struct DeviceCase {
    const char* what;
    std::vector<platform::MidiDeviceSpec> outputs;
    // The marker for no device is -2 because -1 is a real id, the one the mapper has here.
    int used;  // -2: none
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.what; }

// This derives from the plain panel fixture, since CachingTest would add its own mapper and
// synthesiser to the outputs of each case.
class CacheDeviceTest : public panel_test::ControlPanelTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(CacheDeviceTest, TheFirstAnsweringMapperOrSynthesiserIsUsed)
{
    for (const auto& d : GetParam().outputs)
        builder.midi_out(d.id, d.name, d.open_result);
    show_and_settle();
    user().click(main->Label11);
    user().click(main->Image8);
    // The colour is sampled before the first pass is due, so the branch without a device can show
    // that it never changed.
    const auto colour = main->Label18.fore_color();
    user().run_for(200);

    const auto& requests = machine().record().midi_requests();
    if (GetParam().used == -2) {
        EXPECT_TRUE(requests.empty());
        EXPECT_FALSE(main->Timer13.running());
        user().run_for(50);
        EXPECT_EQ(main->Label18.fore_color(), colour);
        return;
    }
    // Five requests are one pass in the instruments mode, which is the one in force when the
    // section opens.
    ASSERT_EQ(requests.size(), 5u);
    for (const auto& r : requests)
        EXPECT_EQ(r.device, GetParam().used);
    EXPECT_TRUE(main->Timer13.running());
    user().run_for(50);
    EXPECT_EQ(main->Label18.fore_color(), toolkit::colors::red);
}

// The cases pin down how a device is chosen. The name match is case-sensitive, as "Midi Mapper" is
// passed over for device 0, but "Second MIDI Mapper" is accepted, so the mapper's name need only
// be contained. A matching device with a non-zero open result is skipped and the search goes on. A
// synthesiser at id 12 is not considered.
INSTANTIATE_TEST_SUITE_P(
    Devices, CacheDeviceTest,
    ::testing::Values(
        DeviceCase{"mapper first", {{-1, "MIDI Mapper", 0}, {0, "UltraSound MIDI Synth", 0}}, -1},
        DeviceCase{"mapper spelt otherwise", {{-1, "Midi Mapper", 0}, {0, "UltraSound MIDI Synth", 0}}, 0},
        DeviceCase{"mapper that cannot be opened",
                   {{-1, "MIDI Mapper", 4}, {0, "SB16 MIDI Out", 0}, {1, "UltraSound MIDI Synth", 0}}, 1},
        DeviceCase{"synthesiser held, another mapper later",
                   {{-1, "Other", 0}, {0, "UltraSound MIDI Synth", 4}, {3, "Second MIDI Mapper", 0}}, 3},
        DeviceCase{"synthesiser beyond device 11",
                   {{-1, "Other", 0}, {0, "SB16 MIDI Out", 0}, {12, "UltraSound MIDI Synth", 0}}, -2},
        DeviceCase{"neither opens", {{-1, "MIDI Mapper", 2}, {0, "UltraSound MIDI Synth", 4}}, -2}));

// The text of Cache_Interval and the interval of Timer11 are kept apart because they differ for
// the ten-minute choice: the text says 600000 while the timer is set to 1000.
struct FrequencyCase {
    toolkit::Image panel::Main::*selector;
    toolkit::Shape panel::Main::*light;
    const char* cache_interval;
    int pass_ms;
    int flash_ms;
};

TEST_F(CachingTest, EachFrequencySetsItsIntervalsAndLightsOnlyItsOwnLight)
{
    const FrequencyCase cases[] = {
        {&panel::Main::Image8, &panel::Main::Shape7, "200", 200, 50},
        {&panel::Main::Image9, &panel::Main::Shape8, "500", 500, 200},
        {&panel::Main::Image10, &panel::Main::Shape9, "10000", 10000, 600},
        {&panel::Main::Image11, &panel::Main::Shape10, "60000", 60000, 1000},
        {&panel::Main::Image12, &panel::Main::Shape11, "600000", 1000, 2000},
    };
    open_panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cache_interval);
        user().click((*main).*c.selector);
        EXPECT_EQ(main->Cache_Interval.text(), c.cache_interval);
        EXPECT_EQ(main->Timer11.interval(), c.pass_ms);
        EXPECT_EQ(main->Timer13.interval(), c.flash_ms);
        // Comparing the member pointers makes the expectation true for the chosen row alone, so a
        // light left on by the previous choice fails here.
        for (const auto& other : cases)
            EXPECT_EQ(panel::is_lit((*main).*other.light), other.light == c.light);
        const bool ten_minutes = c.light == &panel::Main::Shape11;
        // Exactly one of the two timers runs after a choice. Picking any shorter frequency also
        // stops Timer15, which is already running when the window loads.
        EXPECT_EQ(main->Timer11.running(), !ten_minutes);
        EXPECT_EQ(main->Timer15.running(), ten_minutes);
    }
}

TEST_F(CachingTest, CacheEverySecondPassesEveryTenSecondsAndFlashesAfterSixHundredMs)
{
    open_panel();
    user().click(main->Image10);
    user().run_for(9999);
    EXPECT_TRUE(new_requests().empty());
    user().run_for(1);
    EXPECT_EQ(new_requests().size(), 5u);
    user().run_for(599);
    EXPECT_EQ(main->Label18.fore_color(), toolkit::colors::white);
    user().run_for(1);
    EXPECT_EQ(main->Label18.fore_color(), toolkit::colors::red);
    // The clock goes from 10,600 to 20,600 ms. The second pass falls at 20,000 and its colour
    // change at 20,600, which turns the red back to white.
    user().run_for(10000);
    EXPECT_EQ(new_requests().size(), 5u);
    EXPECT_EQ(main->Label18.fore_color(), toolkit::colors::white);
}

TEST_F(CachingTest, ChangingTheModeWhileCachingChangesTheNextPassWithoutRestartingTheTimer)
{
    open_panel();
    user().click(main->Image9);
    user().run_for(500);
    EXPECT_EQ(new_requests().size(), 5u);
    user().run_for(300);
    // At 800 ms the next tick is due at 1,000. Had the click on Image4 restarted the 500 ms timer,
    // the pass would come at 1,300 and the last check would find nothing.
    const auto due = main->Timer11.next_tick_ms();
    user().click(main->Image4);
    EXPECT_EQ(main->Timer11.next_tick_ms(), due);
    user().run_for(200);
    EXPECT_EQ(new_requests().size(), 6u);
}

TEST_F(CachingTest, TheTenthMinuteChoiceMakesOnePassEveryTenMinutes)
{
    open_panel();
    user().click(main->Image8);
    user().run_for(200);
    // The result is dropped on purpose: the call only moves the cursor past the first 200 ms pass.
    new_requests();
    // The 200 ms passes end with the choice; only the countdown passes from now on.
    user().click(main->Image12);
    user().run_for(9 * 60000);
    EXPECT_TRUE(new_requests().empty());
    // The text doubles as the countdown: nine minutes take 600000 down to 60000. The tenth brings
    // the pass and puts 600000 back.
    EXPECT_EQ(main->Cache_Interval.text(), "60000");
    const auto colour = main->Label18.fore_color();
    user().run_for(60000);
    EXPECT_EQ(new_requests().size(), 5u);
    EXPECT_EQ(main->Cache_Interval.text(), "600000");
    user().run_for(1999);
    EXPECT_EQ(main->Label18.fore_color(), colour);
    user().run_for(1);
    EXPECT_NE(main->Label18.fore_color(), colour);
    // Two seconds have passed since the last pass, and this adds 597,999 ms, which makes 599,999.
    // The single millisecond after it completes the ten minutes.
    user().run_for(10 * 60000 - 2001);
    EXPECT_TRUE(new_requests().empty());
    user().run_for(1);
    EXPECT_EQ(new_requests().size(), 5u);

    // Another frequency ends the countdown.
    user().click(main->Image11);
    EXPECT_FALSE(main->Timer15.running());
}

TEST_F(CachingTest, TheMinuteTimerFromTheLoadDoesNothingUntilTheTenthMinuteIsChosen)
{
    show_and_settle();
    EXPECT_TRUE(main->Timer15.running());
    user().run_for(30 * 60000);
    // The record is read directly, without the cursor, so it covers the whole run from its start.
    EXPECT_TRUE(machine().record().midi_requests().empty());
    EXPECT_EQ(main->Cache_Interval.text(), "0");
    EXPECT_FALSE(main->Timer11.enabled());
}

TEST_F(CachingTest, ClosingStopsEverythingAndReopeningStartsAfresh)
{
    open_panel();
    // Drums and ten minutes are picked so that the reopened section has earlier choices to forget.
    user().click(main->Image2);
    user().click(main->Image12);
    user().click(main->Label11);
    EXPECT_FALSE(panel::is_highlighted(main->Label11));
    for (toolkit::Timer* t : {&main->Timer11, &main->Timer13, &main->Timer14, &main->Timer15})
        EXPECT_FALSE(t->running()) << t->name();
    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{
             &main->Label15, &main->Label18, &main->Label19, &main->Label20, &main->Shape1, &main->Shape11,
             &main->Image2, &main->Image12})
        EXPECT_FALSE(c->visible()) << c->name();
    user().run_for(20 * 60000);
    EXPECT_TRUE(new_requests().empty());

    user().click(main->Label11);
    EXPECT_TRUE(panel::is_lit(main->Shape2));
    EXPECT_FALSE(panel::is_lit(main->Shape3));
    EXPECT_FALSE(panel::is_lit(main->Shape11));
    // The interval text outlives the closing, but it starts no countdown by itself. The twenty
    // minutes below would otherwise hold two passes.
    EXPECT_EQ(main->Cache_Interval.text(), "600000");
    user().run_for(20 * 60000);
    EXPECT_TRUE(new_requests().empty());
}

TEST_F(CachingTest, PreCacheAndResetGusRamAskTheMapperWithThePanelClosed)
{
    show_and_settle();
    // The handlers are called directly and the caching section is never opened, so these requests
    // depend on neither a mode nor a frequency. They also go out without the two queries that
    // begin a pass.
    user().act([&] { main->PReCache.on_click(); });
    EXPECT_EQ(new_requests(), (std::vector<std::string>{"-1: melodic 2"}));
    user().act([&] { main->ResetRAM.on_click(); });
    EXPECT_EQ(new_requests(), (std::vector<std::string>{"-1: melodic 4", "-1: drum 4"}));
    EXPECT_FALSE(machine().midi().out_is_open(-1));
    EXPECT_FALSE(main->Timer11.running());

    // A mapper that cannot be opened gets nothing.
    machine().midi().set_out_open_result(-1, 4);
    // Both commands run against the mapper that now refuses to open, so one check of the record
    // covers them together.
    user().act([&] {
        main->PReCache.on_click();
        main->ResetRAM.on_click();
    });
    EXPECT_TRUE(new_requests().empty());
}

} // namespace
