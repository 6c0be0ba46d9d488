#pragma once

#include "effects/EffectImage.h"
#include "effects/EffectParams.h"

namespace qw {

// Fills S x S blocks with the colour of b at each block's middle. Where the
// width or height is no multiple of S, the narrower blocks at the right and
// bottom take their colour from b's last column or row. A block size above
// half the width or height leaves the picture as it is.
void Mosaic(int size, EffectImage& a, const EffectImage& b);

// The block size.
inline constexpr EffectParameter MosaicRange{"Range", 2, 30, 2, 4};
inline constexpr EffectParameterList MosaicParameters{MosaicRange};
void RunMosaic(EffectImage& a, EffectImage& b, const EffectParams& params);

// The same blocks and colours, each painted as a filled ellipse over the
// unchanged picture, so the blocks' corners keep their pixels. The ellipses
// of the narrower edge blocks are full-sized, overlapping the blocks before.
void CircleMosaic(int size, EffectImage& a, const EffectImage& b);

inline constexpr EffectParameter CircleMosaicRange{"Range", 4, 40, 2, 8};
inline constexpr EffectParameterList CircleMosaicParameters{CircleMosaicRange};
void RunCircleMosaic(EffectImage& a, EffectImage& b, const EffectParams& params);

} // namespace qw
