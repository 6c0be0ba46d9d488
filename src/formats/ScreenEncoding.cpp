/*
 * Packs bitmap rows into screen-memory bytes. EncodeLayer walks each line and each byte of it,
 * reads pixel values through RowValues, and builds every byte from the bits the chosen LayerField
 * keeps. The number of lines is capped so that the layer never takes more than the screen buffer
 * holds.
 */
#include "formats/ScreenEncoding.h"

#include "core/PictureBitmap.h"

#include <algorithm>

namespace qw {
namespace {

// Pixel values of one bitmap row, with every position outside the picture
// reading as 0 as getPixel gives it, but without its per-call lookups.
class RowValues {
public:
    // A row outside the picture gets a null pointer and width 0, so every x of it reads 0 without
    // touching the bitmap.
    RowValues(const PictureBitmap& bitmap, int y)
        : row_(y >= 0 && y < bitmap.height() ? bitmap.row(y) : nullptr), width_(row_ != nullptr ? bitmap.width() : 0)
    {
    }

    int operator()(int x) const { return x >= 0 && x < width_ ? PictureBitmap::ValueOf(row_[x]) : 0; }

private:
    const PictureBitmap::Pixel* row_;
    int width_;
};

} // namespace

void EncodeLayer(const PictureBitmap& bitmap, ScreenBuffer& layer, int lines, LayerField field, int columnOffset,
                 int bytesPerLine)
{
    // Keeps lines * bytesPerLine within ScreenMemorySize; max(1, ...) avoids a division by zero.
    lines = std::min(lines, ScreenMemorySize / std::max(1, bytesPerLine));
    for (int y = 0; y < lines; ++y) {
        const RowValues value(bitmap, y);
        std::uint8_t* out = layer.data() + y * bytesPerLine;
        for (int x = 0; x < bytesPerLine; ++x) {
            const int column = 8 * x + columnOffset;
            int byte = 0;
            switch (field) {
            case LayerField::TwoBitHigh:
            case LayerField::TwoBitLow: {
                const int shift = field == LayerField::TwoBitHigh ? 4 : 0;
                // Each sample pushes the earlier ones up two bits, so column 8x lands in bits 7-6
                // and 8x+6 in bits 1-0.
                for (int k = 0; k < 4; ++k)
                    byte = byte << 2 | (value(column + 2 * k) >> shift & 3);
                break;
            }
            // Values 0xA3 and 0x5C give 0xA5: high nibble of each, first sample on top.
            case LayerField::NibbleHigh: byte = (value(column) & 0xF0) | value(column + 4) >> 4; break;
            // Values 0xA3 and 0x5C give 0x3C: low nibble of each, first sample on top.
            case LayerField::NibbleLow: byte = (value(column) & 0x0F) << 4 | (value(column + 4) & 0x0F); break;
            }
            out[x] = static_cast<std::uint8_t>(byte);
        }
    }
}

} // namespace qw
