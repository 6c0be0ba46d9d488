#include "convert/ColorAdjust.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qw {

namespace {

std::uint8_t ClampLevel(long long value)
{
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

// The factor is rounded to a double on purpose before the extended-precision
// product: that rounding decides which way levels close to a half go.
double ContrastFactor(int contrast)
{
    // +100 would make the cosine zero; the strongest usable step is +99.
    const long double steps = contrast == 100 ? 99 : contrast;
    if (steps > 0)
        return static_cast<double>(1.0L / std::cos(steps * std::numbers::pi_v<long double> / 200.0L));
    // The reducing side uses the rounded constant 0.015708, not pi/200, so
    // -100 lands just past a quarter turn and flattens everything to 170.
    return static_cast<double>(std::cos(steps * 0.015708L));
}

} // namespace

LevelTable ContrastTable(int contrast)
{
    const long double factor = ContrastFactor(std::clamp(contrast, -100, 100));
    LevelTable table{};
    for (int i = 0; i < 256; ++i) {
        // nearbyint under the default rounding mode rounds halves to even.
        const long double level = std::nearbyint((i - 170) * factor + 170.0L);
        table[i] = ClampLevel(static_cast<long long>(level));
    }
    return table;
}

LevelTable BrightnessTable(int brightness, const LevelTable& contrast)
{
    const int gain = std::clamp(brightness, 0, 512);
    LevelTable table{};
    for (int i = 0; i < 256; ++i) {
        // C++ division truncates toward zero, so a small negative sum gives 0.
        const int scaled = ((256 - gain) + gain * i) / 256;
        table[i] = contrast[ClampLevel(scaled)];
    }
    return table;
}

SaturationWeights SaturationWeightTable(int saturation)
{
    const int scale = std::clamp(saturation, 0, 512);
    SaturationWeights weights{};
    for (int v = 0; v < 256; ++v)
        weights[v] = ((v + 1) * scale) >> 8;
    return weights;
}

QImage ApplyBCS(const QImage& source, int brightness, int contrast, int saturation)
{
    QImage result = source.convertToFormat(QImage::Format_RGB888);
    if (result.isNull())
        return result;

    const LevelTable levels = BrightnessTable(brightness, ContrastTable(contrast));
    const SaturationWeights weights = SaturationWeightTable(saturation);

    for (int y = 0; y < result.height(); ++y) {
        // scanLine detaches from source, which may share its data.
        std::uint8_t* pixel = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x, pixel += 3) {
            const int grey = (pixel[0] + pixel[1] + pixel[2]) / 3;
            const int greyWeight = weights[grey];
            for (int channel = 0; channel < 3; ++channel) {
                const int saturated = grey - greyWeight + weights[pixel[channel]];
                pixel[channel] = levels[ClampLevel(saturated)];
            }
        }
    }
    return result;
}

} // namespace qw
