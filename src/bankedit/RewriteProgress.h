#pragma once

#include <cstddef>
#include <functional>

namespace bankedit {

// The compile window's progress bar during a rewrite: a pass moves a position counter along the bytes
// it examines, and each time the counter reaches the pass's step (a fiftieth of the bytes it works
// on) the bar grows by one.
class RewriteProgress {
public:
    // The bar's new count after each step.
    std::function<void(int count)> on_step;

    void start_pass(std::size_t bytes);
    void advance(std::size_t positions);
    int count() const { return count_; }

private:
    std::size_t step_ = 0;
    std::size_t counter_ = 0;
    int count_ = 0;
};

} // namespace bankedit
