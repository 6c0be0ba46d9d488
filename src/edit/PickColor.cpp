#include "edit/PickColor.h"

#include "core/ColorGrid.h"
#include "core/PixelModel.h"

namespace qw {

void PickColor(Canvas& canvas, QPoint at)
{
    const int x = 2 * at.x();
    if (!canvas.Bitmap.contains(x, at.y()))
        return;
    DocumentRecord& doc = canvas.Doc;
    if (canvas.Kind.PairedCells) {
        ColorGrid grid;
        BuildCellTable(grid, canvas);
        const std::uint8_t cell = AverageHIPPixel(grid, PictureBitmap::ColorOf(canvas.Bitmap.row(at.y())[x]));
        doc.SelColumn = cell >> 4;
        doc.SelRow = cell & 15;
        return;
    }
    const std::uint8_t value = getPixel(canvas.Bitmap, x, at.y());
    doc.Color1 = doc.Colors1[value >> 4];
    doc.Color2 = doc.Colors2[value & 15];
    doc.SelColumn = value >> 4;
    doc.SelRow = value & 15;
}

} // namespace qw
