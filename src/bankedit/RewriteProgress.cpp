#include "bankedit/RewriteProgress.h"

#include <cmath>

namespace bankedit {

void RewriteProgress::start_pass(std::size_t bytes)
{
    // A fiftieth of the bytes, halves to even.
    step_ = static_cast<std::size_t>(std::nearbyint(static_cast<double>(bytes) / 50.0));
    counter_ = 0;
}

void RewriteProgress::advance(std::size_t positions)
{
    counter_ += positions;
    if (counter_ < step_)
        return;
    counter_ = 0;
    ++count_;
    if (on_step)
        on_step(count_);
}

} // namespace bankedit
