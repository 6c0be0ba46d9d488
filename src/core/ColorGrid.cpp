#include "core/ColorGrid.h"

#include "core/PictureBitmap.h"
#include "core/PixelModel.h"

namespace qw {

bool IsCellAllowed(const PictureKind& kind, int row, int column)
{
    if (row < 0 || row > 15 || column < 0 || column > 15)
        return false;
    return (kind.Cells[row] >> column & 1) != 0;
}

void BuildCellTable(ColorGrid& grid, const Canvas& canvas, int line)
{
    const PictureKind& kind = canvas.Kind;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            grid.CellAllowed[row * 16 + column] = IsCellAllowed(kind, row, column);

    if (kind.PairedCells) {
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 4; ++column) {
                if (!IsCellAllowed(kind, row, column))
                    continue;
                grid.CellColors[row * 16 + column] = canvas.colorOf(HipPairs[row][column], line);
            }
        return;
    }
    for (int index = 0; index < 256; ++index) {
        // Cell row * 16 + column stands for pixel value column * 16 + row.
        const auto value = static_cast<std::uint8_t>((index & 15) << 4 | index >> 4);
        grid.CellColors[index] = grid.CellAllowed[index] ? canvas.colorOf(value, line) : grid.CellColors[0];
    }
}

std::uint8_t AverageHIPPixel(const ColorGrid& grid, Color color)
{
    auto distance = [color](Color cell) {
        const int dr = RedOf(cell) - RedOf(color);
        const int dg = GreenOf(cell) - GreenOf(color);
        const int db = BlueOf(cell) - BlueOf(color);
        return dr * dr + dg * dg + db * db;
    };
    int best = 0;
    int bestDistance = distance(grid.CellColors[0]);
    for (int index = 0; index < 256; ++index) {
        if (!grid.CellAllowed[index])
            continue;
        const int d = distance(grid.CellColors[index]);
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    const int row = best >> 4;
    const int column = best & 15;
    return static_cast<std::uint8_t>(column * 16 + row);
}

int CountImageColors(const ColorGrid& grid, const PictureBitmap& bitmap)
{
    std::array<bool, 256> seen{};
    for (int y = 0; y < bitmap.height(); ++y) {
        const PictureBitmap::Pixel* row = bitmap.row(y);
        for (int u = 0; u < bitmap.width() / 2; ++u) {
            const Color color = PictureBitmap::ColorOf(row[2 * u]);
            for (int k = 0; k < 256; ++k) {
                if (grid.CellAllowed[k] && grid.CellColors[k] == color) {
                    seen[k] = true;
                    break;
                }
            }
        }
    }
    int count = 0;
    for (bool flag : seen)
        count += flag ? 1 : 0;
    return count;
}

} // namespace qw
