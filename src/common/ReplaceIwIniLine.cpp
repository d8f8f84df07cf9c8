#include "common/ReplaceIwIniLine.h"

#include "common/Context.h"
#include "common/PathHelpers.h"
#include "toolkit/RichTextBox.h"

#include <string>

namespace common {

LineReplaced Replace_IwIni_Line(Context& context, toolkit::RichTextBox& editor, std::string_view current,
                                std::string_view replacement)
{
    const auto path = InterwaveIniFile(context.machine);
    editor.load_file(path);
    // An empty current line (the reader gave up) would match the start of the file and put the new
    // line in front of IW.INI's first line.
    if (current.empty())
        return LineReplaced::NotFound;
    if (editor.find(std::string(current), 0, -1, toolkit::FindCase::Ignore, toolkit::FindWord::Any) < 0)
        return LineReplaced::NotFound;
    editor.set_sel_text(std::string(replacement));
    editor.save_file(path);
    return LineReplaced::Yes;
}

} // namespace common
