#pragma once

#include "effects/EffectImage.h"

namespace qw {

// The effects that move picture content. Each reads the unchanged input B and
// writes A; A and B have the same size. Sizes down to 1 x 1 are safe.

// The colour of B at a real-valued position: the bilinear mix of four pixels,
// each channel rounded to the nearest integer. Positions beyond an edge wrap
// around to the other side, so a turned picture fills its corners with its
// own content. A position that is not a finite number samples (0, 0).
Color Resample(const EffectImage& b, double sx, double sy);

// Turns B by angle degrees about its middle, ((W - 1) / 2, (H - 1) / 2), into
// A; a positive angle turns clockwise on the screen. Rotate Angle and the
// quarter turns: on a square, a quarter turn moves whole pixels, B(u, v) to
// A(W - 1 - v, u) for 90 degrees and to A(v, W - 1 - u) for -90.
void RotateBitmap(double angle, EffectImage& a, const EffectImage& b);

// Turns the middle by a quarter turn, unwinding by one radian every range
// pixels of distance from the centre.
void Twist(int range, EffectImage& a, const EffectImage& b);

// Magnifies the middle within the radius W * f; beyond it the picture is
// taken from the opposite side.
void FishEye(EffectImage& a, const EffectImage& b, double f);

// Moves whole pixels along two sine waves: p1 half-waves across the width of
// p3 pixels' height, p2 half-waves down the height of p4 pixels' width. The
// wave is built in B and copied into A.
void SineWave(int p1, int p2, int p3, int p4, EffectImage& a, EffectImage& b);

// Draws into A a nest of ever smaller scaled copies of B, each d pixels
// narrower and lower than the one before.
void ConcentricRects(int d, EffectImage& a, const EffectImage& b);

} // namespace qw
