/*
 * Turns the two entry lists into the text lines of a configuration. A fixed head comes first, then
 * write_list runs once for each list with that list's header and bank name, appending to the same
 * vector.
 */
#include "compiler/ConfigurationWriter.h"

namespace compiler {

namespace {

struct BankKind {
    const char* header;
    const char* name_line;
};

constexpr BankKind melodic{"[Melodic Bank ", "BankName=UltraSound melodic bank"};
constexpr BankKind drum{"[Drum Bank ", "BankName=UltraSound drum bank"};

void write_list(std::vector<std::string>& lines, const std::vector<Config_Entry>& entries, const BankKind& kind,
                const std::string& patch_dir_line)
{
    // Points into `entries`, which stays unchanged during the loop; null means that no block has
    // been opened yet.
    const std::string* previous_bank = nullptr;
    for (const Config_Entry& entry : entries) {
        // Just the neighbour is compared, as text: banks 0, 0, 1, 0 give three blocks, the last a
        // second one for bank 0.
        if (!previous_bank || *previous_bank != entry.Bank_Number) {
            lines.emplace_back();
            lines.push_back(kind.header + entry.Bank_Number + "]");
            lines.emplace_back(kind.name_line);
            lines.push_back(patch_dir_line);
        }
        previous_bank = &entry.Bank_Number;
        // Written for each entry by itself, even when its neighbour has the same group: group 1
        // with patch 27 gives "#exclude:1", then the "27=" line.
        if (entry.Exclusion_Group != "0")
            lines.push_back("#exclude:" + entry.Exclusion_Group);
        lines.push_back(entry.Patch_Number + "=" + entry.Patch_Name);
    }
}

} // namespace

std::vector<std::string> configuration_lines(const std::vector<Config_Entry>& instruments,
                                             const std::vector<Config_Entry>& drums, const std::string& directory,
                                             const std::string& date)
{
    const std::string rule(35, '#');
    const std::string patch_dir_line = "PatchDir=" + directory + "\\";
    std::vector<std::string> lines{
        rule, "# Bankwright configuration", "# file for use with gIPC.", "# Date - " + date, rule, "", "[Ultrasound]",
        patch_dir_line,
    };
    write_list(lines, instruments, melodic, patch_dir_line);
    write_list(lines, drums, drum, patch_dir_line);
    return lines;
}

} // namespace compiler
