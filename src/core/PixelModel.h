#pragma once

#include "core/Canvas.h"

#include <array>
#include <cstdint>

namespace qw {

// The 30 colour pairs of a HIP picture as an 8 x 4 grid of pixel values
// (high nibble first-layer register 1..8, low nibble second-layer luminance).
extern const std::array<std::array<std::uint8_t, 4>, 8> HipPairs;

// Pixel value of the HIP grid cell column * 16 + row; 0 for cells outside the grid.
std::uint8_t HIPPixel(int cell);

// Pixel value at bitmap column x, row y; 0 outside the picture.
std::uint8_t getPixel(const PictureBitmap& bitmap, int x, int y);

// Writes one picture column (bitmap pixels x and x + 1); ignored outside the picture.
void PutColumn(PictureBitmap& bitmap, int x, int y, Color color, std::uint8_t value);

// Paints the document's current colour at picture column x, row y on its
// chosen layer, following the pixel shape of its kind.
void PlotPixel(Canvas& canvas, int x, int y);

} // namespace qw
