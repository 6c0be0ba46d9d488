#include "convert/ColorDifference.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qw {
namespace {

// sRGB levels made linear once: every conversion needs three of them.
const std::array<double, 256>& LinearLevels()
{
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return levels;
}

// The cube root of CIELAB, with its straight piece near black.
double LabCurve(double t)
{
    constexpr double Delta = 6.0 / 29.0;
    return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0;
}

// The D65 white point of sRGB.
constexpr double WhiteX = 0.95047;
constexpr double WhiteY = 1.0;
constexpr double WhiteZ = 1.08883;

} // namespace

double LinearLevel(int level) { return LinearLevels()[static_cast<std::size_t>(level)]; }

LabColor LabOfLinear(double r, double g, double b)
{
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = LabCurve(x / WhiteX), fy = LabCurve(y / WhiteY), fz = LabCurve(z / WhiteZ);
    return {static_cast<float>(116 * fy - 16), static_cast<float>(500 * (fx - fy)),
            static_cast<float>(200 * (fy - fz))};
}

LabColor LabOf(Color color)
{
    const auto& linear = LinearLevels();
    return LabOfLinear(linear[RedOf(color)], linear[GreenOf(color)], linear[BlueOf(color)]);
}

const LabColor& LabCache::operator()(Color color)
{
    const auto [entry, added] = labs_.try_emplace(color);
    if (added)
        entry->second = LabOf(color);
    return entry->second;
}

double MeanDeltaE(const ColorPicture& source, const ColorPicture& shown, const QRect& area)
{
    const QRect measured =
        area.intersected(QRect(0, 0, source.width, source.height)).intersected(QRect(0, 0, shown.width, shown.height));
    if (measured.isEmpty())
        return 0;
    double sum = 0;
    for (int y = measured.top(); y <= measured.bottom(); ++y) {
        // Neighbouring pixels often repeat a pair of colours; the last pair's
        // difference saves three cube roots each time.
        Color lastSource = 0xFFFFFFFF, lastShown = 0xFFFFFFFF;
        float lastDifference = 0;
        for (int x = measured.left(); x <= measured.right(); ++x) {
            const Color s = source.at(x, y), d = shown.at(x, y);
            if (s != lastSource || d != lastShown) {
                lastSource = s;
                lastShown = d;
                lastDifference = DeltaE(LabOf(s), LabOf(d));
            }
            sum += lastDifference;
        }
    }
    return sum / (static_cast<double>(measured.width()) * measured.height());
}

ColorPicture ShownColors(const PictureBitmap& bitmap)
{
    ColorPicture colors(bitmap.width(), bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            colors.set(x, y, PictureBitmap::ColorOf(bitmap.row(y)[x]));
    return colors;
}

double LookDifference(const PictureBitmap& copy, const PictureBitmap& picture, int firstRow)
{
    const int rows = std::min(copy.height(), picture.height());
    return MeanDeltaE(ShownColors(picture), ShownColors(copy), QRect(0, firstRow, picture.width(), rows - firstRow));
}

} // namespace qw
