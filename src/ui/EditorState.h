#pragma once

#include "document/AppState.h"
#include "document/NewImageState.h"
#include "edit/ToolState.h"

#include <string>

namespace qw {

// Everything the editor shares between its windows: the picture core, the
// New Image choice, the tool state and the palette settings' file.
struct EditorState {
    AppState Core;
    NewImageState NewImage;
    ToolState Tools;
    std::string ProgramPath;  // folder of the program
    std::string SettingsPath; // qwk.ini
    int LastActiveDocument = -1;
};

} // namespace qw
