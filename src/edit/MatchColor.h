#pragma once

#include "core/Canvas.h"
#include "core/ColorGrid.h"

#include <cstdint>
#include <unordered_map>

namespace qw {

// The pixel value a picture can hold whose colour is nearest to a colour:
// the nearest allowed cell of the picture's colour grid, taken as its HIP
// colour pair where the grid's cells stand for pairs.
std::uint8_t MatchColor(const ColorGrid& grid, bool pairedCells, Color color);

// MatchColor for the pixels of one picture: the grid is built once from the
// picture's registers and each distinct colour is matched once, since
// pictures repeat few colours many times.
class ColorMatcher {
public:
    explicit ColorMatcher(const Canvas& canvas);

    std::uint8_t MatchColor(Color color);

private:
    ColorGrid grid_;
    bool pairedCells_;
    std::unordered_map<Color, std::uint8_t> matched_;
};

} // namespace qw
