#pragma once

#include "core/Color.h"

#include <array>
#include <cstdint>

namespace qw {

struct AppState;

// The 30 colour pairs of a HIP picture as an 8 x 4 grid of pixel values
// (high nibble first-layer register 1..8, low nibble second-layer luminance).
extern const std::array<std::array<std::uint8_t, 4>, 8> HipPairs;

// Pixel value of the HIP grid cell column * 16 + row; 0 for cells outside the grid.
std::uint8_t HIPPixel(int cell);

// The colour shown for first-layer colour value a and second-layer value b
// in the active document's kind (the plain average when no document is open).
Color Interlace(const AppState& state, std::uint8_t a, std::uint8_t b);

// Pixel value at bitmap column x, row y of the active picture; 0 outside it.
std::uint8_t getPixel(const AppState& state, int x, int y);

// Writes one picture column (bitmap pixels x and x + 1); ignored outside the picture.
void PutColumn(AppState& state, int x, int y, Color color, std::uint8_t value);

// Paints the active document's current colour at picture column x, row y on
// its chosen layer, following the pixel shape of its kind.
void PlotPixel(AppState& state, int x, int y);

} // namespace qw
