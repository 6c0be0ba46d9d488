#include "core/PixelModel.h"

#include "core/AppState.h"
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

Color Interlace(const AppState& state, std::uint8_t a, std::uint8_t b)
{
    const auto& palette = state.ThePalette.AtariPalette;
    const Color first = palette[a];
    const Color second = palette[b];
    if (state.hasActiveDocument()) {
        switch (state.active().PictureType) {
        case mic:
        case gr8:
        case g10: return first;
        case gr9: return palette[(a & 0xF0) + (b & 0x0F)];
        case g11: return second;
        default: break;
        }
    }
    return MakeColor((RedOf(first) + RedOf(second)) >> 1, (GreenOf(first) + GreenOf(second)) >> 1,
                     (BlueOf(first) + BlueOf(second)) >> 1);
}

std::uint8_t getPixel(const AppState& state, int x, int y)
{
    const PictureBitmap* bitmap = state.CurrentBitmap;
    if (bitmap == nullptr || !bitmap->contains(x, y))
        return 0;
    return PictureBitmap::ValueOf(bitmap->row(y)[x]);
}

void PutColumn(AppState& state, int x, int y, Color color, std::uint8_t value)
{
    PictureBitmap* bitmap = state.CurrentBitmap;
    if (bitmap == nullptr || !bitmap->contains(x, y))
        return;
    PictureBitmap::Pixel* row = bitmap->row(y);
    row[x] = PictureBitmap::MakePixel(color, value);
    if (x + 1 < bitmap->width())
        row[x + 1] = row[x];
}

namespace {

// Writes picture column x of row y with a value and the colour that value shows.
void WriteValue(AppState& state, int x, int y, std::uint8_t value)
{
    const DocumentRecord& doc = state.active();
    PutColumn(state, 2 * x, y, Interlace(state, doc.Colors1[value >> 4], doc.Colors2[value & 15]), value);
}

std::uint8_t ReadValue(const AppState& state, int x, int y)
{
    return getPixel(state, 2 * x, y);
}

std::uint8_t WithHigh(std::uint8_t value, int high) { return static_cast<std::uint8_t>((high & 15) << 4 | (value & 15)); }
std::uint8_t WithLow(std::uint8_t value, int low) { return static_cast<std::uint8_t>((value & 0xF0) | (low & 15)); }

// HIP and RIP: both layers have pixels two columns wide, the first layer's
// shifted one column right of the second layer's.
void PlotShiftedPair(AppState& state, int x, int y, std::uint8_t v)
{
    const int layer = state.active().Layer;
    const bool odd = (x & 1) != 0;
    const int firstStart = odd ? x : x - 1;  // first-layer pair (firstStart, firstStart + 1)
    const int secondStart = odd ? x - 1 : x; // second-layer pair
    std::uint8_t values[3] = {ReadValue(state, x - 1, y), ReadValue(state, x, y), ReadValue(state, x + 1, y)};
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
        WriteValue(state, x - 1 + i, y, values[i]);
}

// CIN: the first layer has one-column pixels, the second two-column pixels.
void PlotMixedWidth(AppState& state, int x, int y)
{
    const DocumentRecord& doc = state.active();
    const int left = x & ~1;
    std::uint8_t values[2] = {ReadValue(state, left, y), ReadValue(state, left + 1, y)};
    for (int i = 0; i < 2; ++i) {
        if (doc.Layer != 0)
            values[i] = WithLow(values[i], doc.SelRow);
        if (doc.Layer != 1 && left + i == x)
            values[i] = WithHigh(values[i], doc.SelColumn);
    }
    WriteValue(state, left, y, values[0]);
    WriteValue(state, left + 1, y, values[1]);
}

void PlotSingleColumn(AppState& state, int x, int y, std::uint8_t v)
{
    const DocumentRecord& doc = state.active();
    const std::uint8_t p = ReadValue(state, x, y);
    if (doc.Layer == 0) {
        const auto value = static_cast<std::uint8_t>(doc.SelColumn * 16 + (p & 15));
        PutColumn(state, 2 * x, y, Interlace(state, doc.Color1, doc.Colors2[p & 15]), value);
        return;
    }
    if (doc.Layer == 1) {
        const auto value = static_cast<std::uint8_t>(doc.SelRow + (p & 0xF0));
        PutColumn(state, 2 * x, y, Interlace(state, doc.Colors1[p >> 4], doc.Color2), value);
        return;
    }
    const Color color = Interlace(state, doc.Color1, doc.Color2);
    switch (doc.PictureType) {
    case gr9:
    case g10:
    case g11:
    case pzm:
        x &= ~1;
        PutColumn(state, 2 * (x + 1), y, color, v);
        break;
    case plm:
        x &= ~1;
        y &= ~1;
        PutColumn(state, 2 * x, y + 1, color, v);
        PutColumn(state, 2 * (x + 1), y + 1, color, v);
        PutColumn(state, 2 * (x + 1), y, color, v);
        break;
    default: break;
    }
    PutColumn(state, 2 * x, y, color, v);
}

} // namespace

void PlotPixel(AppState& state, int x, int y)
{
    if (!state.hasActiveDocument())
        return;
    const DocumentRecord& doc = state.active();
    const int cell = doc.SelColumn * 16 + doc.SelRow;
    const auto v = static_cast<std::uint8_t>(doc.PictureType == hip ? HIPPixel(cell) : cell & 0xFF);
    switch (doc.PictureType) {
    case hip:
    case rip: PlotShiftedPair(state, x, y, v); break;
    case cin: PlotMixedWidth(state, x, y); break;
    default: PlotSingleColumn(state, x, y, v); break;
    }
}

} // namespace qw
