#include "edit/Selection.h"

#include "core/OpaqueImage.h"
#include "core/PixelModel.h"

#include <algorithm>

namespace qw {
namespace {

// Rounds a position or length down to a whole Atari pixel. The masks are
// 16-bit ($FFFE or $FFFF); widened with their sign, a column left of the
// picture stays left of it instead of jumping 65535 columns to the right.
int Snap(int position, std::uint16_t mask) { return position & static_cast<std::int16_t>(mask); }

QRect Whole(const PictureBitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

// The part of the selection inside the picture: nothing reads or writes
// beyond its edges, whatever the frame covers.
QRect InsidePicture(const Selection& selection, const PictureBitmap& bitmap)
{
    return selection.Area.intersected(Whole(bitmap));
}

void Hide(Selection& selection)
{
    selection.Area = {};
    selection.Shown = false;
}

void SelectAllWhenNothingShown(Selection& selection, const PictureBitmap& bitmap)
{
    if (!selection.Shown)
        SelectAll(selection, bitmap);
}

// Every picture column of an area takes the current colours.
void PaintArea(Canvas& canvas, const QRect& area)
{
    const int firstColumn = area.x() / 2;
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int j = 0; j < area.width() / 2; ++j)
            PlotPixel(canvas, firstColumn + j, row);
}

} // namespace

QRect MarqueeArea(const DocumentRecord& doc, QPoint anchor, QPoint pointer)
{
    pointer = {std::max(pointer.x(), 0), std::max(pointer.y(), 0)};
    const int x1 = std::min(anchor.x(), pointer.x());
    const int x2 = std::max(anchor.x(), pointer.x());
    const int y1 = std::min(anchor.y(), pointer.y());
    const int y2 = std::max(anchor.y(), pointer.y());
    return {Snap(x1, doc.XMask) * 2, Snap(y1, doc.YMask), Snap(x2 - x1, doc.XMask) * 2, Snap(y2 - y1, doc.YMask)};
}

void SelectAll(Selection& selection, const PictureBitmap& bitmap)
{
    selection.Area = Whole(bitmap);
    selection.Shown = true;
}

void SelectNone(Selection& selection, ToolState& tools)
{
    Hide(selection);
    selection.Floating.reset();
    tools.ButtonDown = false;
}

PictureBitmap CopySelection(Canvas& canvas, const Selection& selection, bool cut)
{
    const QRect area = InsidePicture(selection, canvas.Bitmap);
    PictureBitmap copy(area.width(), area.height());
    for (int r = 0; r < area.height(); ++r) {
        const PictureBitmap::Pixel* from = canvas.Bitmap.row(area.y() + r) + area.x();
        PictureBitmap::Pixel* to = copy.row(r);
        for (int x = 0; x + 1 < area.width(); x += 2)
            to[x] = to[x + 1] = from[x];
    }
    if (cut)
        PaintArea(canvas, area);
    return copy;
}

void Paste(Selection& selection, ToolState& tools, const DocumentRecord& doc, PictureBitmap picture, QPoint pointer)
{
    Hide(selection);
    QImage shown = OpaqueImage(picture);
    selection.Floating = FloatingPicture{std::move(picture), {}, std::move(shown)};
    MoveFloatingPaste(selection, doc, pointer);
    tools.CurrentTool = FloatingPasteTool;
    tools.ButtonDown = true;
}

void MoveFloatingPaste(Selection& selection, const DocumentRecord& doc, QPoint pointer)
{
    if (selection.Floating)
        selection.Floating->TopLeft = {Snap(pointer.x(), doc.XMask) * 2, Snap(pointer.y(), doc.YMask)};
}

void PlacePaste(PictureBitmap& bitmap, Selection& selection, ToolState& tools)
{
    if (!selection.Floating)
        return;
    const FloatingPicture& floating = *selection.Floating;
    const QRect target = QRect(floating.TopLeft, QSize(floating.Picture.width(), floating.Picture.height()))
                             .intersected(Whole(bitmap));
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const PictureBitmap::Pixel* from =
            floating.Picture.row(y - floating.TopLeft.y()) + (target.x() - floating.TopLeft.x());
        std::copy(from, from + target.width(), bitmap.row(y) + target.x());
    }
    Hide(selection);
    selection.Floating.reset();
    tools.CurrentTool = SelectionTool;
    tools.ButtonDown = false;
}

void SelectFill(Canvas& canvas, Selection& selection)
{
    SelectAllWhenNothingShown(selection, canvas.Bitmap);
    PaintArea(canvas, InsidePicture(selection, canvas.Bitmap));
    Hide(selection);
}

void Flip(PictureBitmap& bitmap, Selection& selection)
{
    SelectAllWhenNothingShown(selection, bitmap);
    const QRect area = InsidePicture(selection, bitmap);
    for (int top = area.top(), bottom = area.bottom(); top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.row(top) + area.x(), bitmap.row(top) + area.x() + area.width(),
                         bitmap.row(bottom) + area.x());
}

void Mirror(PictureBitmap& bitmap, Selection& selection)
{
    SelectAllWhenNothingShown(selection, bitmap);
    const QRect area = InsidePicture(selection, bitmap);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::reverse(bitmap.row(y) + area.x(), bitmap.row(y) + area.x() + area.width());
}

} // namespace qw
