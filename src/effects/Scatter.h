#pragma once

#include "effects/EffectImage.h"
#include "effects/EffectParams.h"
#include "effects/EffectRandom.h"

namespace qw {

// Adds to red, then green, then blue of every pixel a random amount from
// -(range div 2) to range - 1 - (range div 2), clamped.
void ColorNoise(int range, EffectImage& a, EffectRandom& random);

inline constexpr EffectParameter ColorNoiseRange{"Range", 1, 500, 10, 100};
inline constexpr EffectParameterList ColorNoiseParameters{ColorNoiseRange};
void RunColorNoise(EffectImage& a, EffectImage& b, const EffectParams& params);

// Scatters the picture: for every pixel of b, in rows from the top, a random
// distance d below range picks a point up to d away in each direction; when
// it lies inside, b's pixel there (in the current row) lands in a's column of
// the current pixel on the picked row. Pixels no draw reaches keep theirs.
void Spray(int range, EffectImage& a, const EffectImage& b, EffectRandom& random);

inline constexpr EffectParameter SprayRange{"Range", 1, 250, 10, 16};
inline constexpr EffectParameterList SprayParameters{SprayRange};
void RunSpray(EffectImage& a, EffectImage& b, const EffectParams& params);

} // namespace qw
