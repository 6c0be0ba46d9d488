#include "app/CommandLine.h"

namespace qw {

const char* const EditorUsageText = R"(Usage: quiltwork [FILE...]

Starts the Atari Quiltwork picture editor and opens each FILE as File > Open
does: Atari pictures (.mic .pic .gr9 .g10 .g11 .inp .qwf .raw .mcp .cin .hip
.rip .plm .apc .pzm .ilc) directly, PC pictures (.bmp .gif .png .jpg) through
the Remap Colors dialog, one after the other.

Options:
  -h, --help     Print this text and exit.
  --version      Print the program's version and exit.
  --             Every argument after this one is a file.

Work without a window (conversion, rendering, batches) is done by quiltwork-cli.
)";

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments)
{
    // Help and version win wherever they stand before "--", as in other
    // programs, even after an option this program does not know.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help")
            return {EditorArguments::Action::Help, {}, {}};
        if (argument == "--version")
            return {EditorArguments::Action::Version, {}, {}};
    }
    EditorArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            parsed.Files.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else
            return {EditorArguments::Action::Misuse, {}, "unknown option " + argument};
    }
    return parsed;
}

} // namespace qw
