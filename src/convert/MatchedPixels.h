#pragma once

#include "convert/Dithering.h"
#include "core/Canvas.h"

namespace qw {

// Gives every Atari pixel of a picture, from a row on, the value whose colour
// is nearest (CIE76) to what a source picture of the same size shows there:
// a pixel one column, two columns or two columns by two rows large, as its
// kind draws them, takes the mean colour of the source pixels it covers.
// Only for kinds whose every pixel shows one value's colour, not for the
// interlaced ones whose layers are offset (HIP, RIP, CIN).
void MatchPixelsByColor(Canvas& canvas, const ColorPicture& source, int firstRow);

} // namespace qw
