#pragma once

#include "core/Canvas.h"
#include "core/ColorGrid.h"

#include <cstdint>
#include <vector>

namespace qw {

// The cells already found for colours. An open table of colours is several
// times faster here than a node-based map: an effect looks up every column.
class CellsByColor {
public:
    CellsByColor() : entries_(InitialSize, Entry{Empty, 0}) {}

    // The cell remembered for a colour, or nullptr.
    const std::uint8_t* find(Color color) const
    {
        for (std::size_t i = slotOf(color);; i = (i + 1) & (entries_.size() - 1)) {
            if (entries_[i].Key == color)
                return &entries_[i].Cell;
            if (entries_[i].Key == Empty)
                return nullptr;
        }
    }

    void insert(Color color, std::uint8_t cell);

private:
    struct Entry {
        Color Key;
        std::uint8_t Cell;
    };
    static constexpr Color Empty = 0xFFFFFFFF; // no colour: colours have a zero top byte
    static constexpr int InitialBits = 6;
    static constexpr std::size_t InitialSize = std::size_t{1} << InitialBits;

    // Multiplicative hashing: the top bits of the product mix all of the
    // colour's bits.
    std::size_t slotOf(Color color) const { return (color * 0x9E3779B1u) >> shift_; }

    std::vector<Entry> entries_;
    int shift_ = 32 - InitialBits;
    std::size_t used_ = 0;
};

// The colour cells of one picture's grid, searched for the one nearest to a
// colour. Both searches answer a cell as column * 16 + row, which is the
// pixel value itself for every kind but HIP, whose cells stand for colour
// pairs (PlotPixel turns the cell into its pair). An effect matches tens of
// thousands of pixels that share far fewer colours, so each distinct colour
// is searched once.
class CellMatcher {
public:
    explicit CellMatcher(const Canvas& canvas);

    // The nearest allowed cell by Euclidean distance; of equally near cells
    // the last in row order wins, and cell 0 answers when no cell is allowed.
    std::uint8_t MatchColor(Color color);

    // The core's nearest-cell search, whose ties go to the first cell: how
    // effects read and match HIP pictures.
    std::uint8_t AverageHIPPixel(Color color);

    // The pixel value whose colour is nearest, for writing straight into a
    // bitmap: the nearest cell, taken as its colour pair where the kind's
    // cells stand for pairs.
    std::uint8_t PixelValue(Color color);

    // The colour the grid shows for a cell given as column * 16 + row.
    Color colorOfCell(std::uint8_t cell) const { return grid_.CellColors[(cell & 15) * 16 + (cell >> 4)]; }

private:
    ColorGrid grid_;
    bool pairedCells_;
    // The allowed cells in row order, their channels in arrays of their own
    // so that the distances to all of them are computed side by side.
    std::vector<int> red_, green_, blue_;
    std::vector<std::uint8_t> cells_;
    std::vector<int> distances_;
    CellsByColor matched_;
    CellsByColor averaged_;
};

} // namespace qw
