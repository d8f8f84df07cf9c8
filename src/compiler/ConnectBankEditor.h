#pragma once

namespace bankedit {
class Layers;
}

namespace compiler {

class Main;

// Hangs the layer editor and the .FFF rewrite on the compile window: the editor's candidates follow
// the patch list and its view the selection, "Edit layer(s) -->" shows it, "Compile" rewrites the
// bank file gIPC wrote.
void connect_bank_editor(Main& main, bankedit::Layers& layers);

} // namespace compiler
