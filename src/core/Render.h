#pragma once

#include "core/Canvas.h"

namespace qw {

// Renders the screen memory into the picture's bitmap: every column gets its
// pixel value and the colour that value shows with the document's colours,
// on each line with that line's registers.
void RenderScreenMemory(Canvas& canvas, const ScreenMemory& screen);

} // namespace qw
