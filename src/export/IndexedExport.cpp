#include "export/IndexedExport.h"

#include "core/ColorGrid.h"
#include "core/PictureBitmap.h"

#include <array>
#include <unordered_map>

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
    // A value outside the kind's cells (one layer painted alone, a byte no
    // drawing tool makes) has only a filler in the grid: its entry takes the
    // colour the picture shows for it, so the export looks as the screen does.
    std::array<bool, 256> entryShown{};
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
                    cell = SwappedNibbles(PictureBitmap::ValueOf(pixel));
                    if (!entryShown[cell]) {
                        entryShown[cell] = true;
                        picture.Palette[cell] = PictureBitmap::ColorOf(pixel);
                    }
                }
            }
            picture.Indices.insert(picture.Indices.end(), 2, cell);
        }
    }
    return picture;
}

} // namespace qw
