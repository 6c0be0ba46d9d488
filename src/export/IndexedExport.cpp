#include "export/IndexedExport.h"

#include "core/ColorGrid.h"
#include "core/PictureBitmap.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qw {
namespace {

constexpr int ExportColumns = 160;

std::uint8_t SwappedNibbles(std::uint8_t value) { return static_cast<std::uint8_t>(value << 4 | value >> 4); }

// HIP's pixel values do not name grid cells, so its cells come from the
// colours shown. A picture has few distinct colours, so each is matched once.
class HipCells {
public:
    explicit HipCells(const ColorGrid& grid) : grid_(grid) {}

    std::uint8_t cellOf(Color color)
    {
        const auto [entry, added] = cells_.try_emplace(color, 0);
        if (added)
            entry->second = SwappedNibbles(AverageHIPPixel(grid_, color));
        return entry->second;
    }

private:
    const ColorGrid& grid_;
    std::unordered_map<Color, std::uint8_t> cells_;
};

// The palette of an export by cells: each cell's entry takes the colour the
// picture shows for its value, so the export looks as the screen does, also
// for a value outside the kind's cells (one layer painted alone, a byte no
// drawing tool makes), which has only a filler in the grid. Where registers
// change from line to line a value shows other colours on other lines: each
// such colour takes an entry no cell of the picture names while there is one,
// and then the entry in use nearest to it.
class CellEntries {
public:
    CellEntries(const PictureBitmap& bitmap, std::vector<Color>& palette) : bitmap_(bitmap), palette_(palette) {}

    std::uint8_t entryOf(std::uint8_t cell, Color color)
    {
        if (!shown_[cell]) {
            shown_[cell] = true;
            palette_[cell] = color;
            inUse_.push_back(cell);
        }
        if (palette_[cell] == color)
            return cell;
        const auto [found, added] = otherColors_.try_emplace(color, 0);
        if (added)
            found->second = claimSpare(color);
        return found->second;
    }

private:
    std::uint8_t claimSpare(Color color)
    {
        if (!spareFound_)
            findSpareEntries();
        if (spare_.empty())
            return nearestInUse(color);
        const std::uint8_t entry = spare_.back();
        spare_.pop_back();
        palette_[entry] = color;
        inUse_.push_back(entry);
        return entry;
    }

    void findSpareEntries()
    {
        std::array<bool, 256> named{};
        for (const PictureBitmap::Pixel pixel : bitmap_.pixels())
            named[SwappedNibbles(PictureBitmap::ValueOf(pixel))] = true;
        for (int entry = 255; entry >= 0; --entry)
            if (!named[static_cast<std::size_t>(entry)])
                spare_.push_back(static_cast<std::uint8_t>(entry));
        spareFound_ = true;
    }

    std::uint8_t nearestInUse(Color color) const
    {
        auto distance = [&](std::uint8_t entry) {
            const Color other = palette_[entry];
            const int dr = RedOf(other) - RedOf(color);
            const int dg = GreenOf(other) - GreenOf(color);
            const int db = BlueOf(other) - BlueOf(color);
            return dr * dr + dg * dg + db * db;
        };
        return *std::min_element(inUse_.begin(), inUse_.end(),
                                 [&](std::uint8_t a, std::uint8_t b) { return distance(a) < distance(b); });
    }

    const PictureBitmap& bitmap_;
    std::vector<Color>& palette_;
    std::array<bool, 256> shown_{};
    std::vector<std::uint8_t> inUse_;
    bool spareFound_ = false;
    std::vector<std::uint8_t> spare_; // popped from the back: the lowest entry first
    std::unordered_map<Color, std::uint8_t> otherColors_;
};

} // namespace

IndexedPicture MakeIndexedExport(const Canvas& canvas)
{
    ColorGrid grid;
    BuildCellTable(grid, canvas);
    HipCells hipCells(grid);
    const bool byColor = canvas.Kind.PairedCells;
    const PictureBitmap& bitmap = canvas.Bitmap;

    IndexedPicture picture;
    picture.Width = 2 * ExportColumns;
    picture.Height = canvas.Doc.Height;
    picture.Palette.assign(grid.CellColors.begin(), grid.CellColors.end());
    CellEntries entries(bitmap, picture.Palette);
    picture.Indices.reserve(static_cast<std::size_t>(picture.Width) * picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        for (int u = 0; u < ExportColumns; ++u) {
            const int x = 2 * u;
            std::uint8_t cell = 0;
            if (bitmap.contains(x, y)) {
                const PictureBitmap::Pixel pixel = bitmap.row(y)[x];
                if (byColor) {
                    cell = hipCells.cellOf(PictureBitmap::ColorOf(pixel));
                } else {
                    const std::uint8_t valueCell = SwappedNibbles(PictureBitmap::ValueOf(pixel));
                    cell = entries.entryOf(valueCell, PictureBitmap::ColorOf(pixel));
                }
            }
            picture.Indices.insert(picture.Indices.end(), 2, cell);
        }
    }
    return picture;
}

std::string IndexedExportNote(const PictureBitmap& bitmap)
{
    constexpr std::size_t Entries = 256;
    // Both bitmap pixels of a picture column show one colour.
    std::unordered_set<Color> shown;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); x += 2)
            shown.insert(PictureBitmap::ColorOf(bitmap.row(y)[x]));
    if (shown.size() <= Entries)
        return {};
    return "the picture shows " + std::to_string(shown.size()) + " colours; an indexed file holds " +
           std::to_string(Entries) + ": the nearest were used";
}

} // namespace qw
