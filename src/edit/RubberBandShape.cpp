#include "edit/RubberBandShape.h"

#include "edit/DrawingPrimitives.h"

#include <cmath>
#include <cstdlib>

namespace qw {

namespace {

// The smallest rectangle holding every pixel in which two bitmaps of one size differ.
QRect DifferingArea(const PictureBitmap& a, const PictureBitmap& b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        const PictureBitmap::Pixel* rowA = a.row(y);
        const PictureBitmap::Pixel* rowB = b.row(y);
        int left = 0;
        while (left < a.width() && rowA[left] == rowB[left])
            ++left;
        if (left == a.width())
            continue;
        int right = a.width() - 1;
        while (rowA[right] == rowB[right])
            --right;
        area |= QRect(left, y, right - left + 1, 1);
    }
    return area;
}

} // namespace

void RubberBandShape::press(Canvas& canvas, QPoint at)
{
    anchor_ = at;
    before_ = canvas.Bitmap;
    drawn_ = QRect();
}

ChangedArea RubberBandShape::move(Canvas& canvas, QPoint to)
{
    if (!before_ || before_->width() != canvas.Bitmap.width() || before_->height() != canvas.Bitmap.height())
        return QRect();
    // The whole picture, pixel values included, so no trace of the previous
    // shape remains in either layer.
    canvas.Bitmap.pixels() = before_->pixels();
    draw_(canvas, anchor_, to, tools_.BrushSize);
    // What changed on the screen: where the previous shape was and where this one is.
    const QRect previous = drawn_;
    drawn_ = DifferingArea(*before_, canvas.Bitmap);
    return previous | drawn_;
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
