#pragma once

#include "core/Canvas.h"

namespace qw {

// Draws a picture again from its own pixel values with its registers and
// the palette as they are now: its kind's writer encodes it into a screen
// memory of its own, which the renderer then shows. A register or palette
// change is made visible this way.
void Rerender(Canvas& canvas);

} // namespace qw
