#include "core/Render.h"

#include <algorithm>

namespace qw {
namespace {

// Every pixel value's bitmap pixel, so the render does one lookup per column.
PixelsByValue MakePixelTable(const Canvas& canvas)
{
    PixelsByValue table{};
    for (int value = 0; value < 256; ++value) {
        const auto v = static_cast<std::uint8_t>(value);
        table[value] = PictureBitmap::MakePixel(canvas.colorOf(v), v);
    }
    return table;
}

} // namespace

void RenderScreenMemory(Canvas& canvas, const ScreenMemory& screen)
{
    const DocumentRecord& doc = canvas.Doc;
    if (doc.Width <= 0)
        return;
    PictureBitmap& bitmap = canvas.Bitmap;
    const PixelsByValue table = MakePixelTable(canvas);
    const int bytesPerLine = doc.Width / 4;
    const int rows = std::min({doc.Height, bitmap.height(), ScreenMemorySize / std::max(1, bytesPerLine)});
    const int bytesShown = std::min(bytesPerLine, bitmap.width() / 8);
    for (int y = 0; y < rows; ++y) {
        const int lineStart = y * bytesPerLine;
        canvas.Kind.Decode(screen.LayerData1.data() + lineStart, screen.LayerData2.data() + lineStart, bytesShown,
                           table, bitmap.row(y));
    }
}

} // namespace qw
