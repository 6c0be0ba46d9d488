#include "edit/PaintBrush.h"

#include "edit/DrawingPrimitives.h"

namespace qw {

void PaintBrush::press(Canvas&, QPoint at) { last_ = at; }

void PaintBrush::move(Canvas& canvas, QPoint to)
{
    DrawLine(canvas, last_, to, tools_.BrushSize);
    last_ = to;
}

void PaintBrush::click(Canvas& canvas, QPoint at) { BrushDab(canvas, at, tools_.BrushSize); }

} // namespace qw
