#pragma once

namespace toolkit {

// Thrown by Application::end_program() to unwind every handler, timer and nested loop at once. It is
// deliberately not a std::exception, so the failure-policy helpers (which catch std::exception) never
// swallow it; only the outermost event dispatch catches it.
struct ProgramEnded {};

// Thrown when a nested loop (a modal window) waits for something that can never happen under the
// virtual clock: nothing is due, nothing is scripted. Not a std::exception either, so it reaches the test.
struct LoopStalled {
    const char* what() const { return "event loop stalled"; }
};

} // namespace toolkit
