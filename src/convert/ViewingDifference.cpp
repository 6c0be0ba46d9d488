#include "convert/ViewingDifference.h"

#include "convert/ColorDifference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qw {
namespace {

constexpr double AcrossDeviation = 2.0;             // pixels of the 320-wide picture
constexpr double DownDeviation = AcrossDeviation / 1.2; // rows

// Half a Gaussian: the weights from the centre out to three deviations.
std::vector<double> HalfKernel(double deviation)
{
    const int radius = static_cast<int>(std::ceil(3 * deviation));
    std::vector<double> weights(static_cast<std::size_t>(radius) + 1);
    for (int i = 0; i <= radius; ++i)
        weights[static_cast<std::size_t>(i)] = std::exp(-0.5 * i * i / (deviation * deviation));
    return weights;
}

// One channel of an area in linear light, row after row.
using Plane = std::vector<double>;

struct LinearPicture {
    int Width = 0;
    int Height = 0;
    std::array<Plane, 3> Channels;
};

LinearPicture LinearArea(const ColorPicture& picture, const QRect& area)
{
    LinearPicture linear{area.width(), area.height(), {}};
    for (Plane& plane : linear.Channels)
        plane.resize(static_cast<std::size_t>(area.width()) * area.height());
    std::size_t i = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++i) {
            const Color color = picture.at(x, y);
            linear.Channels[0][i] = LinearLevel(RedOf(color));
            linear.Channels[1][i] = LinearLevel(GreenOf(color));
            linear.Channels[2][i] = LinearLevel(BlueOf(color));
        }
    return linear;
}

// Blurs a plane along one direction: `count` lines of `length` samples,
// `step` apart within a line and `lineStep` apart between lines. Near an end
// the weights that fall outside are left out and the rest scaled up.
void BlurLines(Plane& plane, int count, int length, std::ptrdiff_t step, std::ptrdiff_t lineStep,
               const std::vector<double>& half)
{
    const int radius = static_cast<int>(half.size()) - 1;
    std::vector<double> line(static_cast<std::size_t>(length));
    for (int l = 0; l < count; ++l) {
        double* start = plane.data() + l * lineStep;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = start[i * step];
        for (int i = 0; i < length; ++i) {
            double sum = half[0] * line[static_cast<std::size_t>(i)];
            double weight = half[0];
            for (int k = 1; k <= radius; ++k) {
                if (i - k >= 0) {
                    sum += half[static_cast<std::size_t>(k)] * line[static_cast<std::size_t>(i - k)];
                    weight += half[static_cast<std::size_t>(k)];
                }
                if (i + k < length) {
                    sum += half[static_cast<std::size_t>(k)] * line[static_cast<std::size_t>(i + k)];
                    weight += half[static_cast<std::size_t>(k)];
                }
            }
            start[i * step] = sum / weight;
        }
    }
}

void Blur(LinearPicture& picture)
{
    static const std::vector<double> across = HalfKernel(AcrossDeviation);
    static const std::vector<double> down = HalfKernel(DownDeviation);
    for (Plane& plane : picture.Channels) {
        BlurLines(plane, picture.Height, picture.Width, 1, picture.Width, across);
        BlurLines(plane, picture.Width, picture.Height, picture.Width, 1, down);
    }
}

// CIELAB of a picture's area as seen from the viewing distance.
std::vector<LabColor> SeenArea(const ColorPicture& picture, const QRect& area)
{
    LinearPicture linear = LinearArea(picture, area);
    Blur(linear);
    std::vector<LabColor> seen(linear.Channels[0].size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        seen[i] = LabOfLinear(linear.Channels[0][i], linear.Channels[1][i], linear.Channels[2][i]);
    return seen;
}

double MeanDifference(const std::vector<LabColor>& first, const std::vector<LabColor>& second)
{
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += DeltaE(first[i], second[i]);
    return first.empty() ? 0 : sum / static_cast<double>(first.size());
}

} // namespace

double ViewingDeltaE(const ColorPicture& source, const ColorPicture& shown, const QRect& area)
{
    const QRect measured =
        area.intersected(QRect(0, 0, source.width, source.height)).intersected(QRect(0, 0, shown.width, shown.height));
    if (measured.isEmpty())
        return 0;
    return MeanDifference(SeenArea(source, measured), SeenArea(shown, measured));
}

ViewedSource::ViewedSource(const ColorPicture& source, const QRect& area)
    : source_(source), area_(area.intersected(QRect(0, 0, source.width, source.height)))
{
    if (!area_.isEmpty())
        seen_ = SeenArea(source, area_);
}

double ViewedSource::differenceFrom(const ColorPicture& shown) const
{
    // A picture that does not cover the whole area is measured over less,
    // which the source must be blurred for anew.
    if (!QRect(0, 0, shown.width, shown.height).contains(area_))
        return ViewingDeltaE(source_, shown, area_);
    return MeanDifference(seen_, SeenArea(shown, area_));
}

} // namespace qw
