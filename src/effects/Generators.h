#pragma once

#include "core/Color.h"
#include "effects/EffectImage.h"
#include "effects/EffectParams.h"
#include "effects/EffectRandom.h"

#include <vector>

namespace qw {

// The effects that paint new content into A. Sizes down to 1 x 1 are safe.

// A plasma field of width x height cells, index x + y * width: midpoint
// displacement on four quadrants that share their edges, so the field tiles.
// Values lie in 0..255. Graininess (0..1000) is the largest displacement;
// each level of subdivision halves it, and 0 gives a smooth field between the
// four random corners.
void PlasmaField(std::vector<int>& field, int graininess, int width, int height, EffectRandom& random);

// The colour of a plasma field value: grey, or tinted by 0.8, 1.4 and 2.3 per
// channel, wrapping past 255.
Color PlasmaCloudColor(int value, bool grey);

// Fills A with one plasma field in its tint; grey for the picture types that
// show luminances only.
void PlasmaCloud(int graininess, bool grey, EffectImage& a, EffectRandom& random);

inline constexpr EffectParameter PlasmaGraininess{"Graininess", 0, 1000, 20, 500};
inline constexpr EffectParameterList PlasmaCloudParameters{PlasmaGraininess};
void RunPlasmaCloud(EffectImage& a, EffectImage& b, const EffectParams& params);

// Displaces B by two plasma fields into A, through a sine table for columns and
// a cosine table for rows of the given turbulence (divisor of the angle) and
// scale (factor of the displacement).
void Marble(int graininess, int turbulence, int scale, EffectImage& a, const EffectImage& b, EffectRandom& random);

inline constexpr EffectParameter MarbleGraininess{"Graininess", 1, 1000, 20, 600};
inline constexpr EffectParameter MarbleScale{"Scale", 1, 16, 1, 2};
inline constexpr EffectParameter MarbleTurbulence{"Turbulence", 1, 256, 4, 128};
inline constexpr EffectParameterList MarbleParameters{MarbleGraininess, MarbleScale, MarbleTurbulence};
void RunMarble(EffectImage& a, EffectImage& b, const EffectParams& params);

// The Mandelbrot set over -2.0 .. 1.25 and -1.25i .. 1.25i scaled to A: each
// pixel gets the palette colour of its number of iterations, 1 to 65; the set
// itself gets 65.
void Mandelbrot(const AtariColors& palette, EffectImage& a);

} // namespace qw
