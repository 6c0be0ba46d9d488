#include "effects/Distortions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qw {
namespace {

// One axis of a bilinear sample: the two pixels and their weights.
struct AxisSample {
    int first;
    int second;
    double firstWeight;
    double secondWeight;
};

// Positions wrap around: one that leaves a side comes back on the other.
// The pixel left of the position is its whole part rounded down, so that a
// position a hair's breadth left of 0, as a quarter turn's rounding gives,
// still lands on pixel 0 (mixed with a hair of the last pixel).
AxisSample SampleAxis(double position, int size)
{
    const double whole = std::floor(position);
    const double fraction = position - whole;
    double index = whole;
    if (index < 0 || index >= size) {
        // fmod on the whole-numbered double wraps any distance exactly, however
        // far a fish-eye throws the position.
        index = std::fmod(index, size);
        if (index < 0)
            index += size;
    }
    AxisSample sample{};
    sample.first = static_cast<int>(index);
    sample.second = sample.first + 1 < size ? sample.first + 1 : 0;
    sample.firstWeight = 1 - fraction;
    sample.secondWeight = fraction;
    return sample;
}

// The angle of (dx, dy) from the positive x axis, in (-pi/2, 3pi/2).
double AngleOf(double dx, double dy)
{
    if (dx == 0)
        return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return std::atan(dy / dx) + (dx < 0 ? std::numbers::pi : 0.0);
}

// The shift of a sine wave at position i: none when the side is one pixel
// long, as no wave fits there (its period factor is 0).
int WaveShift(int i, double periodFactor, int amplitude)
{
    if (periodFactor == 0)
        return 0;
    return static_cast<int>(std::lround(std::sin(i / periodFactor) * amplitude));
}

int WrapAround(int position, int size)
{
    return (position % size + size) % size;
}

// The nearest pixel of a side `source` long for pixel u of the same side
// stretched to `target` pixels.
int Stretched(int u, int target, int source)
{
    return (2 * u + 1) * source / (2 * target);
}

} // namespace

Color Resample(const EffectImage& b, double sx, double sy)
{
    if (b.empty())
        return 0;
    if (!std::isfinite(sx) || !std::isfinite(sy))
        sx = sy = 0;
    const AxisSample x = SampleAxis(sx, b.width());
    const AxisSample y = SampleAxis(sy, b.height());
    const Color pixels[4] = {b.at(x.first, y.first), b.at(x.first, y.second), b.at(x.second, y.first),
                             b.at(x.second, y.second)};
    const double weights[4] = {x.firstWeight * y.firstWeight, x.firstWeight * y.secondWeight,
                               x.secondWeight * y.firstWeight, x.secondWeight * y.secondWeight};
    Color result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        double sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += weights[k] * static_cast<int>(pixels[k] >> shift & 0xFF);
        result |= static_cast<Color>(std::lround(sum)) << shift;
    }
    return result;
}

void RotateBitmap(double angle, EffectImage& a, const EffectImage& b)
{
    const double theta = -angle * std::numbers::pi / 180;
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    // About the middle of the pixels, (W - 1) / 2: a turn about W / 2 would
    // shift a half or quarter turn by one pixel and wrap the last row or column
    // around to the other side.
    const double cx = (a.width() - 1) / 2.0;
    const double cy = (a.height() - 1) / 2.0;
    for (int y = 0; y < a.height(); ++y) {
        const double dy = y - cy;
        for (int x = 0; x < a.width(); ++x) {
            const double dx = x - cx;
            a.at(x, y) = Resample(b, dx * cosine - dy * sine + cx, dx * sine + dy * cosine + cy);
        }
    }
}

void RunRotateAngle(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    RotateBitmap(params[RotationAngle], a, b);
}

