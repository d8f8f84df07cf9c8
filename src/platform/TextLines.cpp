/*
 * Cuts text into lines that remember their own ends, and puts a rewritten text back together with
 * those ends where it can. split_text_lines does the cutting for the other functions that read raw
 * bytes. rejoin_lines combines it with line_end_of, for the file's usual end, and with kept_lines,
 * which pairs new lines with old ones by their text alone. The functions share no state.
 */
#include "platform/TextLines.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::size_t not_kept = static_cast<std::size_t>(-1);

// Past this many inserted and dropped lines between the kept ones, the rest of a rewrite counts as
// new text: the search for the shortest edit costs memory with the square of its length.
constexpr int longest_edit = 1000;

// For each new line, the index of the old line it is kept from, or not_kept. The common head and
// tail are matched directly, the rest by the shortest edit (Myers' O(ND) search).
std::vector<std::size_t> kept_lines(const std::vector<TextLine>& old, const std::vector<std::string>& now)
{
    std::vector<std::size_t> kept(now.size(), not_kept);
    std::size_t head = 0;
    for (; head < old.size() && head < now.size() && old[head].text == now[head]; ++head)
        kept[head] = head;
    // Both bounds leave out the head, so no line is matched twice: old {A} against new {A, A}
    // keeps the first A and the tail stays 0.
    std::size_t tail = 0;
    for (; tail < old.size() - head && tail < now.size() - head
           && old[old.size() - 1 - tail].text == now[now.size() - 1 - tail];
         ++tail)
        kept[now.size() - 1 - tail] = old.size() - 1 - tail;
    const int n = static_cast<int>(old.size() - head - tail);
    const int m = static_cast<int>(now.size() - head - tail);
    if (n == 0 || m == 0)
        return kept;
    auto same = [&](int x, int y) { return old[head + static_cast<std::size_t>(x)].text == now[head + static_cast<std::size_t>(y)]; };

    // n + m edits always suffice, since dropping every old line and inserting every new one gets
    // there.
    const int limit = std::min(n + m, longest_edit);
    const int offset = limit + 1;
    // The search also reads one diagonal beyond each side, -limit - 1 and limit + 1, hence 2 *
    // limit + 3 cells. The zeros make round 0 start at x = 0.
    std::vector<int> v(static_cast<std::size_t>(2 * limit + 3), 0);
    auto at = [&](int k) -> int& { return v[static_cast<std::size_t>(offset + k)]; };
    std::vector<std::vector<int>> trace;  // v after each round d, for diagonals -d..d
    int edit = -1;
    for (int d = 0; d <= limit && edit < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            // Diagonal k is x - y, and v holds the furthest x reached on it. Coming from k + 1
            // inserts a new line, coming from k - 1 drops an old one. With old {B} and new {X},
            // round 1 reaches (0, 1) and (1, 0), and round 2 ends at (1, 1).
            int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                edit = d;
                break;
            }
        }
        if (edit < 0)
            trace.emplace_back(v.begin() + offset - d, v.begin() + offset + d + 1);
    }
    // The lines matched in the head and tail still count as kept.
    if (edit < 0)
        return kept;

    int x = n, y = m;
    auto keep_diagonal = [&](int to_x, int to_y) {
        while (x > to_x && y > to_y) {
            --x;
            --y;
            kept[head + static_cast<std::size_t>(y)] = head + static_cast<std::size_t>(x);
        }
    };
    // Walks the path back from its end. A round writes only diagonals of its own parity, so the
    // copy from round d - 1 holds the very neighbours the forward step compared. The test for
    // from_k must stay the same as the forward one, or the walk leaves the path.
    for (int d = edit; d > 0; --d) {
        const std::vector<int>& before = trace[static_cast<std::size_t>(d - 1)];
        auto was = [&](int k) { return before[static_cast<std::size_t>(k + d - 1)]; };
        int k = x - y;
        int from_k = (k == -d || (k != d && was(k - 1) < was(k + 1))) ? k + 1 : k - 1;
        int from_x = was(from_k);
        int from_y = from_x - from_k;
        keep_diagonal(from_x, from_y);
        x = from_x;
        y = from_y;
    }
    keep_diagonal(0, 0);
    return kept;
}

} // namespace

std::vector<TextLine> split_text_lines(std::string_view bytes)
{
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        std::size_t end = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        lines.push_back({std::string(bytes.substr(start, i - start)), std::string(bytes.substr(i, end))});
        i += end - 1;
        start = i + 1;
    }
    // Text that finishes with a line end gets no extra empty line: "a\n" is one line, and empty
    // input gives none.
    if (start < bytes.size())
        lines.push_back({std::string(bytes.substr(start)), {}});
    return lines;
}

std::vector<std::string> split_lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (auto& line : split_text_lines(bytes))
        lines.push_back(std::move(line.text));
    return lines;
}

std::string join_text_lines(const std::vector<TextLine>& lines)
{
    std::string out;
    for (const auto& line : lines) {
        out += line.text;
        out += line.end;
    }
    return out;
}

std::string join_lines(const std::vector<std::string>& lines, std::string_view end)
{
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += end;
    }
    return out;
}

std::string_view line_end_of(std::string_view bytes)
{
    constexpr std::array<std::string_view, 3> ends{"\r\n", "\n", "\r"};
    std::array<std::size_t, 3> count{};
    std::array<std::size_t, 3> first{};
    std::size_t seen = 0;
    for (const auto& line : split_text_lines(bytes)) {
        if (line.end.empty())
            continue;
        auto which = static_cast<std::size_t>(std::find(ends.begin(), ends.end(), line.end) - ends.begin());
        if (count[which]++ == 0)
            first[which] = seen++;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < ends.size(); ++i)
        if (count[i] > count[best] || (count[i] == count[best] && count[i] > 0 && first[i] < first[best]))
            best = i;
    // The view refers to a string literal, so it outlives `bytes`.
    return ends[best];
}

std::string rejoin_lines(std::string_view original, const std::vector<std::string>& lines)
{
    const std::vector<TextLine> old = split_text_lines(original);
    const std::string_view own = line_end_of(original);
    const bool ends_open = !old.empty() && old.back().end.empty();
    const std::vector<std::size_t> kept = kept_lines(old, lines);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 == lines.size() && ends_open)
            break;
        // An old last line without an end may now have lines after it and then needs one: "a\nb"
        // rewritten as a, b, c gives "a\nb\nc".
        const bool has_own_end = kept[i] != not_kept && !old[kept[i]].end.empty();
        out += has_own_end ? std::string_view(old[kept[i]].end) : own;
    }
    return out;
}

} // namespace platform
