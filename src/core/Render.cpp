#include "core/Render.h"

#include <algorithm>

namespace qw {
namespace {

// Every pixel value's bitmap pixel, so the render does one lookup per column.
// For a picture whose registers change from line to line the table follows
// the lines: only the values on a register that changes are made again, so a
// line costs no more than its decoding unless its registers change.
class LinePixels {
public:
    explicit LinePixels(const Canvas& canvas) : canvas_(canvas)
    {
        for (int value = 0; value < 256; ++value) {
            const auto v = static_cast<std::uint8_t>(value);
            table_[value] = PictureBitmap::MakePixel(canvas.colorOf(v), v);
        }
        std::copy(canvas.Doc.Colors1.begin(), canvas.Doc.Colors1.begin() + LineTableCount, shown_.begin());
    }

    const PixelsByValue& onLine(int line)
    {
        if (canvas_.Doc.LineRegisters.empty())
            return table_;
        for (int entry = FirstLineRegister; entry < LineTableCount; ++entry) {
            const std::uint8_t value = RegisterOnLine(canvas_.Doc, entry, line);
            if (value != shown_[entry]) {
                shown_[entry] = value;
                remake(entry, value);
            }
        }
        return table_;
    }

private:
    // The sixteen values whose first-layer index is entry, with that register's value.
    void remake(int entry, std::uint8_t registerValue)
    {
        for (int low = 0; low < 16; ++low) {
            const auto v = static_cast<std::uint8_t>(entry << 4 | low);
            table_[v] = PictureBitmap::MakePixel(canvas_.blend(registerValue, canvas_.Doc.Colors2[low]), v);
        }
    }

    const Canvas& canvas_;
    PixelsByValue table_{};
    std::array<std::uint8_t, LineTableCount> shown_{};
};

} // namespace

void RenderScreenMemory(Canvas& canvas, const ScreenMemory& screen)
{
    const DocumentRecord& doc = canvas.Doc;
    if (doc.Width <= 0)
        return;
    PictureBitmap& bitmap = canvas.Bitmap;
    LinePixels pixels(canvas);
    const int bytesPerLine = doc.Width / 4;
    const int rows = std::min({doc.Height, bitmap.height(), ScreenMemorySize / std::max(1, bytesPerLine)});
    const int bytesShown = std::min(bytesPerLine, bitmap.width() / 8);
    for (int y = 0; y < rows; ++y) {
        const int lineStart = y * bytesPerLine;
        canvas.Kind.Decode(screen.LayerData1.data() + lineStart, screen.LayerData2.data() + lineStart, bytesShown,
                           pixels.onLine(y), bitmap.row(y));
    }
}

} // namespace qw
