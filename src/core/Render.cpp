#include "core/Render.h"

#include <algorithm>

namespace qw {
namespace {

using Pixel = PictureBitmap::Pixel;
using PixelTable = std::array<Pixel, 256>;

// Every pixel value's bitmap pixel, so the render does one lookup per column.
PixelTable MakePixelTable(const Canvas& canvas)
{
    PixelTable table{};
    for (int value = 0; value < 256; ++value) {
        const auto v = static_cast<std::uint8_t>(value);
        table[value] = PictureBitmap::MakePixel(canvas.colorOf(v), v);
    }
    return table;
}

} // namespace

void Bitmapa(Canvas& canvas, const ScreenMemory& screen)
{
    const DocumentRecord& doc = canvas.Doc;
    if (doc.Width <= 0)
        return;
    PictureBitmap& bitmap = canvas.Bitmap;
    const PixelTable table = MakePixelTable(canvas);
    const int bytesPerLine = doc.Width / 4;
    const int rows = std::min({doc.Height, bitmap.height(), ScreenMemorySize / std::max(1, bytesPerLine)});
    const int bytesShown = std::min(bytesPerLine, bitmap.width() / 8);
    std::vector<std::uint8_t> values(static_cast<std::size_t>(4 * std::max(0, bytesShown)));
    for (int y = 0; y < rows; ++y) {
        const int lineStart = y * bytesPerLine;
        canvas.Kind.Decode(screen.LayerData1.data() + lineStart, screen.LayerData2.data() + lineStart, bytesShown,
                           values.data());
        Pixel* out = bitmap.row(y);
        for (const std::uint8_t value : values) {
            out[0] = out[1] = table[value];
            out += 2;
        }
    }
}

} // namespace qw
