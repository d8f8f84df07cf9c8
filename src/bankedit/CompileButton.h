#pragma once

#include "bankedit/FffRewrite.h"

namespace platform {
class Machine;
}
namespace toolkit {
class Form;
class Label;
class Shape;
} // namespace toolkit

namespace bankedit {

class Layers;
class PatchRows;

// What the "Compile" button works with on the compile window.
struct CompileControls {
    toolkit::Form& window;
    toolkit::Label& status;  // the status line
    toolkit::Shape& outline; // the progress bar's outline
    toolkit::Shape& bar;     // the bar inside it, 10 twips per step
    PatchRows& rows;
};

// "Compile": rewrites the bank file under the busy pointer with the progress bar shown. Once the bank
// file holds the result, every row and every list of the layer editor is emptied. A bank file that
// could not be rewritten is named in a box with the reason and left as it was, and the rows stay for
// another try. A missing bank file is waited for only while gIPC still runs on the machine.
void Command2_Click(platform::Machine& machine, const CompileControls& controls, const BankRequest& request,
                    Layers& layers);

} // namespace bankedit
