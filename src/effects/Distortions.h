#pragma once

#include "effects/EffectImage.h"
#include "effects/EffectParams.h"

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

// Rotate Angle: the angle in whole degrees.
inline constexpr EffectParameter RotationAngle{"Angle", -180, 180, 10, 0};
inline constexpr EffectParameterList RotateAngleParameters{RotationAngle};
void RunRotateAngle(EffectImage& a, EffectImage& b, const EffectParams& params);

// Turns the middle by a quarter turn, unwinding by one radian every range
// pixels of distance from the centre.
void Twist(int range, EffectImage& a, const EffectImage& b);

inline constexpr EffectParameter TwistRange{"Range", 1, 500, 10, 100};
inline constexpr EffectParameterList TwistParameters{TwistRange};
void RunTwist(EffectImage& a, EffectImage& b, const EffectParams& params);

// Magnifies the middle within the radius W * f; beyond it the picture is
// taken from the opposite side.
void FishEye(EffectImage& a, const EffectImage& b, double f);

// The radius in hundredths of the width.
inline constexpr EffectParameter FishEyeRange{"Range", 1, 500, 10, 75};
inline constexpr EffectParameterList FishEyeParameters{FishEyeRange};
void RunFishEye(EffectImage& a, EffectImage& b, const EffectParams& params);

// Moves whole pixels along two sine waves: p1 half-waves across the width of
// p3 pixels' height, p2 half-waves down the height of p4 pixels' width. The
// wave is built in B and copied into A.
void SineWave(int p1, int p2, int p3, int p4, EffectImage& a, EffectImage& b);

// The dialog's captions pair each number of peaks with the height after it,
// but its second group sets how many left and right peaks there are and its
// third how high the up and down ones are. The captions stay as users know
// them; the names say what each does.
inline constexpr EffectParameter SineWaveUpDownPeaks{"Peaks U/D", 1, 64, 2, 4};
inline constexpr EffectParameter SineWaveLeftRightPeaks{"Height", 1, 64, 2, 4};
inline constexpr EffectParameter SineWaveUpDownHeight{"Peaks L/R", 1, 64, 2, 4};
inline constexpr EffectParameter SineWaveLeftRightHeight{"Height", 1, 64, 2, 4};
inline constexpr EffectParameterList SineWaveParameters{SineWaveUpDownPeaks, SineWaveLeftRightPeaks,
                                                        SineWaveUpDownHeight, SineWaveLeftRightHeight};
void RunSineWave(EffectImage& a, EffectImage& b, const EffectParams& params);

// Draws into A a nest of ever smaller scaled copies of B, each d pixels
// narrower and lower than the one before.
void ConcentricRects(int d, EffectImage& a, const EffectImage& b);

inline constexpr EffectParameter ConcentricRectsSizeDifference{"Size Difference", 1, 80, 5, 10};
inline constexpr EffectParameterList ConcentricRectsParameters{ConcentricRectsSizeDifference};
void RunConcentricRects(EffectImage& a, EffectImage& b, const EffectParams& params);

} // namespace qw
