#pragma once

#include "core/Canvas.h"

#include <QPoint>

namespace qw {

// The dropper: the picture column under the pointer becomes the document's
// current colour, both layers' indices at once. A HIP picture takes the
// colour pair nearest to the colour shown there, since its pixel values are
// pairs of the grid rather than cells. Outside the picture nothing changes.
// The caller lets the Palettes window show the new colours.
void PickColor(Canvas& canvas, QPoint at);

} // namespace qw
