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
    // The line whose registers the colour grid shows when the active
    // picture's registers differ by line; -1 when every line has the same.
    int GridLine = -1;
};

} // namespace qw
