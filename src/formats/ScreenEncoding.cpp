#include "formats/ScreenEncoding.h"

#include "core/PixelModel.h"

#include <algorithm>

namespace qw {

void EncodeLayer(const AppState& state, ScreenBuffer& layer, int lines, LayerField field, int columnOffset,
                 int bytesPerLine)
{
    lines = std::min(lines, ScreenMemorySize / std::max(1, bytesPerLine));
    for (int y = 0; y < lines; ++y) {
        std::uint8_t* out = layer.data() + y * bytesPerLine;
        for (int x = 0; x < bytesPerLine; ++x) {
            const int column = 8 * x + columnOffset;
            int byte = 0;
            switch (field) {
            case LayerField::TwoBitHigh:
            case LayerField::TwoBitLow: {
                const int shift = field == LayerField::TwoBitHigh ? 4 : 0;
                for (int k = 0; k < 4; ++k)
                    byte = byte << 2 | (getPixel(state, column + 2 * k, y) >> shift & 3);
                break;
            }
            case LayerField::NibbleHigh:
                byte = (getPixel(state, column, y) & 0xF0) | getPixel(state, column + 4, y) >> 4;
                break;
            case LayerField::NibbleLow:
                byte = (getPixel(state, column, y) & 0x0F) << 4 | (getPixel(state, column + 4, y) & 0x0F);
                break;
            }
            out[x] = static_cast<std::uint8_t>(byte);
        }
    }
}

} // namespace qw
