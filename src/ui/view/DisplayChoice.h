#pragma once

#include "core/Display.h"

#include <array>

namespace qw {

class EditorContext;

inline constexpr std::array AllDisplays = {Display::Blend, Display::Machine, Display::Pal};

// The command of View > Display that chooses a display.
const char* DisplayCommand(Display display);

// The display the View > Display commands have chosen.
Display ChosenDisplay(const EditorContext& context);

} // namespace qw
