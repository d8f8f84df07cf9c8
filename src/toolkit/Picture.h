#pragma once

#include <string>

namespace toolkit {

// A picture by name ("main.background", "instruments.ticked", "splash.pointer.3"), drawn by the view's
// own code. An empty name is "no picture". The size in pixels is optional (0: the view's own).
struct Picture {
    std::string name;
    int width_px = 0;
    int height_px = 0;

    bool empty() const { return name.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace toolkit
