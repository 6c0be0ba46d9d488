#include "edit/DrawingPrimitives.h"

#include "core/PixelModel.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace qw {
namespace {

// Dab points in Atari pixels, in the order they are painted: each shape is
// solid, every point touching the centre or another point of it.
constexpr QPoint Point[] = {{0, 0}};
constexpr QPoint Cross[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr QPoint Diamond[] = {{0, 0},  {-1, 0}, {-2, 0}, {1, 0},   {2, 0},  {0, -1}, {0, -2},
                              {0, 1},  {0, 2},  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

std::span<const QPoint> DabShape(int brushSize)
{
    switch (brushSize) {
    case 1: return Point;
    case 2: return Cross;
    case 3: return Diamond;
    default: return {};
    }
}

// Half-axes beyond this lie far outside any picture; the bound keeps the
// ellipse's fourth powers within 64 bits.
constexpr long long LargestHalfAxis = 0x7FFF;

// One pass of the midpoint ellipse: plot(u, v) for the points from the end
// of half-axis B towards where the slope reaches -1.
template <typename Plot> void EllipsePass(long long a, long long b, Plot plot)
{
    const long long a2 = a * a;
    const long long b2 = b * b;
    long long d = 4 * b2 - 4 * b * a2 + a2;
    const long long limit = a2 * a2 / (a2 + b2);
    long long u = 0;
    long long v = b;
    while (u * u < limit) {
        plot(static_cast<int>(u), static_cast<int>(v));
        if (d > 0) {
            d += 8 * b2 * u + 12 * b2 - 8 * a2 * v + 8 * a2;
            --v;
        } else {
            d += 8 * b2 * u + 12 * b2;
        }
        ++u;
    }
}

} // namespace

void BrushDab(Canvas& canvas, QPoint at, int brushSize)
{
    // One step is one Atari pixel: a picture column is two bitmap pixels, so
    // a wide pixel spans two columns. Smaller steps would only repaint the
    // same pixel, larger ones would leave its neighbours out of the dab.
    const int columns = std::max(1, canvas.Doc.PixelWidth / 2);
    const int rows = std::max(1, canvas.Doc.PixelHeight);
    for (const QPoint offset : DabShape(brushSize))
        PlotPixel(canvas, at.x() + offset.x() * columns, at.y() + offset.y() * rows);
}

void DrawLine(Canvas& canvas, QPoint from, QPoint to, int brushSize)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const bool flat = dy <= dx;
    const int count = (flat ? dx : dy) + 1;
    int d = flat ? 2 * dy - dx : 2 * dx - dy;
    const int straightIncrement = flat ? 2 * dy : 2 * dx;
    const int diagonalIncrement = flat ? 2 * (dy - dx) : 2 * (dx - dy);
    const int signX = from.x() > to.x() ? -1 : 1;
    const int signY = from.y() > to.y() ? -1 : 1;
    const QPoint straight = flat ? QPoint(signX, 0) : QPoint(0, signY);
    const QPoint diagonal(signX, signY);

    QPoint at = from;
    for (int i = 0; i < count; ++i) {
        BrushDab(canvas, at, brushSize);
        if (d < 0) {
            d += straightIncrement;
            at += straight;
        } else {
            d += diagonalIncrement;
            at += diagonal;
        }
    }
}

void DrawCircle(Canvas& canvas, QPoint centre, int radius, int brushSize)
{
    // Each row offset is doubled and drawn twice (2y and 2y + 1 below the
    // centre, 2y and 2y + 1 above), so the circle keeps its shape on screen.
    auto dabColumns = [&](int dx, int dy) {
        for (const int rowOffset : {2 * dy, 2 * dy + 1, -2 * dy, -2 * dy - 1}) {
            BrushDab(canvas, centre + QPoint(dx, rowOffset), brushSize);
            BrushDab(canvas, centre + QPoint(-dx, rowOffset), brushSize);
        }
    };
    long long x = radius;
    long long y = 0;
    long long e = 0;
    while (y <= x) {
        dabColumns(static_cast<int>(x), static_cast<int>(y));
        dabColumns(static_cast<int>(y), static_cast<int>(x));
        const long long e1 = e + 2 * y + 1;
        const long long e2 = e1 - 2 * x + 1;
        ++y;
        e = e1;
        if (std::llabs(e2) < std::llabs(e1)) {
            --x;
            e = e2;
        }
    }
}

void DrawEllipse(Canvas& canvas, QPoint centre, int a, int b, int brushSize)
{
    const long long columns = std::clamp<long long>(a, 1, LargestHalfAxis);
    const long long rows = std::clamp<long long>(b, 1, LargestHalfAxis);
    auto dabFourWays = [&](int dx, int dy) {
        for (const QPoint offset : {QPoint(dx, dy), QPoint(dx, -dy), QPoint(-dx, -dy), QPoint(-dx, dy)})
            BrushDab(canvas, centre + offset, brushSize);
    };
    EllipsePass(columns, rows, [&](int u, int v) { dabFourWays(u, v); });
    EllipsePass(rows, columns, [&](int u, int v) { dabFourWays(v, u); });
}

void DrawRectangle(Canvas& canvas, QPoint corner, QPoint opposite, int brushSize)
{
    const QPoint topRight(opposite.x(), corner.y());
    const QPoint bottomLeft(corner.x(), opposite.y());
    DrawLine(canvas, corner, topRight, brushSize);
    DrawLine(canvas, topRight, opposite, brushSize);
    DrawLine(canvas, opposite, bottomLeft, brushSize);
    DrawLine(canvas, bottomLeft, corner, brushSize);
}

} // namespace qw
