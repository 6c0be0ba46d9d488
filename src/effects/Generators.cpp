#include "effects/Generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qw {
namespace {

// The midpoint displacement over one field. A cell of value 0 is not yet
// computed; computed cells lie in 1..255.
class PlasmaBuilder {
public:
    PlasmaBuilder(std::vector<int>& field, int width, int graininess, EffectRandom& random)
        : field_(field), width_(width), graininess_(graininess), random_(random)
    {
    }

    int& Cell(int x, int y) { return field_[static_cast<std::size_t>(y) * width_ + x]; }

    // Each quadrant starts at the coarsest displacement again.
    void Quadrant(int x1, int y1, int x2, int y2)
    {
        depth_ = 0;
        Subdivide(x1, y1, x2, y2);
    }

    void CopyColumn(int from, int to, int firstRow, int lastRow)
    {
        for (int y = firstRow; y <= lastRow; ++y)
            Cell(to, y) = Cell(from, y);
    }

    void CopyRow(int from, int to, int firstColumn, int lastColumn)
    {
        for (int x = firstColumn; x <= lastColumn; ++x)
            Cell(x, to) = Cell(x, from);
    }

private:
    void Subdivide(int x1, int y1, int x2, int y2)
    {
        if (x2 - x1 < 2 && y2 - y1 < 2)
            return;
        ++depth_;
        const int mx = (x1 + x2) / 2;
        const int my = (y1 + y2) / 2;
        Displace(mx, y1, x1, y1, x2, y1); // top
        Displace(x2, my, x2, y1, x2, y2); // right
        Displace(mx, y2, x1, y2, x2, y2); // bottom
        Displace(x1, my, x1, y1, x1, y2); // left
        int& centre = Cell(mx, my);
        if (centre == 0)
            centre = (Cell(mx, y1) + Cell(x2, my) + Cell(mx, y2) + Cell(x1, my) + 2) / 4;
        Subdivide(x1, y1, mx, my);
        Subdivide(mx, y1, x2, my);
        Subdivide(mx, my, x2, y2);
        Subdivide(x1, my, mx, y2);
        --depth_;
    }

    // The midpoint (x, y) of the edge from (ax, ay) to (bx, by), unless known:
    // the mean of the ends moved up or down by a random amount that halves
    // with every level.
    void Displace(int x, int y, int ax, int ay, int bx, int by)
    {
        if (Cell(x, y) != 0)
            return;
        int offset = random_.random(graininess_) >> depth_;
        if (random_.random(2) == 0)
            offset = -offset;
        Cell(x, y) = std::clamp(offset + (Cell(ax, ay) + Cell(bx, by) + 1) / 2, 1, 255);
    }

    std::vector<int>& field_;
    int width_;
    int graininess_;
    EffectRandom& random_;
    int depth_ = 0;
};

} // namespace

void PlasmaField(std::vector<int>& field, int graininess, int width, int height, EffectRandom& random)
{
    field.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    if (field.empty())
        return;
    PlasmaBuilder plasma(field, width, graininess, random);
    const int hw = width / 2;
    const int hh = std::abs(height / 2);
    const int lastColumn = 2 * hw - 1;
    const int lastRow = 2 * hh - 1;

    plasma.Cell(0, 0) = random.random(255);
    plasma.Cell(hw, 0) = random.random(255);
    plasma.Cell(0, hh) = random.random(255);
    plasma.Cell(hw, hh) = random.random(255);
    plasma.Quadrant(0, 0, hw, hh);
    // A picture one pixel wide or high has no right or lower quadrants: its
    // one column or row is the whole field.
    if (hw > 0) {
        plasma.CopyColumn(0, lastColumn, 0, hh);
        plasma.Quadrant(hw, 0, lastColumn, hh);
    }
    if (hh > 0) {
        plasma.CopyRow(0, lastRow, 0, std::max(lastColumn, 0));
        if (hw > 0) {
            plasma.Quadrant(hw, hh, lastColumn, lastRow);
            plasma.CopyColumn(lastColumn, 0, hh, lastRow);
        }
        plasma.Quadrant(0, hh, hw, lastRow);
    }
    // The quadrants end one short of an odd width or height; that last column
    // or row repeats the one before, so no edge of the cloud stays black.
    if (width > 2 && width % 2 == 1)
        plasma.CopyColumn(width - 2, width - 1, 0, height - 1);
    if (height > 2 && height % 2 == 1)
        plasma.CopyRow(height - 2, height - 1, 0, width - 1);
}

Color PlasmaCloudColor(int value, bool grey)
{
    if (grey)
        return MakeColor(value % 256, value % 256, value % 256);
    // The factors in whole tenths: 1.4 and 2.3 have no exact double, and a
    // double product falls just short of a whole number for some values.
    return MakeColor(value * 8 / 10 % 256, value * 14 / 10 % 256, value * 23 / 10 % 256);
}

void PlasmaCloud(int graininess, bool grey, EffectImage& a, EffectRandom& random)
{
    std::vector<int> field;
    PlasmaField(field, graininess, a.width(), a.height(), random);
    std::transform(field.begin(), field.end(), a.pixels().begin(),
                   [grey](int value) { return PlasmaCloudColor(value, grey); });
}

void RunPlasmaCloud(EffectImage& a, EffectImage&, const EffectParams& params)
{
    EffectRandom random(params.Seed);
    PlasmaCloud(params[PlasmaGraininess], params.GreyCloud, a, random);
}

void Marble(int graininess, int turbulence, int scale, EffectImage& a, const EffectImage& b, EffectRandom& random)
{
    std::array<float, 256> sines{};
    std::array<float, 256> cosines{};
    for (int i = 0; i < 256; ++i) {
        sines[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(static_cast<double>(i) / turbulence) * scale);
        cosines[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(static_cast<double>(i) / turbulence) * scale);
    }
    const int width = a.width();
    const int height = a.height();
    std::vector<int> across;
    std::vector<int> down;
    PlasmaField(across, graininess, width, height, random);
    PlasmaField(down, graininess, width, height, random);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const long p = std::lround((x - width / 2 - 1) * static_cast<double>(sines[across[i]]));
            const long q = std::lround((y - height / 2 - 1) * static_cast<double>(cosines[down[i]]));
            const int sx = static_cast<int>(std::clamp(std::abs(p) - 1, 0L, static_cast<long>(width - 1)));
            const int sy = static_cast<int>(std::clamp(std::abs(q) - 1, 0L, static_cast<long>(height - 1)));
            a.at(x, y) = b.at(sx, sy);
        }
    }
}

void RunMarble(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    EffectRandom random(params.Seed);
    Marble(params[MarbleGraininess], params[MarbleTurbulence], params[MarbleScale], a, b, random);
}

void Mandelbrot(const AtariColors& palette, EffectImage& a)
{
    constexpr int MostIterations = 65;
    for (int y = 0; y < a.height(); ++y) {
        const double ci = y * 2.5 / a.height() - 1.25;
        for (int x = 0; x < a.width(); ++x) {
            const double cr = x * 3.25 / a.width() - 2.0;
            double zr = 0;
            double zi = 0;
            int n = 0;
            do {
                const double nextReal = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = nextReal;
                ++n;
            } while (zr * zr + zi * zi < 4 && n < MostIterations);
            a.at(x, y) = palette[static_cast<std::size_t>(n)];
        }
    }
}

} // namespace qw
