#pragma once

#include "core/Color.h"
#include "core/PictureType.h"

#include <array>
#include <cstdint>

namespace qw {

struct AppState;
class PictureBitmap;

// The 16 x 16 colour grid of the active kind. Index = row * 16 + column, where
// the row is the second-layer index and the column the first-layer index, so
// entry r * 16 + c describes pixel value c * 16 + r.
struct ColorGrid {
    std::array<bool, 256> CellAllowed{};
    std::array<Color, 256> CellColors{};
};

bool IsCellAllowed(PictureType type, int row, int column);

void BuildCellTable(AppState& state, PictureType type);

// The pixel value of the allowed cell whose colour is nearest; ties go to the
// first cell in row order, and cell (0, 0) is the starting candidate.
std::uint8_t AverageHIPPixel(const AppState& state, Color color);

// How many distinct allowed cells the picture's colours match.
int CountImageColors(const AppState& state, const PictureBitmap& bitmap);

} // namespace qw
