#include "convert/Dithering.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace qw {

ColorPicture::ColorPicture(int w, int h, Color fill)
    : width(std::max(w, 0))
    , height(std::max(h, 0))
    , pixels(static_cast<std::size_t>(width) * height, fill)
{
}

const std::array<const char*, DitherKernelCount + 1> DitherItemNames = {
    "None",
    "Floyd Steinberg",
    "Jarvis, Judice, Ninke",
    "Stucki",
    "Burkes",
    "Fan",
    "Sierra 3",
    "Sierra 2",
    "Sierra 2-4A (Filter Lite)",
    "Atkinson",
    "Shiau-Fan (4-cell)",
    "Shiau-Fan (5-cell)",
};

namespace {

// One kernel from its weights as numerators over a common denominator:
// row 0 gives only the offsets +1 and +2, rows 1 and 2 all six offsets.
DitherKernel Kernel(double denominator, std::array<int, 2> current, std::array<int, 6> next, std::array<int, 6> afterNext)
{
    DitherKernel kernel{};
    kernel[0][4] = current[0] / denominator;
    kernel[0][5] = current[1] / denominator;
    for (int c = 0; c < KernelColumns; ++c) {
        kernel[1][c] = next[c] / denominator;
        kernel[2][c] = afterNext[c] / denominator;
    }
    return kernel;
}

} // namespace

const std::array<DitherKernel, DitherKernelCount> DitherKernels = {
    Kernel(16, {7, 0}, {0, 0, 3, 5, 1, 0}, {}),                            // Floyd Steinberg
    Kernel(48, {7, 5}, {0, 3, 5, 7, 5, 3}, {0, 1, 3, 5, 3, 1}),           // Jarvis, Judice, Ninke
    Kernel(42, {8, 4}, {0, 2, 4, 8, 4, 2}, {0, 1, 2, 4, 2, 1}),           // Stucki
    Kernel(32, {8, 4}, {0, 2, 4, 8, 4, 2}, {}),                            // Burkes
    Kernel(16, {7, 0}, {0, 1, 3, 5, 0, 0}, {}),                            // Fan
    Kernel(32, {5, 3}, {0, 2, 4, 5, 4, 2}, {0, 0, 2, 3, 2, 0}),           // Sierra 3
    Kernel(16, {4, 3}, {0, 1, 2, 3, 2, 1}, {}),                            // Sierra 2
    Kernel(4, {2, 0}, {0, 0, 1, 1, 0, 0}, {}),                             // Sierra 2-4A
    Kernel(8, {1, 1}, {0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 0, 0}),            // Atkinson
    Kernel(16, {8, 0}, {0, 2, 2, 4, 0, 0}, {}),                            // Shiau-Fan 4-cell
    Kernel(16, {8, 0}, {1, 1, 2, 4, 0, 0}, {}),                            // Shiau-Fan 5-cell
};

ColorPicture DitherWorkingArea(const ColorPicture& source)
{
    ColorPicture area(DitherAreaWidth, DitherAreaHeight);
    const int columns = std::min(DitherPictureColumns, (source.width + 1) / 2);
    const int rows = std::min(DitherAreaHeight, source.height);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            area.set(x, y, source.at(2 * x, y));
    return area;
}

namespace {

// Channels in the order the distance sums them: blue, green, red.
constexpr int ChannelCount = 3;
using Channels = std::array<double, ChannelCount>;

Channels ChannelsOf(Color c)
{
    return {double(BlueOf(c)), double(GreenOf(c)), double(RedOf(c))};
}

// The dither palette, searched once for every pixel. Entries that repeat an
// earlier colour are left out: the lowest of equal distances wins, so they
// could never be chosen. Colour space is cut into cubes; each cube lists,
// when first reached, the entries that can be nearest to some point inside
// it, so a search looks at a handful of entries instead of up to 255.
class DitherCandidates {
public:
    explicit DitherCandidates(std::span<const Color> palette)
    {
        std::unordered_set<Color> seen;
        for (std::size_t n = 0; n < palette.size(); ++n)
            if (seen.insert(palette[n]).second)
                candidates_.push_back({ChannelsOf(palette[n]), n});
    }

    // The entry nearest to v (channels blue, green, red, each 0..255), its
    // squared distance summed in that order; the lowest entry among equal
    // distances.
    std::size_t nearest(const Channels& v)
    {
        const std::vector<std::uint16_t>& reachable = cubeCandidates(v);
        double bestDistance = std::numeric_limits<double>::infinity();
        std::size_t best = 0;
        for (const std::uint16_t i : reachable) {
            const Candidate& c = candidates_[i];
            double sum = 0;
            for (int ch = 0; ch < ChannelCount; ++ch) {
                const double d = c.channels[ch] - v[ch];
                sum += d * d;
            }
            if (sum < bestDistance) { // in entry order: a later tie never wins
                bestDistance = sum;
                best = c.entry;
            }
        }
        return best;
    }

private:
    static constexpr int CubeSide = 16;
    static constexpr int CubesPerAxis = 256 / CubeSide;

    struct Candidate {
        Channels channels;
        std::size_t entry;
    };

