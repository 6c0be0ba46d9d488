#include "effects/Scatter.h"

#include <algorithm>

namespace qw {

void ColorNoise(int range, EffectImage& a, EffectRandom& random)
{
    const int half = range / 2;
    auto noisy = [&](int channel) { return std::clamp(channel + random.random(range) - half, 0, 255); };
    for (Color& pixel : a.pixels()) {
        // Separate statements keep the draws in the order red, green, blue.
        const int red = noisy(RedOf(pixel));
        const int green = noisy(GreenOf(pixel));
        const int blue = noisy(BlueOf(pixel));
        pixel = MakeColor(red, green, blue);
    }
}

void Spray(int range, EffectImage& a, const EffectImage& b, EffectRandom& random)
{
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const int d = random.random(range);
            const int x2 = d + x - random.random(2 * d);
            const int y2 = d + y - random.random(2 * d);
            if (x2 >= 0 && x2 < b.width() && y2 >= 0 && y2 < b.height())
                a.at(x, y2) = b.at(x2, y);
        }
    }
}

void RunColorNoise(EffectImage& a, EffectImage&, const EffectParams& params)
{
    EffectRandom random(params.Seed);
    ColorNoise(params[ColorNoiseRange], a, random);
}

void RunSpray(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    EffectRandom random(params.Seed);
    Spray(params[SprayRange], a, b, random);
}

} // namespace qw
