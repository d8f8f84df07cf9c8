#pragma once

#include "platform/Program.h"
#include "platform/ProgramRegistry.h"

#include <functional>
#include <memory>
#include <utility>

// A machine program whose start is a test's lambda; it opens its helpers to the test.
class ScriptedProgram : public platform::Program {
public:
    explicit ScriptedProgram(std::function<void(ScriptedProgram&)> on_start) : on_start_(std::move(on_start)) {}

    void start() override
    {
        if (on_start_)
            on_start_(*this);
    }

    using Program::after;
    using Program::context;
    using Program::exit;
    using Program::machine;
    using Program::write;
    using Program::write_line;

private:
    std::function<void(ScriptedProgram&)> on_start_;
};

inline platform::ProgramRegistry::Factory scripted(std::function<void(ScriptedProgram&)> on_start)
{
    return [on_start] { return std::make_unique<ScriptedProgram>(on_start); };
}
