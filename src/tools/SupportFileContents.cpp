#include "tools/SupportFileContents.h"

#include "platform/FileSystem.h"
#include "platform/ProgramRegistry.h"

#include <stdexcept>
#include <vector>

namespace tools {

namespace {

std::string text(const std::vector<std::string>& lines) { return platform::join_lines(lines); }

// The command is put between the quotes as it stands, so the caller must already have escaped its
// inner quotes. Number 2 passes midiplay.bat \"%1\" and gets the line @="midiplay.bat \"%1\"".
std::string open_command_reg(std::string_view command)
{
    return text({"REGEDIT4", "", "[" + std::string(midfile_open_command_key) + "]",
                 "@=\"" + std::string(command) + "\"", ""});
}

// A program-information file of our own: what a DOS window for the program looks like.
std::string pif(std::string_view program, std::string_view title, std::string_view window)
{
    return text({"[Program Information]", "Program=" + std::string(program), "Title=" + std::string(title),
                 "Window=" + std::string(window), "Memory=640", "CloseOnExit=Yes"});
}

} // namespace

std::string support_file_name(int number)
{
    if (number < 1 || number > 8)
        throw std::out_of_range("no support file DATA" + std::to_string(number) + ".PAK");
    return "DATA" + std::to_string(number) + ".PAK";
}

std::string support_file_bytes(int number)
{
    switch (number) {
    case 1:
        return open_command_reg("mplayer.exe /play /close \\\"%1\\\"");
    case 2:
        return open_command_reg("midiplay.bat \\\"%1\\\"");
    case 3:
        return pif("MIDIPLAY.BAT", "MIDIPLAY", "Minimized");
    case 4:
        return text({"@ECHO OFF", "REM Plays one .MID file on the card through the driver's DOS player.",
                     "PLAY.EXE %1"});
    case 5:
        return platform::ProgramRegistry::stub_bytes("logmidi.exe");
    case 6:
        return text({"REGEDIT4", "", "[HKEY_CLASSES_ROOT\\.mid]", "@=\"midfile\"", ""});
    // The class named here must be the one in midfile_open_command_key, or the command set by
    // files 1 and 2 would not apply to .mid files.
    case 7:
        return pif("IWINIT.EXE", "IWINIT", "Hidden");
    case 8:
        return pif("LOGMIDI.EXE", "LOGMIDI", "Minimized");
    default:
        throw std::out_of_range("no support file DATA" + std::to_string(number) + ".PAK");
    }
}

std::string setup_nt_reg_bytes(std::string_view bank_directory)
{
    std::string escaped;
    for (char c : bank_directory) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return text({"REGEDIT4", "", "[" + std::string(setup_nt_key) + "]", "\"Bank directory\"=\"" + escaped + "\"", "",
                 "[HKEY_CLASSES_ROOT\\.mid]", "@=\"midfile\"", ""});
}

} // namespace tools
