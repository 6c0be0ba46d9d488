#pragma once

#include "effects/EffectImage.h"
#include "effects/EffectParams.h"

namespace qw {

// Gaussian blur of the given radius (0.1 to 5.0): every row, then every
// column, with a kernel of at most 21 weights, trimmed where its tails add
// up to less than half a level. Beyond the edges the edge pixel repeats;
// a flat area keeps its colour.
void GaussianBlur(EffectImage& a, double radius);

// The radius in tenths of a pixel.
inline constexpr EffectParameter GaussianBlurriness{"Blurriness", 1, 50, 2, 17};
inline constexpr EffectParameterList GaussianBlurParameters{GaussianBlurriness};
void RunGaussianBlur(EffectImage& a, EffectImage& b, const EffectParams& params);

} // namespace qw
