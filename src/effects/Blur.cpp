#include "effects/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qw {
namespace {

constexpr int LongestReach = 10;

// The weights from -size to size, each stored in single precision as the
// blur has always held them.
struct BlurKernel {
    int Size = LongestReach;
    std::vector<float> Weights; // index n + Size for weight n

    float weight(int n) const { return Weights[static_cast<std::size_t>(n + Size)]; }
};

std::vector<float> Normalised(const std::vector<double>& weights)
{
    double sum = 0.0;
    for (const double weight : weights)
        sum += weight;
    std::vector<float> normalised;
    for (const double weight : weights)
        normalised.push_back(static_cast<float>(weight / sum));
    return normalised;
}

BlurKernel KernelOfRadius(double radius)
{
    std::vector<double> bell;
    for (int j = -LongestReach; j <= LongestReach; ++j)
        bell.push_back(std::exp(-(j / radius) * (j / radius) / 2.0));
    const std::vector<float> full = Normalised(bell);

    // Drop tail pairs while what they drop stays below half a level of 255.
    BlurKernel kernel;
    double dropped = 0.0;
    while (dropped < 1.0 / (2 * 255) && kernel.Size > 1) {
        dropped += 2.0 * full[static_cast<std::size_t>(LongestReach + kernel.Size)];
        --kernel.Size;
    }
    const std::vector<double> kept(full.begin() + (LongestReach - kernel.Size),
                                   full.begin() + (LongestReach + kernel.Size + 1));
    kernel.Weights = Normalised(kept);
    return kernel;
}

// Rounded to the nearest level: the single-precision weights add up to a
// hair below 1, and truncating would darken a flat area by a level in each
// of the two passes.
int Level(double sum)
{
    if (sum < 0.0)
        return 0;
    if (sum > 255.0)
        return 255;
    return static_cast<int>(sum + 0.5);
}

// Blurs count pixels that lie step entries apart, starting at first; the
// results are written only when all are computed, since each reads its
// neighbours' old values.
void BlurLine(const BlurKernel& kernel, Color* first, int count, int step, std::vector<Color>& line)
{
    line.resize(static_cast<std::size_t>(count));
    for (int x = 0; x < count; ++x) {
        double red = 0.0, green = 0.0, blue = 0.0;
        for (int n = -kernel.Size; n <= kernel.Size; ++n) {
            const Color pixel = first[static_cast<std::ptrdiff_t>(std::clamp(x - n, 0, count - 1)) * step];
            const double weight = kernel.weight(n);
            red += weight * RedOf(pixel);
            green += weight * GreenOf(pixel);
            blue += weight * BlueOf(pixel);
        }
        line[static_cast<std::size_t>(x)] = MakeColor(Level(red), Level(green), Level(blue));
    }
    for (int x = 0; x < count; ++x)
        first[static_cast<std::ptrdiff_t>(x) * step] = line[static_cast<std::size_t>(x)];
}

} // namespace

void GaussianBlur(EffectImage& a, double radius)
{
    const BlurKernel kernel = KernelOfRadius(radius);
    Color* pixels = a.pixels().data();
    std::vector<Color> line;
    for (int y = 0; y < a.height(); ++y)
        BlurLine(kernel, pixels + static_cast<std::ptrdiff_t>(y) * a.width(), a.width(), 1, line);
    for (int x = 0; x < a.width(); ++x)
        BlurLine(kernel, pixels + x, a.height(), a.width(), line);
}

void RunGaussianBlur(EffectImage& a, EffectImage&, const EffectParams& params)
{
    GaussianBlur(a, params[GaussianBlurriness] / 10.0);
}

} // namespace qw
