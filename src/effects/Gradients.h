#pragma once

#include "core/Color.h"
#include "effects/EffectImage.h"

namespace qw {

// The gradients paint A with filled shapes drawn over one another, from the
// outside in. Step k of n has, per channel, start + k * step / n rounded to the
// nearest integer, wrapping past 255: from black with a white step they run
// from black to white. The old content of A plays no part; sizes down to
// 1 x 1 are safe.

// 156 ever smaller ellipses from a box a quarter larger than A on every side.
void GradientElliptic(Color start, Color step, EffectImage& a);
// 256 ever smaller rectangles from the whole of A.
void GradientRectangle(Color start, Color step, EffectImage& a);
// Rows from the top and bottom edges to the middle row.
void GradientVerticalCenter(Color start, Color step, EffectImage& a);
// Columns from the left and right edges to the middle column.
void GradientHorizontalCenter(Color start, Color step, EffectImage& a);
// One-degree wedges, brightening from the top clockwise to the bottom and back.
void GradientRadial1(Color start, Color step, EffectImage& a);
// Two-degree wedges, dark at the top and bottom, brightest at the left and right.
void GradientRadial2(Color start, Color step, EffectImage& a);

} // namespace qw
