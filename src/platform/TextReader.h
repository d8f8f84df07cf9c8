#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A text file open for sequential input, like a file opened For Input: the lines are those of the
// file when it was opened. A line ends at CR LF, LF or a lone CR; a last line without an end still
// counts.
class TextReader {
public:
    TextReader(std::string path, std::vector<std::string> lines);

    // The next line without its end. Past the last line: Error 62 (Input past end of file).
    std::string read_line();
    bool eof() const { return next_ >= lines_.size(); }
    // Number of lines read so far.
    std::size_t line_number() const { return next_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

} // namespace platform
