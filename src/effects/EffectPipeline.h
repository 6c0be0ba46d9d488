#pragma once

#include "core/Canvas.h"
#include "edit/Selection.h"
#include "effects/EffectTable.h"

namespace qw {

// Runs one effect command on a picture: the steps of a command between its
// undo snapshot and the repaint, which belong to its caller.
//
// Flip and Mirror move the selection's bitmap pixels. Every other effect
// acts on the selection, or selects the whole picture first when no frame is
// shown: the routine works on a true-colour copy of the selection (or, for
// Darkness and Lighting, on its pixel values), and every picture column of
// the result is matched to the nearest value the picture can show and
// painted with PlotPixel, so the layer choice and the kind's pixel shape
// apply as for drawing. The document's current colours are as before
// afterwards. Rotate Left and Right turn the selection about its centre
// within its own rectangle, which stays selected: what the turn carries
// outside it is cut, and what it leaves uncovered takes value 0.
void ApplyEffect(Canvas& canvas, const EffectSpec& effect, const EffectParams& params, Selection& selection);

} // namespace qw
