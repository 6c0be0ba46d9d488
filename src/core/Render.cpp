#include "core/Render.h"

#include "core/AppState.h"
#include "core/PictureBitmap.h"
#include "core/PixelModel.h"

#include <algorithm>

namespace qw {
namespace {

using Pixel = PictureBitmap::Pixel;
using PixelTable = std::array<Pixel, 256>;

// Every pixel value's bitmap pixel, so the render does one lookup per column.
PixelTable MakePixelTable(const AppState& state)
{
    const DocumentRecord& doc = state.active();
    PixelTable table{};
    for (int value = 0; value < 256; ++value) {
        const Color color = Interlace(state, doc.Colors1[value >> 4], doc.Colors2[value & 15]);
        table[value] = PictureBitmap::MakePixel(color, static_cast<std::uint8_t>(value));
    }
    return table;
}

int TwoBitField(std::uint8_t byte, int k) { return byte >> (6 - 2 * k) & 3; }

// Nibble of the two-column pixel that covers column k of a byte's four columns.
int HalfNibble(std::uint8_t byte, int k) { return k < 2 ? byte >> 4 : byte & 15; }

// The four pixel values of the columns covered by byte pair (a, b).
void DecodeColumns(PictureType type, std::uint8_t a, std::uint8_t b, int& carry, std::uint8_t out[4])
{
    for (int k = 0; k < 4; ++k) {
        int value = 0;
        switch (type) {
        case mic: value = TwoBitField(a, k) << 4; break;
        case inp:
        case qwf:
        case raw:
        case mcp: value = TwoBitField(a, k) << 4 | TwoBitField(b, k); break;
        case cin: value = TwoBitField(a, k) << 4 | HalfNibble(b, k); break;
        case hip:
        case rip: {
            static constexpr int firstShift[4] = {-1, 4, 4, 0}; // -1: the nibble carried from the byte before
            const int first = firstShift[k] < 0 ? carry : a >> firstShift[k] & 15;
            value = first << 4 | HalfNibble(b, k);
            break;
        }
        case gr9:
        case g11: value = HalfNibble(a, k); break;
        case g10: value = HalfNibble(a, k) << 4; break;
        case plm:
        case pzm: value = HalfNibble(b, k) << 4 | HalfNibble(a, k); break;
        case gr8: break;
        }
        out[k] = static_cast<std::uint8_t>(value);
    }
    carry = a & 15;
}

} // namespace

void Bitmapa(AppState& state)
{
    if (!state.hasActiveDocument())
        return;
    const DocumentRecord& doc = state.active();
    if (doc.PictureType == gr8 || doc.Width <= 0)
        return;
    PictureBitmap& bitmap = *state.CurrentBitmap;
    const PixelTable table = MakePixelTable(state);
    const int bytesPerLine = doc.Width / 4;
    const int rows = std::min({doc.Height, bitmap.height(), ScreenMemorySize / std::max(1, bytesPerLine)});
    const int bytesShown = std::min(bytesPerLine, bitmap.width() / 8);
    const auto& layer1 = state.Screen.LayerData1;
    const auto& layer2 = state.Screen.LayerData2;
    for (int y = 0; y < rows; ++y) {
        Pixel* out = bitmap.row(y);
        const int lineStart = y * bytesPerLine;
        int carry = 0;
        for (int i = 0; i < bytesShown; ++i) {
            std::uint8_t values[4];
            DecodeColumns(doc.type(), layer1[lineStart + i], layer2[lineStart + i], carry, values);
            for (int k = 0; k < 4; ++k) {
                out[0] = out[1] = table[values[k]];
                out += 2;
            }
        }
    }
}

} // namespace qw