    const std::vector<std::uint16_t>& cubeCandidates(const Channels& v)
    {
        std::array<int, ChannelCount> cube{};
        int key = 0;
        for (int ch = 0; ch < ChannelCount; ++ch) {
            cube[ch] = std::min(CubesPerAxis - 1, static_cast<int>(v[ch]) / CubeSide);
            key = key * CubesPerAxis + cube[ch];
        }
        auto& slot = cubes_[key];
        if (!slot)
            slot = reachableFrom(cube);
        return *slot;
    }

    // Every entry whose nearest point of the cube is no farther than the
    // farthest point of the cube is from some entry: no other entry can be
    // the nearest to any point inside. The margin covers rounding.
    std::vector<std::uint16_t> reachableFrom(const std::array<int, ChannelCount>& cube) const
    {
        std::vector<double> nearestPoint(candidates_.size());
        double bound = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            double low = 0, high = 0;
            for (int ch = 0; ch < ChannelCount; ++ch) {
                const double from = cube[ch] * CubeSide, to = from + CubeSide;
                const double c = candidates_[i].channels[ch];
                const double outside = c < from ? from - c : c > to ? c - to : 0;
                const double farthest = std::max(c - from, to - c);
                low += outside * outside;
                high += farthest * farthest;
            }
            nearestPoint[i] = low;
            bound = std::min(bound, high);
        }
        std::vector<std::uint16_t> reachable;
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            if (nearestPoint[i] <= bound + 1e-6)
                reachable.push_back(static_cast<std::uint16_t>(i));
        return reachable;
    }

    std::vector<Candidate> candidates_;
    std::unordered_map<int, std::optional<std::vector<std::uint16_t>>> cubes_;
};

// The positions of a kernel that receive a share of the error.
struct KernelTap {
    int dx, dy;
    double weight;
};

std::vector<KernelTap> TapsOf(const DitherKernel& kernel)
{
    std::vector<KernelTap> taps;
    for (int row = 0; row < KernelRows; ++row)
        for (int column = 0; column < KernelColumns; ++column)
            if (kernel[row][column] != 0)
                taps.push_back({column + KernelLeftmostOffset, row, kernel[row][column]});
    return taps;
}

// Per-channel error grid with a margin wide enough for every kernel position:
// three columns to the left, two to the right, two rows below.
class ErrorGrid {
public:
    static constexpr int LeftMargin = -KernelLeftmostOffset;
    static constexpr int RightMargin = KernelColumns - 1 + KernelLeftmostOffset;

    ErrorGrid(int width, int height)
        : stride_(LeftMargin + width + RightMargin)
        , cells_(static_cast<std::size_t>(stride_) * (height + KernelRows - 1))
    {
    }

    Channels& at(int x, int y) { return cells_[static_cast<std::size_t>(y) * stride_ + (LeftMargin + x)]; }

private:
    int stride_;
    std::vector<Channels> cells_;
};

} // namespace

ColorPicture DiffuseErrors(const ColorPicture& area, const DitherKernel& kernel, std::span<const Color> palette)
{
    ColorPicture output(area.width, area.height);
    const std::size_t candidates = std::min<std::size_t>(palette.size(), DitherPaletteSize);
    if (candidates == 0)
        return output;
    DitherCandidates entries(palette.first(candidates));

    const std::vector<KernelTap> taps = TapsOf(kernel);
    ErrorGrid errors(output.width, output.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            Channels v = ChannelsOf(area.at(x, y));
            const Channels& carried = errors.at(x, y);
            for (int ch = 0; ch < ChannelCount; ++ch)
                v[ch] = std::clamp(v[ch] + carried[ch], 0.0, 255.0);

            const std::size_t chosen = entries.nearest(v);
            output.set(x, y, palette[chosen]);
            const Channels chosenChannels = ChannelsOf(palette[chosen]);

            // Only the sums are rounded to double: the products keep extended
            // precision, so tiny errors are not lost before they add up.
            std::array<long double, ChannelCount> error;
            for (int ch = 0; ch < ChannelCount; ++ch)
                error[ch] = v[ch] - chosenChannels[ch];
            for (const KernelTap& tap : taps) {
                Channels& cell = errors.at(x + tap.dx, y + tap.dy);
                for (int ch = 0; ch < ChannelCount; ++ch)
                    cell[ch] = static_cast<double>(cell[ch] + error[ch] * tap.weight);
            }
        }
    }
    return output;
}

ColorPicture DitherSource(const ColorPicture& source, const DitherKernel& kernel, std::span<const Color> palette)
{
    return DiffuseErrors(DitherWorkingArea(source), kernel, palette);
}

ColorPicture ExpandDithered(const ColorPicture& dithered, int previewHeight)
{
    constexpr int PictureWidth = 2 * DitherPictureColumns;
    ColorPicture picture(PictureWidth, DitherAreaHeight);
    const int rows = std::clamp(previewHeight, 0, std::min(DitherAreaHeight, dithered.height));
    const int columns = std::min(DitherPictureColumns, dithered.width);
    for (int y = 0; y < rows; ++y) {
        for (int u = 0; u < columns; ++u) {
            picture.set(2 * u, y, dithered.at(u, y));
            picture.set(2 * u + 1, y, dithered.at(u, y));
        }
    }
    return picture;
}

} // namespace qw
