#pragma once

#include "core/Display.h"
#include "palette/AtariPalette.h"

#include <string>

namespace qw {

inline constexpr const char* SettingsFileName = "qwk.ini";

// Where the settings live: next to the program when its folder can be
// written and it is not an installed copy, otherwise in the user's
// configuration folder.
std::string SettingsFilePath(const std::string& programFolder);

// Reads the palette settings; a missing file or key gives the default.
PaletteSettings LoadSettings(const std::string& path);

// Writes the palette settings. Empty on success, otherwise the message to show.
std::string SaveSettings(const std::string& path, const PaletteSettings& settings);

// Reads the display View > Display shows pictures in; a missing file, key
// or unknown name gives the blend.
Display LoadDisplay(const std::string& path);

// Writes the display. Empty on success, otherwise the message to show.
std::string SaveDisplay(const std::string& path, Display display);

} // namespace qw
