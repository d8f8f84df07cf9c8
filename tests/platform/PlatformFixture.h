#pragma once

#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <functional>

// A test machine: the builder's drive C plus what the test adds before calling open().
class PlatformTest : public ::testing::Test {
protected:
    platform::Machine& open()
    {
        machine_ = builder.open(scheduler);
        return *machine_;
    }
    platform::Machine& machine() { return *machine_; }
    platform::FileSystem& files() { return machine_->files(); }

    support::MachineBuilder builder;
    support::ManualScheduler scheduler;

private:
    std::unique_ptr<platform::Machine> machine_;
};

// The error number `call` fails with, or 0 when it does not fail.
inline int error_of(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& e) {
        return e.code();
    }
    return 0;
}
