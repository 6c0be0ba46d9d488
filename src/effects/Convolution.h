#pragma once

#include "effects/EffectImage.h"
#include "effects/EffectParams.h"

#include <array>
#include <cstdint>

namespace qw {

// A 3 x 3 filter: weights in rows from the top, left to right (K[0] weighs
// the upper-left neighbour, K[4] the pixel itself), and the divisor of their
// weighted sum.
struct ConvolutionKernel {
    std::array<int, 9> K;
    std::uint16_t Divisor;
};

inline constexpr ConvolutionKernel BlurKernel{{3, 3, 3, 3, 8, 3, 3, 3, 3}, 32};
inline constexpr ConvolutionKernel FindEdgesKernel{{1, 1, 1, 1, -2, 1, -1, -1, -1}, 1};
inline constexpr ConvolutionKernel LaplaceKernel{{-1, -1, -1, -1, 8, -1, -1, -1, -1}, 1};
inline constexpr ConvolutionKernel SoftenMoreKernel{{2, 2, 2, 2, 0, 2, 2, 2, 2}, 16};
inline constexpr ConvolutionKernel SoftenLessKernel{{0, 1, 0, 1, 2, 1, 0, 1, 0}, 6};
inline constexpr ConvolutionKernel EdgeEnhanceMoreKernel{{-1, -1, -1, -1, 9, -1, -1, -1, -1}, 1};
inline constexpr ConvolutionKernel EdgeEnhanceLessKernel{{0, -1, 0, -1, 5, -1, 0, -1, 0}, 1};
inline constexpr ConvolutionKernel EdgeEmbossMoreKernel{{2, 0, 2, 0, 1, 0, 2, 0, -6}, 1};
inline constexpr ConvolutionKernel EdgeEmbossLessKernel{{1, 0, 1, 0, 0, 0, 1, 0, -2}, 1};
inline constexpr ConvolutionKernel HiPassKernel = EdgeEnhanceMoreKernel; // the same filter under two names
inline constexpr ConvolutionKernel SharpenKernel{{-1, -1, -1, -1, 16, -1, -1, -1, -1}, 8};
inline constexpr ConvolutionKernel GaussianSoftKernel{{1, 2, 1, 2, 4, 2, 1, 2, 1}, 16};

// Every pixel becomes the weighted sum of itself and its eight neighbours,
// divided (truncating toward zero) and clamped per channel. The image wraps
// around: neighbours beyond one edge come from the opposite edge, except at
// the four corners, which repeat the image's own corner pixels.
void Convolve3x3(const ConvolutionKernel& kernel, EffectImage& a);

// Each pixel becomes the difference to the pixel two columns right and two
// rows down (wrapping around), plus half the range, clamped per channel.
void ClassicEmboss(int range, EffectImage& a, const EffectImage& b);

inline constexpr EffectParameter ClassicEmbossRange{"Range", 1, 510, 10, 250};
inline constexpr EffectParameterList ClassicEmbossParameters{ClassicEmbossRange};
void RunClassicEmboss(EffectImage& a, EffectImage& b, const EffectParams& params);

} // namespace qw
