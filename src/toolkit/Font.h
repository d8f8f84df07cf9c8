/*
 * Describes a font by value; two fonts are equal when all their fields match.
 */
#pragma once

#include <string>

namespace toolkit {

struct Font {
    std::string name = "MS Sans Serif";
    double size_pt = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace toolkit
