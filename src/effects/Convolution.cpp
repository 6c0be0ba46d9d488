/*
 * Runs 3 x 3 kernels and the classic emboss over an effect image whose edges wrap around.
 * Convolve3x3 reads only from a framed copy, so results can overwrite the image in place.
 * ClassicEmboss reads B and writes A.
 */
#include "effects/Convolution.h"

#include <algorithm>

namespace qw {
namespace {

int Clamped(int value) { return std::clamp(value, 0, 255); }

// A copy of the image inside a one-pixel frame that continues each edge with
// the opposite one, so that every pixel has eight neighbours. The frame's
// corners repeat the image's nearest corner pixels.
EffectImage Framed(const EffectImage& a)
{
    const int width = a.width();
    const int height = a.height();
    EffectImage framed(width + 2, height + 2);
    for (int y = -1; y <= height; ++y) {
        // Frame row -1 takes the last row, and frame row height takes row 0.
        const int sourceRow = y < 0 ? height - 1 : y == height ? 0 : y;
        for (int x = -1; x <= width; ++x) {
            const int sourceColumn = x < 0 ? width - 1 : x == width ? 0 : x;
            framed.at(x + 1, y + 1) = a.at(sourceColumn, sourceRow);
        }
    }
    // The loop filled each frame corner with the diagonally opposite image corner. For example,
    // (-1, -1) read (width - 1, height - 1). These lines replace each corner with the nearest one.
    framed.at(0, 0) = a.at(0, 0);
    framed.at(width + 1, 0) = a.at(width - 1, 0);
    framed.at(0, height + 1) = a.at(0, height - 1);
    framed.at(width + 1, height + 1) = a.at(width - 1, height - 1);
    return framed;
}

} // namespace

void Convolve3x3(const ConvolutionKernel& kernel, EffectImage& a)
{
    // Without this check, Framed would read a.at(0, 0) from an empty pixel vector.
    if (a.empty())
        return;
    const EffectImage framed = Framed(a);
    const int divisor = kernel.Divisor;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // The frame shifts coordinates by one, so i = 0 is the left neighbour and i =
                    // 1 is the pixel's own column.
                    const Color neighbour = framed.at(x + i, y + j);
                    const int weight = kernel.K[3 * j + i];
                    red += weight * RedOf(neighbour);
                    green += weight * GreenOf(neighbour);
                    blue += weight * BlueOf(neighbour);
                }
            }
            // Division truncates toward zero. With Sharpen, a sum of -9 over 8 gives -1, which
            // clamps to 0.
            a.at(x, y) = MakeColor(Clamped(red / divisor), Clamped(green / divisor), Clamped(blue / divisor));
        }
    }
}

void ClassicEmboss(int range, EffectImage& a, const EffectImage& b)
{
    const int width = a.width();
    const int height = a.height();
    // With the default range of 250, the bias is 125, so pixels equal to their partner become
    // level 125.
    const int bias = range / 2;
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            const Color ahead = b.at((u + 2) % width, (v + 2) % height);
            const Color here = b.at(u, v);
            a.at(u, v) = MakeColor(Clamped(RedOf(ahead) - RedOf(here) + bias),
                                   Clamped(GreenOf(ahead) - GreenOf(here) + bias),
                                   Clamped(BlueOf(ahead) - BlueOf(here) + bias));
        }
    }
}

void RunClassicEmboss(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    ClassicEmboss(params[ClassicEmbossRange], a, b);
}

} // namespace qw
