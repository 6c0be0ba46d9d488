#pragma once

#include "core/Canvas.h"

#include <array>
#include <cstdint>

namespace qw {

// The 16 x 16 colour grid of the active kind. Index = row * 16 + column, where
// the row is the second-layer index and the column the first-layer index, so
// entry r * 16 + c describes pixel value c * 16 + r.
struct ColorGrid {
    std::array<bool, 256> CellAllowed{};
    std::array<Color, 256> CellColors{};
};

bool IsCellAllowed(const PictureKind& kind, int row, int column);

// The grid of a picture's kind, its colours from the picture's registers on
// a line (they differ from line to line in some CIN pictures).
void BuildCellTable(ColorGrid& grid, const Canvas& canvas, int line = 0);

// The pixel value of the allowed cell whose colour is nearest; ties go to the
// first cell in row order, and cell (0, 0) is the starting candidate.
std::uint8_t AverageHIPPixel(const ColorGrid& grid, Color color);

// How many distinct allowed cells the picture's colours match.
int CountImageColors(const ColorGrid& grid, const PictureBitmap& bitmap);

} // namespace qw