void Twist(int range, EffectImage& a, const EffectImage& b)
{
    const double cx = (a.width() - 1) / 2.0;
    const double cy = (a.height() - 1) / 2.0;
    for (int y = 0; y < a.height(); ++y) {
        const double dy = y - cy;
        for (int x = 0; x < a.width(); ++x) {
            const double dx = x - cx;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r == 0) {
                a.at(x, y) = Resample(b, cx, cy);
                continue;
            }
            const double t = AngleOf(dx, dy) - r / range + std::numbers::pi / 2;
            a.at(x, y) = Resample(b, r * std::cos(t) + cx, r * std::sin(t) + cy);
        }
    }
}

void RunTwist(EffectImage& a, EffectImage& b, const EffectParams& params) { Twist(params[TwistRange], a, b); }

void FishEye(EffectImage& a, const EffectImage& b, double f)
{
    const double cx = a.width() / 2.0;
    const double cy = a.height() / 2.0;
    double radius = a.width() * f;
    // Rows from the top, each from the left: a pixel exactly on the radius
    // would divide by zero, so from there on the radius is a little larger.
    for (int y = 0; y < a.height(); ++y) {
        const double dy = y - cy;
        for (int x = 0; x < a.width(); ++x) {
            const double dx = x - cx;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r == 0) {
                a.at(x, y) = Resample(b, cx, cy);
                continue;
            }
            if (r == radius)
                radius += 0.01;
            const double q = (1 / (1 - r / radius) - 1) * radius / 2;
            a.at(x, y) = Resample(b, dx * q / r + cx, dy * q / r + cy);
        }
    }
}

void RunFishEye(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    FishEye(a, b, params[FishEyeRange] / 100.0);
}

void SineWave(int p1, int p2, int p3, int p4, EffectImage& a, EffectImage& b)
{
    const int width = a.width();
    const int height = a.height();
    // An amplitude of at most the side keeps every shifted position within
    // one turn around the picture.
    const int verticalAmplitude = std::min(p3, height);
    const int horizontalAmplitude = std::min(p4, width);
    const double kx = (width - 1) / std::numbers::pi / p1;
    const double ky = (height - 1) / std::numbers::pi / p2;

    std::vector<int> columnShift(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columnShift[static_cast<std::size_t>(x)] = WaveShift(x, kx, verticalAmplitude);
    std::vector<int> rowShift(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rowShift[static_cast<std::size_t>(y)] = WaveShift(y, ky, horizontalAmplitude);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.at(x, y) = a.at(WrapAround(x + rowShift[static_cast<std::size_t>(y)], width),
                              WrapAround(y + columnShift[static_cast<std::size_t>(x)], height));
    a = b;
}

void RunSineWave(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    SineWave(params[SineWaveUpDownPeaks], params[SineWaveLeftRightPeaks], params[SineWaveUpDownHeight],
             params[SineWaveLeftRightHeight], a, b);
}

void ConcentricRects(int d, EffectImage& a, const EffectImage& b)
{
    if (d < 1) // a step of 0 would never reach the middle
        return;
    const int width = a.width();
    const int height = a.height();
    // Copy number s is B scaled to the rectangle inset by (s * d + 1) div 2 on
    // every side. A picture lower than half its width runs out of rows before
    // the copies reach the middle; they end there.
    int copies = 0;
    for (int i = 0; i < width / 2 - d && height - i - 1 >= 1; i += d)
        ++copies;
    if (copies == 0)
        return;
    // The copies nest, each drawn over the one before: every pixel shows the
    // innermost copy that covers it, the last s whose inset is at most the
    // pixel's distance from the edge.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            const int copy = std::min(2 * edge / d, copies - 1);
            const int inset = (copy * d + 1) / 2;
            a.at(x, y) = b.at(Stretched(x - inset, width - 2 * inset, width),
                              Stretched(y - inset, height - 2 * inset, height));
        }
    }
}

void RunConcentricRects(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    ConcentricRects(params[ConcentricRectsSizeDifference], a, b);
}

} // namespace qw
