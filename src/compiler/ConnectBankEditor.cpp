#include "compiler/ConnectBankEditor.h"

#include "bankedit/CompileButton.h"
#include "bankedit/Layers.h"
#include "compiler/CompileWindow.h"
#include "platform/Machine.h"
#include "toolkit/Letters.h"

namespace compiler {

void connect_bank_editor(Main& main, bankedit::Layers& layers)
{
    layers.attach(main.rows, [&main] { return main.Patch_Dir.text(); });
    main.settings.on_selected = [&layers] { layers.follow_selection(); };
    main.show_layers = [&layers] { layers.show(); };
    main.compile_bank = [&main, &layers] {
        // The bank holds its copyright one byte per letter, in the code page its readers use.
        const bankedit::BankRequest request{main.Dir1.path(), main.Text1.text(),
                                            toolkit::letters::to_code_page(main.Text2.text())};
        bankedit::Command2_Click(main.context.machine, {main, main.Label7, main.Shape1, main.Shape2, main.rows},
                                 request, layers);
    };
}

} // namespace compiler
