#pragma once

#include "effects/EffectImage.h"

namespace qw::test {

// A picture for the effects whose pixel at (x, y) is colorAt(x, y).
template <typename ColorAt>
EffectImage PaintedImage(int width, int height, ColorAt colorAt)
{
    EffectImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = colorAt(x, y);
    return image;
}

// Every pixel a colour of its own (up to 256 x 256): red its column, green
// its row, so that each sample an effect takes can be told apart.
inline EffectImage NumberedImage(int width, int height, int blue)
{
    return PaintedImage(width, height, [blue](int x, int y) { return MakeColor(x, y, blue); });
}

} // namespace qw::test
