#include "edit/FillRegion.h"

#include "core/PixelModel.h"

#include <vector>

namespace qw {
namespace {

constexpr PictureBitmap::Pixel ColorBits = 0x00FFFFFF;

// Marks the region column by column. Both bitmap pixels of a column always
// show the same colour, so tracing columns finds what tracing bitmap pixels
// would. Runs of a row are taken whole and their neighbours in the rows
// above and below pushed once per run, which keeps the stack short.
std::vector<bool> ConnectedRegion(const PictureBitmap& bitmap, QPoint start)
{
    const int columns = bitmap.width() / 2;
    const int rows = bitmap.height();
    std::vector<bool> inRegion(static_cast<std::size_t>(columns) * rows, false);
    const PictureBitmap::Pixel wanted = bitmap.row(start.y())[2 * start.x()] & ColorBits;
    auto matches = [&](int x, int y) {
        return !inRegion[static_cast<std::size_t>(y) * columns + x] && (bitmap.row(y)[2 * x] & ColorBits) == wanted;
    };

    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint seed = pending.back();
        pending.pop_back();
        const int y = seed.y();
        if (!matches(seed.x(), y))
            continue;
        int left = seed.x();
        while (left > 0 && matches(left - 1, y))
            --left;
        int right = seed.x();
        while (right + 1 < columns && matches(right + 1, y))
            ++right;
        for (int x = left; x <= right; ++x)
            inRegion[static_cast<std::size_t>(y) * columns + x] = true;
        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= rows)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = matches(x, next);
                if (open && !inRun)
                    pending.emplace_back(x, next);
                inRun = open;
            }
        }
    }
    return inRegion;
}

} // namespace

void FillRegion(Canvas& canvas, QPoint start)
{
    const PictureBitmap& bitmap = canvas.Bitmap;
    const int columns = bitmap.width() / 2;
    if (start.x() < 0 || start.y() < 0 || start.x() >= columns || start.y() >= bitmap.height())
        return;
    const std::vector<bool> region = ConnectedRegion(bitmap, start);
    std::size_t index = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < columns; ++x)
            if (region[index++])
                PlotPixel(canvas, x, y);
}

} // namespace qw
