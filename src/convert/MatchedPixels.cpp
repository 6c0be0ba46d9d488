#include "convert/MatchedPixels.h"

#include "convert/ColorDifference.h"
#include "core/ColorGrid.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qw {
namespace {

// The kind's values, each searched by the difference an eye sees (CIE76):
// the dark colours of G11 and GR9 are far apart in it though close in RGB.
class NearestValue {
public:
    explicit NearestValue(const Canvas& canvas)
    {
        ColorGrid grid;
        BuildCellTable(grid, canvas);
        for (int cell = 0; cell < 256; ++cell)
            if (grid.CellAllowed[cell]) {
                const auto value = static_cast<std::uint8_t>((cell & 15) << 4 | cell >> 4);
                values_.push_back(value);
                labs_.push_back(LabOf(canvas.colorOf(value)));
            }
        if (values_.empty()) {
            values_.push_back(0);
            labs_.push_back(LabOf(canvas.colorOf(0)));
        }
    }

    std::uint8_t operator()(Color color)
    {
        const auto [found, added] = matched_.try_emplace(color, 0);
        if (added) {
            const LabColor lab = LabOf(color);
            std::size_t best = 0;
            for (std::size_t i = 1; i < labs_.size(); ++i)
                if (DeltaE(lab, labs_[i]) < DeltaE(lab, labs_[best]))
                    best = i;
            found->second = values_[best];
        }
        return found->second;
    }

private:
    std::vector<std::uint8_t> values_;
    std::vector<LabColor> labs_;
    std::unordered_map<Color, std::uint8_t> matched_;
};

} // namespace

void MatchPixelsByColor(Canvas& canvas, const ColorPicture& source, int firstRow)
{
    const TypeGeometry& geometry = canvas.Kind.Geometry;
    NearestValue nearest(canvas);
    PictureBitmap& bitmap = canvas.Bitmap;
    const int width = std::min(bitmap.width(), source.width);
    const int height = std::min(bitmap.height(), source.height);
    const int top = firstRow - firstRow % geometry.PixelHeight;
    for (int y = top; y < height; y += geometry.PixelHeight) {
        const int bottom = std::min(y + geometry.PixelHeight, height);
        for (int x = 0; x < width; x += geometry.PixelWidth) {
            const int right = std::min(x + geometry.PixelWidth, width);
            int red = 0, green = 0, blue = 0, count = 0;
            for (int v = y; v < bottom; ++v)
                for (int u = x; u < right; ++u) {
                    const Color color = source.at(u, v);
                    red += RedOf(color);
                    green += GreenOf(color);
                    blue += BlueOf(color);
                    ++count;
                }
            const std::uint8_t value =
                nearest(MakeColor((red + count / 2) / count, (green + count / 2) / count, (blue + count / 2) / count));
            const PictureBitmap::Pixel pixel = PictureBitmap::MakePixel(canvas.colorOf(value), value);
            for (int v = std::max(y, firstRow); v < bottom; ++v)
                std::fill(bitmap.row(v) + x, bitmap.row(v) + right, pixel);
        }
    }
}

} // namespace qw
