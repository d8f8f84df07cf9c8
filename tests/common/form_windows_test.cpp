#include "common/FormWindows.h"

#include "platform/Machine.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
