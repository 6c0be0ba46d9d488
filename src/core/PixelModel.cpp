#include "core/PixelModel.h"

#include "core/PictureBitmap.h"

namespace qw {

const std::array<std::array<std::uint8_t, 4>, 8> HipPairs = {{
    {0x10, 0x11, 0x12, 0x21},
    {0x22, 0x23, 0x24, 0x33},
    {0x34, 0x35, 0x36, 0x45},
    {0x46, 0x47, 0x48, 0x57},
    {0x58, 0x59, 0x5A, 0x69},
    {0x6A, 0x6B, 0x6C, 0x7B},
    {0x7C, 0x7D, 0x7E, 0x8D},
    {0x8E, 0x8F, 0x00, 0x00},
}};

std::uint8_t HIPPixel(int cell)
{
    const int column = cell >> 4 & 15;
    const int row = cell & 15;
    if (cell < 0 || cell > 255 || column > 3 || row > 7 || (row == 7 && column > 1))
        return 0;
    return HipPairs[row][column];
}

std::uint8_t getPixel(const PictureBitmap& bitmap, int x, int y)
{
    if (!bitmap.contains(x, y))
        return 0;
    return PictureBitmap::ValueOf(bitmap.row(y)[x]);
}

void PutColumn(PictureBitmap& bitmap, int x, int y, Color color, std::uint8_t value)
{
    if (!bitmap.contains(x, y))
        return;
    PictureBitmap::Pixel* row = bitmap.row(y);
    row[x] = PictureBitmap::MakePixel(color, value);
    if (x + 1 < bitmap.width())
        row[x + 1] = row[x];
}

namespace {

// Writes picture column x of row y with a value and the colour that value shows there.
void WriteValue(Canvas& canvas, int x, int y, std::uint8_t value)
{
    PutColumn(canvas.Bitmap, 2 * x, y, canvas.colorOf(value, y), value);
}

std::uint8_t ReadValue(const Canvas& canvas, int x, int y)
{
    return getPixel(canvas.Bitmap, 2 * x, y);
}

std::uint8_t WithHigh(std::uint8_t value, int high) { return static_cast<std::uint8_t>((high & 15) << 4 | (value & 15)); }
std::uint8_t WithLow(std::uint8_t value, int low) { return static_cast<std::uint8_t>((value & 0xF0) | (low & 15)); }

// HIP and RIP: both layers have pixels two columns wide, the first layer's
// shifted one column right of the second layer's.
void PlotShiftedPair(Canvas& canvas, int x, int y, std::uint8_t v)
{
    const int layer = canvas.Doc.Layer;
    const bool odd = (x & 1) != 0;
    const int firstStart = odd ? x : x - 1;  // first-layer pair (firstStart, firstStart + 1)
    const int secondStart = odd ? x - 1 : x; // second-layer pair
    std::uint8_t values[3] = {ReadValue(canvas, x - 1, y), ReadValue(canvas, x, y), ReadValue(canvas, x + 1, y)};
    for (int i = 0; i < 3; ++i) {
        const int column = x - 1 + i;
        const bool inFirst = column == firstStart || column == firstStart + 1;
        const bool inSecond = column == secondStart || column == secondStart + 1;
        if (inFirst && layer != 0)
            values[i] = WithHigh(values[i], v >> 4);
        if (inSecond && layer != 1)
            values[i] = WithLow(values[i], v & 15);
    }
    for (int i = 0; i < 3; ++i)
        WriteValue(canvas, x - 1 + i, y, values[i]);
}

// CIN: the first layer has one-column pixels, the second two-column pixels.
void PlotMixedWidth(Canvas& canvas, int x, int y)
{
    const DocumentRecord& doc = canvas.Doc;
    const int left = x & ~1;
    std::uint8_t values[2] = {ReadValue(canvas, left, y), ReadValue(canvas, left + 1, y)};
    for (int i = 0; i < 2; ++i) {
        if (doc.Layer != 0)
            values[i] = WithLow(values[i], doc.SelRow);
        if (doc.Layer != 1 && left + i == x)
            values[i] = WithHigh(values[i], doc.SelColumn);
    }
    WriteValue(canvas, left, y, values[0]);
    WriteValue(canvas, left + 1, y, values[1]);
}

void PlotSingleColumn(Canvas& canvas, int x, int y, std::uint8_t v)
{
    const DocumentRecord& doc = canvas.Doc;
    const std::uint8_t p = ReadValue(canvas, x, y);
    if (doc.Layer == 0) {
        const auto value = static_cast<std::uint8_t>(doc.SelColumn * 16 + (p & 15));
        PutColumn(canvas.Bitmap, 2 * x, y, canvas.blend(doc.Color1, doc.Colors2[p & 15]), value);
        return;
    }
    if (doc.Layer == 1) {
        const auto value = static_cast<std::uint8_t>(doc.SelRow + (p & 0xF0));
        PutColumn(canvas.Bitmap, 2 * x, y, canvas.blend(doc.Colors1[p >> 4], doc.Color2), value);
        return;
    }
    const Color color = canvas.blend(doc.Color1, doc.Color2);
    switch (canvas.Kind.Shape) {
    case PixelShape::WideColumn:
        x &= ~1;
        PutColumn(canvas.Bitmap, 2 * (x + 1), y, color, v);
        break;
    case PixelShape::Block:
        x &= ~1;
        y &= ~1;
        PutColumn(canvas.Bitmap, 2 * x, y + 1, color, v);
        PutColumn(canvas.Bitmap, 2 * (x + 1), y + 1, color, v);
        PutColumn(canvas.Bitmap, 2 * (x + 1), y, color, v);
        break;
    default: break;
    }
    PutColumn(canvas.Bitmap, 2 * x, y, color, v);
}

} // namespace

void PlotPixel(Canvas& canvas, int x, int y)
{
    const DocumentRecord& doc = canvas.Doc;
    const int cell = doc.SelColumn * 16 + doc.SelRow;
    const auto v = static_cast<std::uint8_t>(canvas.Kind.PairedCells ? HIPPixel(cell) : cell & 0xFF);
    switch (canvas.Kind.Shape) {
    case PixelShape::ShiftedPair: PlotShiftedPair(canvas, x, y, v); break;
    case PixelShape::MixedWidth: PlotMixedWidth(canvas, x, y); break;
    default: PlotSingleColumn(canvas, x, y, v); break;
    }
}

} // namespace qw
