#include "common/ZadezirozFileSet.h"

namespace common {

const std::array<BankFile, 11>& zadeziroz_file_set()
{
    static constexpr std::array<BankFile, 11> files{{
        {"VORN_DS.FFF", 2}, {"VORN_IS.FFF", 2}, {"VORN_IM.FFF", 2}, {"VORN_DM.FFF", 2},
        {"VORN_IX.FFF", 2}, {"V8_IS.FFF", 2},   {"V8_IM.FFF", 2},   {"V8_IX.FFF", 2},
        {"VORNAL_D.DAT", 20}, {"V8_I.DAT", 20}, {"VORNAL_I.DAT", 40},
    }};
    return files;
}

} // namespace common
