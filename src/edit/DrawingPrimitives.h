#pragma once

#include "core/Canvas.h"

#include <QPoint>

namespace qw {

// The shapes of the drawing tools, built from brush dabs. Each dab paints the
// document's current colour through PlotPixel, on the chosen layer and in
// whole Atari pixels; positions outside the picture are skipped, so a shape
// may run past the picture's edges.

// One dab of brush size 1, 2 or 3 centred on a picture column and row: a
// point, a plus of one Atari pixel each side or a filled diamond of 13 Atari
// pixels. Steps are whole Atari pixels of the kind (two columns for the
// 80-pixel-wide kinds, two rows too for PLM), so a dab never leaves a gap.
// Any other size paints nothing.
void BrushDab(Canvas& canvas, QPoint at, int brushSize);

// Dabs along the integer line from one point to another, both ends included.
void DrawLine(Canvas& canvas, QPoint from, QPoint to, int brushSize);

// A circle of radius r picture columns; its rows are doubled, since a column
// is twice as wide on the screen as a row is high.
void DrawCircle(Canvas& canvas, QPoint centre, int radius, int brushSize);

// An ellipse with half-axes of a columns and b rows (below 2 counted as 1),
// without aspect correction.
void DrawEllipse(Canvas& canvas, QPoint centre, int a, int b, int brushSize);

// The four sides from one corner to the opposite one: top, right, bottom, left.
void DrawRectangle(Canvas& canvas, QPoint corner, QPoint opposite, int brushSize);

} // namespace qw
