#include "core/CellMatcher.h"

#include "core/PixelModel.h"

namespace qw {

void CellsByColor::insert(Color color, std::uint8_t cell)
{
    // Kept at most half full, so that a search meets an empty slot soon.
    if (2 * (used_ + 1) > entries_.size()) {
        std::vector<Entry> old(2 * entries_.size(), Entry{Empty, 0});
        old.swap(entries_);
        --shift_;
        used_ = 0;
        for (const Entry& entry : old)
            if (entry.Key != Empty)
                insert(entry.Key, entry.Cell);
    }
    std::size_t i = slotOf(color);
    while (entries_[i].Key != Empty && entries_[i].Key != color)
        i = (i + 1) & (entries_.size() - 1);
    used_ += entries_[i].Key == Empty ? 1 : 0;
    entries_[i] = Entry{color, cell};
}

CellMatcher::CellMatcher(const Canvas& canvas) : pairedCells_(canvas.Kind.PairedCells)
{
    BuildCellTable(grid_, canvas);
    for (int index = 0; index < 256; ++index) {
        if (!grid_.CellAllowed[index])
            continue;
        const Color color = grid_.CellColors[index];
        red_.push_back(RedOf(color));
        green_.push_back(GreenOf(color));
        blue_.push_back(BlueOf(color));
        cells_.push_back(static_cast<std::uint8_t>((index & 15) * 16 + (index >> 4)));
    }
    distances_.resize(cells_.size());
}

std::uint8_t CellMatcher::MatchColor(Color color)
{
    if (const std::uint8_t* known = matched_.find(color))
        return *known;
    if (cells_.empty())
        return 0;
    // Squared distances order the cells as the distances do. The nearest
    // distance first, then the last cell at that distance: passes over the
    // arrays without branches, which the compiler turns into vector code.
    const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
    const std::size_t count = cells_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int dr = red_[i] - red, dg = green_[i] - green, db = blue_[i] - blue;
        distances_[i] = dr * dr + dg * dg + db * db;
    }
    int nearest = distances_[0];
    for (std::size_t i = 0; i < count; ++i)
        nearest = distances_[i] < nearest ? distances_[i] : nearest;
    std::size_t last = count - 1;
    while (distances_[last] != nearest)
        --last;
    matched_.insert(color, cells_[last]);
    return cells_[last];
}

std::uint8_t CellMatcher::AverageHIPPixel(Color color)
{
    if (const std::uint8_t* known = averaged_.find(color))
        return *known;
    const std::uint8_t cell = qw::AverageHIPPixel(grid_, color);
    averaged_.insert(color, cell);
    return cell;
}

std::uint8_t CellMatcher::PixelValue(Color color)
{
    return pairedCells_ ? HIPPixel(AverageHIPPixel(color)) : MatchColor(color);
}

} // namespace qw
