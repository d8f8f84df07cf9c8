#include "common/FormWindows.h"

#include "platform/Machine.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

class Titled : public toolkit::Form {
public:
    Titled(toolkit::Application& app, const char* name) : Form(app, name)
    {
        set_caption(name);
        end_design();
    }
};

// Shown forms stand on the machine's desktop under their captions; a form destroyed while shown no
// longer answers there, and taking the desktop down afterwards touches nothing of it.
TEST(FormWindows, ShownFormsStandOnTheDesktopUntilTheyGo)
{
    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    auto machine = builder.open(scheduler);
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    auto desktop = std::make_unique<common::FormWindows>(app, machine->windows());
    Titled first{app, "First"};
    auto second = std::make_unique<Titled>(app, "Second");
    first.show();
    second->show();
    EXPECT_NE(machine->windows().find("First"), 0u);
    EXPECT_EQ(machine->windows().active_title(), "Second");

    first.hide();
    EXPECT_EQ(machine->windows().find("First"), 0u);
    first.show();
    second.reset();
    EXPECT_EQ(machine->windows().find("Second"), 0u);
    machine->windows().send_keys("x");
    desktop.reset();
    EXPECT_EQ(machine->windows().find("First"), 0u);
}

// A form destroyed while shown leaves the desktop at once: a form made later at the same address is
// listed once, under its own caption, and a close posted to it reaches it alone.
TEST(FormWindows, ADestroyedFormLeavesTheDesktopBeforeAnotherTakesItsPlace)
{
    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    auto machine = builder.open(scheduler);
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    common::FormWindows desktop(app, machine->windows());
    Titled main{app, "Main"};
    main.show();

    alignas(Titled) unsigned char place[sizeof(Titled)];
    auto* message = new (place) Titled(app, "Registry Editor");
    message->show();
    ASSERT_EQ(machine->windows().titles().size(), 2u);
    message->~Titled();
    EXPECT_EQ(machine->windows().titles(), std::vector<std::string>{"Main"});

    auto* cable = new (place) Titled(app, "Cable");
    cable->show();
    EXPECT_EQ(machine->windows().titles(), (std::vector<std::string>{"Cable", "Main"}));
    bool closed = false;
    cable->on_unload = [&](toolkit::Cancel&) { closed = true; };
    EXPECT_TRUE(machine->windows().post_message("Cable", platform::wm_close));
    scheduler.run_due();
    EXPECT_TRUE(closed);
    cable->~Titled();
    EXPECT_EQ(machine->windows().titles(), std::vector<std::string>{"Main"});
}

} // namespace
