#pragma once

#include <FL/fl_draw.H>

namespace view {

// fl_draw underlines the character after "&" only while its shortcut flag is set. A scope sets the
// flag for as long as it lives and puts the old one back after.
class MnemonicScope {
public:
    enum class Ampersand { Marks, Plain };

    explicit MnemonicScope(Ampersand ampersand) : saved_(fl_draw_shortcut)
    {
        fl_draw_shortcut = ampersand == Ampersand::Marks ? 1 : 0;
    }
    ~MnemonicScope() { fl_draw_shortcut = saved_; }
    MnemonicScope(const MnemonicScope&) = delete;
    MnemonicScope& operator=(const MnemonicScope&) = delete;

private:
    char saved_;
};

} // namespace view
