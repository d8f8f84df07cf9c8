#pragma once

#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"

#include <memory>
#include <string>
#include <vector>

namespace compiler {

// What the three help windows share: a column of topic options, one read-only text box that shows the
// chosen topic, the topics' texts in hidden text boxes, and "Close", which only hides the window. They
// open at the left edge of the screen, below the menu.
class HelpWindow : public toolkit::Form {
public:
    struct Topic {
        const char* label;   // the option's caption
        const char* heading;
        const char* body;
    };

    // Below the menu's strip.
    static constexpr int top_below_menu = 2700;

    // Option `number` (1-based, as the window names them) and its hidden topic text.
    toolkit::OptionButton& option(int number) const;
    toolkit::TextBox& topic(int number) const;
    int topic_count() const { return static_cast<int>(options_.size()); }

    // The text a topic shows: its heading indented, a line of one blank, then its body.
    static std::string topic_text(const Topic& topic);

    toolkit::CommandButton Command1{*this, "Command1"}; // "Close"
    toolkit::TextBox Text1{*this, "Text1"};

    void Option_Click(int number);

protected:
    HelpWindow(common::Context& context, std::string name, std::string caption, std::string first_text,
               const std::vector<Topic>& topics);

private:
    std::vector<std::unique_ptr<toolkit::OptionButton>> options_;
    std::vector<std::unique_ptr<toolkit::TextBox>> topics_;
};

} // namespace compiler
