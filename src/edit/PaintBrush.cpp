#include "edit/PaintBrush.h"

#include "edit/DrawingPrimitives.h"

namespace qw {

void PaintBrush::press(Canvas&, QPoint at) { last_ = at; }

ChangedArea PaintBrush::move(Canvas& canvas, QPoint to)
{
    DrawLine(canvas, last_, to, tools_.BrushSize);
    // The dabs reach brush-size Atari pixels around the line, and a pixel of
    // two layers may cover the column beside it or the row below.
    const int columns = tools_.BrushSize * canvas.Doc.PixelWidth + 2;
    const int rows = tools_.BrushSize * canvas.Doc.PixelHeight + 2;
    const QRect segment = QRect(last_, to).normalized().adjusted(-columns, -rows, columns, rows);
    last_ = to;
    return QRect(segment.x() * 2, segment.y(), segment.width() * 2, segment.height());
}

void PaintBrush::click(Canvas& canvas, QPoint at) { BrushDab(canvas, at, tools_.BrushSize); }

} // namespace qw
