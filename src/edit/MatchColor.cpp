#include "edit/MatchColor.h"

#include "core/PixelModel.h"

namespace qw {

std::uint8_t MatchColor(const ColorGrid& grid, bool pairedCells, Color color)
{
    const std::uint8_t nearest = AverageHIPPixel(grid, color);
    return pairedCells ? HIPPixel(nearest) : nearest;
}

ColorMatcher::ColorMatcher(const Canvas& canvas) : pairedCells_(canvas.Kind.PairedCells)
{
    BuildCellTable(grid_, canvas);
}

std::uint8_t ColorMatcher::MatchColor(Color color)
{
    const auto [entry, isNew] = matched_.try_emplace(color, 0);
    if (isNew)
        entry->second = qw::MatchColor(grid_, pairedCells_, color);
    return entry->second;
}

} // namespace qw
