#include "edit/RubberBandShape.h"

#include "edit/DrawingPrimitives.h"

#include <cmath>
#include <cstdlib>

namespace qw {

void RubberBandShape::press(Canvas& canvas, QPoint at)
{
    anchor_ = at;
    before_ = canvas.Bitmap;
}

void RubberBandShape::move(Canvas& canvas, QPoint to)
{
    if (!before_ || before_->width() != canvas.Bitmap.width() || before_->height() != canvas.Bitmap.height())
        return;
    // The whole picture, pixel values included, so no trace of the previous
    // shape remains in either layer.
    canvas.Bitmap.pixels() = before_->pixels();
    draw_(canvas, anchor_, to, tools_.BrushSize);
}

void RubberBandShape::release() { before_.reset(); }

void RubberBandShape::Line(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize)
{
    DrawLine(canvas, anchor, pointer, brushSize);
}

// Centred on the press point; the radius is the pointer's distance in
// columns and rows, rounded to the nearest whole column.
void RubberBandShape::Circle(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize)
{
    const QPoint d = pointer - anchor;
    const int radius = static_cast<int>(std::lround(std::hypot(double(d.x()), double(d.y()))));
    DrawCircle(canvas, anchor, radius, brushSize);
}

void RubberBandShape::Ellipse(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize)
{
    const QPoint d = pointer - anchor;
    DrawEllipse(canvas, anchor, std::abs(d.x()), std::abs(d.y()), brushSize);
}

void RubberBandShape::Rectangle(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize)
{
    DrawRectangle(canvas, anchor, pointer, brushSize);
}

} // namespace qw
