#pragma once

#include <string_view>

namespace toolkit {
class RichTextBox;
}

namespace common {

struct Context;

enum class LineReplaced { Yes, NotFound };

// Rewrites IW.INI in place through `editor`, the control panel's hidden rich-text box: loads the
// whole file, finds the first occurrence of `current` anywhere in it (letter case ignored, not only
// whole words), replaces it with `replacement` and saves the whole text back. Every other byte, line
// ends included, stays as it was; the save replaces the file at once, so a save that fails leaves
// IW.INI untouched. When `current` is empty or not found, nothing is written. A file that cannot
// be loaded or saved throws for the caller's handling.
LineReplaced Replace_IwIni_Line(Context& context, toolkit::RichTextBox& editor, std::string_view current,
                                std::string_view replacement);

} // namespace common
