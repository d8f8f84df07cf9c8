#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where a machine program's standard output goes: a redirect file, a capture for tests, or nothing
// (no Output at all).
class Output {
public:
    virtual ~Output() = default;
    virtual void write(std::string_view bytes) = 0;
    // The line and CR LF, as DOS programs end their lines.
    void write_line(std::string_view line);
};

// Keeps what is written, for tests and for programs that read another's output.
class CapturedOutput : public Output {
public:
    void write(std::string_view bytes) override { text_.append(bytes); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace platform
