#pragma once

namespace toolkit {

// Counts how deeply a loop or dispatch is nested while it runs, also when it leaves by an exception.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

} // namespace toolkit
