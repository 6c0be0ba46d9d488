#pragma once

#include "core/Canvas.h"

#include <QPoint>

namespace qw {

// The flood fill: paints, through PlotPixel, every picture column of the
// 4-connected region of equal displayed colour that contains the start, and
// nothing else. "Equal" means the colour the user sees (the blend of both
// layers), not the Atari value. The region is found before anything is
// painted, and painted row by row. A start outside the picture fills nothing.
void FillRegion(Canvas& canvas, QPoint start);

} // namespace qw
